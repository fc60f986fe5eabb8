// A bank settlement of 10,000 marked titles: their work rows written, one
// movement and one RECEBIMENTO_TITULO row per title in one transaction,
// against the floor of the same rows written and read straight through
// sqlite3 with statements prepared once. Prints the ratio.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "platform/core/DateTime.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "receivables/settlement/BaixaTitulos.h"

#include "DemoDatabase.h"
#include "RatioReporter.h"

using namespace zelva;

namespace {

// Both benchmarks loop over this same count, so their times compare like for like; the item counts
// reported to the library use it too.
constexpr int kTitulos = 10000;
// The first key of the bench's own titles, 300000 to 309999. The cleanup in desfaz() has 300000
// written out in its SQL, so a change here has to be made there as well.
constexpr int kPrimeiro = 300000;

// Members are destroyed in reverse order: the database object goes before the connection it was
// given, and the connection before the temporary directory, which is removed last.
struct BenchBaixa {
    QTemporaryDir dir;
    std::unique_ptr<embedded::EmbeddedConnection> connection;
    TDatabase database{QStringLiteral("Data_Base")};

    BenchBaixa()
    {
        connection = bench::BaseDemo(dir);
        database.SetHandle(connection.get());
        TTransaction tx(database);
        TQuery titulo(database);
        // The value follows from the key, and both benchmarks compute the same formula in C++. Key
        // 300000 leaves 76 when divided by 97, so that title is worth 176.
        titulo.SQL.SetText(QStringLiteral(
            "INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL,\n"
            "  NUMERO_TITULO, CODIGO_CLIENTE, DATA_EMISSAO, DATA_VENCIMENTO, VALOR)\n"
            "VALUES (:chave, 1, 1, 'B' || :chave, 803, TO_DATE('01/12/2026', 'DD/MM/YYYY'),\n"
            "  TO_DATE('20/12/2026', 'DD/MM/YYYY'), 100 + MOD(:chave, 97))"));
        for (int i = 0; i < kTitulos; ++i) {
            // The SQL text is set once above; the loop changes just the one parameter, which the
            // statement uses three times: as key, in the title number and in the value.
            titulo.ParamByName(QStringLiteral("chave")).SetAsInteger(kPrimeiro + i);
            titulo.ExecSQL();
        }
        tx.Commit();
    }

    // What a run left, so that every run settles open titles.
    void desfaz()
    {
        // The titles themselves stay, as the constructor inserts them once. The floor writes the
        // fixed keys 990000 and 900001 onwards again in each iteration, so the rows of the
        // previous one must be gone first. Movements are picked by origin 'R' and not by key,
        // since the settlement's movement does not have a key known here.
        sqlite3_exec(connection->handle(),
                     "DELETE FROM \"ZELVA_FIN.RECEBIMENTO_TITULO\" WHERE SEQUENCIAL_TITULO_RECEBER >= 300000;"
                     "DELETE FROM \"ZELVA_FIN.MOVIMENTO_BANCARIO\" WHERE ORIGEM = 'R';"
                     "DELETE FROM \"ZELVA_FIN.WORK_RECEBIMENTO\";",
                     nullptr, nullptr, nullptr);
    }
};

std::unique_ptr<BenchBaixa> g_bench;

BenchBaixa& bench()
{
    // Built on first use and shared by both benchmarks. Each calls this before its timing loop, so
    // the 10,000 inserts are not measured.
    if (!g_bench)
        g_bench = std::make_unique<BenchBaixa>();
    return *g_bench;
}

void BM_BaixaBanco(benchmark::State& state)
{
    BenchBaixa& b = bench();
    const TDateTime dia = EncodeDate(2026, 12, 17);
    for (auto _ : state) {
        WorkRecebimento work;
        // Filling these lines sits inside the timed loop, so it counts as part of the settlement's
        // time.
        std::vector<LinhaTrabalho> linhas(kTitulos);
        for (int i = 0; i < kTitulos; ++i) {
            LinhaTrabalho& l = linhas[std::size_t(i)];
            l.titulo = kPrimeiro + i;
            l.tipoBaixa = 1;
            l.data = dia;
            // Cents are used here, so the formula is multiplied by 100: title 300000 gets 100 *
            // (100 + 76) = 17600 cents, the 176 stored in its row. Gross and net are equal because
            // no surcharge or discount is set.
            l.valores.valorBruto = l.valores.valorLiquido = Currency::fromCents(100 * (100 + (kPrimeiro + i) % 97));
        }
        work.Insere(linhas, 1);
        // Account 2, the date, 62, "61" and "DIVERSOS" are repeated as literals in the floor's
        // movement INSERT; the two must change together.
        GravaRecebimentoBanco(work, MovimentoRecebimento{0, 2, dia, 62, QStringLiteral("61"), QStringLiteral("DIVERSOS"), 1});
        // The cleanup is kept off the clock, here and in the floor.
        state.PauseTiming();
        b.desfaz();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kTitulos);
}
BENCHMARK(BM_BaixaBanco)->Unit(benchmark::kMillisecond)->Repetitions(3);

// The floor: the same work rows, movement and receipts, each statement
// prepared once, in one transaction.
void BM_Floor(benchmark::State& state)
{
    BenchBaixa& b = bench();
    sqlite3* db = b.connection->handle();
    const double dia = EncodeDate(2026, 12, 17);
    for (auto _ : state) {
        // Without an explicit transaction SQLite would commit after every single INSERT, and the
        // floor would measure those commits instead of the writing.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* work = bench::Prepara(db,
                                     "INSERT INTO \"ZELVA_FIN.WORK_RECEBIMENTO\" (ID_FORMULARIO, SEQUENCIAL_MOVIMENTO_BANCARIO,"
                                     " SEQUENCIAL_CHEQUE_PRE, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO,"
                                     " VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA)"
                                     " VALUES (1, 1, 1, ?1, 1, ?2, ?2, 0, 0, 0, 0, ?3)");
        for (int i = 0; i < kTitulos; ++i) {
            sqlite3_bind_int64(work, 1, kPrimeiro + i);
            // Parameter 2 feeds both the gross and the net column, so one bind serves the two.
            sqlite3_bind_double(work, 2, 100 + (kPrimeiro + i) % 97);
            sqlite3_bind_double(work, 3, dia);
            sqlite3_step(work);
            // A stepped statement must be reset before it accepts new binds; otherwise the next
            // bind fails with SQLITE_MISUSE.
            sqlite3_reset(work);
        }
        sqlite3_finalize(work);
        // The sum needs the work rows already written; over the 10,000 titles it comes to
        // 1,480,288. The UPDATE then replaces the provisional movement number 1 with 990000. Day
        // 46373, counted from 30 December 1899, is 17 December 2026, the date bound above.
        sqlite3_exec(db,
                     "INSERT INTO \"ZELVA_FIN.MOVIMENTO_BANCARIO\" (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE,"
                     " DATA, CODIGO_HISTORICO, CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO, ORIGEM, VALOR, CODIGO_EMPRESA)"
                     " SELECT 990000, 2, 46373, 62, '61', 'DIVERSOS', 'R', SUM(VALOR_LIQUIDO), 1"
                     " FROM \"ZELVA_FIN.WORK_RECEBIMENTO\" WHERE ID_FORMULARIO = 1;"
                     "UPDATE \"ZELVA_FIN.WORK_RECEBIMENTO\" SET SEQUENCIAL_MOVIMENTO_BANCARIO = 990000, DATA = 46373"
                     " WHERE ID_FORMULARIO = 1;",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt* linhas = bench::Prepara(db,
                                       "SELECT SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA"
                                       " FROM \"ZELVA_FIN.WORK_RECEBIMENTO\" WHERE ID_FORMULARIO = 1"
                                       " ORDER BY SEQUENCIAL_TITULO_RECEBER");
        sqlite3_stmt* recebe = bench::Prepara(db,
                                       "INSERT INTO \"ZELVA_FIN.RECEBIMENTO_TITULO\" (ID_RECEBIMENTO_TITULO,"
                                       " SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_RECEBER, CONTA_ACRESCIMO1,"
                                       " CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1,"
                                       " DESCONTO2, DATA, CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2, USUARIO)"
                                       " VALUES (?1, 990000, ?2, 0, ?3, ?4, ?5, 0, 0, 0, 0, ?6, 0, 0, 0, 'ZELVA')");
        int chave = 900000;
        // The increment comes before the use, so receipt keys run from 900001 to 910000. Result
        // columns count from 0 and parameters from 1, and parameter 1 is the new key: column 0
        // therefore goes to parameter 2, column 1 to 3, and so on.
        while (sqlite3_step(linhas) == SQLITE_ROW) {
            sqlite3_bind_int64(recebe, 1, ++chave);
            sqlite3_bind_int64(recebe, 2, sqlite3_column_int64(linhas, 0));
            sqlite3_bind_int64(recebe, 3, sqlite3_column_int64(linhas, 1));
            sqlite3_bind_double(recebe, 4, sqlite3_column_double(linhas, 2));
            sqlite3_bind_double(recebe, 5, sqlite3_column_double(linhas, 3));
            sqlite3_bind_double(recebe, 6, sqlite3_column_double(linhas, 4));
            sqlite3_step(recebe);
            sqlite3_reset(recebe);
        }
        // Statements are prepared anew in each iteration, so they are finalized in each one too;
        // one left over would leak and keep sqlite3_close from closing the connection.
        sqlite3_finalize(linhas);
        sqlite3_finalize(recebe);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        b.desfaz();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kTitulos);
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    // The second and third texts must match the names under which the benchmarks are registered,
    // here their function names.
    const int status = bench::RunWithRatios(argc, argv, {{"bank settlement / floor", "BM_BaixaBanco", "BM_Floor"}});
    // Releases the database and its directory while the application object still exists, instead
    // of during static destruction after main.
    g_bench.reset();
    return status;
}
