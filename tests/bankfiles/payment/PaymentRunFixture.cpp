/*
 * Builds a small payment batch in a fresh test database, gives it a writer that produces a plain
 * 500-character file, and runs that writer through ExecutaPagamentoEletronico. The rows in kRows
 * load first, then the connection handle, the form and dialog, the scripted responder and the
 * remittance folder are put in place. A test changes rows with exec(), selects the batch with
 * abreLote() and calls roda(), which turns the way the run ended into a value. The remaining
 * helpers read back the folder and the tables.
 */
#include "PaymentRunFixture.h"

#include <QDate>
#include <QFile>

#include "bankfiles/records/PaymentText.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"

namespace zelva::test {
namespace {

// Batch 1 of account 10 (Bradesco, the Pagfor layout): two titles of two
// suppliers and one transfer to the account of another company. Account 11
// has parameters of its own, so that the counter of a second row shows.
const char* const kRows = R"(
INSERT INTO ZELVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CNPJ) VALUES (1, 'Comércio Zelva Ltda', '11.222.333/0001-81');
INSERT INTO ZELVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CNPJ) VALUES (2, 'Filial Sul Ltda', '11.444.777/0001-61');
INSERT INTO ZELVA.CONFIG_ZELVA (ID_CONFIG, DESCRICAO, VALIDAR_CNPJ_CPF) VALUES (1, 'Instalação', 1);
INSERT INTO ZELVA_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR) VALUES (237, 'Bradesco', 'CNAB 500');
INSERT INTO ZELVA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, CODIGO_AGENCIA, NUMERO_CONTA) VALUES (10, 1, 237, '1234', '55555');
INSERT INTO ZELVA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, CODIGO_AGENCIA, NUMERO_CONTA) VALUES (11, 1, 237, '1234', '66666');
INSERT INTO ZELVA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, CODIGO_AGENCIA, NUMERO_CONTA) VALUES (20, 2, 237, '4321', '77777');
INSERT INTO ZELVA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_PAGA_ELETRONICO) VALUES (10, 5);
INSERT INTO ZELVA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_PAGA_ELETRONICO) VALUES (11, 8);
INSERT INTO ZELVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, CNPJ_CPF) VALUES (100, 'Papelaria Central Ltda', 'J', '11.222.333/0001-81');
INSERT INTO ZELVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, CNPJ_CPF) VALUES (101, 'José da Silva', 'F', '111.444.777-35');
INSERT INTO ZELVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO) VALUES (1000, 1, 100, 'NF 123/1');
INSERT INTO ZELVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO) VALUES (1001, 1, 101, 'RPA 77');
INSERT INTO ZELVA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, MODALIDADE_PAGAMENTO, VALOR, FINALIDADE_DOC) VALUES (5000, 1000, '41', 150.25, 5);
INSERT INTO ZELVA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, MODALIDADE_PAGAMENTO, VALOR, FINALIDADE_DOC) VALUES (5001, 1001, '01', 49.75, 1);
INSERT INTO ZELVA_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA, SEQUENCIAL_CONTA_CORRENTE, DATA_PAGAMENTO, SITUACAO, TIPO) VALUES (1, 1, 10, TO_DATE('14/12/2026', 'DD/MM/YYYY'), 'A', 'E');
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) VALUES (7001, 1, 1000, 5000);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) VALUES (7002, 1, 1001, 5001);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_CONTA_CORRENTE_DESTINO, MODALIDADE_PAGAMENTO, FINALIDADE_DOC, VALOR) VALUES (8001, 1, 20, '01', 1, 100);
)";

QString numbered(QString line, int number)
{
    line = remessa::CompletaEspacosDireita(line, 494);
    return line + remessa::CompletaZerosEsquerdaSemAparar(QString::number(number), 6);
}

}  // namespace

// Sets the description first and then the writeRecords callback, so a test can still change single
// members of the returned writer before roda() uses it.
PaymentWriter testWriter(const TestWriterFaults& faults)
{
    PaymentWriter w;
    w.tag = QStringLiteral("/*PRG #7326*/");
    w.advancesOnlyBatchAccount = true;
    w.emptyBatch = PaymentWriter::NothingAtAll;
    // The faults are captured by value: the callback runs long after this function returns, when a
    // default argument bound to the reference no longer exists.
    w.writeRecords = [faults](PaymentRunContext& ctx) {
        TQuery& itens = ctx.F.Q_Arquivo;
        int linha = 1;
        ctx.GravaLinha(numbered(QStringLiteral("0") + ctx.NomeArquivoPuro(), linha++));
        ctx.S.QuantidadeRegistrosControle += 1;
        // This total comes from the batch query, while ValorTotalArquivo is summed from the items
        // below. For the rows above the items give 150.25 + 49.75 + 100.00 = 300.00.
        ctx.S.ValorTotalPagamento += ctx.F.Q_Pagamento.FieldByName(QStringLiteral("VALOR_TOTAL")).AsCurrency();
        int detalhes = 0;
        for (itens.First(); !itens.Eof(); itens.Next()) {
            // The default of -1 never matches, since the count starts at 0. With 2, the third item
            // is current when this raises, and its line is not yet written; a number equal to the
            // item count raises nothing, because the loop has ended.
            if (detalhes == faults.throwAfterDetails)
                throw EConvertError(QStringLiteral("'x' não é um valor válido"));
            // The amount goes into the line in whole cents: 150.25 becomes 15025, filled with
            // zeros to 15 digits.
            const Currency valor = itens.FieldByName(QStringLiteral("VALOR_BRUTO")).AsCurrency();
            ctx.GravaLinha(numbered(
                QStringLiteral("1")
                    + remessa::CompletaZerosEsquerdaSemAparar(itens.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PAGAMENTO")).AsString(), 15)
                    + remessa::CompletaZerosEsquerdaSemAparar(QString::number(valor.cents()), 15),
                linha++));
            ctx.S.ValorTotalArquivo += valor;
            ctx.estado.QuantidadeRegistrosDetalhe += 1;
            ++detalhes;
        }
        // The trailer carries the number of details written, so three items give 9000003 before
        // the padding.
        if (!faults.dropTrailer)
            ctx.GravaLinha(numbered(QStringLiteral("9") + remessa::CompletaZerosEsquerdaSemAparar(QString::number(detalhes), 6),
                                    linha++));
        // Counted even when the trailer is dropped, so the control count stays at 2 and disagrees
        // with the file, which then holds the header alone.
        ctx.S.QuantidadeRegistrosControle += 1;
    };
    return w;
}

// The handle must be set before diretorio() at the end, which runs an update through database.
PaymentRunFixture::PaymentRunFixture() : tdb(QString::fromUtf8(kRows))
{
    database.SetHandle(&session);
    F = std::make_unique<TF_Enviar_Pagamento_Banco>();
    S = std::make_unique<TF_Enviar_Pagamento_Banco_Senha>();
    scope = std::make_unique<DialogResponderScope>(responder);
    diretorio(pasta());
}

PaymentRunFixture::~PaymentRunFixture()
{
    // The responder's scope ends first, then the form and dialog go while database still has its
    // connection. The handle is cleared last, before session itself is destroyed with the members.
    scope.reset();
    F.reset();
    S.reset();
    database.SetHandle(nullptr);
}

void PaymentRunFixture::exec(const QString& sql)
{
    TQuery q(database);
    q.SQL.SetText(sql);
    q.ExecSQL();
}

QString PaymentRunFixture::text(const QString& sql)
{
    TQuery q(database);
    q.SQL.SetText(sql);
    q.Open();
    // A marker stands for an empty result, so a test that expects an empty text does not pass
    // because the row is missing.
    return q.IsEmpty() ? QStringLiteral("<nenhuma linha>") : q.Fields(0).AsString();
}

// Gives one text per row with its fields joined by a bar, such as 1000|100|text, and an empty list
// when there are no rows.
QStringList PaymentRunFixture::column(const QString& sql)
{
    TQuery q(database);
    q.SQL.SetText(sql);
    q.Open();
    QStringList values;
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList row;
        for (int i = 0; i < q.FieldCount(); ++i)
            row << q.Fields(i).AsString();
        values << row.join(QLatin1Char('|'));
    }
    return values;
}

void PaymentRunFixture::diretorio(const QString& value)
{
    TQuery q(database);
    // There is no WHERE, so the rows of accounts 10 and 11 both get the folder. The value is
    // bound, so a quote in the path cannot break the statement.
    q.SQL.Add(QStringLiteral("UPDATE ZELVA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = :D"));
    q.ParamByName(QStringLiteral("D")).SetAsString(value);
    q.ExecSQL();
}

void PaymentRunFixture::abreLote(int sequencialPagamento)
{
    // The host's own queries, as the sending form opens them.
    if (!F->SelecionaPagamento(sequencialPagamento))
        throw Exception(QStringLiteral("o lote %1 não está aguardando envio").arg(sequencialPagamento));
}

// Handlers are tried in order, so EAbort stands before the general one: an abort has to come back
// as Abortou without text, and other exceptions as Falhou with their message.
PaymentRunFixture::Resultado PaymentRunFixture::roda(const PaymentWriter& writer)
{
    try {
        ExecutaPagamentoEletronico(writer, *F, *S);
        return {Retornou, {}};
    } catch (const EAbort&) {
        return {Abortou, {}};
    } catch (const std::exception& e) {
        return {Falhou, QString::fromUtf8(e.what())};
    }
}

// Uses the current date, not the batch's payment date, and adds no extension: on 14 December
// remittance 07 gives PG141207.
QString PaymentRunFixture::nomeDeHoje(const QString& remessa)
{
    const QDate hoje = toQDate(Date());
    return QStringLiteral("PG") + hoje.toString(QStringLiteral("ddMM")) + remessa;
}

QStringList PaymentRunFixture::arquivos() const
{
    // Hidden and system files are listed too, so a temporary file left behind by a run shows up in
    // a comparison. Subfolders are not listed.
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

QByteArray PaymentRunFixture::conteudo(const QString& name) const
{
    QFile f(dir.filePath(name));
    // A file that cannot be opened gives a marker, which keeps it apart from an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<não existe>");
}

void PaymentRunFixture::criaArquivo(const QString& name, const QByteArray& bytes) const
{
    // Opening for writing cuts an existing file to nothing first, and the QFile closes at the end
    // of the function, so the bytes are in place when a run starts.
    QFile f(dir.filePath(name));
    if (!f.open(QIODevice::WriteOnly))
        throw Exception(QStringLiteral("não criou ") + name);
    f.write(bytes);
}

QString PaymentRunFixture::situacao(int sequencialPagamento)
{
    return text(QStringLiteral("SELECT SITUACAO FROM ZELVA_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = %1")
                    .arg(sequencialPagamento));
}

QString PaymentRunFixture::nomeArquivo(int sequencialPagamento)
{
    // NVL gives a null name its own text, distinct from the marker text() returns when the batch
    // does not exist.
    return text(QStringLiteral("SELECT NVL(NOME_ARQUIVO, '<nulo>') FROM ZELVA_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = %1")
                    .arg(sequencialPagamento));
}

QStringList PaymentRunFixture::log()
{
    // Sorted by title key and then text, so expected lists follow that order and not the order in
    // which the rows were logged.
    return column(QStringLiteral("SELECT SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO FROM ZELVA_FIN.LOG_REMESSA_PAGFOR"
                                 " ORDER BY SEQUENCIAL_TITULO_PAGAR, OBSERVACAO"));
}

}  // namespace zelva::test
