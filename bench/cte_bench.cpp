// The CT-e's TX2 beside its floor: building the TX2 of a CT-e that carries
// 500 documents against reading the same rows (the CT-e, its documents,
// components, cargo, vehicles and drivers) straight through sqlite3 into
// name=value lines. Prints the ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "edoc/server/Tx2CTe.h"
#include "platform/database/Database.h"
#include "platform/embedded/EmbeddedConnection.h"

#include "DemoDatabase.h"
#include "RatioReporter.h"

using namespace zelva;

namespace {

constexpr int kDocumentos = 500;
constexpr int kCte = 7463;

// The demo with CT-e 7463 carrying 500 documents, a note of model 55 and
// one of model 01 in turn.
struct BenchCTe {
    QTemporaryDir dir;
    std::unique_ptr<embedded::EmbeddedConnection> connection;
    TDatabase database{QStringLiteral("Data_Base")};

    BenchCTe()
    {
        connection = bench::BaseDemo(dir);
        database.SetHandle(connection.get());
        sqlite3* db = connection->handle();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "CREATE TEMP TABLE copia AS SELECT * FROM \"ZELVA_FIS.CTE_DOCUMENTO\" WHERE 0", nullptr,
                     nullptr, nullptr);
        for (int i = 4; i <= kDocumentos; ++i) {
            const QByteArray sql = QStringLiteral(
                                       "DELETE FROM copia;"
                                       "INSERT INTO copia SELECT * FROM \"ZELVA_FIS.CTE_DOCUMENTO\""
                                       " WHERE ID_CTE_DOCUMENTO = %1;"
                                       "UPDATE copia SET ID_CTE_DOCUMENTO = %2, NUMERO = '%3';"
                                       "INSERT INTO \"ZELVA_FIS.CTE_DOCUMENTO\" SELECT * FROM copia;")
                                       .arg(i % 2 == 0 ? 74601 : 74602)
                                       .arg(7460000 + i)
                                       .arg(9000 + i)
                                       .toUtf8();
            sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_stmt* contagem =
            bench::Prepara(db, "SELECT COUNT(*) FROM \"ZELVA_FIS.CTE_DOCUMENTO\" WHERE ID_CTE = 7463");
        const int total = sqlite3_step(contagem) == SQLITE_ROW ? sqlite3_column_int(contagem, 0) : 0;
        sqlite3_finalize(contagem);
        if (total != kDocumentos) {
            std::fprintf(stderr, "the CT-e has %d documents, not %d: the demo changed\n", total, kDocumentos);
            std::abort();
        }
    }
};

std::unique_ptr<BenchCTe> g_cte;

BenchCTe& cte()
{
    if (!g_cte)
        g_cte = std::make_unique<BenchCTe>();
    return *g_cte;
}

void BM_MontarTX2CTe(benchmark::State& state)
{
    cte();
    for (auto _ : state) {
        edoc::TCTe documento;
        documento.id_cte = kCte;
        edoc::TTx2CTe().MontarTX2CTe(documento);
        benchmark::DoNotOptimize(documento.CTe.size());
    }
    state.SetItemsProcessed(state.iterations() * kDocumentos);
}
BENCHMARK(BM_MontarTX2CTe)->Unit(benchmark::kMillisecond)->Repetitions(3);

// The floor: the CT-e's row and its block rows read straight through
// sqlite3, every column of every row as a name=value line.
void BM_MontarTX2CTeFloor(benchmark::State& state)
{
    sqlite3* db = cte().connection->handle();
    const char* const consultas[] = {
        "SELECT * FROM \"ZELVA_FIS.CTE\" WHERE ID_CTE = 7463",
        "SELECT * FROM \"ZELVA_FIS.CTE_DOCUMENTO\" WHERE ID_CTE = 7463 ORDER BY ID_CTE_DOCUMENTO",
        "SELECT * FROM \"ZELVA_FIS.CTE_SERVICO_COMPONENTE\" WHERE ID_CTE = 7463",
        "SELECT * FROM \"ZELVA_FIS.CTE_CARGA\" WHERE ID_CTE = 7463",
        "SELECT * FROM \"ZELVA_FIS.CTE_VEICULO\" WHERE ID_CTE = 7463",
        "SELECT * FROM \"ZELVA_FIS.CTE_MOTORISTA\" WHERE ID_CTE = 7463",
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::LeLinhasTags(db, consultas));
    state.SetItemsProcessed(state.iterations() * kDocumentos);
}
BENCHMARK(BM_MontarTX2CTeFloor)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    const int status =
        bench::RunWithRatios(argc, argv, {{"CT-e TX2 / tag rows", "BM_MontarTX2CTe", "BM_MontarTX2CTeFloor"}});
    g_cte.reset();
    return status;
}
