// The document server's answers and the NF-e's TX2, each beside its floor:
// reading a 1,000-line lot answer into answer records against splitting
// the same text on the delimiter; building the TX2 of a note of 500 items
// against reading the same tag rows straight through sqlite3 into
// name=value lines. Prints the ratios.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "edoc/server/RetornoServidor.h"
#include "edoc/server/Tx2NFe.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/embedded/EmbeddedConnection.h"

#include "DemoDatabase.h"
#include "RatioReporter.h"

using namespace zelva;

namespace {

constexpr int kLinhas = 1000;
constexpr int kItens = 500;

// A lot answer: the thirteen fields of the lot query's Campos per note.
QString respostaLote()
{
    QStringList linhas;
    const QStringList situacoes{QStringLiteral("AUTORIZADA"), QStringLiteral("REJEITADA"), QStringLiteral("CANCELADA"),
                                QStringLiteral("RECEBIDA")};
    for (int i = 0; i < kLinhas; ++i)
        linhas << QStringLiteral("1352600%1|3526121122233300018155001%2148213705%3|100|Autorizado o uso da NF-e|%4|1|"
                                 "faturamento@valeverde.com.br||16/12/2026 10:40:00|%5|1||")
                      .arg(i, 8, 10, QLatin1Char('0'))
                      .arg(i, 9, 10, QLatin1Char('0'))
                      .arg(i % 10)
                      .arg(situacoes[i % situacoes.size()])
                      .arg(19000 + i);
    // The separator goes between lines only, with none after the last, so a split on CRLF gives
    // back exactly kLinhas pieces and no empty one.
    return linhas.join(QStringLiteral("\r\n"));
}

void BM_LerRetornoManager(benchmark::State& state)
{
    // Built once, ahead of the loop, so making the text is never part of the measured time.
    const QString resposta = respostaLote();
    // Hands the letter back as it came, so the figure holds the reading of the line and no lookup
    // of a description.
    const edoc::DescricaoSituacao nomes = [](const QString& letra) { return letra; };
    for (auto _ : state) {
        std::size_t lidas = 0;
        // The cut into lines stays inside the timed loop here and in the floor, so its cost weighs
        // the same on both sides and the ratio is about what is done with each line.
        for (const QString& linha : resposta.split(QStringLiteral("\r\n")))
            lidas += edoc::LerRetornoManager(linha, QStringLiteral("|"), 9001, edoc::PaginaEdoc::NFe, nomes).chaveAcesso.size();
        // Without a use the compiler can see, the sum and the work behind it could be dropped from
        // the build.
        benchmark::DoNotOptimize(lidas);
    }
    state.SetItemsProcessed(state.iterations() * kLinhas);
}
// The pairs in main name the benchmarks by these function names, as text. Rename a function and
// its pair together.
BENCHMARK(BM_LerRetornoManager)->Unit(benchmark::kMillisecond)->Repetitions(3);

// The floor: the same lines split on the delimiter.
void BM_LerRetornoFloor(benchmark::State& state)
{
    const QString resposta = respostaLote();
    for (auto _ : state) {
        std::size_t campos = 0;
        // Only the number of pieces is taken from each line; none is converted or stored in a
        // record.
        for (const QString& linha : resposta.split(QStringLiteral("\r\n")))
            campos += linha.split(u'|').size();
        benchmark::DoNotOptimize(campos);
    }
    state.SetItemsProcessed(state.iterations() * kLinhas);
}
BENCHMARK(BM_LerRetornoFloor)->Unit(benchmark::kMillisecond)->Repetitions(3);

// The demo with note 9001 grown to 500 items, half of them imported with
// their declaration and its addition.
struct BenchTx2 {
    // Members are destroyed in reverse order: the database object first, then the connection whose
    // pointer it was given, then the directory handed to BaseDemo. Keep dir at the top, so that
    // the folder outlives the connection.
    QTemporaryDir dir;
    std::unique_ptr<embedded::EmbeddedConnection> connection;
    TDatabase database{QStringLiteral("Data_Base")};

    BenchTx2()
    {
        connection = bench::BaseDemo(dir);
        // The database object gets a plain pointer; the unique_ptr above still owns the
        // connection.
        database.SetHandle(connection.get());
        sqlite3* db = connection->handle();
        // One transaction around all the copies. Left alone, each writing statement would commit
        // by itself, hundreds of times over.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        // Starts at 3 because the demo's note is expected to bring items 1 and 2, so 498 copies
        // make up the 500. The count further down holds the demo to this.
        for (int i = 3; i <= kItens; ++i) {
            // Even numbers copy item 90012 and odd ones 90011. So i = 4 becomes item 900004,
            // number 4, copied from 90012, and i = 5 becomes 900005, copied from 90011.
            const int origem = i % 2 == 0 ? 90012 : 90011;
            // The row goes through a temporary table so that its two numbers can be changed
            // without naming the other columns. WHERE 0 takes the columns and no rows, and the
            // DELETE clears the previous copy. The quotes matter: they make ZELVA_NFE.ITEM_NOTA
            // one table name with a dot in it, where SQLite would otherwise look for a schema
            // ZELVA_NFE.
            const QByteArray sql = QStringLiteral(
                                       "CREATE TEMP TABLE IF NOT EXISTS copia AS SELECT * FROM \"ZELVA_NFE.ITEM_NOTA\" WHERE 0;"
                                       "DELETE FROM copia;"
                                       "INSERT INTO copia SELECT * FROM \"ZELVA_NFE.ITEM_NOTA\" WHERE ID_ITEM_NOTA = %1;"
                                       "UPDATE copia SET ID_ITEM_NOTA = %2, NUMERO_ITEM = %3;"
                                       "INSERT INTO \"ZELVA_NFE.ITEM_NOTA\" SELECT * FROM copia;")
                                       .arg(origem)
                                       .arg(900000 + i)
                                       .arg(i)
                                       .toUtf8();
            sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
            // Only the copies of 90012 get a declaration, which is what makes half of the items
            // imported ones.
            if (origem == 90012) {
                // Each %1 takes the same number, so declaration, item and addition share one: item
                // 900004 has declaration 900004, whose addition is 900004 too. The declaration's
                // other columns come from declaration 90012.
                const QByteArray di = QStringLiteral(
                                          "INSERT INTO \"ZELVA_NFE.ITEM_NOTA_DI\" (ID_ITEM_NOTA_DI, ID_ITEM_NOTA, NUMERO_DI, DATA_DI,"
                                          " LOCAL_DESEMBARACO, UF_DESEMBARACO, DATA_DESEMBARACO, VIA_TRANSPORTE, VALOR_AFRMM,"
                                          " FORMA_INTERMEDIO, CODIGO_EXPORTADOR) SELECT %1, %1, NUMERO_DI, DATA_DI, LOCAL_DESEMBARACO,"
                                          " UF_DESEMBARACO, DATA_DESEMBARACO, VIA_TRANSPORTE, VALOR_AFRMM, FORMA_INTERMEDIO,"
                                          " CODIGO_EXPORTADOR FROM \"ZELVA_NFE.ITEM_NOTA_DI\" WHERE ID_ITEM_NOTA_DI = 90012;"
                                          "INSERT INTO \"ZELVA_NFE.ITEM_NOTA_DI_ADICAO\" (ID_ITEM_NOTA_DI_ADICAO, ID_ITEM_NOTA_DI,"
                                          " NUMERO_ADICAO, SEQUENCIAL_ADICAO, CODIGO_FABRICANTE, VALOR_DESCONTO)"
                                          " VALUES (%1, %1, 1, 1, 'OLIVA-PT-01', 0);")
                                          .arg(900000 + i)
                                          .toUtf8();
                sqlite3_exec(db, di.constData(), nullptr, nullptr, nullptr);
            }
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        // Counts what is really in the table after the commit, so a copy that did not go in, or a
        // demo that starts with more or fewer than two items, shows here.
        sqlite3_stmt* itens = bench::Prepara(db, "SELECT COUNT(*) FROM \"ZELVA_NFE.ITEM_NOTA\" WHERE ID_NOTA_FISCAL = 9001");
        // No row counts as 0, which the check below turns down like any other wrong total.
        const int total = sqlite3_step(itens) == SQLITE_ROW ? sqlite3_column_int(itens, 0) : 0;
        sqlite3_finalize(itens);
        // Stops the whole run: both benchmarks report their rate by kItens, and a note of another
        // size would still give a ratio, but for other work.
        if (total != kItens) {
            std::fprintf(stderr, "the note has %d items, not %d: the demo changed\n", total, kItens);
            std::abort();
        }
    }
};

std::unique_ptr<BenchTx2> g_tx2;

BenchTx2& tx2()
{
    // Made on the first call and shared by both TX2 benchmarks, so they read the same rows. A run
    // filtered to the lot answers never builds it.
    if (!g_tx2)
        g_tx2 = std::make_unique<BenchTx2>();
    return *g_tx2;
}

void BM_MontarTX2NFe(benchmark::State& state)
{
    // Called only for its effect: the demo is built here, before the clock starts.
    tx2();
    for (auto _ : state) {
        // A fresh note with only its number set, so each iteration starts with none of the text of
        // the one before.
        edoc::TNFe nfe;
        nfe.id_nota = 9001;
        edoc::TTx2NFe(edoc::ContextoTx2NFe{QStringLiteral("Homologação"), {}, &edoc::LogSemTela(), {}}).MontarTX2NFe(nfe);
        benchmark::DoNotOptimize(nfe.NFe.size());
    }
    state.SetItemsProcessed(state.iterations() * kItens);
}
BENCHMARK(BM_MontarTX2NFe)->Unit(benchmark::kMillisecond)->Repetitions(3);

// The floor: the note's row and its items, declarations and additions read
// straight through sqlite3, every column of every row as a name=value line.
void BM_MontarTX2Floor(benchmark::State& state)
{
    sqlite3* db = tx2().connection->handle();
    // The joins give rows only for items that have a declaration, so the copies of 90011 add
    // nothing to the last two results.
    const char* const consultas[] = {
        "SELECT * FROM \"ZELVA_NFE.NOTA_FISCAL\" WHERE ID_NOTA_FISCAL = 9001",
        "SELECT * FROM \"ZELVA_NFE.ITEM_NOTA\" WHERE ID_NOTA_FISCAL = 9001 ORDER BY NUMERO_ITEM",
        "SELECT D.* FROM \"ZELVA_NFE.ITEM_NOTA_DI\" D, \"ZELVA_NFE.ITEM_NOTA\" I WHERE D.ID_ITEM_NOTA = I.ID_ITEM_NOTA"
        " AND I.ID_NOTA_FISCAL = 9001",
        "SELECT A.* FROM \"ZELVA_NFE.ITEM_NOTA_DI_ADICAO\" A, \"ZELVA_NFE.ITEM_NOTA_DI\" D, \"ZELVA_NFE.ITEM_NOTA\" I"
        " WHERE A.ID_ITEM_NOTA_DI = D.ID_ITEM_NOTA_DI AND D.ID_ITEM_NOTA = I.ID_ITEM_NOTA AND I.ID_NOTA_FISCAL = 9001",
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::LeLinhasTags(db, consultas));
    state.SetItemsProcessed(state.iterations() * kItens);
}
BENCHMARK(BM_MontarTX2Floor)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    // Each entry is the label, the benchmark measured and the floor it is set against.
    const int status = bench::RunWithRatios(argc, argv,
                                            {{"answer lines / split", "BM_LerRetornoManager", "BM_LerRetornoFloor"},
                                             {"NF-e TX2 / tag rows", "BM_MontarTX2NFe", "BM_MontarTX2Floor"}});
    // app is a local of main, while g_tx2 would live until after main returns. Letting it go here
    // closes the database while the application object still exists.
    g_tx2.reset();
    return status;
}
