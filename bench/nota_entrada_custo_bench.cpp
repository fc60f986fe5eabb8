// The cost distribution of a purchase note: the balance checked on close
// (the totals of the note's 1,000 stored rows read again and compared to
// the note's value) and an apportionment table of 1,000 items applied to a
// note (the package's rows written and committed, the page's rows read
// again), both through the note editor's "Financeiro" page on the session,
// against their physical floor: the same sums, inserts and reads prepared
// once and run straight through sqlite3 on the tables' physical names.
// Prints the ratios.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include <QApplication>
#include <QTabWidget>

#include <sqlite3.h>

#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "purchasing/U_NotasEntrada.h"
#include "purchasing/U_NotasEntradaDetalhe.h"

#include "DemoSession.h"
#include "RatioReporter.h"

using namespace zelva;

namespace {

// The 0.1 percent of the seeded table's items and the 12.48 of the seeded rows both depend on this
// count: 1,000 × 0.1 = 100 percent and 1,000 × 12.48 = 12,480.00. Changing it alone leaves note
// and rows out of balance.
constexpr int kLinhas = 1000;
constexpr double kNotaConferida = 6001;  // 12.480,00 over 1,000 rows of 12,48
constexpr double kNotaTabela = 6004;     // 980,00 by a table of 1,000 items

// Runs one or more statements separated by semicolons, none returning rows to the caller, and
// turns a failure into an Exception.
void executa(sqlite3* db, const QString& sql)
{
    char* erro = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &erro) != SQLITE_OK) {
        // The message is sqlite3's memory, so it is copied into a QString before being freed, and
        // freed before the throw leaves the function.
        const QString texto = QString::fromUtf8(erro);
        sqlite3_free(erro);
        throw Exception(QStringLiteral("a distribuição não foi gravada: ") + texto);
    }
}

// Every question answered "Sim", as a clerk who applies the table.
class Concorda : public DialogResponder {
public:
    TModalResult answer(const DialogRequest&) override { return mrYes; }
};

// The forms and both timed sides work on one DemoSession, so rows written through the raw handle
// are the ones the editor reads. The constructor writes its rows before a form is opened.
struct BenchCusto : bench::DemoSession {
    std::unique_ptr<TF_NotasEntrada> notas;
    std::unique_ptr<TF_NotasEntradaDetalhe> editor;

    BenchCusto()
    {
        sqlite3* db = connection->handle();
        executa(db, QStringLiteral(
                        "WITH RECURSIVE C(I) AS (SELECT 0 UNION ALL SELECT I + 1 FROM C WHERE I < %1 - 1)"
                        " INSERT INTO \"ZELVA_MAT.NOTA_ENTRADA_CUSTO\" (ID_NOTA_ENTRADA_CUSTO,"
                        "   SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO,"
                        "   CODIGO_CONTA_CONTABIL, VALOR, ORIGEM)"
                        " SELECT 800000000 + I, 6001, CASE I % 2 WHEN 0 THEN 'EMP-2026-014' ELSE 'EMP-2026-031' END,"
                        "   CASE I % 2 WHEN 0 THEN 10 ELSE 20 END, CASE I % 2 WHEN 0 THEN 3105 ELSE 3106 END,"
                        "   12.48, 'M' FROM C")
                        .arg(kLinhas));
        // Table 2 shares a note out in 1,000 parts of 0.1 percent. On 980.00 that is 0.98 an item,
        // a whole number of cents, so rounding leaves nothing over.
        executa(db,
                QStringLiteral("INSERT INTO \"ZELVA_GER.TABELA_RATEIO\" (ID_TABELA_RATEIO, DESCRICAO)"
                               " VALUES (2, 'Mil destinos');"
                               "WITH RECURSIVE C(I) AS (SELECT 0 UNION ALL SELECT I + 1 FROM C WHERE I < %1 - 1)"
                               " INSERT INTO \"ZELVA_GER.TABELA_RATEIO_ITEM\" (ID_TABELA_RATEIO_ITEM, ID_TABELA_RATEIO,"
                               "   CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL)"
                               " SELECT 1000 + I, 2, CASE I % 2 WHEN 0 THEN '3.1.05' ELSE '3.1.06' END,"
                               "   CASE I % 2 WHEN 0 THEN 10 ELSE 20 END, 0.1 FROM C")
                    .arg(kLinhas));
        // The list is shown, given its company and period, and then run. abre() looks for its
        // notes in this result, so a period without notes 6001 and 6004 would make it throw.
        notas = std::make_unique<TF_NotasEntrada>();
        notas->FormShow();
        notas->EscolheEmpresa(0);
        notas->edtDataInicial->SetValue(EncodeDate(2026, 12, 1));
        notas->edtDataFinal->SetValue(EncodeDate(2026, 12, 31));
        notas->b_executaClick();
        editor = std::make_unique<TF_NotasEntradaDetalhe>(*notas);
    }
    ~BenchCusto()
    {
        // The editor was built on the list form, so it goes first; both go before the session in
        // the base class.
        editor.reset();
        notas.reset();
    }

    // The editor on the note, in edit, on its "Financeiro" page.
    TF_NotasEntradaDetalhe& abre(double nota)
    {
        // The editor works on the list's own query, not on a copy, so moving this cursor chooses
        // the note being edited.
        TQuery& q = notas->Q_Nota_Entrada;
        // A benchmark function is entered several times, and each entry leaves the note in edit.
        // The pending edit is dropped before the cursor moves to another note.
        if (q.Editing())
            q.Cancel();
        if (!q.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), {nota}))
            throw Exception(QStringLiteral("a nota %1 não está na lista").arg(nota));
        // The editor gets its query and the note is in edit before FormShow runs, so the form
        // opens on a row already being edited.
        editor->MainTable = &q;
        q.Edit();
        editor->FormShow();
        editor->PageControl1->setCurrentWidget(editor->TabSheet9);
        return *editor;
    }
};

// Built on first use, from inside a benchmark, because the forms are widgets and need the
// QApplication that main creates. Being global, it would outlive that application if main did not
// reset it.
std::unique_ptr<BenchCusto> g_bench;

BenchCusto& bench()
{
    if (!g_bench)
        g_bench = std::make_unique<BenchCusto>();
    return *g_bench;
}

void BM_VerificaTotalDistribuicao(benchmark::State& state)
{
    TF_NotasEntradaDetalhe& e = bench().abre(kNotaConferida);
    for (auto _ : state) {
        // Reopening the totals belongs to the measured work: it makes the check run on sums read
        // in this iteration, as the floor's query does in its own loop.
        e.ReabreTotaisCusto();
        e.VerificaTotalDistribuicao();
    }
    // Counts stored rows, not checks, so the rate reads as rows per second on both sides.
    state.SetItemsProcessed(state.iterations() * kLinhas);
}
// The ratio table in main finds the results by these function names; a renamed function must be
// renamed there too.
BENCHMARK(BM_VerificaTotalDistribuicao)->Unit(benchmark::kMicrosecond)->Repetitions(3);

// A statement prepared once, reset for every run.
class Preparada {
public:
    Preparada(sqlite3* db, const char* sql)
    {
        // The -1 reads the SQL up to its terminator, and just the first statement is compiled. On
        // failure sqlite3 leaves the pointer null, so the throw leaks nothing.
        if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
            throw Exception(QString::fromUtf8(sqlite3_errmsg(db)));
    }
    ~Preparada() { sqlite3_finalize(m_stmt); }
    // A copy would finalize the same statement twice.
    Preparada(const Preparada&) = delete;
    Preparada& operator=(const Preparada&) = delete;
    // Resets before handing the statement out, since sqlite3 refuses to bind one that is in the
    // middle of a run. Bindings survive the reset, so a parameter keeps its old value until bound
    // again.
    [[nodiscard]] sqlite3_stmt* stmt()
    {
        sqlite3_reset(m_stmt);
        return m_stmt;
    }
    // True when the step gives a row. An INSERT gives none, so it has done its work when this
    // returns false.
    [[nodiscard]] bool next() { return sqlite3_step(m_stmt) == SQLITE_ROW; }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

void BM_VerificaTotalDistribuicaoFloor(benchmark::State& state)
{
    Preparada totais(bench().connection->handle(),
                     "SELECT N.VALOR_TOTAL, (SELECT IFNULL(SUM(C.VALOR), 0) FROM \"ZELVA_MAT.NOTA_ENTRADA_CUSTO\" C"
                     "  WHERE C.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)"
                     " FROM \"ZELVA_MAT.NOTA_ENTRADA\" N WHERE N.SEQUENCIAL_NOTA_ENTRADA = ?1");
    for (auto _ : state) {
        sqlite3_stmt* s = totais.stmt();
        sqlite3_bind_double(s, 1, kNotaConferida);
        bool confere = false;
        // Both amounts are compared as whole cents. Adding 12.48 a thousand times in binary can
        // miss 12480 by a tiny fraction, but both sides round to 1248000. Without the note there
        // is no row and confere stays false.
        if (totais.next())
            confere =
                std::llround(sqlite3_column_double(s, 0) * 100) == std::llround(sqlite3_column_double(s, 1) * 100);
        benchmark::DoNotOptimize(confere);
    }
    state.SetItemsProcessed(state.iterations() * kLinhas);
}
BENCHMARK(BM_VerificaTotalDistribuicaoFloor)->Unit(benchmark::kMicrosecond)->Repetitions(3);

void apagaLinhasTabela(sqlite3* db)
{
    // The number is kNotaTabela written out; the two must stay the same.
    executa(db, QStringLiteral("DELETE FROM \"ZELVA_MAT.NOTA_ENTRADA_CUSTO\" WHERE SEQUENCIAL_NOTA_ENTRADA = 6004"));
}

void BM_AplicaTabelaRateio(benchmark::State& state)
{
    BenchCusto& b = bench();
    TF_NotasEntradaDetalhe& e = b.abre(kNotaTabela);
    // Declared before the scope that refers to it, so it is still there when the scope ends. The
    // questions are answered in code because nobody sits at the offscreen form.
    Concorda sim;
    DialogResponderScope escopo(sim);
    // The ID of the table seeded in the BenchCusto constructor.
    e.Edit2->setText(QStringLiteral("2"));
    for (auto _ : state) {
        // Rows of the last application would use up the note: 980.00 less 980.00 leaves nothing to
        // share out. They are deleted with the clock stopped, so the cleaning is not counted.
        state.PauseTiming();
        apagaLinhasTabela(b.connection->handle());
        state.ResumeTiming();
        e.SpeedButton12Click();
        benchmark::DoNotOptimize(e.Q_DistribuicaoCusto.RecordCount());
    }
    state.SetItemsProcessed(state.iterations() * kLinhas);
}
BENCHMARK(BM_AplicaTabelaRateio)->Unit(benchmark::kMillisecond)->Repetitions(3);

// The package's work as sqlite3 runs it: what is left of the note, the
// table's items, one insert each with its account, the commit, and the
// note's rows read again with their descriptions.
void BM_AplicaTabelaRateioFloor(benchmark::State& state)
{
    BenchCusto& b = bench();
    sqlite3* db = b.connection->handle();
    // IFNULL around the SUM matters here: after the delete the note has no rows, SUM gives NULL,
    // and the subtraction would be NULL instead of 980.00.
    Preparada restante(
        db,
        "SELECT IFNULL(N.VALOR_TOTAL, 0) - (SELECT IFNULL(SUM(C.VALOR), 0)"
        "  FROM \"ZELVA_MAT.NOTA_ENTRADA_CUSTO\" C WHERE C.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)"
        " FROM \"ZELVA_MAT.NOTA_ENTRADA\" N WHERE N.SEQUENCIAL_NOTA_ENTRADA = ?1");
    Preparada itens(db,
                    "SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL FROM \"ZELVA_GER.TABELA_RATEIO_ITEM\""
                    " WHERE ID_TABELA_RATEIO = ?1 ORDER BY ID_TABELA_RATEIO_ITEM");
    // Selecting from the note supplies its company for the account look-up, which takes the lowest
    // account code whose CONTA equals the item's code, in that company or in one having it as a
    // branch. With no such account the column is NULL and the row is still written.
    Preparada insere(db,
                     "INSERT INTO \"ZELVA_MAT.NOTA_ENTRADA_CUSTO\" (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA,"
                     " CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, CODIGO_CONTA_CONTABIL, VALOR, ORIGEM)"
                     " SELECT ?1, N.SEQUENCIAL_NOTA_ENTRADA, ?2, ?3,"
                     "  (SELECT MIN(CC.CODIGO_CONTA_CONTABIL) FROM \"ZELVA_FIS.CONTA_CONTABIL\" CC"
                     "    WHERE CC.CONTA = ?2 AND (CC.CODIGO_EMPRESA = N.CODIGO_EMPRESA OR CC.CODIGO_EMPRESA IN"
                     "     (SELECT FI.CODIGO_EMPRESA FROM \"ZELVA_FIS.FILIAL\" FI WHERE FI.CODIGO_EMPRESA_FILIAL = "
                     "N.CODIGO_EMPRESA))),"
                     "  ?4, 'M' FROM \"ZELVA_MAT.NOTA_ENTRADA\" N WHERE N.SEQUENCIAL_NOTA_ENTRADA = ?5");
    // The outer joins keep a row whose code has no description.
    Preparada linhas(db,
                     "SELECT C.ID_NOTA_ENTRADA_CUSTO, C.CODIGO_EMPENHO, C.CODIGO_OBJETO_CUSTO, C.VALOR, E.DESCRICAO,"
                     " O.DESCRICAO, CC.DESCRICAO, CC.CONTA FROM \"ZELVA_MAT.NOTA_ENTRADA_CUSTO\" C"
                     " LEFT JOIN \"ZELVA_GER.EMPENHO\" E ON E.CODIGO_EMPENHO = C.CODIGO_EMPENHO"
                     " LEFT JOIN \"ZELVA_GER.OBJETO_CUSTO\" O ON O.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO"
                     " LEFT JOIN \"ZELVA_FIS.CONTA_CONTABIL\" CC ON CC.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL"
                     " WHERE C.SEQUENCIAL_NOTA_ENTRADA = ?1 ORDER BY C.ID_NOTA_ENTRADA_CUSTO");
    // Starts above the seeded keys and keeps rising across iterations. A new entry starts over
    // from here, which works because the delete comes before the first insert.
    std::int64_t chave = 900000000;
    for (auto _ : state) {
        state.PauseTiming();
        apagaLinhasTabela(db);
        state.ResumeTiming();
        // One transaction around the inserts; otherwise sqlite3 would commit a thousand times.
        executa(db, QStringLiteral("BEGIN"));
        sqlite3_stmt* r = restante.stmt();
        sqlite3_bind_double(r, 1, kNotaTabela);
        const std::int64_t centavos = restante.next() ? std::llround(sqlite3_column_double(r, 0) * 100) : 0;
        sqlite3_stmt* i = itens.stmt();
        sqlite3_bind_int(i, 1, 2);
        std::int64_t dados = 0;
        while (itens.next()) {
            // 98,000 cents × 0.1 / 100 = 98 cents, stored as 0.98.
            const std::int64_t parte = std::llround(double(centavos) * sqlite3_column_double(i, 2) / 100.0);
            sqlite3_stmt* s = insere.stmt();
            sqlite3_bind_int64(s, 1, ++chave);
            // SQLITE_TRANSIENT makes sqlite3 copy the text, which belongs to the items' statement
            // and lasts just until its next step.
            sqlite3_bind_text(s, 2, reinterpret_cast<const char*>(sqlite3_column_text(i, 0)), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(s, 3, sqlite3_column_int64(i, 1));
            sqlite3_bind_double(s, 4, double(parte) / 100.0);
            sqlite3_bind_double(s, 5, kNotaTabela);
            (void)insere.next();
        }
        executa(db, QStringLiteral("COMMIT"));
        sqlite3_stmt* l = linhas.stmt();
        sqlite3_bind_double(l, 1, kNotaTabela);
        while (linhas.next())
            dados += sqlite3_column_int64(l, 0);
        benchmark::DoNotOptimize(dados);
    }
    state.SetItemsProcessed(state.iterations() * kLinhas);
}
BENCHMARK(BM_AplicaTabelaRateioFloor)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so the variable is set
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int status = bench::RunWithRatios(
        argc, argv,
        {{"balance on close / floor", "BM_VerificaTotalDistribuicao", "BM_VerificaTotalDistribuicaoFloor"},
         {"apportionment table / floor", "BM_AplicaTabelaRateio", "BM_AplicaTabelaRateioFloor"}});
    // The forms must be destroyed while the QApplication still exists.
    g_bench.reset();
    return status;
}
