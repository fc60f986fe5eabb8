// The monitoring result of 500 properties, each request read by
// obterMonitoramento from the fake geo-monitoring service on 127.0.0.1
// (login, state of the request, monitoring result) and each call logged;
// against its floor, the same requests sent by a bare client with the same
// headers, their answers parsed and the same call-log rows inserted
// straight through sqlite3. Prints run / floor.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <QApplication>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "integrations/geo/U_NicePlanetAPI.h"
#include "platform/database/Database.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetLog.h"
#include "support/FakeHttpServer.h"

#include "DemoDatabase.h"
#include "RatioReporter.h"

using namespace zelva;

namespace {

// Properties asked for in one pass of consultaTodas; each pass makes this many calls of
// obterMonitoramento.
constexpr int kPropriedades = 500;
// consultaTodas asks for kPrimeira + i, so the requests run from 700001 to 700500.
constexpr int kPrimeira = 700001;

using Request = test::FakeHttpServer::Request;
using Reply = test::FakeHttpServer::Reply;

Reply json(const QByteArray& corpo)
{
    return {.status = 200, .headers = {{"Content-Type", "application/json"}}, .body = corpo};
}

// A concluded request for every id, its monitoring result in alert.
Reply servico(const Request& r)
{
    // A POST is answered as the login whatever its target, so what follows handles the reading
    // requests.
    if (r.method == "POST")
        return json(R"({"X-Token":"tk-bench-0001"})");
    // The id is whatever follows the last slash: a target ending in "/solicitacao/700001" gives
    // "700001". It is spliced into the result below, so each property gets a body of its own.
    const QByteArray id = r.target.mid(r.target.lastIndexOf('/') + 1);
    if (r.target.contains("/solicitacao/"))
        return json(
            R"([{"status":"concluida","status_solicitacao":"2","parecer":"ok","data_conclusao":"2025-12-16 11:20:00"}])");
    return json(R"([{"id":"M-)" + id
                + R"(","situacao":"2","biomas":"Cerrado","latitude":"-15.6","longitude":"-56.1","parecer":"alerta",)"
                  R"("anotacoes":"sobreposição parcial","data_monitoramento":"2025-12-16 10:55:00",)"
                  R"("PDF":"https:\/\/smgeo.invalid\/r\/)"
                + id + R"(.pdf","blockChainHash":"0xab12"}])");
}

// Drops the lines of the network log, so writing them costs neither side time. The call-log rows
// in the database are a separate matter and are still written.
class NoLog : public net::NetLogSink {
public:
    void write(const QString&) override {}
};

// Member order matters on destruction, which runs backwards: the server and the log scope go
// first, then the sink under the scope, the database before the connection whose handle it holds,
// and the directory last.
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
        // The fake is a member, already constructed here, so its address is known. The
        // integration's row must point at it before the first call.
        connection->runScript(
            QStringLiteral("UPDATE ZELVA_MAT.INTEGRACAO_API SET URL = '%1' WHERE ID_INTEGRACAO_API = 6501;\n"
                           "COMMIT;\n")
                .arg(servidor.url(QStringLiteral("/api/"))));
        database.SetHandle(connection.get());
        log = std::make_unique<net::NetLogScope>(semLog);
        qputenv("ZELVA_SMGEO_SENHA", "senha-bench");
        servidor.respondWith(servico);
    }

    // Empties the call log, so each timed pass starts with the same empty table.
    void reinicia() { connection->runScript(QStringLiteral("DELETE FROM ZELVA_MAT.INTEGRACAO_LOG;\nCOMMIT;\n")); }

    // The monitoring of every property, each call logged.
    bool consultaTodas()
    {
        for (int i = 0; i < kPropriedades; ++i) {
            // A new object for each property, so nothing kept inside it carries over from one
            // property to the next.
            tNicePlanetAPI api(database);
            const TMonitoramento m = api.obterMonitoramento(
                QStringLiteral("PA-1504208-%1").arg(i), QStringLiteral("IPE-SP-01"), QStringLiteral("0"),
                QString::number(kPrimeira + i), false, QStringLiteral("0"), QStringLiteral(" "), QString::number(i));
            // "2" is the status the fake hands out. The first other value ends the pass, and the
            // caller reports an error instead of timing an incomplete one.
            if (m.status_monitoramento != u"2")
                return false;
        }
        return true;
    }
};

std::unique_ptr<Banco> g_banco;

Banco& banco()
{
    // Built on first use, which comes after main has made the QApplication, and before the timed
    // loop of whichever benchmark asks first.
    if (!g_banco)
        g_banco = std::make_unique<Banco>();
    return *g_banco;
}

void BM_Monitoramento(benchmark::State& state)
{
    Banco& b = banco();
    for (auto _ : state) {
        // Clearing the log is setup and stays off the clock.
        state.PauseTiming();
        b.reinicia();
        state.ResumeTiming();
        if (!b.consultaTodas()) {
            state.SkipWithError("a monitoring result was not read");
            return;
        }
    }
}

// The requests of the run as the fake read them, sent again by a bare
// client with their headers, each answer parsed, and a log row a request.
void BM_Floor(benchmark::State& state)
{
    Banco& b = banco();
    b.reinicia();
    // The fake keeps the requests of earlier passes too. Counting them first lets the floor take
    // just those of the pass that follows.
    const auto antes = b.servidor.requests().size();
    if (!b.consultaTodas()) {
        state.SkipWithError("a monitoring result was not read");
        return;
    }
    const auto todos = b.servidor.requests();
    // A copy of its own, taken before the loop, because the replayed requests reach the same fake
    // and are recorded as well.
    const std::vector<Request> pedidos(todos.begin() + qsizetype(antes), todos.end());
    sqlite3* db = b.connection->handle();
    // Incremented before each bind, so the first key is 9000001. Keys go on rising between
    // iterations, and a new call of the benchmark can start over because reinicia has emptied the
    // table.
    qint64 chave = 9000000;
    for (auto _ : state) {
        state.PauseTiming();
        b.reinicia();
        state.ResumeTiming();
        sqlite3_stmt* insere = bench::Prepara(db,
                                              "INSERT INTO \"ZELVA_MAT.INTEGRACAO_LOG\" (ID_INTEGRACAO_LOG,"
                                              " ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, IDENTIFICADOR, CHAVE, SITUACAO,"
                                              " JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_INTEGRACAO)"
                                              " VALUES (?1, 650107, 46000.5, 'Ordem Compra Gado - 0', ?2, 'Executada',"
                                              " ?2, ?3, 'Operação realizada com sucesso!', 0)");
        for (const Request& p : pedidos) {
            net::HttpClient cliente(net::ClientSettings::fromSettings(QStringLiteral("smgeo")));
            net::HttpRequest pedido;
            pedido.method = p.method;
            pedido.url = b.servidor.url(QString::fromUtf8(p.target));
            pedido.body = p.body;
            // Host and Content-Length are not copied: they depend on the url and body, which the
            // new request sets for itself.
            for (const auto& [nome, valor] : p.headers)
                if (nome.compare("Host", Qt::CaseInsensitive) != 0
                    && nome.compare("Content-Length", Qt::CaseInsensitive) != 0)
                    pedido.headers.append({nome, valor});
            const net::HttpResponse resposta = cliente.send(pedido);
            benchmark::DoNotOptimize(QJsonDocument::fromJson(resposta.body).isNull());
            sqlite3_bind_int64(insere, 1, ++chave);
            // SQLITE_TRANSIENT makes sqlite copy the bytes at once. The target is bound once and
            // fills two columns, since ?2 appears twice in the statement.
            sqlite3_bind_blob(insere, 2, p.target.constData(), int(p.target.size()), SQLITE_TRANSIENT);
            sqlite3_bind_blob(insere, 3, resposta.body.constData(), int(resposta.body.size()), SQLITE_TRANSIENT);
            sqlite3_step(insere);
            // A stepped statement must be reset before it can be bound and run again for the next
            // request.
            sqlite3_reset(insere);
        }
        sqlite3_finalize(insere);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Must be set before the QApplication is constructed, which picks its platform plugin then;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // These names are the ones the ratio below looks up, so both places must change together.
    benchmark::RegisterBenchmark("floor/monitoramento", BM_Floor)->Unit(benchmark::kMillisecond)->Repetitions(3);
    benchmark::RegisterBenchmark("run/monitoramento", BM_Monitoramento)->Unit(benchmark::kMillisecond)->Repetitions(3);
    const int status =
        bench::RunWithRatios(argc, argv, {{"monitoramento / floor", "run/monitoramento", "floor/monitoramento"}});
    // Freed here, while the QApplication still exists, and not at static destruction after main
    // has returned.
    g_banco.reset();
    return status;
}
