// The NFC-e of a point-of-sale coupon of 500 items paid in three receipts,
// built as TX2, beside its floor: reading the same coupon, item and receipt
// rows straight through sqlite3 into name=value lines. Prints the ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "edoc/server/Tx2NFCe.h"
#include "platform/database/Database.h"
#include "platform/embedded/EmbeddedConnection.h"

#include "DemoDatabase.h"
#include "RatioReporter.h"

using namespace zelva;

namespace {

constexpr int kItens = 500;

// The demo with coupon 5001 grown to 500 items (its three copied over and
// over) and paid by card through the terminal, by a second card and in
// cash.
struct BenchNFCe {
    QTemporaryDir dir;
    std::unique_ptr<embedded::EmbeddedConnection> connection;
    TDatabase database{QStringLiteral("Data_Base")};

    BenchNFCe()
    {
        connection = bench::BaseDemo(dir);
        database.SetHandle(connection.get());
        sqlite3* db = connection->handle();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "CREATE TEMP TABLE copia AS SELECT * FROM \"ZELVA_PDV.CUPOM_ITEM\" WHERE 0", nullptr, nullptr,
                     nullptr);
        for (int i = 4; i <= kItens; ++i) {
            const QByteArray sql = QStringLiteral(
                                       "DELETE FROM copia;"
                                       "INSERT INTO copia SELECT * FROM \"ZELVA_PDV.CUPOM_ITEM\""
                                       " WHERE ID_CUPOM_ITEM = %1;"
                                       "UPDATE copia SET ID_CUPOM_ITEM = %2;"
                                       "INSERT INTO \"ZELVA_PDV.CUPOM_ITEM\" SELECT * FROM copia;")
                                       .arg(50011 + i % 3)
                                       .arg(5000000 + i)
                                       .toUtf8();
            sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
        }
        sqlite3_exec(db,
                     "INSERT INTO \"ZELVA_PDV.CUPOM_RECEBIMENTO\" (ID_CUPOM_RECEBIMENTO, ID_CUPOM, ID_FORMA_PAGAMENTO,"
                     " VALOR, ORIGEM, ID_OPERADORA_CARTAO, NOME_REDE, NOME_ADMINISTRADORA, PROTOCOLO_AUTORIZACAO)"
                     " VALUES (50012, 5001, 3, 50, 'M', 2, 'CIELO', 'MASTERCARD', '778812'),"
                     " (50013, 5001, 1, 20, 'M', NULL, NULL, NULL, NULL)",
                     nullptr, nullptr, nullptr);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_stmt* itens = bench::Prepara(db, "SELECT COUNT(*) FROM \"ZELVA_PDV.CUPOM_ITEM\" WHERE ID_CUPOM = 5001");
        const int total = sqlite3_step(itens) == SQLITE_ROW ? sqlite3_column_int(itens, 0) : 0;
        sqlite3_finalize(itens);
        if (total != kItens) {
            std::fprintf(stderr, "the coupon has %d items, not %d: the demo changed\n", total, kItens);
            std::abort();
        }
    }
};

std::unique_ptr<BenchNFCe> g_nfce;

BenchNFCe& nfce()
{
    if (!g_nfce)
        g_nfce = std::make_unique<BenchNFCe>();
    return *g_nfce;
}

void BM_MontarTX2NFCe(benchmark::State& state)
{
    nfce();
    edoc::ContextoTx2NFCe contexto;
    contexto.ambiente = QStringLiteral("Homologação");
    for (auto _ : state) {
        edoc::TNFCe cupom;
        cupom.id_NFCe = 5001;
        edoc::TTx2NFCe(contexto).MontarTX2NFCe(cupom);
        benchmark::DoNotOptimize(cupom.NFCe.size());
    }
    state.SetItemsProcessed(state.iterations() * kItens);
}
BENCHMARK(BM_MontarTX2NFCe)->Unit(benchmark::kMillisecond)->Repetitions(3);

// The floor: the coupon, its items and its receipts read straight through
// sqlite3, every column of every row as a name=value line.
void BM_MontarTX2NFCeFloor(benchmark::State& state)
{
    sqlite3* db = nfce().connection->handle();
    const char* const consultas[] = {
        "SELECT * FROM \"ZELVA_PDV.CUPOM\" WHERE ID_CUPOM = 5001",
        "SELECT * FROM \"ZELVA_PDV.CUPOM_ITEM\" WHERE ID_CUPOM = 5001 ORDER BY ID_CUPOM_ITEM",
        "SELECT * FROM \"ZELVA_PDV.CUPOM_RECEBIMENTO\" WHERE ID_CUPOM = 5001 ORDER BY ID_CUPOM_RECEBIMENTO",
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::LeLinhasTags(db, consultas));
    state.SetItemsProcessed(state.iterations() * kItens);
}
BENCHMARK(BM_MontarTX2NFCeFloor)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    const int status =
        bench::RunWithRatios(argc, argv, {{"NFC-e TX2 / coupon rows", "BM_MontarTX2NFCe", "BM_MontarTX2NFCeFloor"}});
    g_nfce.reset();
    return status;
}
