#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "bankfiles/payment/PaymentRun.h"
#include "bankfiles/records/RemittanceFile.h"
#include "host/interface/U_Enviar_Pagamento_Banco.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/SqlValues.h"
#include "support/TestDatabase.h"

namespace zelva::test {

// A text of tests/fixtures/bankfiles/payment, as UTF-8 (the SQL) or as the
// bytes it holds (the expected files, Windows-1252 with CR LF).
[[nodiscard]] QString textoFixture(const QString& nome);
[[nodiscard]] QByteArray bytesFixture(const QString& nome);

// "igual", or the first line and column where the two files differ, with
// both lines, for a golden file test's failure message.
[[nodiscard]] QString primeiraDiferenca(const QByteArray& esperado, const QByteArray& obtido);

// A field of a CNAB 240 file read against the bank's table: its line and
// 1-based positions, what it must hold and why.
struct CampoArquivo {
    int linha, de, ate;
    const char* esperado;
    const char* porque;
};

// Each field of a file of 240-position records ended by CR LF: every line
// it names is 240 and the CR, and the positions hold what is expected; the
// file's count of records first, when given.
void confereCampos240(const QByteArray& arquivo, std::optional<int> quantidadeLinhas,
                      const std::vector<CampoArquivo>& campos);

// A test batch on its own embedded database: the items, lotes, batch and
// paying account of a fixture script, behind the host's sending form and
// dialog with queries over them, and today fixed on the session clock at
// 14/12/2026 10:20:30. The remittance folder is a temporary one.
// A writer's entry point, as the sending form calls it.
using EntradaRemessa = void (*)(TF_Enviar_Pagamento_Banco*&, TF_Enviar_Pagamento_Banco_Senha*);

class LoteRemessa {
public:
    LoteRemessa(const QString& scriptLote, double sequencialPagamento);

    QTemporaryDir pasta;  // before the database, whose rows name it
    TestDatabase tdb;
    TDatabase database{QStringLiteral("Data_Base")};
    TF_Enviar_Pagamento_Banco F;
    TF_Enviar_Pagamento_Banco_Senha S;

    // The folder with its closing separator, as the parameter row keeps it.
    [[nodiscard]] QString diretorio() const { return pasta.path() + QLatin1Char('/'); }
    // Q_Arquivo opened on the batch's items, as the run opens it.
    void abreItens();
    // Only the writer's records, into a file of the folder; its bytes.
    [[nodiscard]] QByteArray gravaRegistros(const PaymentWriter& writer);
    // A query's rows on the batch's database, columns joined by "|" and rows
    // by " / ", for one comparison in a test.
    [[nodiscard]] QString valor(const QString& sql);

    // The name the run gives the file: day and month of the session clock
    // fixed above, and the fixtures' remittance number 3.
    [[nodiscard]] static QString nomeDeHoje() { return QStringLiteral("PG141203"); }
    [[nodiscard]] QString caminhoDeHoje(const QString& extensao = QStringLiteral(".REM")) const
    {
        return diretorio() + nomeDeHoje() + extensao;
    }

    // The whole run of a writer's entry, the message naming the file it wrote
    // answered (the writer's extension and the end of its final message);
    // what went otherwise with the messages, empty when nothing did.
    [[nodiscard]] QString rodaEntrada(EntradaRemessa entrada, const QString& extensao = QStringLiteral(".REM"),
                                      const QString& fimMensagem = QStringLiteral(" gerado !"));
    // The run of an entry that refuses the batch: the rejection report and
    // "Envio do arquivo cancelado !" answered, the silent abort caught. The
    // observations of the rejection log, sorted and joined by " / ", or what
    // went otherwise.
    [[nodiscard]] QString rodaRecusada(EntradaRemessa entrada);
    // The same run; the rows of the rejection log in the order logged, each
    // the title, the supplier and the observation joined by "|", or what
    // went otherwise.
    [[nodiscard]] QString rodaRecusadaPorItem(EntradaRemessa entrada);

private:
    // The refused run itself: empty, or what went otherwise.
    [[nodiscard]] QString recusa(EntradaRemessa entrada);
};

// Defined here, header-only: only the test programs that use the batch
// harness build it.

namespace detalhe {

inline QString caminhoFixture(const QString& nome)
{
    return QStringLiteral(ZELVA_FIXTURES_DIR) + QStringLiteral("/bankfiles/payment/") + nome;
}

inline QString script(const QString& scriptLote, const QString& diretorio, double sequencialPagamento)
{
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

inline void defineSql(TQuery& q, const QString& sql)
{
    q.Close();
    q.SQL.Clear();
    q.SQL.SetText(sql);
}

}  // namespace detalhe

inline QString textoFixture(const QString& nome) { return QString::fromUtf8(bytesFixture(nome)); }

inline QByteArray bytesFixture(const QString& nome)
{
    QFile f(detalhe::caminhoFixture(nome));
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Fixture não encontrada: ") + f.fileName());
    return f.readAll();
}

inline QString primeiraDiferenca(const QByteArray& esperado, const QByteArray& obtido)
{
    if (esperado == obtido)
        return QStringLiteral("igual");
    const QList<QByteArray> e = esperado.split('\n');
    const QList<QByteArray> o = obtido.split('\n');
    for (qsizetype i = 0; i < std::max(e.size(), o.size()); ++i) {
        const QByteArray le = i < e.size() ? e[i] : QByteArray("<fim do arquivo>");
        const QByteArray lo = i < o.size() ? o[i] : QByteArray("<fim do arquivo>");
        if (le == lo)
            continue;
        qsizetype c = 0;
        while (c < le.size() && c < lo.size() && le[c] == lo[c])
            ++c;
        return QStringLiteral("linha %1, coluna %2\nesperado: %3\nobtido:   %4")
            .arg(i + 1)
            .arg(c + 1)
            .arg(QString::fromLatin1(le), QString::fromLatin1(lo));
    }
    return QStringLiteral("diferem");
}

inline void confereCampos240(const QByteArray& arquivo, std::optional<int> quantidadeLinhas,
                             const std::vector<CampoArquivo>& campos)
{
    QList<QByteArray> linhas = arquivo.split('\n');
    linhas.removeLast();  // after the last CR LF
    if (quantidadeLinhas) {
        ASSERT_EQ(linhas.size(), *quantidadeLinhas);
    }
    for (const CampoArquivo& c : campos) {
        ASSERT_LE(c.linha, linhas.size()) << c.porque;
        const QByteArray linha = linhas[c.linha - 1];
        ASSERT_EQ(linha.size(), 241) << "line " << c.linha;  // 240 and the CR
        EXPECT_EQ(linha.mid(c.de - 1, c.ate - c.de + 1).toStdString(), c.esperado)
            << "line " << c.linha << ", " << c.de << "-" << c.ate << ": " << c.porque;
    }
}

inline LoteRemessa::LoteRemessa(const QString& scriptLote, double sequencialPagamento)
    : tdb(detalhe::script(scriptLote, pasta.path() + QLatin1Char('/'), sequencialPagamento))
{
    database.SetHandle(&tdb.connection());
    tdb.state().clock = [] { return EncodeDate(2026, 12, 14) + EncodeTime(10, 20, 30); };

    detalhe::defineSql(F.Q_Pagamento, QStringLiteral("SELECT * FROM ZELVA_FIN.TESTE_PAGAMENTO_REMESSA\n"
                                                     " WHERE SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO"));
    F.Q_Pagamento.ParamByName(QStringLiteral("SEQUENCIAL_PAGAMENTO")).SetAsFloat(sequencialPagamento);
    F.Q_Pagamento.Open();
    detalhe::defineSql(F.Q_Parametro, QStringLiteral("SELECT * FROM ZELVA_FIN.TESTE_PARAMETRO_REMESSA\n"
                                                     " WHERE SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"));
    F.Q_Parametro.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
        .SetAsFloat(F.Q_Pagamento.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsFloat());
    F.Q_Parametro.Open();
    F.SQLArquivo = QStringLiteral(
        "SELECT V.*\n"
        "  FROM (SELECT I.* FROM ZELVA_FIN.TESTE_ITEM_REMESSA I\n"
        "         WHERE I.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO\n"
        "           AND I.DATA_PAGAMENTO_SEM_FORMATO = :DATA_PAGAMENTO\n"
        "         ORDER BY I.ORDEM) V\n");
    detalhe::defineSql(F.Q_Lote, QStringLiteral("SELECT FINALIDADE_DOC, MODALIDADE_PAGAMENTO, NUMERO_LOTE, QTDE_LOTES\n"
                                                "  FROM ZELVA_FIN.TESTE_LOTE_REMESSA\n"
                                                " WHERE SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO\n"
                                                " ORDER BY NUMERO_LOTE"));
    detalhe::defineSql(F.Q_Remessa, QStringLiteral("SELECT 3 remessa FROM DUAL WHERE :data IS NOT NULL"));
}

inline void LoteRemessa::abreItens()
{
    detalhe::defineSql(F.Q_Arquivo, F.SQLArquivo);
    F.Q_Arquivo.ParamByName(QStringLiteral("SEQUENCIAL_PAGAMENTO"))
        .SetAsFloat(F.Q_Pagamento.FieldByName(QStringLiteral("SEQUENCIAL_PAGAMENTO")).AsFloat());
    F.Q_Arquivo.ParamByName(QStringLiteral("DATA_PAGAMENTO"))
        .SetAsDateTime(F.Q_Pagamento.FieldByName(QStringLiteral("DATA_PAGAMENTO")).AsDateTime());
    F.Q_Arquivo.Open();
}

inline QByteArray LoteRemessa::gravaRegistros(const PaymentWriter& writer)
{
    abreItens();
    PaymentRunContext ctx(writer, F, S);
    RemittanceFile& arquivo = ctx.estado.ArquivoRemessa;
    const QString caminho = pasta.filePath(QStringLiteral("REGISTROS.REM"));
    QFile::remove(caminho);
    arquivo.Assign(caminho);
    arquivo.Rewrite();
    try {
        writer.writeRecords(ctx);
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

inline QString LoteRemessa::rodaEntrada(EntradaRemessa entrada, const QString& extensao, const QString& fimMensagem)
{
    ScriptedResponder responder;
    DialogResponderScope escopo(responder);
    responder.expectMessage(QStringLiteral("Arquivo ") + caminhoDeHoje(extensao) + fimMensagem, mrOk,
                            MessageDlgCaption(mtInformation));
    TF_Enviar_Pagamento_Banco* form = &F;
    entrada(form, &S);
    return responder.verify() ? QString() : responder.problems();
}

inline QString LoteRemessa::rodaRecusada(EntradaRemessa entrada)
{
    if (const QString problema = recusa(entrada); !problema.isEmpty())
        return problema;
    return valor(QStringLiteral("SELECT OBSERVACAO FROM ZELVA_FIN.LOG_REMESSA_PAGFOR ORDER BY OBSERVACAO"));
}

inline QString LoteRemessa::rodaRecusadaPorItem(EntradaRemessa entrada)
{
    if (const QString problema = recusa(entrada); !problema.isEmpty())
        return problema;
    return valor(QStringLiteral("SELECT SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO "
                                "FROM ZELVA_FIN.LOG_REMESSA_PAGFOR"));
}

inline QString LoteRemessa::recusa(EntradaRemessa entrada)
{
    ScriptedResponder responder;
    DialogResponderScope escopo(responder);
    responder.expectForm(QStringLiteral("F_Preview"), mrOk);
    responder.expectMessage(QStringLiteral("Envio do arquivo cancelado !"), mrOk, MessageDlgCaption(mtInformation));
    TF_Enviar_Pagamento_Banco* form = &F;
    try {
        entrada(form, &S);
        return QStringLiteral("a entrada não abortou");
    } catch (const EAbort&) {
    }
    return responder.verify() ? QString() : responder.problems();
}

inline QString LoteRemessa::valor(const QString& sql) { return linhasDaConsulta(sql); }

}  // namespace zelva::test
