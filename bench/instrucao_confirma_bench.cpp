// Confirming a list of 10,000 collection instructions that move typed
// titles to another bank's collection species: one instruction row and one
// fine and interest refresh per title, in one transaction, against the floor
// of the same rows read and written straight through sqlite3 with statements
// prepared once. Prints the ratio.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "platform/core/DateTime.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/ui/Dialogs.h"
#include "receivables/instrucoes/ConfirmacaoInstrucao.h"

#include "DemoSession.h"
#include "QueryPlan.h"
#include "RatioReporter.h"

using namespace zelva;

namespace {

// A fixture loads 10,000 open titles of bank 1 and a species of bank 237, so that each title
// changes bank when its instruction is confirmed. The confirmation and the floor run over the same
// titles, and after each timed pass desfaz removes the instructions and clears the charges,
// untimed, to give the next pass the same work. The sequence is not set back, so instruction keys
// go on growing. The two benches are registered to take turns, and main divides their times.
constexpr int kTitulos = 10000;
// The titles are 400000 to 409999. desfaz repeats 400000 in its SQL text, so the two must change
// together.
constexpr int kPrimeiro = 400000;
// Also written as a literal in the species insert below; both must agree.
constexpr int kEspecie = 9901;

// Answers "Operação confirmada !" without a window.
struct BenchConfirma : bench::DemoSession {
    BenchConfirma()
    {
        connection->runScript(QStringLiteral(
            "INSERT INTO ZELVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, CODIGO_BANCO,\n"
            "  PERCENTUAL_MORA_DIARIA, MULTA) VALUES (9901, 'Cobrança 237', 'CO', 237, 0.033, 2.00);\n"));
        // One transaction around the 10,000 inserts spares a commit per title.
        TTransaction tx(database);
        TQuery titulo(database);
        // The key also makes the title's number and value: 400000 gives 'I400000' and 100 + 69 =
        // 169, as 97 goes 4123 times into 400000 with 69 over.
        titulo.SQL.SetText(QStringLiteral(
            "INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL,\n"
            "  NUMERO_TITULO, CODIGO_CLIENTE, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, ORIGEM, CODIGO_BANCO)\n"
            "VALUES (:chave, 1, 1, 'I' || :chave, 803, TO_DATE('01/12/2026', 'DD/MM/YYYY'),\n"
            "  TO_DATE('20/12/2026', 'DD/MM/YYYY'), 100 + MOD(:chave, 97), 'D', 1)"));
        for (int i = 0; i < kTitulos; ++i) {
            titulo.ParamByName(QStringLiteral("chave")).SetAsInteger(kPrimeiro + i);
            titulo.ExecSQL();
        }
        tx.Commit();
    }

    // Builds the same list on each call. The floor's insert has the instruction code 6 and the
    // complement "." as literals, so a change here must be made there too.
    QList<LinhaListaInstrucao> lista() const
    {
        QList<LinhaListaInstrucao> linhas;
        linhas.reserve(kTitulos);
        for (int i = 0; i < kTitulos; ++i) {
            LinhaListaInstrucao l;
            l.SEQUENCIAL_TITULO_RECEBER = kPrimeiro + i;
            l.CODIGO_INSTRUCAO_COBRANCA = 6;
            l.DATA = EncodeDate(2026, 12, 17);
            l.COMPLEMENTO = QStringLiteral(".");
            l.ID_ESPECIE_COBRANCA = kEspecie;
            linhas.append(l);
        }
        return linhas;
    }

    void desfaz()
    {
        // Works by key range, so it clears what either bench wrote. The titles themselves stay,
        // with both charges back at 0.
        sqlite3_exec(connection->handle(),
                     "DELETE FROM \"ZELVA_FIN.INSTRUCAO_TITULO\" WHERE SEQUENCIAL_TITULO_RECEBER >= 400000;"
                     "UPDATE \"ZELVA_FIN.TITULO_RECEBER\" SET MULTA = 0, MORA_DIARIA = 0"
                     " WHERE SEQUENCIAL_TITULO_RECEBER >= 400000;",
                     nullptr, nullptr, nullptr);
    }
};

std::unique_ptr<BenchConfirma> g_bench;

BenchConfirma& bench()
{
    // Built on first use, which both benches make before their timed loops.
    if (!g_bench)
        g_bench = std::make_unique<BenchConfirma>();
    return *g_bench;
}

// The plans of the open titles' read, of one title and of many at once,
// and of the refresh of a title's fine and interest.
void imprimePlanos(sqlite3* db)
{
    // The common part of two reads; the ending added below decides whether one key or a list of
    // keys is sought.
    const QString titulo = QStringLiteral(
        "SELECT SEQUENCIAL_TITULO_RECEBER, ORIGEM, CODIGO_BANCO, VALOR FROM ZELVA_FIN.V_TITULO_RECEBER\n"
        " WHERE DATA_BAIXA IS NULL AND SEQUENCIAL_TITULO_RECEBER ");
    bench::PrintPlan(db, "the open title", bench::Translated(titulo + QStringLiteral("= :t1")));
    bench::PrintPlan(db, "the open titles", bench::Translated(titulo + QStringLiteral("IN (:t1, :t2, :t3)")));
    bench::PrintPlan(
        db, "the fine and interest's refresh",
        bench::Translated(QStringLiteral("UPDATE ZELVA_FIN.TITULO_RECEBER SET MULTA = :multa,"
                                         " MORA_DIARIA = :mora_diaria"
                                         " WHERE SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber")));
}

void BM_Confirma(benchmark::State& state)
{
    BenchConfirma& b = bench();
    // The library may enter this function several times; a static initialised through the comma
    // operator prints the plans only on the first.
    static const bool planos = (imprimePlanos(b.connection->handle()), true);
    (void)planos;
    const QList<LinhaListaInstrucao> linhas = b.lista();
    for (auto _ : state) {
        // A new object per pass, so nothing it holds carries over from the list before.
        ConfirmacaoInstrucao confirmacao;
        (void)confirmacao.b_confirmarClick(linhas);
        // Without this undo, later passes would find titles already charged and a growing
        // instruction table.
        state.PauseTiming();
        b.desfaz();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kTitulos);
}

// The floor: the sequence moved once for the whole list and the species
// read once (the run reads each species once per list), then per title the
// instruction row written under its key, the open title read and its fine
// and interest written, each statement prepared once, in one transaction.
void BM_Floor(benchmark::State& state)
{
    BenchConfirma& b = bench();
    sqlite3* db = b.connection->handle();
    const double dia = EncodeDate(2026, 12, 17);
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        // Reserves the whole block of keys in one step. From a LAST_NUMBER of 500 it returns
        // 10500, so primeira is 501 and the last title gets 10500. If the sequence was never used,
        // START_WITH - 1 stands in, and a start of 1 gives keys 1 to 10000.
        sqlite3_stmt* sequencia =
            bench::Prepara(db,
                           "UPDATE \"SYS.SEQ$\" SET LAST_NUMBER = COALESCE(LAST_NUMBER, START_WITH - 1) + ?1"
                           " WHERE NAME = 'ZELVA_FIN.SQ_INSTRUCAO_TITULO' RETURNING LAST_NUMBER");
        sqlite3_bind_int64(sequencia, 1, kTitulos);
        if (sqlite3_step(sequencia) != SQLITE_ROW) {
            state.SkipWithError("the sequence did not move");
            return;
        }
        const sqlite3_int64 primeira = sqlite3_column_int64(sequencia, 0) - kTitulos + 1;
        // Finished here because sqlite3 refuses a COMMIT while a writing statement is still in
        // progress.
        sqlite3_finalize(sequencia);
        sqlite3_stmt* especie = bench::Prepara(db,
                                               "SELECT TIPO, CODIGO_BANCO, PERCENTUAL_MORA_DIARIA, MULTA"
                                               " FROM \"ZELVA_FIN.ESPECIE_COBRANCA\" WHERE ID_ESPECIE_COBRANCA = ?1");
        sqlite3_bind_int64(especie, 1, kEspecie);
        sqlite3_step(especie);
        // Columns count from 0: 1 is the bank (237), 2 the daily interest (0.033) and 3 the fine
        // (2.00). They are copied out before finalize, which ends the row.
        const double bancoEspecie = sqlite3_column_double(especie, 1);
        const double mora = sqlite3_column_double(especie, 2);
        const double multa = sqlite3_column_double(especie, 3);
        sqlite3_finalize(especie);
        // ?3 appears twice, so one bind fills both the instruction's date and the creation date.
        sqlite3_stmt* insere =
            bench::Prepara(db,
                           "INSERT INTO \"ZELVA_FIN.INSTRUCAO_TITULO\" (SEQUENCIAL_INSTRUCAO_RECEBER,"
                           " CODIGO_INSTRUCAO, SEQUENCIAL_TITULO_RECEBER, DATA_INSTRUCAO, USUARIO, COMPLEMENTO,"
                           " OBSERVACAO, SEQ_CONTA_CORRENTE, DATA_CRIACAO, USUARIO_CRIACAO)"
                           " VALUES (?1, 6, ?2, ?3, 1, '.', NULL, NULL, ?3, 'ZELVA')");
        sqlite3_stmt* titulo = bench::Prepara(db,
                                       "SELECT ORIGEM, CODIGO_BANCO, VALOR FROM \"ZELVA_FIN.TITULO_RECEBER\""
                                       " WHERE SEQUENCIAL_TITULO_RECEBER = ?1 AND DATA_BAIXA IS NULL");
        sqlite3_stmt* atualiza = bench::Prepara(db,
                                         "UPDATE \"ZELVA_FIN.TITULO_RECEBER\" SET MULTA = ?1, MORA_DIARIA = ?2"
                                         " WHERE SEQUENCIAL_TITULO_RECEBER = ?3");
        for (int i = 0; i < kTitulos; ++i) {
            const int chave = kPrimeiro + i;
            sqlite3_bind_int64(insere, 1, primeira + i);
            sqlite3_bind_int64(insere, 2, chave);
            sqlite3_bind_double(insere, 3, dia);
            sqlite3_step(insere);
            sqlite3_reset(insere);
            sqlite3_bind_int64(titulo, 1, chave);
            // Only an open title of another bank is refreshed. Here bank 1 differs from 237 for
            // all of them, so each gets its update; a null bank would read as 0 and differ as
            // well.
            if (sqlite3_step(titulo) == SQLITE_ROW && sqlite3_column_double(titulo, 1) != bancoEspecie) {
                const double valor = sqlite3_column_double(titulo, 2);
                sqlite3_bind_double(atualiza, 1, multa);
                // The rate is a percentage of the title's value: 169 * 0.033 / 100 = 0.05577 a
                // day, stored unrounded.
                sqlite3_bind_double(atualiza, 2, valor * mora / 100);
                sqlite3_bind_int64(atualiza, 3, chave);
                sqlite3_step(atualiza);
                sqlite3_reset(atualiza);
            }
            // Outside the if, since a statement that gave a row must be reset before the next
            // bind, whether or not the title was refreshed.
            sqlite3_reset(titulo);
        }
        sqlite3_finalize(insere);
        sqlite3_finalize(titulo);
        sqlite3_finalize(atualiza);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        // The undo follows the COMMIT, so the floor's transaction is timed whole and the clearing
        // is not.
        state.PauseTiming();
        b.desfaz();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kTitulos);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The names given here are the ones the ratio below looks up.
    bench::RegisterInTurns({{"BM_Confirma", BM_Confirma}, {"BM_Floor", BM_Floor}});
    const int status = bench::RunWithRatios(argc, argv, {{"instruction confirmation / floor", "BM_Confirma", "BM_Floor"}});
    // Closes the fixture's database before app is destroyed, not at static destruction after main.
    g_bench.reset();
    return status;
}
