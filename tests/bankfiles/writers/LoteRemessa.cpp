/*
 * Sets up a payment run against a test database and returns the bytes a payment writer produces,
 * so that tests can compare them with a stored file. The constructor loads the SQL scripts, fixes
 * the clock and prepares the form's queries; gravaRegistros then opens the items, lets the writer
 * write into a temporary folder and reads the file back. primeiraDiferenca turns a mismatch into a
 * line and column a person can look up.
 */
#include "bankfiles/writers/LoteRemessa.h"

#include <QFile>

#include "bankfiles/payment/RemittanceFile.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"

namespace zelva::test {
namespace {

QString caminhoFixture(const QString& nome)
{
    return QStringLiteral(ZELVA_FIXTURES_DIR) + QStringLiteral("/bankfiles/payment/") + nome;
}

QString script(const QString& scriptLote, const QString& diretorio, double sequencialPagamento)
{
    // Format 'f' without decimals writes a plain whole number. The default format would turn
    // 1234567 into 1.23457e+06 inside the SQL.
    const QString seq = QString::number(sequencialPagamento, 'f', 0);
    // The rows the run itself reads and marks.
    return textoFixture(QStringLiteral("itens_remessa.sql")) + QLatin1Char('\n') + textoFixture(scriptLote)
           + QStringLiteral("\nUPDATE ZELVA_FIN.TESTE_PARAMETRO_REMESSA SET DIRETORIO_ARQUIVO_REMESSA = '") + diretorio
           + QStringLiteral("';\nINSERT INTO ZELVA_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA, "
                            "SEQUENCIAL_CONTA_CORRENTE, NUMERO_PAGAMENTO, DATA_PAGAMENTO, SITUACAO, TIPO) VALUES (")
           + seq + QStringLiteral(", 1, 3, 42, TO_DATE('15/12/2026','DD/MM/YYYY'), 'A', 'E');\n")
           + QStringLiteral("INSERT INTO ZELVA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO (SEQUENCIAL_CONTA_CORRENTE, "
                            "SEQUENCIAL_PAGA_ELETRONICO) VALUES (3, 5);\n")
           + QStringLiteral("INSERT INTO ZELVA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO (SEQUENCIAL_CONTA_CORRENTE, "
                            "SEQUENCIAL_PAGA_ELETRONICO) VALUES (4, 9);\n");
}

// Leaves the query closed with its new text; the caller still has to bind the parameters and open
// it.
void defineSql(TQuery& q, const QString& sql)
{
    q.Close();
    q.SQL.Clear();
    q.SQL.SetText(sql);
}

}  // namespace

QString textoFixture(const QString& nome) { return QString::fromUtf8(bytesFixture(nome)); }

// Returns the bytes undecoded, as an exact comparison needs. A fixture that cannot be opened
// throws instead of passing for an empty one.
QByteArray bytesFixture(const QString& nome)
{
    QFile f(caminhoFixture(nome));
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Fixture não encontrada: ") + f.fileName());
    return f.readAll();
}

QString primeiraDiferenca(const QByteArray& esperado, const QByteArray& obtido)
{
    if (esperado == obtido)
        return QStringLiteral("igual");
    // Splitting at '\n' leaves a '\r' at the end of its line, so differing line endings show up as
    // a difference in the last column.
    const QList<QByteArray> e = esperado.split('\n');
    const QList<QByteArray> o = obtido.split('\n');
    for (qsizetype i = 0; i < std::max(e.size(), o.size()); ++i) {
        const QByteArray le = i < e.size() ? e[i] : QByteArray("<fim do arquivo>");
        const QByteArray lo = i < o.size() ? o[i] : QByteArray("<fim do arquivo>");
        if (le == lo)
            continue;
        // Stops at the first differing byte or at the end of the shorter line: "abc" against
        // "abcd" gives column 4.
        qsizetype c = 0;
        while (c < le.size() && c < lo.size() && le[c] == lo[c])
            ++c;
        // Latin-1 maps one byte to one character, so the column fits the printed text. Passing
        // both texts in one arg() call keeps a "%4" inside the expected line from being replaced.
        return QStringLiteral("linha %1, coluna %2\nesperado: %3\nobtido:   %4")
            .arg(i + 1)
            .arg(c + 1)
            .arg(QString::fromLatin1(le), QString::fromLatin1(lo));
    }
    return QStringLiteral("diferem");
}

// The initialiser of tdb already uses pasta, so pasta must be declared before tdb.
LoteRemessa::LoteRemessa(const QString& scriptLote, double sequencialPagamento)
    : tdb(script(scriptLote, pasta.path() + QLatin1Char('/'), sequencialPagamento))
{
    database.SetHandle(&tdb.connection());
    // A fixed time, the day before the payment date, keeps dates and times in the output the same
    // from run to run.
    tdb.state().clock = [] { return EncodeDate(2026, 12, 14) + EncodeTime(10, 20, 30); };

    defineSql(F.Q_Pagamento, QStringLiteral("SELECT * FROM ZELVA_FIN.TESTE_PAGAMENTO_REMESSA\n"
                                            " WHERE SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO"));
    F.Q_Pagamento.ParamByName(QStringLiteral("SEQUENCIAL_PAGAMENTO")).SetAsFloat(sequencialPagamento);
    F.Q_Pagamento.Open();
    defineSql(F.Q_Parametro, QStringLiteral("SELECT * FROM ZELVA_FIN.TESTE_PARAMETRO_REMESSA\n"
                                            " WHERE SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"));
    // The account comes from the current row of Q_Pagamento, which is why that query is opened
    // first.
    F.Q_Parametro.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
        .SetAsFloat(F.Q_Pagamento.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsFloat());
    F.Q_Parametro.Open();
    F.SQLArquivo = QStringLiteral(
        "SELECT V.*\n"
        "  FROM (SELECT I.* FROM ZELVA_FIN.TESTE_ITEM_REMESSA I\n"
        "         WHERE I.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO\n"
        "           AND I.DATA_PAGAMENTO_SEM_FORMATO = :DATA_PAGAMENTO\n"
        "         ORDER BY I.ORDEM) V\n");
    defineSql(F.Q_Lote, QStringLiteral("SELECT FINALIDADE_DOC, MODALIDADE_PAGAMENTO, NUMERO_LOTE, QTDE_LOTES\n"
                                       "  FROM ZELVA_FIN.TESTE_LOTE_REMESSA\n"
                                       " WHERE SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO\n"
                                       " ORDER BY NUMERO_LOTE"));
    // Returns the constant 3, but only when :data is bound to a value; with null there is no row.
    defineSql(F.Q_Remessa, QStringLiteral("SELECT 3 remessa FROM DUAL WHERE :data IS NOT NULL"));
}

// Can be called repeatedly, since defineSql closes the query first. Items dated differently from
// the payment are left out.
void LoteRemessa::abreItens()
{
    defineSql(F.Q_Arquivo, F.SQLArquivo);
    F.Q_Arquivo.ParamByName(QStringLiteral("SEQUENCIAL_PAGAMENTO"))
        .SetAsFloat(F.Q_Pagamento.FieldByName(QStringLiteral("SEQUENCIAL_PAGAMENTO")).AsFloat());
    F.Q_Arquivo.ParamByName(QStringLiteral("DATA_PAGAMENTO"))
        .SetAsDateTime(F.Q_Pagamento.FieldByName(QStringLiteral("DATA_PAGAMENTO")).AsDateTime());
    F.Q_Arquivo.Open();
}

QByteArray LoteRemessa::gravaRegistros(const PaymentWriter& writer)
{
    abreItens();
    PaymentRunContext ctx(writer, F, S);
    // A reference into ctx, valid only while ctx exists.
    RemittanceFile& arquivo = ctx.estado.ArquivoRemessa;
    const QString caminho = pasta.filePath(QStringLiteral("REGISTROS.REM"));
    // Removes the result of an earlier call, so the read at the end cannot return old bytes.
    QFile::remove(caminho);
    arquivo.Assign(caminho);
    arquivo.Rewrite();
    try {
        writer.writeRecords(ctx);
        // Inside the try, so that a failing Close also leads to Discard before the error goes on
        // to the test.
        arquivo.Close();
    } catch (...) {
        arquivo.Discard();
        throw;
    }
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Arquivo não gravado: ") + caminho);
    return f.readAll();
}

}  // namespace zelva::test
