// "Envia" of the trip-monitoring screen for a Trafegus loading list of 200
// orders (each with its note) against the fake Trafegus on 127.0.0.1: the
// four registry searches, the trip insert and its confirmation, each call
// logged; against its floor, the work the send cannot do without done
// directly: the list's rows read by the screen's statements translated
// once, the same requests posted by a bare client with the same headers,
// and the same records and call-log rows written straight through sqlite3.
//
// And the Ravex trip of a loading list of 50 deliveries and 200 notes (two
// lines each, one of them from a batch) built by MontaViagemRavex, against
// its floor: the same rows read straight through SQLite by the trip's four
// statements, translated once, each note's and each delivery's statement
// run with the keys its rows give.
//
// And "Envia" of a Ravex invoiced list of 50 orders, 100 notes and 1,000
// items against the fake Ravex REST service, every layer sent and logged,
// against the same requests posted by a bare client and the same ids
// written straight through sqlite3.
//
// And the Safe Trace document of an order of 5,000 boxes in raw-material
// mode (MontaRomaneioSafeTrace: the boxes, each box's raw material, the
// entries of the boxes' production tables), against its floor: the same
// rows read straight through SQLite, the boxes by one statement and each
// box's raw material by one statement prepared once.
//
// Prints run / floor.
#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <vector>

#include <QApplication>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "integrations/ravexsoap/MontaViagemRavex.h"
#include "integrations/safetrace/MontaRomaneioSafeTrace.h"
#include "integrations/trip/U_IntegracaoMonitoramentoViagens.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/embedded/PackageRegistry.h"
#include "platform/embedded/Translator.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetLog.h"
#include "support/FakeHttpServer.h"

#include "DemoDatabase.h"
#include "RatioReporter.h"

using namespace zelva;

namespace {

constexpr int kPedidos = 200;
constexpr int kPrimeiro = 600001;

using Request = test::FakeHttpServer::Request;
using Reply = test::FakeHttpServer::Reply;

// Demo list 5001 with its two orders replaced by kPedidos, each for a
// client of its own (a copy of the demo's first), invoiced by a note of its
// own that the carrier's CT-e of that client covers.
QString romaneioGrande()
{
    QString script = QStringLiteral(
        "DELETE FROM ZELVA_FIS.CTE_VIAGEM_PEDIDO WHERE ID_CTE_VIAGEM = 5001;\n"
        "DELETE FROM ZELVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 5001;\n"
        "DELETE FROM ZELVA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 5001;\n");
    for (int i = 0; i < kPedidos; ++i) {
        const int seq = kPrimeiro + i;
        script +=
            QStringLiteral(
                "INSERT INTO ZELVA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, UF, NOME_FANTAZIA, CNPJ_CPF, CEP, ENDERECO,\n"
                "       NUMERO, BAIRRO, CIDADE, CODIGO_CIDADE, LATITUDE, LONGITUDE)\n"
                "SELECT %1, NOME || ' %1', UF, NOME_FANTAZIA, CNPJ_CPF, CEP, ENDERECO, NUMERO, BAIRRO, CIDADE,\n"
                "       CODIGO_CIDADE, LATITUDE, LONGITUDE FROM ZELVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 6301;\n"
                "INSERT INTO ZELVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                "SEQUENCIAL_ROMANEIO,\n"
                "       TIPO_PEDIDO, VALOR_TOTAL, SITUACAO, ORDEM_CARREGAMENTO) VALUES (%1, 1, %1, 5001, 'V', %2, 'F', "
                "%3);\n"
                "INSERT INTO ZELVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SERIE, SITUACAO, "
                "CODIGO_EMPRESA,\n"
                "       VALOR_TOTAL) VALUES (%1, %1, '1', 'A', 1, %2);\n"
                "INSERT INTO ZELVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, ESPECIE, SERIE,\n"
                "       CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, VALOR_TOTAL, SITUACAO, ID_NOTA_FISCAL, "
                "UF,\n"
                "       UF_DEST) VALUES (%1, 1, %1, 'NFE', '1', %1, 5001, %1, %2, 'A', %1, 'SP', 'SP');\n"
                "INSERT INTO ZELVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, NUMERO_DOCUMENTO, SITUACAO,\n"
                "       VALOR_PRESTACAO_SERVICO_TOTAL) VALUES (%1, 1, %1, 'A', 35.5);\n"
                "INSERT INTO ZELVA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, ID_CTE) VALUES (%1, %1);\n"
                "INSERT INTO ZELVA_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA)\n"
                "       VALUES (%1, %1, %1);\n")
                .arg(seq)
                .arg(100 + i)
                .arg(i + 1);
    }
    return script + QStringLiteral("COMMIT;\n");
}

Reply json(int status, const QByteArray& corpo)
{
    return {.status = status, .headers = {{"Content-Type", "application/json"}}, .body = corpo};
}

// Every record known, the trip taken and confirmed.
Reply trafegus(const Request& r)
{
    if (r.method == "PUT")
        return json(201, R"({"status":"ok"})");
    if (r.method == "POST")
        return json(200, R"({"viagem":[{"cod_viagem":"998877"}]})");
    return json(200, R"({"codigo":"C-1"})");
}

class NoLog : public net::NetLogSink {
public:
    void write(const QString&) override {}
};

struct Banco {
    QTemporaryDir dir;
    std::unique_ptr<embedded::EmbeddedConnection> connection;
    TDatabase database{QStringLiteral("Data_Base")};
    NoLog semLog;
    std::unique_ptr<net::NetLogScope> log;
    test::FakeHttpServer servidor;

    Banco()
    {
        connection = bench::BaseDemo(dir);
        connection->runScript(romaneioGrande());
        connection->runScript(
            QStringLiteral("UPDATE ZELVA_MAT.INTEGRACAO_API SET URL = '%1' WHERE ID_INTEGRACAO_API = 6301;\n"
                           "COMMIT;\n")
                .arg(servidor.url(QStringLiteral("/ws/"))));
        database.SetHandle(connection.get());
        log = std::make_unique<net::NetLogScope>(semLog);
        qputenv("ZELVA_TRAFEGUS_APP_CODE", "123");
        servidor.respondWith(trafegus);
    }

    void reinicia()
    {
        connection->runScript(
            QStringLiteral("UPDATE ZELVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = '0', ID_VIAGEM_TRAFEGUS = NULL\n"
                           " WHERE SEQUENCIAL_ROMANEIO = 5001;\n"
                           "DELETE FROM ZELVA_MAT.INTEGRACAO_LOG;\n"
                           "COMMIT;\n"));
    }
};

// The benches' databases share the one alias the screens' queries name:
// each bench points it at its own database when it starts.
void usaBanco(embedded::EmbeddedConnection& connection)
{
    TDatabase::FindDatabase(QStringLiteral("Data_Base"))->SetHandle(&connection);
}

std::unique_ptr<Banco> g_banco;

Banco& banco()
{
    if (!g_banco)
        g_banco = std::make_unique<Banco>();
    return *g_banco;
}

void BM_Envia(benchmark::State& state)
{
    Banco& b = banco();
    usaBanco(*b.connection);
    for (auto _ : state) {
        state.PauseTiming();
        b.reinicia();
        state.ResumeTiming();
        TF_IntegracaoMonitoramentoViagens tela;
        tela.vCodigoEmpresa = 1;
        tela.vSequencialRomaneio = 5001;
        tela.FormShow();
        tela.btn_EnviaClick();
        if (tela.vViagemFaturada != 1) {
            state.SkipWithError("the trip was not registered");
            return;
        }
    }
}

// A statement of the screen translated once and prepared straight on the
// engine's handle, with the functions of the engine its text calls.
class Leitura {
public:
    Leitura(sqlite3* db, const QString& oracleSql)
    {
        const QByteArray sql =
            embedded::translate(oracleSql, embedded::PackageRegistry::instance().catalog()).sql.toUtf8();
        if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &m_stmt, nullptr) != SQLITE_OK)
            throw Exception(QString::fromUtf8(sqlite3_errmsg(db)));
    }
    ~Leitura() { sqlite3_finalize(m_stmt); }
    Leitura(const Leitura&) = delete;
    Leitura& operator=(const Leitura&) = delete;

    // Binds the parameter where the statement has it.
    void bind(const char* nome, qint64 valor)
    {
        if (const int i = sqlite3_bind_parameter_index(m_stmt, nome))
            sqlite3_bind_int64(m_stmt, i, valor);
    }
    void bind(const char* nome, const QByteArray& valor)
    {
        if (const int i = sqlite3_bind_parameter_index(m_stmt, nome))
            sqlite3_bind_text(m_stmt, i, valor.constData(), int(valor.size()), SQLITE_TRANSIENT);
    }
    // Every row stepped through and every column taken as the screen takes
    // it; the sum of their lengths.
    qsizetype le()
    {
        sqlite3_reset(m_stmt);
        qsizetype soma = 0;
        int rc;
        while ((rc = sqlite3_step(m_stmt)) == SQLITE_ROW)
            for (int i = 0, n = sqlite3_column_count(m_stmt); i < n; ++i)
                soma += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i)),
                                          sqlite3_column_bytes(m_stmt, i))
                            .size();
        if (rc != SQLITE_DONE)
            throw Exception(QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(m_stmt))));
        return soma;
    }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

// A write of the floor, prepared once, stepped and reset; one that fails
// would leave the floor lighter than the work, so it stops the bench.
void executa(sqlite3_stmt* stmt)
{
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw Exception(QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(stmt))));
    sqlite3_reset(stmt);
}

// The work "Envia" cannot do without, done directly: the company's
// settings, the list's state and every row the registry searches and the
// trip's body are made of, each statement translated once and run once;
// the settings row of each resource called; the requests of one "Envia" as
// the fake read them, sent again by a bare client with their headers; the
// ids of vehicle, driver and assistant and the list's two states written,
// each committing by itself as the screen's do on the host's session; and
// six call-log rows, each with its key drawn from the sequence and the
// resource's pointer moved in one transaction.
void BM_Floor(benchmark::State& state)
{
    Banco& b = banco();
    usaBanco(*b.connection);
    b.reinicia();
    const auto antes = b.servidor.requests().size();
    TF_IntegracaoMonitoramentoViagens tela;
    tela.vCodigoEmpresa = 1;
    tela.vSequencialRomaneio = 5001;
    tela.FormShow();
    tela.btn_EnviaClick();
    const auto todos = b.servidor.requests();
    const std::vector<Request> pedidos(todos.begin() + qsizetype(antes), todos.end());
    if (pedidos.size() != 6) {
        state.SkipWithError("the send did not make six requests");
        return;
    }
    sqlite3* db = b.connection->handle();
    std::vector<std::unique_ptr<Leitura>> leituras;
    for (TQuery* q : {&tela.Q_Parametros, &tela.Q_Romaneio, &tela.Q_ValidaStatusRomaneio, &tela.Q_BuscaAjudanteRomaneio,
                      &tela.Q_InserirViagemTrafegus, &tela.Q_VeiculoTrafegus, &tela.Q_MotoristaTrafegus,
                      &tela.Q_OrigemEmpresaTrafegus, &tela.Q_LocalEntregaTrafegus, &tela.Q_ConhecimentosTrafegus,
                      &tela.Q_NFeConhecimentosTrafegus, &tela.Q_ConhecimentoUltimaEntregaTrafegus}) {
        leituras.push_back(std::make_unique<Leitura>(db, q->SQL.Text()));
        leituras.back()->bind(":CODIGO_EMPRESA", 1);
        leituras.back()->bind(":SEQUENCIAL_ROMANEIO", 5001);
    }
    Leitura parametros(db, tela.Q_ParametrosIntegracao.SQL.Text());
    parametros.bind(":ID_INTEGRACAO_API", 6301);
    const QByteArray recursos[] = {"Authenticate",        "BuscarVeiculo", "BuscarMotorista", "BuscarAjudante",
                                   "BuscarTransportador", "InserirViagem", "AtualizarViagem"};
    sqlite3_stmt* escritas[] = {
        bench::Prepara(db,
                       "UPDATE \"ZELVA_FRO.EQUIPAMENTO\" SET ID_INTEGRACAO_TRAFEGUS = 'C-1'"
                       " WHERE CODIGO_EQUIPAMENTO = 6301"),
        bench::Prepara(db, "UPDATE \"ZELVA_RH.FUNCIONARIO\" SET ID_MOTORISTA_TRAFEGUS = 'C-1' WHERE ID_ENTIDADE = 631"),
        bench::Prepara(db, "UPDATE \"ZELVA_RH.FUNCIONARIO\" SET ID_MOTORISTA_TRAFEGUS = 'C-1' WHERE ID_ENTIDADE = 632"),
        bench::Prepara(db,
                       "UPDATE \"ZELVA_VEN.ROMANEIO\" SET STATUS_MONITORAMENTO = 1, ID_VIAGEM_TRAFEGUS = '998877'"
                       " WHERE SEQUENCIAL_ROMANEIO = 5001"),
        bench::Prepara(db,
                       "UPDATE \"ZELVA_VEN.ROMANEIO\" SET STATUS_MONITORAMENTO = 2 WHERE SEQUENCIAL_ROMANEIO = 5001"),
    };
    sqlite3_stmt* inicia = bench::Prepara(db, "BEGIN");
    sqlite3_stmt* chave =
        bench::Prepara(db,
                       "UPDATE \"SYS.SEQ$\" SET LAST_NUMBER = COALESCE(LAST_NUMBER + INCREMENT_BY,"
                       " START_WITH) WHERE NAME = 'ZELVA_MAT.SQ_INTEGRACAO_LOG' RETURNING LAST_NUMBER");
    sqlite3_stmt* insere = bench::Prepara(db,
                                          "INSERT INTO \"ZELVA_MAT.INTEGRACAO_LOG\" (ID_INTEGRACAO_LOG,"
                                          " ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, IDENTIFICADOR, CHAVE, SITUACAO,"
                                          " JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_INTEGRACAO)"
                                          " VALUES (?1, 630102, 46000.5, 'x', '5001', 'Integração Concluida', ?2,"
                                          " '{}', 'Sucesso', 0)");
    sqlite3_stmt* ponteiro = bench::Prepara(db,
                                            "UPDATE \"ZELVA_MAT.INTEGRACAO_RECURSO\" SET PONTEIRO_INTEGRACAO ="
                                            " '15/12/2026 09:30:00' WHERE ID_INTEGRACAO_RECURSO = 630102");
    sqlite3_stmt* confirma = bench::Prepara(db, "COMMIT");
    net::ClientSettings ajustes;
    ajustes.timeoutMs = 10000;
    for (auto _ : state) {
        for (const auto& leitura : leituras)
            benchmark::DoNotOptimize(leitura->le());
        for (const QByteArray& recurso : recursos) {
            parametros.bind(":NOME_RECURSO", recurso);
            benchmark::DoNotOptimize(parametros.le());
        }
        for (const Request& p : pedidos) {
            net::HttpClient cliente(ajustes);
            net::HttpRequest pedido;
            pedido.method = p.method;
            pedido.url = b.servidor.url(QString::fromUtf8(p.target));
            pedido.body = p.body;
            for (const auto& [nome, valor] : p.headers)
                if (nome.compare("Host", Qt::CaseInsensitive) != 0
                    && nome.compare("Content-Length", Qt::CaseInsensitive) != 0)
                    pedido.headers.append({nome, valor});
            const net::HttpResponse resposta = cliente.send(pedido);
            benchmark::DoNotOptimize(resposta.body.size());
        }
        for (sqlite3_stmt* escrita : escritas)
            executa(escrita);
        for (const Request& p : pedidos) {
            executa(inicia);
            if (sqlite3_step(chave) != SQLITE_ROW)
                throw Exception(QStringLiteral("no key drawn"));
            sqlite3_bind_int64(insere, 1, sqlite3_column_int64(chave, 0));
            executa(chave);
            sqlite3_bind_blob(insere, 2, p.body.constData(), int(p.body.size()), SQLITE_TRANSIENT);
            executa(insere);
            executa(ponteiro);
            executa(confirma);
        }
    }
    for (sqlite3_stmt* stmt : escritas)
        sqlite3_finalize(stmt);
    for (sqlite3_stmt* stmt : {inicia, chave, insere, ponteiro, confirma})
        sqlite3_finalize(stmt);
}

constexpr int kEntregasRavex = 50;
constexpr int kNotasRavex = 200;
constexpr int kPrimeiroRavex = 650001;

// List 5006 of the meat packer: kNotasRavex orders of the distribution
// centre's client, four to each of kEntregasRavex delivery places, each
// invoiced by an authorised note of two lines, the first of a batched cut.
QString romaneioRavex()
{
    QString script = QStringLiteral(
        "INSERT INTO ZELVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, CODIGO_MOTORISTA,\n"
        "       SEQUENCIAL_TRANSPORTADORA, PLACA_VEICULO, SEQUENCIAL_REGIAO_VENDA, ID_PESAGEM)\n"
        "VALUES (5006, 3, TO_DATE('15/12/2026', 'DD/MM/YYYY'), 6303, 6301, 'IJK 5F67', 1, 5004);\n");
    for (int e = 0; e < kEntregasRavex; ++e)
        script += QStringLiteral(
                      "INSERT INTO ZELVA_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, CODIGO_LOCAL,\n"
                      "       CODIGO_CIDADE, CEP, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, LATITUDE, LONGITUDE)\n"
                      "VALUES (%1, 6302, 'L%2', 6302, '81200-000', 'Rua da Loja %2', '%2', 'Centro', 'Curitiba',\n"
                      "       'PR', '-25.4403%2', '-49.3398%2');\n")
                      .arg(kPrimeiroRavex + e)
                      .arg(e);
    for (int n = 0; n < kNotasRavex; ++n) {
        const int seq = kPrimeiroRavex + n;
        const int local = kPrimeiroRavex + n % kEntregasRavex;
        script += QStringLiteral(
                      "INSERT INTO ZELVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE,\n"
                      "       SEQUENCIAL_ROMANEIO, TIPO_PEDIDO, VALOR_TOTAL, SITUACAO, CODIGO_REPRESENTANTE,\n"
                      "       ORDEM_CARREGAMENTO, SEQUENCIAL_LOCAL_ENTREGA, DATA_ENTREGA)\n"
                      "VALUES (%1, 3, 6302, 5006, 'V', %3, 'F', 51, %4, %2, TO_DATE('17/12/2026', 'DD/MM/YYYY'));\n"
                      "INSERT INTO ZELVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, ESPECIE,\n"
                      "       SERIE, CODIGO_CLIENTE, DATA_SAIDA, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, VALOR_TOTAL,\n"
                      "       SITUACAO, PESO_BRUTO, PESO_LIQUIDO, OBSERVACOES_CORPO, OBSERVACOES_ADICIONAIS)\n"
                      "VALUES (%1, 3, %1, 'NFE', '1', 6302, TO_DATE('16/12/2026', 'DD/MM/YYYY'), 5006, %1, %3,\n"
                      "       'I', 512.4, 480, 'Pedido %1', 'Doca 3');\n"
                      "INSERT INTO ZELVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,\n"
                      "       SEQUENCIAL_PRODUTO, QUANTIDADE_FATURAR, QUANTIDADE_PESO, MODO_EMBARQUE)\n"
                      "VALUES (%1, %1, 6301, 24, 480, 'L');\n"
                      "INSERT INTO ZELVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,\n"
                      "       SEQUENCIAL_PRODUTO, QUANTIDADE_FATURAR, QUANTIDADE_PESO, QUANTIDADE_PESO_BRUTO,\n"
                      "       MODO_EMBARQUE)\n"
                      "VALUES (%5, %1, 6303, 4, 1470.2, 1520.75, 'B');\n"
                      "INSERT INTO ZELVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO,\n"
                      "       ID_LOTE_ENTRADA, PESO) VALUES (%1, %1, 6301, 480);\n"
                      "INSERT INTO ZELVA_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA, SEQUENCIAL_NOTA_SAIDA,\n"
                      "       SEQUENCIAL_PRODUTO, UNIDADE_MEDIDA, QUANTIDADE, PESO, VALOR_UNITARIO)\n"
                      "VALUES (%1, %1, 6301, 'KG', 480, 480, 2.571875);\n"
                      "INSERT INTO ZELVA_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA, SEQUENCIAL_NOTA_SAIDA,\n"
                      "       SEQUENCIAL_PRODUTO, UNIDADE_MEDIDA, QUANTIDADE, PESO, VALOR_UNITARIO)\n"
                      "VALUES (%5, %1, 6303, NULL, 1470.2, 1470.2, 1.8);\n")
                      .arg(seq)
                      .arg(local)
                      .arg(1000 + n)
                      .arg(n % kEntregasRavex + 1)
                      .arg(seq + kNotasRavex);
    }
    return script + QStringLiteral("COMMIT;\n");
}

struct BancoRavex {
    QTemporaryDir dir;
    std::unique_ptr<embedded::EmbeddedConnection> connection;
    TDatabase database{QStringLiteral("Data_Base")};

    BancoRavex()
    {
        connection = bench::BaseDemo(dir);
        connection->runScript(romaneioRavex());
        database.SetHandle(connection.get());
    }
};

std::unique_ptr<BancoRavex> g_bancoRavex;

BancoRavex& bancoRavex()
{
    if (!g_bancoRavex)
        g_bancoRavex = std::make_unique<BancoRavex>();
    return *g_bancoRavex;
}

void BM_ViagemRavex(benchmark::State& state)
{
    usaBanco(*bancoRavex().connection);
    for (auto _ : state) {
        ravex::Viagem viagem;
        if (!ravex::MontaViagemRavex(viagem, 5006) || viagem.Entregas.size() != std::size_t(kEntregasRavex)) {
            state.SkipWithError("the trip has not its deliveries");
            return;
        }
        benchmark::DoNotOptimize(viagem.Entregas[0].NotasFiscais.size());
    }
}

// The keys a statement's rows give to the next: the columns at these
// places, as integers.
std::vector<std::vector<qint64>> chaves(sqlite3_stmt* stmt, std::initializer_list<int> colunas, qsizetype& soma)
{
    std::vector<std::vector<qint64>> linhas;
    sqlite3_reset(stmt);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        for (int i = 0, n = sqlite3_column_count(stmt); i < n; ++i)
            soma += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                                      sqlite3_column_bytes(stmt, i))
                        .size();
        std::vector<qint64>& linha = linhas.emplace_back();
        for (const int c : colunas)
            linha.push_back(sqlite3_column_int64(stmt, c));
    }
    if (rc != SQLITE_DONE)
        throw Exception(QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(stmt))));
    return linhas;
}

sqlite3_stmt* preparaRavex(sqlite3* db, const char* oracleSql)
{
    const QByteArray sql =
        embedded::translate(QString::fromUtf8(oracleSql), embedded::PackageRegistry::instance().catalog()).sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr) != SQLITE_OK)
        throw Exception(QString::fromUtf8(sqlite3_errmsg(db)));
    return stmt;
}

void liga(sqlite3_stmt* stmt, const char* nome, qint64 valor)
{
    if (const int i = sqlite3_bind_parameter_index(stmt, nome))
        sqlite3_bind_int64(stmt, i, valor);
}

// The trip's rows read straight through SQLite: the header, the
// deliveries, each delivery's notes (by its place and client) and each
// note's lines, the 2 + D + N statements the trip runs.
void BM_ViagemRavexFloor(benchmark::State& state)
{
    sqlite3* db = bancoRavex().connection->handle();
    sqlite3_stmt* cabecalho = preparaRavex(db, ravex::sql::kCabecalho);
    sqlite3_stmt* entregas = preparaRavex(db, ravex::sql::kEntregas);
    sqlite3_stmt* notas = preparaRavex(db, ravex::sql::kNotas);
    sqlite3_stmt* itens = preparaRavex(db, ravex::sql::kItens);
    for (sqlite3_stmt* s : {cabecalho, entregas, notas})
        liga(s, ":SEQUENCIAL_ROMANEIO", 5006);
    // The delivery's place and client, and the note's key, by their place
    // in the statements' columns.
    const int local = 9;
    const int cliente = 8;
    for (auto _ : state) {
        qsizetype soma = 0;
        (void)chaves(cabecalho, {}, soma);
        for (const auto& entrega : chaves(entregas, {local, cliente}, soma)) {
            sqlite3_reset(notas);
            liga(notas, ":LOCAL_ENTREGA", entrega[0]);
            liga(notas, ":CODIGO_CLIENTE", entrega[1]);
            for (const auto& nota : chaves(notas, {0}, soma)) {
                sqlite3_reset(itens);
                liga(itens, ":SEQUENCIAL_NOTA_SAIDA", nota[0]);
                (void)chaves(itens, {}, soma);
            }
        }
        benchmark::DoNotOptimize(soma);
    }
    for (sqlite3_stmt* s : {cabecalho, entregas, notas, itens})
        sqlite3_finalize(s);
}

// Demo list 5003 of the Ravex company with its orders replaced by
// kPedidosRavex, each invoiced by kNotasPorPedido notes of kItensPorNota
// items, all for the demo's butcher Ravex knows.
constexpr int kPedidosRavex = 50;
constexpr int kNotasPorPedido = 2;
constexpr int kItensPorNota = 10;

QString romaneioRavexGrande()
{
    QString script = QStringLiteral(
        "DELETE FROM ZELVA_FIS.CTE_VIAGEM_PEDIDO WHERE ID_CTE_VIAGEM = 5003;\n"
        "DELETE FROM ZELVA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL IN (500301, 500302);\n"
        "DELETE FROM ZELVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 5003;\n"
        "DELETE FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL IN (500301, 500302);\n"
        "DELETE FROM ZELVA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 5003;\n");
    for (int p = 0; p < kPedidosRavex; ++p) {
        const int pedido = 700001 + p;
        script += QStringLiteral(
                      "INSERT INTO ZELVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE,"
                      " SEQUENCIAL_ROMANEIO, TIPO_PEDIDO, VALOR_TOTAL, SITUACAO, ORDEM_CARREGAMENTO)"
                      " VALUES (%1, 4, 6311, 5003, 'V', %2, 'F', %3);\n")
                      .arg(pedido)
                      .arg(1000 + p)
                      .arg(p + 1);
        for (int n = 0; n < kNotasPorPedido; ++n) {
            const int nota = 710001 + p * kNotasPorPedido + n;
            script +=
                QStringLiteral(
                    "INSERT INTO ZELVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SERIE, SITUACAO,"
                    " CODIGO_EMPRESA, VALOR_TOTAL) VALUES (%1, %1, '1', 'A', 4, 500);\n"
                    "INSERT INTO ZELVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, ESPECIE,"
                    " SERIE, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, VALOR_TOTAL, SITUACAO,"
                    " ID_NOTA_FISCAL, PESO_BRUTO, PESO_LIQUIDO, QUANTIDADE_VOLUMES)"
                    " VALUES (%1, 4, %1, 'NFE', '1', 6311, 5003, %2, 500, 'A', %1, 51.5, 50.25, 10);\n")
                    .arg(nota)
                    .arg(pedido);
            for (int i = 0; i < kItensPorNota; ++i)
                script += QStringLiteral(
                              "INSERT INTO ZELVA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, NUMERO_ITEM,"
                              " SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, UNIDADE_MEDIDA, QUANTIDADE,"
                              " VALOR_UNITARIO, VALOR_TOTAL, QUANTIDADE_VOLUMES)"
                              " VALUES (%1, %2, %3, 6311, '20311', 'Alcatra bovina resfriada', 'KG', 5.15,"
                              " 9.7, 49.96, 1);\n")
                              .arg(nota * 100 + i)
                              .arg(nota)
                              .arg(i + 1);
        }
    }
    return script + QStringLiteral("COMMIT;\n");
}

// Ravex knowing none of the list: a look-up finds nothing, a record sent
// gets the next id.
class RavexRestFalso {
public:
    Reply responde(const Request& r)
    {
        if (r.target == "/rx/token")
            return json(200, R"({"access_token":"rvx-bench","token_type":"bearer"})");
        if (r.method == "GET")
            return json(200, R"({"success": false})");
        return json(200, R"({"success": true, "data": )" + QByteArray::number(++m_id) + "}");
    }

private:
    std::atomic<int> m_id = 800000;
};

struct BancoRestRavex {
    QTemporaryDir dir;
    std::unique_ptr<embedded::EmbeddedConnection> connection;
    TDatabase database{QStringLiteral("Data_Base")};
    NoLog semLog;
    std::unique_ptr<net::NetLogScope> log;
    RavexRestFalso ravex;
    test::FakeHttpServer servidor;

    BancoRestRavex()
    {
        connection = bench::BaseDemo(dir);
        connection->runScript(romaneioRavexGrande());
        connection->runScript(
            QStringLiteral("UPDATE ZELVA_MAT.INTEGRACAO_API SET URL = '%1' WHERE ID_INTEGRACAO_API = 6303;\n"
                           "COMMIT;\n")
                .arg(servidor.url(QStringLiteral("/rx/"))));
        database.SetHandle(connection.get());
        log = std::make_unique<net::NetLogScope>(semLog);
        servidor.respondWith([this](const Request& r) { return ravex.responde(r); });
    }

    // Every layer without its Ravex id again, and no call logged.
    void reinicia()
    {
        connection->runScript(QStringLiteral(
            "UPDATE ZELVA_VEN.ROMANEIO SET ID_VIAGEM_MONITORAMENTO = NULL WHERE SEQUENCIAL_ROMANEIO = 5003;\n"
            "UPDATE ZELVA_VEN.PEDIDO SET ID_ENTREGA_MONITORAMENTO = NULL WHERE SEQUENCIAL_ROMANEIO = 5003;\n"
            "UPDATE ZELVA_NFE.NOTA_FISCAL SET ID_INTEGRACAO_MONITORAMENTO = NULL WHERE ID_NOTA_FISCAL >= 710001;\n"
            "UPDATE ZELVA_NFE.ITEM_NOTA SET ID_INTEGRACAO_MONITORAMENTO = NULL WHERE ID_NOTA_FISCAL >= 710001;\n"
            "DELETE FROM ZELVA_MAT.INTEGRACAO_LOG;\n"
            "COMMIT;\n"));
    }

    [[nodiscard]] bool enviou()
    {
        TQuery q;
        q.SQL.Add(
            QStringLiteral("SELECT COUNT(*) N FROM ZELVA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL >= 710001"
                           " AND ID_INTEGRACAO_MONITORAMENTO IS NOT NULL"));
        q.Open();
        return q.FieldByName(QStringLiteral("N")).AsInteger() == kPedidosRavex * kNotasPorPedido * kItensPorNota;
    }
};

std::unique_ptr<BancoRestRavex> g_restRavex;

BancoRestRavex& bancoRestRavex()
{
    if (!g_restRavex)
        g_restRavex = std::make_unique<BancoRestRavex>();
    return *g_restRavex;
}

void BM_EnviaRavex(benchmark::State& state)
{
    BancoRestRavex& b = bancoRestRavex();
    usaBanco(*b.connection);
    for (auto _ : state) {
        state.PauseTiming();
        b.reinicia();
        state.ResumeTiming();
        TF_IntegracaoMonitoramentoViagens tela;
        tela.vCodigoEmpresa = 4;
        tela.vSequencialRomaneio = 5003;
        tela.FormShow();
        tela.btn_EnviaClick();
        state.PauseTiming();
        const bool enviou = b.enviou();
        state.ResumeTiming();
        if (!enviou) {
            state.SkipWithError("the list's items were not all sent");
            return;
        }
    }
}

// The requests of one "Envia" as the fake read them, sent again by a bare
// client with their headers, and the ids the replies gave written straight
// through sqlite3, each committing by itself as the screen's writes do on
// the host's session.
void BM_FloorRavex(benchmark::State& state)
{
    BancoRestRavex& b = bancoRestRavex();
    usaBanco(*b.connection);
    b.reinicia();
    const auto antes = b.servidor.requests().size();
    {
        TF_IntegracaoMonitoramentoViagens tela;
        tela.vCodigoEmpresa = 4;
        tela.vSequencialRomaneio = 5003;
        tela.FormShow();
        tela.btn_EnviaClick();
    }
    const auto todos = b.servidor.requests();
    std::vector<Request> pedidos;
    for (auto p = todos.begin() + qsizetype(antes); p != todos.end(); ++p)
        if (p->target != "/rx/token")
            pedidos.push_back(*p);
    if (!b.enviou()) {
        state.SkipWithError("the list's items were not all sent");
        return;
    }
    sqlite3* db = b.connection->handle();
    sqlite3_stmt* viagem = bench::Prepara(
        db, "UPDATE \"ZELVA_VEN.ROMANEIO\" SET ID_VIAGEM_MONITORAMENTO = ?1 WHERE SEQUENCIAL_ROMANEIO = 5003");
    sqlite3_stmt* entrega = bench::Prepara(
        db, "UPDATE \"ZELVA_VEN.PEDIDO\" SET ID_ENTREGA_MONITORAMENTO = ?1 WHERE SEQUENCIAL_PEDIDO = ?2");
    sqlite3_stmt* nota = bench::Prepara(
        db, "UPDATE \"ZELVA_NFE.NOTA_FISCAL\" SET ID_INTEGRACAO_MONITORAMENTO = ?1 WHERE ID_NOTA_FISCAL = ?2");
    sqlite3_stmt* item = bench::Prepara(
        db, "UPDATE \"ZELVA_NFE.ITEM_NOTA\" SET ID_INTEGRACAO_MONITORAMENTO = ?1 WHERE ID_ITEM_NOTA = ?2");
    const auto grava = [](sqlite3_stmt* stmt, qint64 id, qint64 chave) {
        sqlite3_bind_int64(stmt, 1, id);
        sqlite3_bind_int64(stmt, 2, chave);
        executa(stmt);
    };
    net::ClientSettings ajustes;
    ajustes.timeoutMs = 10000;
    for (auto _ : state) {
        qint64 id = 0;
        for (const Request& p : pedidos) {
            net::HttpClient cliente(ajustes);
            net::HttpRequest pedido;
            pedido.method = p.method;
            pedido.url = b.servidor.url(QString::fromUtf8(p.target));
            pedido.body = p.body;
            for (const auto& [nome, valor] : p.headers)
                if (nome.compare("Host", Qt::CaseInsensitive) != 0
                    && nome.compare("Content-Length", Qt::CaseInsensitive) != 0)
                    pedido.headers.append({nome, valor});
            const net::HttpResponse resposta = cliente.send(pedido);
            benchmark::DoNotOptimize(resposta.body.size());
            ++id;
        }
        // The trip, each order's delivery, each note and each of its items.
        grava(viagem, id, 0);
        for (int p = 0; p < kPedidosRavex; ++p) {
            grava(entrega, id, 700001 + p);
            for (int n = 0; n < kNotasPorPedido; ++n) {
                const int chaveNota = 710001 + p * kNotasPorPedido + n;
                grava(nota, id, chaveNota);
                for (int i = 0; i < kItensPorNota; ++i)
                    grava(item, id, qint64(chaveNota) * 100 + i);
            }
        }
    }
    for (sqlite3_stmt* stmt : {viagem, entrega, nota, item})
        sqlite3_finalize(stmt);
}

constexpr int kCaixasSafeTrace = 5000;

// The demo's Safe Trace order 9852 with 5,000 boxes of 50 production
// tables under one invoice, in a database that slaughters nothing.
QString pedidoSafeTraceGrande()
{
    QString script = QStringLiteral(
        "DELETE FROM ZELVA_PEC.REGISTRO_ABATE;\n"
        "DELETE FROM ZELVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 9852;\n"
        "DELETE FROM ZELVA_VEN.ITEM_PEDIDO_LOTE WHERE SEQUENCIAL_ITEM_PEDIDO = 9852;\n");
    for (int t = 0; t < 50; ++t)
        script += QStringLiteral(
                      "INSERT INTO ZELVA_PCP.TABELA_PCP (ID_TABELA_PCP, CODIGO_FAMILIA) VALUES (%1, 9851);\n"
                      "INSERT INTO ZELVA_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO, ID_TABELA_PCP, DATA_ABATE, SIF)"
                      " VALUES (%1, %1, TO_DATE('02/12/2026', 'DD/MM/YYYY'), '4321');\n")
                      .arg(820001 + t);
    for (int i = 0; i < kCaixasSafeTrace; ++i)
        script += QStringLiteral(
                      "INSERT INTO ZELVA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, ID_TABELA_PCP, CODIGO_SIF,"
                      " DATA_PRODUCAO, ID_PALLET_EXPEDICAO) VALUES (%1, %2, %3, 4321,"
                      " TO_DATE('03/12/2026 07:15:00', 'DD/MM/YYYY HH24:MI:SS'), 55);\n"
                      "INSERT INTO ZELVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO,"
                      " ID_LOTE_ENTRADA, PESO, NUMERO_CAIXA) VALUES (%1, 9852, %1, 12.5, %2);\n")
                      .arg(830001 + i)
                      .arg(985200000000000LL + i)
                      .arg(820001 + i % 50);
    return script + QStringLiteral("COMMIT;\n");
}

struct BancoSafeTrace {
    QTemporaryDir dir;
    std::unique_ptr<embedded::EmbeddedConnection> connection;
    TDatabase database{QStringLiteral("Data_Base")};

    BancoSafeTrace()
    {
        connection = bench::BaseDemo(dir);
        connection->runScript(pedidoSafeTraceGrande());
        database.SetHandle(connection.get());
    }
};

std::unique_ptr<BancoSafeTrace> g_safeTrace;

BancoSafeTrace& bancoSafeTrace()
{
    if (!g_safeTrace)
        g_safeTrace = std::make_unique<BancoSafeTrace>();
    return *g_safeTrace;
}

void BM_SafeTrace(benchmark::State& state)
{
    usaBanco(*bancoSafeTrace().connection);
    for (auto _ : state) {
        const safetrace::romaneio r = safetrace::MontaRomaneioSafeTrace(9852, 9851);
        if (!r.pedidos || r.pedidos->size() != 1u || r.pedidos->front().caixas->size() != size_t(kCaixasSafeTrace)) {
            state.SkipWithError("the order's boxes were not all read");
            return;
        }
        benchmark::DoNotOptimize(r.pedidos->front().caixas->back().lote.inter);
    }
}

void BM_SafeTraceFloor(benchmark::State& state)
{
    sqlite3* db = bancoSafeTrace().connection->handle();
    sqlite3_stmt* caixas = bench::Prepara(
        db,
        "SELECT LE.ID_LOTE_ENTRADA, LE.NUMERO_CAIXA, LE.ID_TABELA_PCP, LE.CODIGO_SIF, LE.ID_PALLET_EXPEDICAO,"
        " LE.DATA_ABATE, LE.DATA_PRODUCAO, L.PESO, PR.CODIGO_BARRA, PR.DESCRICAO, NS.NOTA_SAIDA, C.CNPJ_CPF"
        " FROM \"ZELVA_VEN.PEDIDO\" P JOIN \"ZELVA_VEN.ITEM_PEDIDO\" I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
        " JOIN \"ZELVA_VEN.ITEM_PEDIDO_LOTE\" L ON L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO"
        " JOIN \"ZELVA_PCP.LOTE_ENTRADA\" LE ON LE.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA"
        " JOIN \"ZELVA_VEN.PRODUTO\" PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
        " JOIN \"ZELVA_FIN.CLIENTE\" C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"
        " JOIN \"ZELVA_MAT.NOTA_SAIDA\" NS ON NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
        " WHERE P.SEQUENCIAL_PEDIDO = 9852");
    sqlite3_stmt* materia = bench::Prepara(
        db,
        "SELECT COALESCE(LE.DATA_ABATE, OP.DATA_ABATE), OP.SIF FROM \"ZELVA_PCP.LOTE_ENTRADA\" LE"
        " LEFT JOIN \"ZELVA_PCP.ORDEM_PRODUCAO\" OP ON OP.ID_TABELA_PCP = LE.ID_TABELA_PCP"
        " LEFT JOIN \"ZELVA_VEN.ITEM_RECEPCAO_PRODUTO\" IR ON IR.ID_ITEM_RECEPCAO_PRODUTO = LE.ID_ITEM_RECEPCAO_PRODUTO"
        " WHERE LE.ID_LOTE_ENTRADA = ?1");
    for (auto _ : state) {
        int lidas = 0;
        while (sqlite3_step(caixas) == SQLITE_ROW) {
            for (int c = 0; c < 12; ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(caixas, c));
            sqlite3_bind_int64(materia, 1, sqlite3_column_int64(caixas, 0));
            if (sqlite3_step(materia) == SQLITE_ROW) {
                benchmark::DoNotOptimize(sqlite3_column_text(materia, 0));
                benchmark::DoNotOptimize(sqlite3_column_text(materia, 1));
            }
            sqlite3_reset(materia);
            ++lidas;
        }
        sqlite3_reset(caixas);
        if (lidas != kCaixasSafeTrace) {
            state.SkipWithError("the order's boxes were not all read");
            break;
        }
    }
    sqlite3_finalize(caixas);
    sqlite3_finalize(materia);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::RegisterBenchmark("floor/envia", BM_Floor)->Unit(benchmark::kMillisecond)->Repetitions(3);
    benchmark::RegisterBenchmark("run/envia", BM_Envia)->Unit(benchmark::kMillisecond)->Repetitions(3);
    benchmark::RegisterBenchmark("floor/viagem_ravex", BM_ViagemRavexFloor)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(3);
    benchmark::RegisterBenchmark("run/viagem_ravex", BM_ViagemRavex)->Unit(benchmark::kMillisecond)->Repetitions(3);
    // The Ravex send and its floor take turns: the machine's speed changes
    // over the sitting fall on both alike.
    bench::RegisterInTurns({{"floor/envia_ravex", BM_FloorRavex}, {"run/envia_ravex", BM_EnviaRavex}}, 5);
    bench::RegisterInTurns({{"floor/safetrace", BM_SafeTraceFloor}, {"run/safetrace", BM_SafeTrace}}, 5);
    const int status = bench::RunWithRatios(argc, argv,
                                            {{"envia / floor", "run/envia", "floor/envia"},
                                             {"viagem ravex / floor", "run/viagem_ravex", "floor/viagem_ravex"},
                                             {"envia ravex / floor", "run/envia_ravex", "floor/envia_ravex"},
                                             {"safetrace / floor", "run/safetrace", "floor/safetrace"}});
    g_banco.reset();
    g_bancoRavex.reset();
    g_restRavex.reset();
    g_safeTrace.reset();
    return status;
}
