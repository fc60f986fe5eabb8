// ">>" of the transfer of shipped boxes moving 2,000 boxes of a local order
// (two products) to another local order: each box re-hung under the
// destination item and given its control row, the items' shipped
// quantities made anew, in one transaction, the lists reopened; against
// the floor of the same box updates, control-row reads and inserts and item
// refreshes straight through sqlite3, each statement prepared once. Prints
// the ratio.
//
// The office merge of the document models: the Word contract merged into
// one copy per row of a 500-row query, as the screens' run writes them
// (the model read, each copy written to the run's folder, the folder
// removed at the end), beside its floor: the same model unzipped and
// zipped again 500 times with libzip, every member inflated and deflated,
// each archive written to a file of its own.
//
// The pricing of 500 returned items of a re-invoicing order through the
// floor tree: per item the price table's floors read through its table
// function (PPL_TABELA_PRECO, over the table and its base table), the cash
// condition and table kind looked up, and the released, promotional, base
// or minimum floor compared at two places; against the floor of the same
// price rows (the item's row in the table and in its base) read straight
// through sqlite3 on one prepared statement. Prints the ratio.
//
// The transit guide of a note of 2,000 item lines, as the certificate
// screen prints it to the raw queue (the recording one: the file written
// and handed over), beside its floor: the same product lines read straight
// through sqlite3 and the printer's bytes of the guide written to a file.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QToolButton>

#include <sqlite3.h>
#include <zip.h>

#include "DemoSession.h"
#include "RatioReporter.h"
#include "logistics/documents/ExecucaoOffice.h"
#include "logistics/reinvoicing/DigitacaoPedidoSql.h"
#include "logistics/reinvoicing/PedidoDevolucao.h"
#include "logistics/printed/CertificadoVistoria.h"
#include "logistics/transfer/U_ExportacaoProdutosExpedidos.h"
#include "platform/database/Database.h"
#include "platform/dotmatrix/RawPrintQueue.h"
#include "platform/ui/DataChoices.h"
#include "platform/database/Query.h"
#include "platform/office/OfficeModel.h"
#include "platform/ui/DataControls.h"

namespace zelva {
namespace {

constexpr int kCaixas = 2000;
constexpr int kOrigem = 900001;
constexpr int kDestino = 900002;

// The question of ">>" answered "Yes", as the clerk who presses it means.
class Concorda : public DialogResponder {
public:
    TModalResult answer(const DialogRequest& request) override
    {
        return request.buttons.Contains(mbYes) ? mrYes : mrOk;
    }
};

struct BenchTransferencia : bench::DemoSession {
    BenchTransferencia()
    {
        connection->runScript(QStringLiteral(
            "INSERT INTO ZELVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO,"
            "  SEQUENCIAL_CATEGORIA_PEDIDO) VALUES (900001, 1, 801, 'P', 1);\n"
            "INSERT INTO ZELVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO,"
            "  SEQUENCIAL_CATEGORIA_PEDIDO) VALUES (900002, 1, 801, 'P', 1);\n"
            "INSERT INTO ZELVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO)"
            "  VALUES (9000011, 900001, 3101);\n"
            "INSERT INTO ZELVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO)"
            "  VALUES (9000012, 900001, 3102);\n"
            "INSERT INTO ZELVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO)"
            "  VALUES (9000021, 900002, 3101);\n"
            "INSERT INTO ZELVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO)"
            "  VALUES (9000022, 900002, 3102);\n"));
        TTransaction tx(database);
        TQuery caixa(database);
        caixa.SQL.SetText(QStringLiteral(
            "INSERT INTO ZELVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, NUMERO_CAIXA,"
            "  SEQUENCIAL_PRODUTO, PESO, QUANTIDADE, DATA_PRODUCAO)"
            " VALUES (:chave, :item, 800000000 + :chave, :produto, 20.5, 1, TO_DATE('14/12/2026', 'DD/MM/YYYY'))"));
        for (int i = 0; i < kCaixas; ++i) {
            caixa.ParamByName(QStringLiteral("chave")).SetAsInteger(5000000 + i);
            caixa.ParamByName(QStringLiteral("item")).SetAsInteger(i % 2 == 0 ? 9000011 : 9000012);
            caixa.ParamByName(QStringLiteral("produto")).SetAsInteger(i % 2 == 0 ? 3101 : 3102);
            caixa.ExecSQL();
        }
        tx.Commit();
    }

    // The boxes back home, their control rows gone.
    void desfaz()
    {
        sqlite3_exec(connection->handle(),
                     "UPDATE \"ZELVA_VEN.ITEM_PEDIDO_LOTE\" SET SEQUENCIAL_ITEM_PEDIDO ="
                     "  CASE SEQUENCIAL_PRODUTO WHEN 3101 THEN 9000011 ELSE 9000012 END"
                     " WHERE ID_ITEM_PEDIDO_LOTE >= 5000000;"
                     "DELETE FROM \"ZELVA_VEN.CONTROLE_ETIQUETA\";",
                     nullptr, nullptr, nullptr);
    }

    Concorda concorda;
    DialogResponderScope sim{concorda};
};

std::unique_ptr<BenchTransferencia> g_bench;

BenchTransferencia& bench()
{
    if (!g_bench)
        g_bench = std::make_unique<BenchTransferencia>();
    return *g_bench;
}

void BM_TransfereTodas(benchmark::State& state)
{
    BenchTransferencia& b = bench();
    for (auto _ : state) {
        state.PauseTiming();
        auto tela = std::make_unique<TF_ExportacaoProdutosExpedidos>();
        tela->nedtPedOrigem->setText(QString::number(kOrigem));
        tela->nedtPedOrigemExit(nullptr);
        tela->Edt_ItemOrigemExit(nullptr);
        tela->nedtPedDestino->setText(QString::number(kDestino));
        tela->nedtPedDestinoExit(nullptr);
        tela->Edt_ItemDestinoExit(nullptr);
        state.ResumeTiming();
        tela->btnOrigemDestinoTodosClick();
        state.PauseTiming();
        if (tela->Q_Destino.RecordCount() != kCaixas)
            state.SkipWithError("the boxes did not move");
        tela.reset();
        b.desfaz();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kCaixas);
}

// The floor: per box its item changed, its first control row read and a
// new one written, then the four items' shipped quantities, each statement
// prepared once, in one transaction.
void BM_Floor(benchmark::State& state)
{
    BenchTransferencia& b = bench();
    sqlite3* db = b.connection->handle();
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* move = bench::Prepara(db,
                                            "UPDATE \"ZELVA_VEN.ITEM_PEDIDO_LOTE\" SET SEQUENCIAL_ITEM_PEDIDO = ?1"
                                            " WHERE ID_ITEM_PEDIDO_LOTE = ?2");
        sqlite3_stmt* le =
            bench::Prepara(db,
                           "SELECT ID_CONTROLE_ETIQUETA, SEQUENCIAL_PEDIDO_ORIGEM, SEQUENCIAL_PEDIDO_DESTINO"
                           " FROM \"ZELVA_VEN.CONTROLE_ETIQUETA\" WHERE NUMERO_CAIXA = ?1"
                           " ORDER BY ID_CONTROLE_ETIQUETA LIMIT 1");
        sqlite3_stmt* controle =
            bench::Prepara(db,
                           "INSERT INTO \"ZELVA_VEN.CONTROLE_ETIQUETA\" (ID_CONTROLE_ETIQUETA, NUMERO_CAIXA,"
                           " SEQUENCIAL_PEDIDO_ORIGEM, SEQUENCIAL_PEDIDO_DESTINO, DATA_TRANSFERENCIA,"
                           " USUARIO_TRANSFERENCIA) VALUES (?1, ?2, ?3, ?4, 46370.5, 'ZELVA')");
        for (int i = 0; i < kCaixas; ++i) {
            sqlite3_bind_int64(move, 1, i % 2 == 0 ? 9000021 : 9000022);
            sqlite3_bind_int64(move, 2, 5000000 + i);
            sqlite3_step(move);
            sqlite3_reset(move);
            sqlite3_bind_int64(le, 1, 805000000 + i);
            sqlite3_step(le);
            sqlite3_reset(le);
            sqlite3_bind_int64(controle, 1, i + 1);
            sqlite3_bind_int64(controle, 2, 805000000 + i);
            sqlite3_bind_int64(controle, 3, kOrigem);
            sqlite3_bind_int64(controle, 4, kDestino);
            sqlite3_step(controle);
            sqlite3_reset(controle);
        }
        sqlite3_stmt* item = bench::Prepara(
            db,
            "UPDATE \"ZELVA_VEN.ITEM_PEDIDO\" SET"
            " QUANTIDADE_EXPEDIDO = (SELECT IFNULL(SUM(L.QUANTIDADE), 0) FROM \"ZELVA_VEN.ITEM_PEDIDO_LOTE\" L"
            "                         WHERE L.SEQUENCIAL_ITEM_PEDIDO = ?1),"
            " QUANTIDADE_PESO = (SELECT IFNULL(SUM(L.PESO), 0) FROM \"ZELVA_VEN.ITEM_PEDIDO_LOTE\" L"
            "                     WHERE L.SEQUENCIAL_ITEM_PEDIDO = ?1)"
            " WHERE SEQUENCIAL_ITEM_PEDIDO = ?1");
        for (const int i : {9000011, 9000012, 9000021, 9000022}) {
            sqlite3_bind_int64(item, 1, i);
            sqlite3_step(item);
            sqlite3_reset(item);
        }
        for (sqlite3_stmt* s : {move, le, controle, item})
            sqlite3_finalize(s);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        b.desfaz();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kCaixas);
}

constexpr int kLinhas = 500;

QByteArray contrato()
{
    QFile f(QStringLiteral(ZELVA_SOURCE_DIR "/tests/fixtures/logistics/contrato.docx"));
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Sem o modelo de contrato dos testes."));
    return f.readAll();
}

// The transfer's session with the contract's rows added once: two demo
// sessions at a time would fight over the session's alias.
bench::DemoSession& sessao()
{
    static bool comContrato = false;
    BenchTransferencia& b = bench();
    if (!comContrato) {
        QString script = QStringLiteral(
            "CREATE TABLE ZELVA.BENCH_CONTRATO (EMPRESA VARCHAR2(60), SUBCONTRATADO VARCHAR2(60), "
            "NUMERO_DOCUMENTO NUMBER(10), VALOR NUMBER(15,2));\n");
        for (int i = 1; i <= kLinhas; ++i)
            script += QStringLiteral(
                          "INSERT INTO ZELVA.BENCH_CONTRATO VALUES ('Comercial Ipê Amarelo Ltda', "
                          "'Transportes Rota %1 & Cia', %2, %3.45);\n")
                          .arg(i)
                          .arg(1200 + i)
                          .arg(1000 + i);
        b.connection->runScript(script);
        comContrato = true;
    }
    return b;
}

void BM_MesclaContrato(benchmark::State& state)
{
    sessao();
    QTemporaryDir pasta;
    qputenv("ZELVA_DOCUMENTOS_PASTA", QFile::encodeName(pasta.filePath(QStringLiteral("documentos"))));
    const QByteArray bytes = contrato();
    TQuery linhas;
    linhas.SQL.SetText(QStringLiteral("SELECT * FROM ZELVA.BENCH_CONTRATO ORDER BY NUMERO_DOCUMENTO"));
    linhas.Open();
    for (auto _ : state) {
        documentos::ExecucaoOffice execucao;
        if (!execucao.Inicia(QStringLiteral("WORD"), documentos::ExecucaoOffice::PastaDocumentos())) {
            state.SkipWithError("a execução não começou");
            return;
        }
        const OfficeModel modelo(bytes, QStringLiteral("O modelo contrato.docx"));
        const QStringList copias = execucao.Mescla(modelo, QStringLiteral("contrato.docx"), {&linhas});
        if (copias.size() != kLinhas) {
            state.SkipWithError("faltam cópias");
            return;
        }
        execucao.Fecha();
    }
    qunsetenv("ZELVA_DOCUMENTOS_PASTA");
}

// Every member of the model read out of its archive and put back into a new
// one, as libzip alone does it.
void BM_PisoZip(benchmark::State& state)
{
    const QByteArray bytes = contrato();
    for (auto _ : state) {
        QTemporaryDir pasta;
        for (int i = 0; i < kLinhas; ++i) {
            zip_error_t erro;
            zip_error_init(&erro);
            zip_source_t* fonte = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &erro);
            zip_t* lido = zip_open_from_source(fonte, ZIP_RDONLY, &erro);
            const QByteArray destino = QFile::encodeName(pasta.filePath(QStringLiteral("contrato%1.docx").arg(i)));
            zip_t* escrito = zip_open(destino.constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
            const zip_int64_t total = zip_get_num_entries(lido, 0);
            std::vector<QByteArray> membros;
            membros.reserve(std::size_t(total));
            for (zip_int64_t m = 0; m < total; ++m) {
                zip_stat_t info;
                zip_stat_index(lido, zip_uint64_t(m), 0, &info);
                QByteArray membro(qsizetype(info.size), '\0');
                zip_file_t* arquivo = zip_fopen_index(lido, zip_uint64_t(m), 0);
                zip_fread(arquivo, membro.data(), info.size);
                zip_fclose(arquivo);
                membros.push_back(membro);
                zip_source_t* copia = zip_source_buffer(escrito, membros.back().constData(), info.size, 0);
                const zip_int64_t indice = zip_file_add(escrito, info.name, copia, ZIP_FL_ENC_UTF_8);
                zip_set_file_compression(escrito, zip_uint64_t(indice), ZIP_CM_DEFLATE, 0);
            }
            zip_close(escrito);
            zip_discard(lido);
            zip_error_fini(&erro);
        }
        benchmark::DoNotOptimize(pasta.path());
    }
}

constexpr int kItens = 500;
constexpr int kPedidoPrecos = 900100;

// 500 products, each with its floors in the demo's table 7 (priced over
// base table 8) and in the base table, all items of one order at prices
// that pass.
struct BenchPrecos {
    BenchPrecos()
    {
        TDatabase& db = bench().database;
        TTransaction tx(db);
        TQuery produto(db);
        produto.SQL.SetText(QStringLiteral(
            "INSERT INTO ZELVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO, PESO_BRUTO)"
            " VALUES (:p, :p, 'PRODUTO ' || :p, 20, 20.6)"));
        TQuery preco(db);
        preco.SQL.SetText(QStringLiteral(
            "INSERT INTO ZELVA_VEN.ITEM_PRECO (ID_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, "
            "PRECO_MINIMO,"
            "  PRECO_LIBERADO, PRECO_PROMOCAO) VALUES (:id, :tabela, :p, :minimo, :liberado, :promocao)"));
        TQuery item(db);
        item.SQL.SetText(
            QStringLiteral("INSERT INTO ZELVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
                           "SEQUENCIAL_PRODUTO, QUANTIDADE,"
                           "  VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA) VALUES (:id, :pedido, :p, 3, :valor, :unidade)"));
        for (int i = 0; i < kItens; ++i) {
            const int p = 950000 + i;
            produto.ParamByName(QStringLiteral("p")).SetAsInteger(p);
            produto.ExecSQL();
            for (const int tabela : {7, 8}) {
                preco.ParamByName(QStringLiteral("id")).SetAsInteger(p * 10 + tabela);
                preco.ParamByName(QStringLiteral("tabela")).SetAsInteger(tabela);
                preco.ParamByName(QStringLiteral("p")).SetAsInteger(p);
                preco.ParamByName(QStringLiteral("minimo")).SetAsFloat(tabela == 7 ? 30 + i % 7 : 32 + i % 7);
                // A third of the items released, a third on promotion, a third at the base price.
                preco.ParamByName(QStringLiteral("liberado")).SetAsFloat(tabela == 7 && i % 3 == 0 ? 31.5 : 0);
                preco.ParamByName(QStringLiteral("promocao")).SetAsFloat(tabela == 7 && i % 3 == 1 ? 29.9 : 0);
                preco.ExecSQL();
            }
            item.ParamByName(QStringLiteral("id")).SetAsInteger(9500000 + i);
            item.ParamByName(QStringLiteral("pedido")).SetAsInteger(kPedidoPrecos);
            item.ParamByName(QStringLiteral("p")).SetAsInteger(p);
            item.ParamByName(QStringLiteral("valor")).SetAsFloat(45.994);
            item.ParamByName(QStringLiteral("unidade"))
                .SetAsString(i % 2 == 0 ? QStringLiteral("U") : QStringLiteral("P"));
            item.ExecSQL();
        }
        TQuery pedido(db);
        pedido.SQL.SetText(QStringLiteral(
            "INSERT INTO ZELVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE,"
            "  SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_REGIAO_VENDA, ID_ESPECIE_COBRANCA,"
            "  DATA_EMISSAO, SITUACAO) VALUES (:pedido, 1, 801, 51, 7, 1, 1, 2, TRUNC(SYSDATE), 'A')"));
        pedido.ParamByName(QStringLiteral("pedido")).SetAsInteger(kPedidoPrecos);
        pedido.ExecSQL();
        tx.Commit();
        Q_Pedido.SQL.SetText(QStringLiteral("SELECT * FROM ZELVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :pedido"));
        Q_Pedido.ParamByName(QStringLiteral("pedido")).SetAsInteger(kPedidoPrecos);
        Q_Pedido.Open();
        Q_Itens.SQL.SetText(QStringLiteral(
            "SELECT I.SEQUENCIAL_PRODUTO, I.QUANTIDADE, I.VALOR_UNITARIO, I.TIPO_UNIDADE_MEDIDA, P.CODIGO_PRODUTO, "
            "P.PESO_BRUTO"
            "  FROM ZELVA_VEN.ITEM_PEDIDO I JOIN ZELVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
            " WHERE I.SEQUENCIAL_PEDIDO = :pedido ORDER BY I.SEQUENCIAL_ITEM_PEDIDO"));
        Q_Itens.ParamByName(QStringLiteral("pedido")).SetAsInteger(kPedidoPrecos);
        Q_Itens.Open();
        Q_PPL_TABELA_PRECO.SQL.SetText(QString::fromUtf8(logistics::kSqlPplTabelaPreco));
        consultas = std::make_unique<logistics::ConsultasPreco>(Q_PPL_TABELA_PRECO);
    }
    TQuery Q_Pedido{bench().database};
    TQuery Q_Itens{bench().database};
    TQuery Q_PPL_TABELA_PRECO{bench().database};
    std::unique_ptr<logistics::ConsultasPreco> consultas;
};

std::unique_ptr<BenchPrecos> g_precos;

BenchPrecos& precos()
{
    if (!g_precos)
        g_precos = std::make_unique<BenchPrecos>();
    return *g_precos;
}

void BM_PrecificaItens(benchmark::State& state)
{
    BenchPrecos& b = precos();
    for (auto _ : state) {
        int recusados = 0;
        for (b.Q_Itens.First(); !b.Q_Itens.Eof(); b.Q_Itens.Next())
            recusados += logistics::PrecificaItem(*b.consultas, b.Q_Pedido, b.Q_Itens, 0).recusa ? 1 : 0;
        if (recusados != 0)
            state.SkipWithError("prices that pass were refused");
    }
    state.SetItemsProcessed(state.iterations() * kItens);
}

// The floor: per item its row in the table and in the base table, read on
// one prepared statement, and the same comparisons.
void BM_FloorPrecos(benchmark::State& state)
{
    (void)precos();
    sqlite3* db = bench().connection->handle();
    for (auto _ : state) {
        sqlite3_stmt* le = bench::Prepara(
            db,
            "SELECT I.PRECO_MINIMO, T.TABELA_PRECO_BASE, B.SEQUENCIAL_PRODUTO, B.PRECO_MINIMO, I.PRECO_LIBERADO,"
            "       I.PRECO_PROMOCAO"
            "  FROM \"ZELVA_VEN.TABELA_PRECO\" T"
            "  LEFT JOIN \"ZELVA_VEN.ITEM_PRECO\" I ON I.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO"
            "       AND I.SEQUENCIAL_PRODUTO = ?1"
            "  LEFT JOIN \"ZELVA_VEN.ITEM_PRECO\" B ON B.SEQUENCIAL_TABELA_PRECO = T.TABELA_PRECO_BASE"
            "       AND B.SEQUENCIAL_PRODUTO = ?1"
            " WHERE T.SEQUENCIAL_TABELA_PRECO = 7");
        int recusados = 0;
        for (int i = 0; i < kItens; ++i) {
            sqlite3_bind_int64(le, 1, 950000 + i);
            if (sqlite3_step(le) == SQLITE_ROW) {
                const double unitario = 45.99;
                const double base = sqlite3_column_double(le, 3);
                const double liberado = sqlite3_column_double(le, 4);
                const double promocao = sqlite3_column_double(le, 5);
                const double piso = base <= unitario ? 0 : liberado > 0 ? liberado : promocao > 0 ? promocao : base;
                recusados += piso > unitario ? 1 : 0;
            }
            sqlite3_reset(le);
        }
        sqlite3_finalize(le);
        benchmark::DoNotOptimize(recusados);
    }
    state.SetItemsProcessed(state.iterations() * kItens);
}

// The transit guide of a long note.
constexpr int kItensGuia = 2000;
constexpr int kNotaGuia = 7290;

// The note and its items, written straight into the demo database.
void criaNotaLonga(sqlite3* db)
{
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_exec(db,
                 "INSERT INTO \"ZELVA_MAT.NOTA_SAIDA\" (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, "
                 "CODIGO_CLIENTE, DATA_EMISSAO, SITUACAO) VALUES (7290, 1, 4790, 7211, 46370, 'I')",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* item = bench::Prepara(
        db,
        "INSERT INTO \"ZELVA_MAT.ITEM_NOTA_SERVICO\" (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, "
        "SEQUENCIAL_PRODUTO, DESCRICAO, UNIDADE, QUANTIDADE, PESO, CODIGO_CLIENTE) VALUES (?, 7290, ?, ?, 'KG', ?, ?, "
        "?)");
    for (int i = 1; i <= kItensGuia; ++i) {
        const QByteArray descricao =
            QStringLiteral("CORTE BOVINO %1 RESFRIADO").arg(i, 4, 10, QLatin1Char('0')).toUtf8();
        sqlite3_bind_int(item, 1, 100000 + i);
        if (i % 3 == 0)
            sqlite3_bind_null(item, 2);
        else
            sqlite3_bind_int(item, 2, 7221 + i % 2);
        sqlite3_bind_text(item, 3, descricao.constData(), int(descricao.size()), SQLITE_TRANSIENT);
        sqlite3_bind_double(item, 4, 1 + i % 17);
        sqlite3_bind_double(item, 5, 10.25 + i % 97);
        if (i % 2 == 0)
            sqlite3_bind_int(item, 6, 7212);
        else
            sqlite3_bind_null(item, 6);
        sqlite3_step(item);
        sqlite3_reset(item);
    }
    sqlite3_finalize(item);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

std::unique_ptr<bench::DemoSession> g_guia;

bench::DemoSession& sessaoGuia()
{
    if (!g_guia) {
        g_guia = std::make_unique<bench::DemoSession>();
        criaNotaLonga(g_guia->connection->handle());
    }
    return *g_guia;
}

// The guide printed from the screen, as a user presses "Imprime".
void BM_GuiaTransito(benchmark::State& state)
{
    sessaoGuia();
    RecordingRawPrintQueue fila;
    RawPrintQueueScope escopo(fila);
    TF_Rel_Nota_Avulsa_Certificado_Inspecao tela(NotaCertificadoDoSequencial(kNotaGuia));
    tela.FormShow();
    tela.rgTipoDocumento->Button(0)->setChecked(true);
    for (auto _ : state) {
        fila.sent.clear();
        tela.B_ImprimeClick(tela.B_Imprime);
        if (fila.sent.size() != 1 || tela.RDprint1.Paginas().size() < std::size_t(kItensGuia / 11)) {
            state.SkipWithError("a guia não foi impressa inteira");
            return;
        }
    }
}

// The same product lines read through sqlite3 (the note query as the
// engine translates it), and the bytes the printer gets of the guide
// written to a file.
void BM_PisoGuia(benchmark::State& state)
{
    sqlite3* db = sessaoGuia().connection->handle();
    RecordingRawPrintQueue fila;
    QByteArray bytes;
    {
        RawPrintQueueScope escopo(fila);
        TF_Rel_Nota_Avulsa_Certificado_Inspecao tela(NotaCertificadoDoSequencial(kNotaGuia));
        tela.FormShow();
        tela.rgTipoDocumento->Button(0)->setChecked(true);
        tela.B_ImprimeClick(tela.B_Imprime);
        bytes = fila.sent.at(0).content;
    }
    // The note query as the embedded engine runs it, every column of every
    // row read.
    QByteArray sql;
    {
        TF_Rel_Nota_Avulsa_Certificado_Inspecao tela(NotaCertificadoDoSequencial(kNotaGuia));
        sql = sessaoGuia().connection->translated(tela.Q_Relatorio.SQL.Text()).toUtf8();
    }
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("guia.prn"));
    for (auto _ : state) {
        sqlite3_stmt* linhas = bench::Prepara(db, sql.constData());
        sqlite3_bind_int(linhas, 1, kNotaGuia);
        int lidas = 0;
        const int colunas = sqlite3_column_count(linhas);
        while (sqlite3_step(linhas) == SQLITE_ROW) {
            for (int c = 0; c < colunas; ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(linhas, c));
            ++lidas;
        }
        sqlite3_finalize(linhas);
        QSaveFile saida(arquivo);
        if (lidas != kItensGuia || !saida.open(QIODevice::WriteOnly) || saida.write(bytes) != bytes.size()
            || !saida.commit()) {
            state.SkipWithError("o piso não leu ou não gravou a guia");
            return;
        }
    }
}

}  // namespace
}  // namespace zelva

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zelva::bench::RegisterInTurns({{"BM_TransfereTodas", zelva::BM_TransfereTodas},
                                   {"BM_Floor", zelva::BM_Floor},
                                   {"BM_PrecificaItens", zelva::BM_PrecificaItens},
                                   {"BM_FloorPrecos", zelva::BM_FloorPrecos},
                                   {"run/mescla-contrato-500", zelva::BM_MesclaContrato},
                                   {"floor/zip-contrato-500", zelva::BM_PisoZip}});
    zelva::bench::RegisterInTurns(
        {{"run/guia-transito-2000", zelva::BM_GuiaTransito}, {"floor/guia-sqlite-arquivo-2000", zelva::BM_PisoGuia}});
    const int status = zelva::bench::RunWithRatios(
        argc, argv,
        {{"\">>\" of 2,000 local boxes / floor", "BM_TransfereTodas", "BM_Floor"},
         {"pricing 500 returned items through the floor tree / floor", "BM_PrecificaItens", "BM_FloorPrecos"},
         {"mescla 500 / floor", "run/mescla-contrato-500", "floor/zip-contrato-500"},
         {"guia 2000 / floor", "run/guia-transito-2000", "floor/guia-sqlite-arquivo-2000"}});
    zelva::g_precos.reset();
    zelva::g_bench.reset();
    zelva::g_guia.reset();
    return status;
}
