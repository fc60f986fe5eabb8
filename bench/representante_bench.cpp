// The agent's bulk links: "Todos" of the customer dialog over 10,000
// customers of the demo agent's regions, and "Adicionar Todas" of the price
// tables over 5,000 tables, each through the agent's services (the Oracle
// statement translated by the embedded engine, keys from its sequence, one
// commit), against the floor of the same inserts, sequence draws and
// commit run straight through sqlite3. The links of one run are removed,
// untimed, before the next. Prints the ratios.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "entities/roles/ClientesRepresentante.h"
#include "entities/roles/ListasRepresentante.h"
#include "platform/database/Database.h"
#include "platform/embedded/EmbeddedConnection.h"

#include "DemoDatabase.h"
#include "RatioReporter.h"

using namespace zelva;

namespace {

// Times two bulk links and their sqlite3 floors on one shared set-up, built at first use and kept
// for all the benchmarks here. Each pass clears the agent's links with the clock stopped, then
// makes them again, either through the agent's service or through ligaDireto. The clearing has to
// come first: both floor selections skip rows already linked, so a pass over links left in place
// would find almost nothing to do. main starts Qt before anything runs, pairs the benchmarks by
// name for the ratios, and drops the set-up while Qt is still alive.
constexpr int kClientes = 10000;
// Used, like kClientes, for the reported item rate alone. The set-up's row generators write their
// limits out as 10000 and 5000, so a new size must be changed in the SQL as well.
constexpr int kTabelas = 5000;
// The deletions and the floor statements write 7101 out, so changing this line alone would make
// the services and the floors work for different agents.
constexpr int kAgente = 7101;

// Members are destroyed in reverse order: the database object goes before the connection whose raw
// pointer it was handed, and the temporary directory goes last.
struct BenchRepresentante {
    QTemporaryDir dir;
    std::unique_ptr<embedded::EmbeddedConnection> connection;
    TDatabase database{QStringLiteral("Data_Base")};

    BenchRepresentante()
    {
        connection = bench::BaseDemo(dir);
        database.SetHandle(connection.get());
        executa("BEGIN");
        // Half the customers in each of the agent's two regions; every
        // tenth with a release after an old block, every hundredth blocked.
        executa(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000)"
            " INSERT INTO \"ZELVA_FIN.CLIENTE\" (CODIGO_CLIENTE, NOME, SEQUENCIAL_REGIAO_VENDA)"
            " SELECT 100000 + i, 'Cliente ' || i, 1 + i % 2 FROM n");
        // The release or second block has the higher ID of each pair. For i = 1, customer 100010
        // gets 100002 'B' and 100003 'D', so it ends released; for i = 10, customer 100100 gets
        // 100020 and 100021, both 'B', and stays blocked. In all, 100 of the 10,000 end blocked.
        executa(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000)"
            " INSERT INTO \"ZELVA_FIN.HISTORICO_BLOQUEIO_CLIENTE\" (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, DATA, TIPO)"
            " SELECT 100000 + 2 * i, 100000 + 10 * i, julianday('2025-01-01'), 'B' FROM n"
            " UNION ALL SELECT 100001 + 2 * i, 100000 + 10 * i, julianday('2025-02-01'),"
            " CASE WHEN i % 10 = 0 THEN 'B' ELSE 'D' END FROM n");
        executa(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000)"
            " INSERT INTO \"ZELVA_VEN.TABELA_PRECO\" (SEQUENCIAL_TABELA_PRECO, CODIGO_EMPRESA, NUMERO_TABELA, "
            "DESCRICAO,"
            " CANCELADO) SELECT 100000 + i, 1, 1000 + i, 'Tabela ' || i, 0 FROM n");
        executa("COMMIT");
    }

    void executa(const char* sql)
    {
        char* erro = nullptr;
        if (sqlite3_exec(connection->handle(), sql, nullptr, nullptr, &erro) != SQLITE_OK) {
            // The message is copied because sqlite3_free releases it before the throw; the fixed
            // text covers a failure that leaves no message.
            const std::string texto = erro ? erro : "sqlite3_exec";
            sqlite3_free(erro);
            throw Exception(texto);
        }
    }

    // The floor's links: the rows the statement selects, each keyed from its
    // sequence's row as the engine draws it (SYS.SEQ$), inserted by a
    // statement prepared once, all in one transaction.
    void ligaDireto(const char* selecao, const char* sequencia, const char* insercao)
    {
        sqlite3* db = connection->handle();
        sqlite3_stmt* escolhidos = bench::Prepara(db, selecao);
        // A null LAST_NUMBER makes the sum null, so the first draw yields START_WITH. With a start
        // and an increment of 1, the draws run 1, 2, 3.
        sqlite3_stmt* proximo =
            bench::Prepara(db,
                           "UPDATE \"SYS.SEQ$\" SET LAST_NUMBER = COALESCE(LAST_NUMBER + INCREMENT_BY,"
                           " START_WITH) WHERE NAME = ?1 RETURNING LAST_NUMBER");
        sqlite3_stmt* insere = bench::Prepara(db, insercao);
        executa("BEGIN");
        // The selection stays open while links go into a table it tests with NOT EXISTS. Each new
        // link names a code already returned, so it does not change which later codes qualify.
        while (sqlite3_step(escolhidos) == SQLITE_ROW) {
            sqlite3_bind_text(proximo, 1, sequencia, -1, SQLITE_STATIC);
            sqlite3_step(proximo);
            // The first step has already done the whole update and holds the new number. It must
            // be read before the reset ends that row, and the reset must precede the next bind.
            const sqlite3_int64 chave = sqlite3_column_int64(proximo, 0);
            sqlite3_reset(proximo);
            sqlite3_bind_int64(insere, 1, chave);
            // The key is ?1 and the selected code ?2 in both insertions, whatever order their
            // columns take.
            sqlite3_bind_int64(insere, 2, sqlite3_column_int64(escolhidos, 0));
            sqlite3_step(insere);
            sqlite3_reset(insere);
        }
        executa("COMMIT");
        sqlite3_finalize(escolhidos);
        sqlite3_finalize(proximo);
        sqlite3_finalize(insere);
    }

    // Only links to codes from 100000 up go, which spares the demo's own lower ones. A lower code
    // linked by the first pass therefore stays linked for later passes. The sequences are not
    // wound back, so new links get fresh keys.
    void desfazLigacoes()
    {
        executa(
            "DELETE FROM \"ZELVA_FIN.CLIENTE_REPRESENTANTE\" WHERE CODIGO_REPRESENTANTE = 7101 AND CODIGO_CLIENTE >= "
            "100000");
        executa(
            "DELETE FROM \"ZELVA_VEN.TABELA_PRECO_REPRESENTANTE\" WHERE CODIGO_REPRESENTANTE = 7101"
            " AND SEQUENCIAL_TABELA_PRECO >= 100000");
    }
};

std::unique_ptr<BenchRepresentante> g_bench;
// Called ahead of each timing loop, so the set-up's cost stays out of the figures. The shared name
// with the namespace bench is no clash, as a name before :: is never looked up as a function.
BenchRepresentante& bench()
{
    if (!g_bench)
        g_bench = std::make_unique<BenchRepresentante>();
    return *g_bench;
}

void BM_Todos(benchmark::State& state)
{
    BenchRepresentante& b = bench();
    for (auto _ : state) {
        state.PauseTiming();
        b.desfazLigacoes();
        state.ResumeTiming();
        benchmark::DoNotOptimize(AdicionaClientes(kAgente, {}));
    }
    state.SetItemsProcessed(state.iterations() * kClientes);
}
BENCHMARK(BM_Todos)->Unit(benchmark::kMillisecond)->Repetitions(3);

// The floor: the same links, keyed from the same sequence, in one
// transaction.
void BM_TodosFloor(benchmark::State& state)
{
    BenchRepresentante& b = bench();
    for (auto _ : state) {
        state.PauseTiming();
        b.desfazLigacoes();
        state.ResumeTiming();
        // A customer is barred only if its history row with the highest ID is 'B': 100010 passes
        // through its later 'D', 100100 does not. The agent's number is written into both the
        // selection and the insertion.
        b.ligaDireto(
            "SELECT C.CODIGO_CLIENTE FROM \"ZELVA_FIN.CLIENTE\" C"
            " WHERE NOT EXISTS (SELECT 1 FROM \"ZELVA_FIN.HISTORICO_BLOQUEIO_CLIENTE\" H"
            "                    WHERE H.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND H.TIPO = 'B'"
            "                      AND H.ID_HISTORICO_BLOQUEIO = (SELECT MAX(U.ID_HISTORICO_BLOQUEIO)"
            "                            FROM \"ZELVA_FIN.HISTORICO_BLOQUEIO_CLIENTE\" U WHERE U.CODIGO_CLIENTE = "
            "C.CODIGO_CLIENTE))"
            "   AND NOT EXISTS (SELECT 1 FROM \"ZELVA_FIN.CLIENTE_REPRESENTANTE\" L"
            "                    WHERE L.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND L.CODIGO_REPRESENTANTE = 7101)"
            "   AND EXISTS (SELECT 1 FROM \"ZELVA_FIN.REGIAO_REPRESENTANTE\" RR, \"ZELVA_FIN.REGIAO_VENDA\" RV"
            "                WHERE RR.CODIGO_REPRESENTANTE = 7101 AND RR.SEQUENCIAL_REGIAO_REPRESENTANT > 0"
            "                  AND RV.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA"
            "                  AND RV.SEQUENCIAL_REGIAO_VENDA = C.SEQUENCIAL_REGIAO_VENDA)",
            "ZELVA_FIN.SQ_CLIENTE_REPRESENTANTE",
            "INSERT INTO \"ZELVA_FIN.CLIENTE_REPRESENTANTE\" (ID_CLIENTE_REPRESENTANTE, CODIGO_CLIENTE, "
            "CODIGO_REPRESENTANTE)"
            " VALUES (?1, ?2, 7101)");
    }
    // Counts the customers laid down, the 100 blocked ones included, exactly as BM_Todos does, so
    // the two rates compare directly.
    state.SetItemsProcessed(state.iterations() * kClientes);
}
BENCHMARK(BM_TodosFloor)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_AdicionarTodas(benchmark::State& state)
{
    BenchRepresentante& b = bench();
    for (auto _ : state) {
        state.PauseTiming();
        b.desfazLigacoes();
        state.ResumeTiming();
        benchmark::DoNotOptimize(AdicionaTodas(ListaRepresentante::TabelaPreco, kAgente));
    }
    state.SetItemsProcessed(state.iterations() * kTabelas);
}
BENCHMARK(BM_AdicionarTodas)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_AdicionarTodasFloor(benchmark::State& state)
{
    BenchRepresentante& b = bench();
    for (auto _ : state) {
        state.PauseTiming();
        b.desfazLigacoes();
        state.ResumeTiming();
        // A null CANCELADO needs its own test, since NULL <> 1 is not true in SQL. The set-up's
        // tables all hold 0 and pass.
        b.ligaDireto(
            "SELECT M.SEQUENCIAL_TABELA_PRECO FROM \"ZELVA_VEN.TABELA_PRECO\" M"
            " WHERE (M.CANCELADO IS NULL OR M.CANCELADO <> 1)"
            "   AND NOT EXISTS (SELECT 1 FROM \"ZELVA_VEN.TABELA_PRECO_REPRESENTANTE\" X"
            "                    WHERE X.CODIGO_REPRESENTANTE = 7101 AND X.SEQUENCIAL_TABELA_PRECO = "
            "M.SEQUENCIAL_TABELA_PRECO)",
            "ZELVA_VEN.SQ_TABELA_PRECO_REPRESENTANTE",
            "INSERT INTO \"ZELVA_VEN.TABELA_PRECO_REPRESENTANTE\" (ID_TABELA_PRECO_REPRESENTANTE, CODIGO_REPRESENTANTE,"
            " SEQUENCIAL_TABELA_PRECO) VALUES (?1, 7101, ?2)");
    }
    state.SetItemsProcessed(state.iterations() * kTabelas);
}
BENCHMARK(BM_AdicionarTodasFloor)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform when QApplication is constructed, so this has to be set earlier;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int status = bench::RunWithRatios(
        argc, argv,
        {{"\"Todos\", 10,000 customers / floor", "BM_Todos", "BM_TodosFloor"},
         {"\"Adicionar Todas\", 5,000 tables / floor", "BM_AdicionarTodas", "BM_AdicionarTodasFloor"}});
    // Left to static destruction, the set-up would outlive app, which ends with main.
    g_bench.reset();
    return status;
}
