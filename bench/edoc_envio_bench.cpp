// A lot of 50 NF-e sent to the tests' document server and its answers
// applied to the notes, beside its floor: building the same 50 TX2 texts and
// the server's own time for the same exchanges (the mode, the lot, its
// answers and each note's XML). Prints the ratio.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "edoc/server/ConexaoManager.h"
#include "edoc/server/EnvioNFe.h"
#include "edoc/server/Tx2.h"
#include "edoc/server/Tx2NFe.h"
#include "frame/SqlRoutines.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "support/FakeDocumentServer.h"

#include "DemoDatabase.h"
#include "RatioReporter.h"

using namespace zelva;

namespace {

// The notes are 9101 to 9150. digitacao spells out both ends in its SQL, so a change here has to
// be made there as well.
constexpr int kNotas = 50;

// Takes each log line and drops it, so the time of a lot holds no display of messages.
class SemLog : public edoc::TLogManager {
public:
    void exibirLog(const QString&, edoc::CorLog) override {}
};

// The demo's loading list 9098: its first 50 notes, put back in typing
// before each run.
struct BenchEnvio {
    QTemporaryDir dir;
    std::unique_ptr<embedded::EmbeddedConnection> connection;
    TDatabase database{QStringLiteral("Data_Base")};
    test::FakeDocumentServer servidor;
    // envio is constructed from conexao and log, so both have to stay declared above it.
    edoc::TConexaoManager conexao;
    SemLog log;
    edoc::TEnvioNFe envio{conexao, log};
    TQuery selecao;

    BenchEnvio()
    {
        connection = bench::BaseDemo(dir);
        database.SetHandle(connection.get());
        // The server's port is known only once servidor is up, so it is written into the row of
        // company 1 here, ahead of the call that configures the connection for that company.
        const QByteArray porta = QStringLiteral(
                                     "UPDATE \"ZELVA_NFE.PARAMETROS\" SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = %1"
                                     " WHERE CODIGO_EMPRESA = 1")
                                     .arg(servidor.porta())
                                     .toUtf8();
        sqlite3_exec(connection->handle(), porta.constData(), nullptr, nullptr, nullptr);
        conexao.ConfigurarConexaoManager(QVariant(), 1);
        envio.contextoTx2.ambiente = QStringLiteral("Homologação");
        // List 1 is emptied before the 50 numbers go in, since any left from earlier would bring
        // more notes into the selection, which reads the list by CHAVE = 1.
        LimpaClausulaIn(1);
        for (int n = 9101; n < 9101 + kNotas; ++n)
            InsereClausulaIn(1, n);
        selecao.SQL.SetText(
            QStringLiteral("SELECT ID_NOTA_FISCAL, CHAVE_ACESSO, NUMERO_DOCUMENTO, FORMA_EMISSAO, TIPO_DOCUMENTO"
                           "  FROM ZELVA_NFE.NOTA_FISCAL"
                           " WHERE ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 1)"
                           " ORDER BY ID_NOTA_FISCAL"));
    }
    // Puts the 50 notes back to situation D with no protocol and no file, so that each iteration
    // sends them from the same state and not as the last answers left them. It writes straight
    // through sqlite3, behind the back of selecao, which is why the caller reopens the query
    // afterwards.
    void digitacao()
    {
        sqlite3_exec(connection->handle(),
                     "UPDATE \"ZELVA_NFE.NOTA_FISCAL\" SET SITUACAO = 'D', NUMERO_PROTOCOLO = NULL, ARQUIVO_NFE = NULL"
                     " WHERE ID_NOTA_FISCAL BETWEEN 9101 AND 9150",
                     nullptr, nullptr, nullptr);
    }
};

std::unique_ptr<BenchEnvio> g_envio;

BenchEnvio& envio()
{
    if (!g_envio)
        g_envio = std::make_unique<BenchEnvio>();
    return *g_envio;
}

void BM_EnviarLoteNFe(benchmark::State& state)
{
    BenchEnvio& b = envio();
    for (auto _ : state) {
        // The reset and the reopening are left out of the time; only the sending and the handling
        // of its answers are measured.
        state.PauseTiming();
        b.digitacao();
        // Closed first so that Open runs the query again over the rows just reset.
        b.selecao.Close();
        b.selecao.Open();
        state.ResumeTiming();
        edoc::TRetornoManager retorno;
        b.envio.EnviarLoteNFe(b.selecao, retorno);
        benchmark::DoNotOptimize(retorno.situacao.size());
    }
    state.SetItemsProcessed(state.iterations() * kNotas);
}
BENCHMARK(BM_EnviarLoteNFe)->Unit(benchmark::kMillisecond)->Repetitions(3);

// The floor: the 50 TX2 texts built, and the same requests to the server.
void BM_EnviarLoteFloor(benchmark::State& state)
{
    BenchEnvio& b = envio();
    // One opening serves all iterations: this loop resets no notes, and First takes the selection
    // back to its start each time.
    b.selecao.Close();
    b.selecao.Open();
    // Raised before use, so the first lot is 100001, and the query that follows the sending asks
    // for that same number.
    qint64 lote = 100000;
    for (auto _ : state) {
        QStringList documentos;
        QStringList chaves;
        // Uses the context of envio, so the texts are built under the same settings as in the
        // measured run.
        edoc::TTx2NFe montador(b.envio.contextoTx2);
        // The key is taken after MontarTX2NFe because nfe starts with nothing but its number; the
        // key is filled in by the building.
        for (b.selecao.First(); !b.selecao.Eof(); b.selecao.Next()) {
            edoc::TNFe nfe;
            nfe.id_nota = b.selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
            montador.MontarTX2NFe(nfe);
            documentos += nfe.NFe;
            chaves << nfe.chave_acesso;
        }
        const QString base = b.conexao.ServerURL();
        // One call for the mode, one for the lot, one for its answer and 50 for the XML: 53 calls
        // an iteration, one after another, as each waits for its text before its size is read.
        benchmark::DoNotOptimize(b.conexao.get(base + QStringLiteral("/ManagerAPIWeb/nfe/modo?GetConfig=1")).size());
        benchmark::DoNotOptimize(b.conexao.enviarLoteNFe(edoc::TextoTX2(edoc::LoteTX2(++lote, documentos))).size());
        benchmark::DoNotOptimize(b.conexao.consultarLoteNFe(lote).size());
        for (const QString& chave : chaves)
            benchmark::DoNotOptimize(
                b.conexao.get(base + QStringLiteral("/ManagerAPIWeb/nfe/xml?ChaveNota=") + chave).size());
    }
    state.SetItemsProcessed(state.iterations() * kNotas);
}
BENCHMARK(BM_EnviarLoteFloor)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The exchanges' log lines would be most of what the run writes.
    qputenv("QT_LOGGING_RULES", "zelva.net.info=false;zelva.net.debug=false");
    // Set before the benchmarks run, because BenchEnvio, with its server and its connection, is
    // first built inside RunWithRatios.
    qputenv("ZELVA_NET_CA_FILE", test::FakeHttpServer::certificateFile().toLocal8Bit());
    QCoreApplication app(argc, argv);
    const int status = bench::RunWithRatios(
        argc, argv, {{"50-note lot sent and applied / TX2 and exchanges", "BM_EnviarLoteNFe", "BM_EnviarLoteFloor"}});
    // Ends the server, the queries and the connection while app is still alive; as a global, it
    // would otherwise go only after main.
    g_envio.reset();
    return status;
}
