// The supplier's supply tab: "Adiciona" of the materials of a group of 2,000
// (every one the supplier does not sell yet, each key drawn from the
// sequence, inside the entity's transaction, then its commit) and "Adicionar Todos" with family 0 over 500
// active groups (ZELVA_MAT.PKG_GRUPO_FORNECEDOR.INCLUIR), each against its
// floor: the same reads, inserts and commit run straight through sqlite3,
// prepared once. Prints the ratios.
#include <benchmark/benchmark.h>

#include <string>

#include <QApplication>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "entities/registry/DemonstracaoEntidade.h"
#include "entities/roles/U_Entidade2_Fornecedor.h"
#include "entities/roles/U_Entidade2_Fornecedor_Grupo_Adiciona.h"
#include "platform/database/Database.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/ui/Dialogs.h"

#include "DemoDatabase.h"
#include "RatioReporter.h"

using namespace zelva;

namespace {

constexpr int kSerraAzul = 7301;
// Also the record count BM_AdicionaMateriais checks for at the end.
constexpr int kMateriais = 2000;
constexpr int kGrupos = 500;
// The supplier "Adicionar Todos" serves every group for: no row of its own
// stands in the way.
constexpr int kNovoFornecedor = 7399;

// Yes to every question: the bulk add's "Deseja incluir todos ...".
class SempreSim : public DialogResponder {
public:
    // Answers without looking at the request, so no question waits for a user during a timed run.
    TModalResult answer(const DialogRequest&) override { return mrYes; }
};

// Runs SQL that returns no rows of interest and throws on failure, with SQLite's message and the
// statement in the text. The message is copied before sqlite3_free releases it.
void executa(sqlite3* db, const std::string& sql)
{
    char* erro = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &erro) != SQLITE_OK) {
        const std::string texto = erro ? erro : "?";
        sqlite3_free(erro);
        throw Exception(QString::fromStdString(texto + ": " + sql));
    }
}

// Declaration order sets the lifetimes: the forms are destroyed first, then the responder scope
// before the responder it was given, then the database before its connection, and the temporary
// directory last.
struct BenchGrupo {
    QTemporaryDir dir;
    std::unique_ptr<embedded::EmbeddedConnection> connection;
    TDatabase database{QStringLiteral("Data_Base")};
    SempreSim sim;
    DialogResponderScope scope{sim};
    std::unique_ptr<TF_Entidade2_Detalhe> detalhe;
    std::unique_ptr<TF_Entidade2_Fornecedor> fornecedor;

    // Group 990 of family 99 with its 2,000 materials, served by the demo
    // supplier; 500 active groups in families 81 to 85, the demo's own
    // groups put aside.
    BenchGrupo()
    {
        connection = bench::BaseDemo(dir);
        database.SetHandle(connection.get());
        sqlite3* db = connection->handle();
        // One transaction around the whole set-up, so the thousands of inserts do not each pay for
        // a commit.
        executa(db, "BEGIN");
        // Has to come before the new groups are inserted; run later, it would switch off the 500
        // active ones too.
        executa(db, "UPDATE \"ZELVA_MAT.GRUPO\" SET ATIVO = 0");
        executa(db, "INSERT INTO \"ZELVA_MAT.FAMILIA\" (CODIGO_FAMILIA, NOME) VALUES (99, 'Bench')");
        // Inserted with ATIVO = 0, which keeps it out of the add over all active groups.
        executa(db,
                "INSERT INTO \"ZELVA_MAT.GRUPO\" (CODIGO_GRUPO, CODIGO_FAMILIA, NOME, ATIVO) VALUES (990, 99, "
                "'Bench', 0)");
        // Codes run from 500000 to 501999; esvazia relies on that lower bound to find the rows to
        // delete.
        for (int m = 0; m < kMateriais; ++m)
            executa(db,
                    "INSERT INTO \"ZELVA_MAT.MATERIAL\" (CODIGO_MATERIAL, DESCRICAO, NOME, UNIDADE_MEDIDA,"
                    " CODIGO_FAMILIA, CODIGO_GRUPO) VALUES ("
                        + std::to_string(500000 + m) + ", 'Material " + std::to_string(m) + "', 'Material "
                        + std::to_string(m) + "', 'UN', 99, 990)");
        // Gives the form's group list the row that the constructor's last statement positions on.
        executa(db,
                "INSERT INTO \"ZELVA_MAT.GRUPO_FORNECEDOR\" (CODIGO_FORNECEDOR, CODIGO_FAMILIA, CODIGO_GRUPO)"
                " VALUES (7301, 99, 990)");
        for (int g = 0; g < kGrupos; ++g) {
            // A hundred groups per family: g = 0 to 99 gives 81, g = 100 gives 82, g = 499 gives
            // 85. The family row is inserted at the first group of each hundred, ahead of the
            // groups that refer to it.
            const int familia = 81 + g / 100;
            if (g % 100 == 0)
                executa(db, "INSERT INTO \"ZELVA_MAT.FAMILIA\" (CODIGO_FAMILIA, NOME) VALUES ("
                                + std::to_string(familia) + ", 'Bench')");
            executa(db, "INSERT INTO \"ZELVA_MAT.GRUPO\" (CODIGO_GRUPO, CODIGO_FAMILIA, NOME, ATIVO) VALUES ("
                            + std::to_string(8000 + g) + ", " + std::to_string(familia) + ", 'Grupo', 1)");
        }
        executa(db, "COMMIT");
        // The forms are created after the commit, with all the rows they read already in place.
        detalhe = DetalheDemonstracao(kSerraAzul);
        fornecedor = std::make_unique<TF_Entidade2_Fornecedor>();
        (void)fornecedor->Q_FornecedorGrupo.Locate(QStringLiteral("CODIGO_FAMILIA;CODIGO_GRUPO"), {99, 990});
    }

    // Puts the tables back to the state before an add. Both adds skip what is already there, so
    // without this a second pass would find nothing left to insert. Only the groups of 7399 are
    // deleted; the row linking 7301 to group 990 must stay, as the form is positioned on it.
    void esvazia()
    {
        executa(connection->handle(), "DELETE FROM \"ZELVA_MAT.MATERIAL_FORNECEDOR\" WHERE CODIGO_MATERIAL >= 500000");
        executa(connection->handle(), "DELETE FROM \"ZELVA_MAT.GRUPO_FORNECEDOR\" WHERE CODIGO_FORNECEDOR = "
                                          + std::to_string(kNovoFornecedor));
    }
};

std::unique_ptr<BenchGrupo> g_bench;
// Created on first use, after main has its QApplication, and shared by the four benchmarks, so the
// costly set-up runs once and outside their timed loops.
BenchGrupo& bench()
{
    if (!g_bench)
        g_bench = std::make_unique<BenchGrupo>();
    return *g_bench;
}

void BM_AdicionaMateriais(benchmark::State& state)
{
    BenchGrupo& b = bench();
    for (auto _ : state) {
        // Clearing out the previous pass is kept off the clock; timing resumes just before the
        // transaction starts.
        state.PauseTiming();
        b.esvazia();
        state.ResumeTiming();
        b.database.StartTransaction();
        b.fornecedor->b_AdicionaMaterialClick();
        // Inside the timed part, as the floor's COMMIT is.
        b.database.Commit();
    }
    // Guards the ratio: a run that added too few rows is reported as an error and not as a fast
    // time. It looks at the state left by the last pass.
    if (b.fornecedor->Q_FornecedorMaterial.RecordCount() != kMateriais)
        state.SkipWithError("the group's materials were not all added");
}
BENCHMARK(BM_AdicionaMateriais)->Unit(benchmark::kMillisecond)->Repetitions(3);

// The floor: the materials the supplier lacks read, each inserted under a
// key drawn from its sequence as the engine draws it, one commit.
void BM_AdicionaMateriaisFloor(benchmark::State& state)
{
    BenchGrupo& b = bench();
    sqlite3* db = b.connection->handle();
    // Each insert below concerns a material this query has already returned, so writing to the
    // table named in the NOT EXISTS while the query is open does not drop a material still to
    // come.
    sqlite3_stmt* faltam = bench::Prepara(
        db,
        "SELECT M.NOME, M.CODIGO_MATERIAL, M.UNIDADE_MEDIDA FROM \"ZELVA_MAT.MATERIAL\" M"
        " WHERE M.CODIGO_FAMILIA = 99 AND M.CODIGO_GRUPO = 990"
        "   AND NOT EXISTS (SELECT 1 FROM \"ZELVA_MAT.MATERIAL_FORNECEDOR\" MF"
        "                    WHERE MF.CODIGO_MATERIAL = M.CODIGO_MATERIAL AND MF.CODIGO_FORNECEDOR = 7301)"
        " ORDER BY M.CODIGO_MATERIAL");
    // ?2 is used twice: the material's own code also serves as the supplier's code for it.
    sqlite3_stmt* insere = bench::Prepara(
        db,
        "INSERT INTO \"ZELVA_MAT.MATERIAL_FORNECEDOR\" (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR,"
        " CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, CODIGO_MATERIAL_FORNECEDOR) VALUES (?1, 7301, ?2, ?3, ?2)");
    // Advances the sequence and returns the new value in one statement. If LAST_NUMBER is NULL the
    // sum is NULL too, and COALESCE falls back to START_WITH; with 10 and an increment of 1 it
    // returns 11.
    sqlite3_stmt* sequencia =
        bench::Prepara(db,
                       "UPDATE \"SYS.SEQ$\" SET LAST_NUMBER = COALESCE(LAST_NUMBER + INCREMENT_BY, START_WITH)"
                       " WHERE NAME = 'ZELVA_MAT.SQ_MATERIAL_FORNECEDOR' RETURNING LAST_NUMBER");
    for (auto _ : state) {
        state.PauseTiming();
        b.esvazia();
        state.ResumeTiming();
        executa(db, "BEGIN");
        while (sqlite3_step(faltam) == SQLITE_ROW) {
            sqlite3_step(sequencia);
            // The drawn key must be read before the reset on the next line, which also readies the
            // statement for the next draw.
            sqlite3_bind_int64(insere, 1, sqlite3_column_int64(sequencia, 0));
            sqlite3_reset(sequencia);
            sqlite3_bind_int64(insere, 2, sqlite3_column_int64(faltam, 1));
            // Copied, because the pointer belongs to the current row of faltam and is valid only
            // until that statement moves on.
            sqlite3_bind_text(insere, 3, reinterpret_cast<const char*>(sqlite3_column_text(faltam, 2)), -1,
                              SQLITE_TRANSIENT);
            sqlite3_step(insere);
            sqlite3_reset(insere);
        }
        sqlite3_reset(faltam);
        executa(db, "COMMIT");
    }
    sqlite3_finalize(faltam);
    sqlite3_finalize(insere);
    sqlite3_finalize(sequencia);
}
BENCHMARK(BM_AdicionaMateriaisFloor)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_IncluirTodos(benchmark::State& state)
{
    BenchGrupo& b = bench();
    // Constructed once ahead of the loop, so the ratio measures the add and not the building of
    // the dialog.
    TF_Entidade2_Fornecedor_Grupo_Adiciona dialogo(*b.fornecedor);
    for (auto _ : state) {
        state.PauseTiming();
        b.esvazia();
        state.ResumeTiming();
        b.database.StartTransaction();
        // The zeros leave family and group open, matching the zeros the floor binds to ?2 and ?3.
        dialogo.Incluir(0, kNovoFornecedor, 0);
        b.database.Commit();
    }
}
BENCHMARK(BM_IncluirTodos)->Unit(benchmark::kMillisecond)->Repetitions(3);

// The floor: the stand-in's one statement and the commit.
void BM_IncluirTodosFloor(benchmark::State& state)
{
    BenchGrupo& b = bench();
    sqlite3* db = b.connection->handle();
    // With ?2 = 0 any family passes; with ?3 = 0 a group must be active, a NULL in ATIVO counting
    // as active. A nonzero ?3 picks that group even if inactive. Here the demo's groups and group
    // 990 are at 0, and 7399 has just been emptied, so exactly the 500 new groups are inserted.
    sqlite3_stmt* inclui = bench::Prepara(
        db,
        "INSERT INTO \"ZELVA_MAT.GRUPO_FORNECEDOR\" (CODIGO_FORNECEDOR, CODIGO_FAMILIA, CODIGO_GRUPO)"
        " SELECT ?1, G.CODIGO_FAMILIA, G.CODIGO_GRUPO FROM \"ZELVA_MAT.GRUPO\" G"
        "  WHERE (?2 = 0 OR G.CODIGO_FAMILIA = ?2) AND ((?3 = 0 AND IFNULL(G.ATIVO, 1) = 1) OR G.CODIGO_GRUPO = ?3)"
        "    AND NOT EXISTS (SELECT 1 FROM \"ZELVA_MAT.GRUPO_FORNECEDOR\" GF WHERE GF.CODIGO_FORNECEDOR = ?1"
        "                      AND GF.CODIGO_FAMILIA = G.CODIGO_FAMILIA AND GF.CODIGO_GRUPO = G.CODIGO_GRUPO)");
    for (auto _ : state) {
        state.PauseTiming();
        b.esvazia();
        state.ResumeTiming();
        executa(db, "BEGIN");
        sqlite3_bind_int(inclui, 1, kNovoFornecedor);
        sqlite3_bind_int(inclui, 2, 0);
        sqlite3_bind_int(inclui, 3, 0);
        // A single step carries the whole INSERT ... SELECT through, all 500 rows.
        sqlite3_step(inclui);
        sqlite3_reset(inclui);
        executa(db, "COMMIT");
    }
    sqlite3_finalize(inclui);
}
BENCHMARK(BM_IncluirTodosFloor)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv)
{
    // Must precede the QApplication, which chooses its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Each entry pairs a benchmark with its floor by function name, so renaming a function means
    // changing it here as well.
    const int status = bench::RunWithRatios(
        argc, argv,
        {{"bulk add of 2,000 materials / floor", "BM_AdicionaMateriais", "BM_AdicionaMateriaisFloor"},
         {"INCLUIR 0 over 500 groups / floor", "BM_IncluirTodos", "BM_IncluirTodosFloor"}});
    // Closes the forms and the connection while the QApplication is alive, and lets the temporary
    // directory be removed after them.
    g_bench.reset();
    return status;
}
