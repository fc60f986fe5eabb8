// The manifest's TX2 beside its floor: building the TX2 of a manifest that
// carries 2,000 documents unloaded in ten cities against reading the same
// rows (the manifest, its documents by city, loading cities, route, seals,
// vehicles, drivers, CIOT, toll vouchers, insurance and payment) straight
// through sqlite3 into name=value lines. Prints the ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "edoc/server/Tx2MDFe.h"
#include "platform/database/Database.h"
#include "platform/embedded/EmbeddedConnection.h"

#include "DemoDatabase.h"
#include "RatioReporter.h"

using namespace zelva;

namespace {

constexpr int kDocumentosMDFe = 2000;
constexpr int kCidadesMDFe = 10;
constexpr int kMDFe = 7581;

// The demo with manifest 7581 carrying 2,000 documents, CT-e and NF-e in
// turn, spread over ten unloading cities.
struct BenchMDFe {
    QTemporaryDir dir;
    std::unique_ptr<embedded::EmbeddedConnection> connection;
    TDatabase database{QStringLiteral("Data_Base")};

    BenchMDFe()
    {
        connection = bench::BaseDemo(dir);
        database.SetHandle(connection.get());
        sqlite3* db = connection->handle();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (int c = 1; c <= kCidadesMDFe; ++c) {
            const QByteArray sql = QStringLiteral(
                                       "INSERT INTO \"ZELVA_FIN.CIDADE\" (ID_CIDADE, CODIGO, DESCRICAO, UF,"
                                       " CODIGO_MUNICIPIO_IBGE) VALUES (%1, %1, 'Cidade %2', 'GO', %3);")
                                       .arg(758000 + c)
                                       .arg(c)
                                       .arg(5200000 + c)
                                       .toUtf8();
            sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
        }
        sqlite3_exec(db, "DELETE FROM \"ZELVA_FIS.MDFE_DOCUMENTO\" WHERE ID_MDFE = 7581", nullptr, nullptr, nullptr);
        for (int i = 1; i <= kDocumentosMDFe; ++i) {
            const QByteArray sql =
                QStringLiteral(
                    "INSERT INTO \"ZELVA_FIS.MDFE_DOCUMENTO\" (ID_MDFE_DOCUMENTO, ID_MDFE, MODELO_TIPO,"
                    " CHAVE_ACESSO, MUNICIPIO_DESCARREGAMENTO_ID) VALUES (%1, 7581, %2, '%3', %4);")
                    .arg(7580000 + i)
                    .arg(i % 2 == 0 ? 1 : 3)
                    .arg(QStringLiteral("352612112223330001815%1").arg(i, 23, 10, QLatin1Char('0')))
                    .arg(758000 + 1 + i % kCidadesMDFe)
                    .toUtf8();
            sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_stmt* contagem = bench::Prepara(db,
                                                "SELECT COUNT(*), COUNT(DISTINCT MUNICIPIO_DESCARREGAMENTO_ID)"
                                                " FROM \"ZELVA_FIS.MDFE_DOCUMENTO\" WHERE ID_MDFE = 7581");
        const bool linha = sqlite3_step(contagem) == SQLITE_ROW;
        const int total = linha ? sqlite3_column_int(contagem, 0) : 0;
        const int cidades = linha ? sqlite3_column_int(contagem, 1) : 0;
        sqlite3_finalize(contagem);
        if (total != kDocumentosMDFe || cidades != kCidadesMDFe) {
            std::fprintf(stderr, "the manifest has %d documents in %d cities, not %d in %d: the demo changed\n", total,
                         cidades, kDocumentosMDFe, kCidadesMDFe);
            std::abort();
        }
        // Each document is a block of three lines in its city's block.
        edoc::TMDFe manifesto;
        manifesto.id_mdfe = kMDFe;
        edoc::TTx2MDFe().MontarTX2MDFe(manifesto, 1);
        if (manifesto.MDFe.size() < 3 * kDocumentosMDFe) {
            std::fprintf(stderr, "the manifest's TX2 has %d lines: its documents are missing\n",
                         int(manifesto.MDFe.size()));
            std::abort();
        }
    }
};

std::unique_ptr<BenchMDFe> g_mdfe;

BenchMDFe& mdfe()
{
    if (!g_mdfe)
        g_mdfe = std::make_unique<BenchMDFe>();
    return *g_mdfe;
}

void BM_MontarTX2MDFe(benchmark::State& state)
{
    mdfe();
    for (auto _ : state) {
        edoc::TMDFe manifesto;
        manifesto.id_mdfe = kMDFe;
        edoc::TTx2MDFe().MontarTX2MDFe(manifesto, 1);
        benchmark::DoNotOptimize(manifesto.MDFe.size());
    }
    state.SetItemsProcessed(state.iterations() * kDocumentosMDFe);
}
BENCHMARK(BM_MontarTX2MDFe)->Unit(benchmark::kMillisecond)->Repetitions(3);

// The floor: the manifest's row and its block rows read straight through
// sqlite3, every column of every row as a name=value line (of a document,
// the columns its tags read).
void BM_MontarTX2MDFeFloor(benchmark::State& state)
{
    sqlite3* db = mdfe().connection->handle();
    const char* const consultas[] = {
        "SELECT * FROM \"ZELVA_FIS.MDFE\" WHERE ID_MDFE = 7581",
        "SELECT * FROM \"ZELVA_FIS.MDFE_LOCAL_CARREGAMENTO\" WHERE ID_MDFE = 7581",
        "SELECT * FROM \"ZELVA_FIS.MDFE_UF_PERCURSO\" WHERE ID_MDFE = 7581",
        // The document's tag is its key, under its city's code and name.
        "SELECT C.CODIGO_MUNICIPIO_IBGE, C.DESCRICAO, D.CHAVE_ACESSO"
        " FROM \"ZELVA_FIS.MDFE_DOCUMENTO\" D JOIN \"ZELVA_FIN.CIDADE\" C"
        " ON C.ID_CIDADE = D.MUNICIPIO_DESCARREGAMENTO_ID WHERE D.ID_MDFE = 7581"
        " ORDER BY C.CODIGO_MUNICIPIO_IBGE, D.MODELO_TIPO, D.ID_MDFE_DOCUMENTO",
        "SELECT * FROM \"ZELVA_FIS.MDFE_LACRE\" WHERE ID_MDFE = 7581",
        "SELECT * FROM \"ZELVA_FIS.MDFE_VEICULO\" WHERE ID_MDFE = 7581",
        "SELECT * FROM \"ZELVA_FIS.MDFE_MOTORISTA\" WHERE ID_MDFE = 7581",
        "SELECT * FROM \"ZELVA_FIS.MDFE_CIOT\" WHERE ID_MDFE = 7581",
        "SELECT * FROM \"ZELVA_FIS.MDFE_VALE_PEDAGIO\" WHERE ID_MDFE = 7581",
        "SELECT * FROM \"ZELVA_FIS.MDFE_SEGURO\" WHERE ID_MDFE = 7581",
        "SELECT * FROM \"ZELVA_FIS.MDFE_PAGAMENTO_FRETE\" WHERE ID_MDFE = 7581",
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::LeLinhasTags(db, consultas));
    state.SetItemsProcessed(state.iterations() * kDocumentosMDFe);
}
BENCHMARK(BM_MontarTX2MDFeFloor)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    const int status =
        bench::RunWithRatios(argc, argv, {{"MDF-e TX2 / tag rows", "BM_MontarTX2MDFe", "BM_MontarTX2MDFeFloor"}});
    g_mdfe.reset();
    return status;
}
