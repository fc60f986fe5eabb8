// A 10,000-item payment batch through the whole payment-file run (items
// query, validation, writing, post-write check, marking) against the floor:
// the same rows selected through the same dataset layer and lines of the
// same size written to a file.
#include <benchmark/benchmark.h>

#include <map>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "bankfiles/payment/PaymentRun.h"
#include "bankfiles/records/PaymentText.h"
#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoCNAB240.h"
#include "bankfiles/payment/pagfor/U_GeraPagamentoEletronicoBradesco.h"
#include "bankfiles/payment/safra/U_GeraPagamentoEletronicoSafra.h"
#include "bankfiles/payment/citibank/U_GeraPagamentoEletronicoCitiBank.h"
#include "bankfiles/payment/unibanco/U_GeraPagamentoEletronicoUnibanco.h"
#include "host/interface/U_Enviar_Pagamento_Banco.h"
#include "platform/core/Ansi.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/ui/Dialogs.h"

using namespace zelva;

namespace {

constexpr int kItems = 10000;

const char* const kRows = R"(
INSERT INTO ZELVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CNPJ) VALUES (1, 'Comércio Zelva Ltda', '11.222.333/0001-81');
INSERT INTO ZELVA.CONFIG_ZELVA (ID_CONFIG, DESCRICAO, VALIDAR_CNPJ_CPF) VALUES (1, 'Instalação', 1);
INSERT INTO ZELVA_FIN.BANCO (CODIGO_BANCO, NOME_BANCO, LEIAUTE_PAGFOR) VALUES (237, 'Bradesco', 'CNAB 500');
INSERT INTO ZELVA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, CODIGO_AGENCIA, NUMERO_CONTA) VALUES (10, 1, 237, '1234', '55555');
INSERT INTO ZELVA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_PAGA_ELETRONICO) VALUES (10, 5);
INSERT INTO ZELVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, CNPJ_CPF) VALUES (100, 'Papelaria Central Ltda', 'J', '11.222.333/0001-81');
INSERT INTO ZELVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, CNPJ_CPF) VALUES (101, 'José da Silva', 'F', '111.444.777-35');
INSERT INTO ZELVA_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA, SEQUENCIAL_CONTA_CORRENTE, DATA_PAGAMENTO, SITUACAO, TIPO) VALUES (1, 1, 10, TO_DATE('14/12/2026', 'DD/MM/YYYY'), 'A', 'E');
)";

const char* const kSqlArquivo = R"(SELECT 'D' TIPO, I.SEQUENCIAL_ITEM_PAGAMENTO, I.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_FORNECEDOR,
       F.CNPJ_CPF CGC_FORNECEDOR, M.MODALIDADE_PAGAMENTO, TO_CHAR(M.FINALIDADE_DOC) FINALIDADE_DOC, M.VALOR VALOR_BRUTO,
       T.NUMERO_TITULO, F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR
  FROM ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO I, ZELVA_FIN.PAGAMENTO_ELETRONICO P, ZELVA_FIN.TITULO_PAGAR T,
       ZELVA_FIN.TITULO_PAGAR_MODALIDADE M, ZELVA_MAT.FORNECEDOR F
 WHERE I.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO
   AND P.SEQUENCIAL_PAGAMENTO = I.SEQUENCIAL_PAGAMENTO
   AND P.DATA_PAGAMENTO = :DATA_PAGAMENTO
   AND T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_PAGAR
   AND M.ID_TITULO_PAGAR_MODALIDADE = I.ID_TITULO_PAGAR_MODALIDADE
   AND F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
 ORDER BY 2)";

// Answers every message with its first button, so that nothing blocks.
class QuietResponder : public DialogResponder {
public:
    TModalResult answer(const DialogRequest&) override { return mrOk; }
};

QString numbered(const QString& line, int number)
{
    return remessa::CompletaEspacosDireita(line, 494) + remessa::CompletaZerosEsquerda(QString::number(number), 6);
}

QString detail(TQuery& itens)
{
    return QStringLiteral("1")
           + remessa::CompletaZerosEsquerda(itens.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PAGAMENTO")).AsString(), 15)
           + remessa::CompletaZerosEsquerda(
               QString::number(qRound64(itens.FieldByName(QStringLiteral("VALOR_BRUTO")).AsFloat() * 100)), 15)
           + remessa::CompletaEspacosDireita(itens.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(), 20)
           + remessa::CompletaEspacosDireita(itens.FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).AsString(), 40);
}

// A 500-position writer of the Pagfor family, so that the check runs its
// record checks on every line.
PaymentWriter benchWriter()
{
    PaymentWriter w;
    w.tag = QStringLiteral("/*PRG #7326*/");
    w.advancesOnlyBatchAccount = true;
    w.emptyBatch = PaymentWriter::NothingAtAll;
    w.writeRecords = [](PaymentRunContext& ctx) {
        TQuery& itens = ctx.F.Q_Arquivo;
        int linha = 1;
        ctx.GravaLinha(numbered(QStringLiteral("0") + ctx.NomeArquivoPuro(), linha++));
        ctx.S.ValorTotalPagamento = ctx.F.Q_Pagamento.FieldByName(QStringLiteral("VALOR_TOTAL")).AsCurrency();
        for (itens.First(); !itens.Eof(); itens.Next()) {
            ctx.GravaLinha(numbered(detail(itens), linha++));
            ctx.S.ValorTotalArquivo += itens.FieldByName(QStringLiteral("VALOR_BRUTO")).AsCurrency();
            ctx.estado.QuantidadeRegistrosDetalhe += 1;
        }
        ctx.GravaLinha(numbered(QStringLiteral("9"), linha++));
    };
    return w;
}

// A batch on an embedded database of its own, with a remittance folder and
// the host's sending form and dialog over it; what rows it holds is the
// builder's.
struct Batch {
    QTemporaryDir dir;
    std::unique_ptr<embedded::EmbeddedConnection> connection;
    TDatabase database{QStringLiteral("Data_Base")};
    std::unique_ptr<TF_Enviar_Pagamento_Banco> F;
    std::unique_ptr<TF_Enviar_Pagamento_Banco_Senha> S;
    QuietResponder responder;
    std::unique_ptr<DialogResponderScope> scope;

    [[nodiscard]] QString folder() const { return dir.filePath(QStringLiteral("remessa")) + QLatin1Char('/'); }

    [[nodiscard]] bool marked(int lote)
    {
        TQuery q(database);
        q.SQL.Add(QStringLiteral("SELECT SITUACAO FROM ZELVA_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = :L"));
        q.ParamByName(QStringLiteral("L")).SetAsInteger(lote);
        q.Open();
        return q.Fields(0).AsString() == QStringLiteral("E");
    }

    // The items query opened on the batch's payment day, as the run opens it.
    void openItems(TQuery& itens, const QString& sql, int lote)
    {
        itens.SQL.SetText(sql);
        itens.ParamByName(QStringLiteral("SEQUENCIAL_PAGAMENTO")).SetAsInteger(lote);
        itens.ParamByName(QStringLiteral("DATA_PAGAMENTO"))
            .SetAsDateTime(F->Q_Pagamento.FieldByName(QStringLiteral("DATA_PAGAMENTO")).AsDateTime());
        itens.Open();
    }

protected:
    // The database made from the scripts answers to "Data_Base"; the folder
    // exists.
    void create(const QString& name, const QStringList& scripts)
    {
        const QString file = dir.filePath(name);
        embedded::EmbeddedConnection::create(file, scripts, QStringLiteral("bench"));
        connection = embedded::EmbeddedConnection::open(file, QStringLiteral("ZELVA"), QStringLiteral("bench"));
        database.SetHandle(connection.get());
        QDir().mkpath(folder());
    }

    // Every paying account writes into the folder.
    void pointAccountsToFolder()
    {
        TQuery pasta(database);
        pasta.SQL.Add(QStringLiteral("UPDATE ZELVA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = :D"));
        pasta.ParamByName(QStringLiteral("D")).SetAsString(folder());
        pasta.ExecSQL();
    }

    // The forms, with every message answered so that nothing blocks.
    void openForms()
    {
        F = std::make_unique<TF_Enviar_Pagamento_Banco>();
        S = std::make_unique<TF_Enviar_Pagamento_Banco_Senha>();
        scope = std::make_unique<DialogResponderScope>(responder);
    }

    // The batch awaiting sending again, with no file of an earlier round.
    void rewind(int lote)
    {
        QDir remessa(folder());
        for (const QString& name : remessa.entryList(QDir::Files))
            remessa.remove(name);
        TQuery q(database);
        q.SQL.Add(QStringLiteral("UPDATE ZELVA_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'A', NOME_ARQUIVO = NULL"
                                 " WHERE SEQUENCIAL_PAGAMENTO = :L"));
        q.ParamByName(QStringLiteral("L")).SetAsInteger(lote);
        q.ExecSQL();
    }
};

struct BenchBatch : Batch {
    BenchBatch()
    {
        const QString rows = dir.filePath(QStringLiteral("rows.sql"));
        QFile out(rows);
        out.open(QIODevice::WriteOnly);
        out.write(kRows);
        out.close();
        QStringList scripts;
        const QDir schema(QStringLiteral(ZELVA_SOURCE_DIR "/db/schema"));
        for (const QString& name : schema.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
            scripts << schema.filePath(name);
        scripts << rows;
        create(QStringLiteral("bench.db"), scripts);
        {
            TTransaction tx(database);
            TQuery titulo(database);
            titulo.SQL.Add(QStringLiteral("INSERT INTO ZELVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA,"
                                          " CODIGO_FORNECEDOR, NUMERO_TITULO) VALUES (:ID, 1, :FORNECEDOR, :NUMERO)"));
            TQuery modalidade(database);
            modalidade.SQL.Add(QStringLiteral("INSERT INTO ZELVA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE,"
                                              " SEQUENCIAL_TITULO_PAGAR, MODALIDADE_PAGAMENTO, VALOR, FINALIDADE_DOC)"
                                              " VALUES (:ID, :ID, '41', :VALOR, 5)"));
            TQuery item(database);
            item.SQL.Add(QStringLiteral("INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO,"
                                        " SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE)"
                                        " VALUES (:ID, 1, :ID, :ID)"));
            for (int i = 1; i <= kItems; ++i) {
                titulo.ParamByName(QStringLiteral("ID")).SetAsInteger(i);
                titulo.ParamByName(QStringLiteral("FORNECEDOR")).SetAsInteger(100 + i % 2);
                titulo.ParamByName(QStringLiteral("NUMERO")).SetAsString(QStringLiteral("NF ") + QString::number(i));
                titulo.ExecSQL();
                modalidade.ParamByName(QStringLiteral("ID")).SetAsInteger(i);
                modalidade.ParamByName(QStringLiteral("VALOR")).SetAsFloat(double(i % 997) + 0.25);
                modalidade.ExecSQL();
                item.ParamByName(QStringLiteral("ID")).SetAsInteger(i);
                item.ExecSQL();
            }
            pointAccountsToFolder();
            tx.Commit();
        }
        openForms();
    }

    // Sent again as the first time, through queries of the bench's own.
    void reset()
    {
        rewind(1);
        TQuery& P = F->Q_Pagamento;
        P.Close();
        P.SQL.Clear();
        P.SQL.Add(QStringLiteral("SELECT V.* FROM ZELVA_FIN.V_PAGAMENTO_ELETRONICO V WHERE V.SEQUENCIAL_PAGAMENTO = 1"));
        P.Open();
        TQuery& R = F->Q_Parametro;
        R.Close();
        R.SQL.Clear();
        R.SQL.Add(QStringLiteral("SELECT * FROM ZELVA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_CONTA_CORRENTE = 10"));
        R.Open();
        TQuery& N = F->Q_Remessa;
        N.Close();
        N.SQL.Clear();
        N.SQL.Add(QStringLiteral("SELECT NVL(MAX(SUBSTR(NOME_ARQUIVO, LENGTH(NOME_ARQUIVO) - 1, 2)) + 1, 0) remessa"));
        N.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.PAGAMENTO_ELETRONICO WHERE TRUNC(DATA_PAGAMENTO) = TRUNC(:data)"));
        F->SQLArquivo = QString::fromUtf8(kSqlArquivo);
    }
};

struct DemoBatch;

// One database at a time answers to "Data_Base", so a benchmark's batch
// replaces the one before it.
struct Current {
    std::unique_ptr<BenchBatch> own;
    std::unique_ptr<DemoBatch> demo;
    int demoLote = 0;
};

Current& current()
{
    static Current c;
    return c;
}

BenchBatch& batch()
{
    Current& c = current();
    c.demo.reset();
    if (!c.own)
        c.own = std::make_unique<BenchBatch>();
    return *c.own;
}

// Checked outside the timing after each run: the benchmark stops, with the
// reason, at the first run that left the batch unsent.
bool sentOrStop(benchmark::State& state, Batch& b, int lote)
{
    state.PauseTiming();
    if (!b.marked(lote)) {
        state.SkipWithError("the batch was not marked sent: the run refused it or the check failed");
        return false;
    }
    state.ResumeTiming();
    return true;
}

void BM_PaymentRun(benchmark::State& state)
{
    BenchBatch& b = batch();
    const PaymentWriter writer = benchWriter();
    for (auto _ : state) {
        state.PauseTiming();
        b.reset();
        state.ResumeTiming();
        ExecutaPagamentoEletronico(writer, *b.F, *b.S);
        if (!sentOrStop(state, b, 1))
            break;
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}

// The same rows through the same layer and lines of the same size in a file:
// what no run can avoid.
void BM_Floor(benchmark::State& state)
{
    BenchBatch& b = batch();
    for (auto _ : state) {
        state.PauseTiming();
        b.reset();
        state.ResumeTiming();
        TQuery itens(b.database);
        b.openItems(itens, QString::fromUtf8(kSqlArquivo), 1);
        QFile out(b.folder() + QStringLiteral("PISO.REM"));
        out.open(QIODevice::WriteOnly);
        int linha = 1;
        out.write(toWindows1252(numbered(QStringLiteral("0"), linha++)) + "\r\n");
        for (itens.First(); !itens.Eof(); itens.Next())
            out.write(toWindows1252(numbered(detail(itens), linha++)) + "\r\n");
        out.write(toWindows1252(numbered(QStringLiteral("9"), linha++)) + "\r\n");
        out.close();
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}

BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaymentRun)->Unit(benchmark::kMillisecond);

// The demo database's batch of a writer, kept to its credits, DOCs and TEDs,
// its title items repeated until the batch holds kItems items, sent through
// the host's own queries.
struct DemoBatch : Batch {
    int lote;

    explicit DemoBatch(int lote_) : lote(lote_)
    {
        QStringList scripts;
        for (const char* folder : {"/db/schema", "/db/demo"}) {
            const QDir d(QStringLiteral(ZELVA_SOURCE_DIR) + QLatin1String(folder));
            for (const QString& name : d.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
                scripts << d.filePath(name);
        }
        create(QStringLiteral("demo.db"), scripts);
        {
            TTransaction tx(database);
            // The common payments only: credit in account, DOC and TED, in
            // the common codes and in Safra's.
            TQuery outras(database);
            outras.SQL.Add(QStringLiteral("DELETE FROM ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO I WHERE I.SEQUENCIAL_PAGAMENTO = :L"
                                          " AND NOT EXISTS (SELECT 1 FROM ZELVA_FIN.TITULO_PAGAR_MODALIDADE M"
                                          " WHERE M.ID_TITULO_PAGAR_MODALIDADE = I.ID_TITULO_PAGAR_MODALIDADE"
                                          " AND M.MODALIDADE_PAGAMENTO IN ('01', '03', '41', 'CC', 'DOC', 'TED'))"));
            outras.ParamByName(QStringLiteral("L")).SetAsInteger(lote);
            outras.ExecSQL();
            TQuery transferencias(database);
            transferencias.SQL.Add(QStringLiteral("DELETE FROM ZELVA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA WHERE SEQUENCIAL_PAGAMENTO = :L"
                                                  " AND MODALIDADE_PAGAMENTO NOT IN ('01', '03', '41', 'CC', 'DOC', 'TED')"));
            transferencias.ParamByName(QStringLiteral("L")).SetAsInteger(lote);
            transferencias.ExecSQL();
            TQuery itens(database);
            itens.SQL.Add(QStringLiteral("SELECT SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE"
                                         "  FROM ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = :L"));
            itens.ParamByName(QStringLiteral("L")).SetAsInteger(lote);
            itens.Open();
            std::vector<std::pair<qint64, qint64>> modelos;
            for (itens.First(); !itens.Eof(); itens.Next())
                modelos.emplace_back(itens.Fields(0).AsLargeInt(), itens.Fields(1).AsLargeInt());
            TQuery copia(database);
            copia.SQL.Add(QStringLiteral("INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO,"
                                         " SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE)"
                                         " VALUES (:ID, :L, :T, :M)"));
            for (int i = int(modelos.size()); i < kItems && !modelos.empty(); ++i) {
                const auto& [titulo, modalidade] = modelos[std::size_t(i) % modelos.size()];
                copia.ParamByName(QStringLiteral("ID")).SetAsInteger(100000 + i);
                copia.ParamByName(QStringLiteral("L")).SetAsInteger(lote);
                copia.ParamByName(QStringLiteral("T")).SetAsInteger(titulo);
                copia.ParamByName(QStringLiteral("M")).SetAsInteger(modalidade);
                copia.ExecSQL();
            }
            pointAccountsToFolder();
            tx.Commit();
        }
        openForms();
    }

    // Sent again as the first time, through the host's own selection.
    void reset()
    {
        rewind(lote);
        TQuery log(database);
        log.SQL.Add(QStringLiteral("DELETE FROM ZELVA_FIN.LOG_REMESSA_PAGFOR"));
        log.ExecSQL();
        if (!F->SelecionaPagamento(lote))
            throw Exception(QStringLiteral("lote de demonstração ausente"));
    }

    [[nodiscard]] QString firstRejection()
    {
        TQuery q(database);
        q.SQL.Add(QStringLiteral("SELECT SEQUENCIAL_TITULO_PAGAR || ': ' || OBSERVACAO FROM ZELVA_FIN.LOG_REMESSA_PAGFOR"));
        q.Open();
        return q.IsEmpty() ? QStringLiteral("nothing logged") : q.Fields(0).AsString();
    }
};

DemoBatch& demo(int lote)
{
    Current& c = current();
    c.own.reset();
    if (!c.demo || c.demoLote != lote) {
        c.demo.reset();
        c.demo = std::make_unique<DemoBatch>(lote);
        c.demoLote = lote;
    }
    return *c.demo;
}

using Writer = void (*)(TF_Enviar_Pagamento_Banco*&, TF_Enviar_Pagamento_Banco_Senha*);

void demoRun(benchmark::State& state, int lote, Writer writer)
{
    DemoBatch* b = &demo(lote);
    for (auto _ : state) {
        state.PauseTiming();
        b->reset();
        TF_Enviar_Pagamento_Banco* F = b->F.get();
        state.ResumeTiming();
        try {
            writer(F, b->S.get());
        } catch (const EAbort&) {
            state.SkipWithError(("the run was refused: " + b->firstRejection().toStdString()).c_str());
            break;
        }
        if (!sentOrStop(state, *b, b->lote))
            break;
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}

// The host's items query of the batch, every column read once per row, and
// one line of the layout's width per row.
void demoFloor(benchmark::State& state, int lote, int width)
{
    DemoBatch* b = &demo(lote);
    for (auto _ : state) {
        state.PauseTiming();
        b->reset();
        state.ResumeTiming();
        TQuery itens(b->database);
        b->openItems(itens, b->F->SQLArquivo, lote);
        QFile out(b->folder() + QStringLiteral("PISO.REM"));
        out.open(QIODevice::WriteOnly);
        for (itens.First(); !itens.Eof(); itens.Next()) {
            QString line;
            for (int i = 0; i < itens.FieldCount() && line.size() < width; ++i)
                line += itens.Fields(i).AsString();
            out.write(toWindows1252(remessa::CompletaEspacosDireita(line.left(width), width)) + "\r\n");
        }
        out.close();
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}

// Demo batch 1 is Bradesco's Pagfor 500, batch 5 the generic CNAB 240 (Sicoob),
// 3 Safra's CNAB 400, 7 Citibank's PAY records, 11 Unibanco's 320 positions.
BENCHMARK_CAPTURE(demoFloor, pagfor500, 1, 500)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(demoRun, pagfor500, 1, &GeraPagamentoEletronicoBradesco)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(demoFloor, cnab240, 5, 240)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(demoRun, cnab240, 5, &GeraPagamentoEletronicoCNAB240)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The forms go before the application object.
    current().own.reset();
    current().demo.reset();
    return 0;
}
BENCHMARK_CAPTURE(demoFloor, safra400, 3, 400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(demoRun, safra400, 3, &GeraPagamentoEletronicoSafra)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(demoFloor, citibank600, 7, 600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(demoRun, citibank600, 7, &GeraPagamentoEletronicoCitiBank)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(demoFloor, unibanco320, 11, 320)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(demoRun, unibanco320, 11, &GeraPagamentoEletronicoUnibanco)->Unit(benchmark::kMillisecond);
