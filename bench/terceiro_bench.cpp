// The outsourced worker's reference-number button over 5,000 numbered
// rows and its closing reference check over a worker of 5,000 references
// (read again, as after a save, with its block history), through the form,
// against the floor of the same numbers read straight through sqlite3,
// prepared once, and the same walks. Prints the ratio.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <sqlite3.h>

#include "entities/roles/TerceiroRegras.h"
#include "entities/roles/U_Entidade2_Terceiro.h"

#include "PapelDemo.h"
#include "RatioReporter.h"

using namespace zelva;

namespace {

// Times the worker form's number button and reference check against the same reads made directly
// in sqlite3. The set-up fills one demo base with a gapless run of numbers and a long list of
// references, then shows the form once; both benchmarks reuse that state. Neither may save
// anything, because a stored number would change the next proposal. Each therefore ends by
// checking that the proposal is still 5001, and the form's pending edit is cancelled.
constexpr int kLinhas = 5000;
constexpr int kTerceiro = 9301;

// Builds on the demo form and connection of PapelDemo, and keeps the worker's code, entity and CPF
// so that the floor can bind the same values without going through the form.
struct BenchTerceiro : bench::PapelDemo<TF_Entidade2_Terceiro> {
    double codigoFuncionario = 0;
    double idEntidade = 0;
    QByteArray cpf;

    BenchTerceiro() : PapelDemo(kTerceiro)
    {
        idEntidade = doDetalhe("ID_ENTIDADE");
        cpf = detalhe->qryEntidade.FieldByName(QStringLiteral("CPF_CNPJ")).AsString().toUtf8();
        // 5,000 reference numbers 1 to 5,000 on rows of other people, and
        // 5,000 references of the worker, the commercial one last, so the
        // check walks them all.
        sqlite3* db = connection->handle();
        // One transaction for over 10,000 inserts; outside it, each would be a commit of its own.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        // Clearing every number first leaves exactly 1 to 5,000 once the rows are in, so the first
        // free one is known to be 5001.
        sqlite3_exec(db, "UPDATE \"ZELVA_RH.FUNCIONARIO\" SET REFERENCIA_NUMERICA = NULL", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "DELETE FROM \"ZELVA_RH.FUNCIONARIO_REFERENCIA\"", nullptr, nullptr, nullptr);
        sqlite3_stmt* pessoa =
            bench::Prepara(db,
                           "INSERT INTO \"ZELVA_RH.FUNCIONARIO\" (CODIGO_FUNCIONARIO, NOME, TIPO,"
                           " SITUACAO, CODIGO_EMPRESA, REFERENCIA_NUMERICA) VALUES (?1, ?2, 'TR', 'A', 1, ?3)");
        for (int i = 1; i <= kLinhas; ++i) {
            sqlite3_bind_int(pessoa, 1, 8000000 + i);
            sqlite3_bind_text(pessoa, 2, "PRESTADOR", -1, SQLITE_STATIC);
            sqlite3_bind_int(pessoa, 3, i);
            sqlite3_step(pessoa);
            sqlite3_reset(pessoa);
        }
        sqlite3_finalize(pessoa);
        // The references below carry this code, so it has to be read before they are inserted.
        codigoFuncionario = criaForm().CodigoFuncionario();
        sqlite3_stmt* referencia = bench::Prepara(
            db,
            "INSERT INTO \"ZELVA_RH.FUNCIONARIO_REFERENCIA\" (ID_FUNCIONARIO_REFERENCIA, CODIGO_FUNCIONARIO, "
            "REFERENCIA,"
            " NOME, FONE1, OBSERVACAO) VALUES (?1, ?2, ?3, 'REFERÊNCIA', '(16) 3636-2210', 'Conhece o prestador.')");
        for (int i = 1; i <= kLinhas; ++i) {
            sqlite3_bind_int(referencia, 1, 9000000 + i);
            sqlite3_bind_double(referencia, 2, codigoFuncionario);
            // Only the last reference, ID 9005000, is 'C'. Read in ID order, the commercial kind
            // turns up at row 5,000 and not before.
            sqlite3_bind_text(referencia, 3, i == kLinhas ? "C" : "P", -1, SQLITE_STATIC);
            sqlite3_step(referencia);
            sqlite3_reset(referencia);
        }
        sqlite3_finalize(referencia);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        // Shown only after the commit, with all the rows in place.
        form->FormShow();
    }
};

std::unique_ptr<BenchTerceiro> g_bench;
BenchTerceiro& bench() { return bench::Unico(g_bench); }

void BM_Terceiro(benchmark::State& state)
{
    TF_Entidade2_Terceiro& t = *bench().form;
    // The form is not rebuilt between passes; each one repeats the click, the re-reading and the
    // check on the same open datasets.
    for (auto _ : state) {
        t.btnReferenciaClick();
        t.AtualizaReferencias();
        t.VerificaReferencias();
    }
    // Read while the edit is still pending, since the cancel below discards the proposed value.
    if (t.qryFuncionario.FieldByName(QStringLiteral("REFERENCIA_NUMERICA")).AsInteger() != kLinhas + 1)
        state.SkipWithError("the button did not propose the number after the run");
    // Keeps 5001 out of the table. Once stored, it would make 5002 the first free number, and both
    // benchmarks' checks would fail.
    t.qryFuncionario.Cancel();
}
BENCHMARK(BM_Terceiro)->Unit(benchmark::kMillisecond)->Repetitions(3);

// The floor: the numbers in order and their first gap, the worker's
// references and their kinds, the owner look-up and the block history, each
// read to its end.
void BM_Floor(benchmark::State& state)
{
    BenchTerceiro& b = bench();
    sqlite3* db = b.connection->handle();
    // The four statements are prepared ahead of the loop, so translation is not timed; a reset is
    // enough to run each again.
    sqlite3_stmt* numeros = bench::Prepara(db,
                                           "SELECT REFERENCIA_NUMERICA FROM \"ZELVA_RH.FUNCIONARIO\""
                                           " WHERE REFERENCIA_NUMERICA IS NOT NULL ORDER BY REFERENCIA_NUMERICA");
    sqlite3_stmt* referencias = bench::Prepara(
        db,
        "SELECT CODIGO_FUNCIONARIO, ID_FUNCIONARIO_REFERENCIA, REFERENCIA, NOME, FONE1, FONE2, OBSERVACAO"
        " FROM \"ZELVA_RH.FUNCIONARIO_REFERENCIA\" WHERE CODIGO_FUNCIONARIO = ?1"
        " ORDER BY ID_FUNCIONARIO_REFERENCIA");
    sqlite3_stmt* historico = bench::Prepara(db,
                                             "SELECT * FROM \"ZELVA_FIS.HISTORICO_BLOQUEIO_TRANSPORTE\""
                                             " WHERE ID_ENTIDADE = ?1 ORDER BY ID_HISTORICO_BLOQUEIO_TRANSP DESC");
    sqlite3_stmt* proprietario =
        bench::Prepara(db,
                       "SELECT F.NOME_MAE FROM \"ZELVA_VEN.ENTIDADE\" E, \"ZELVA_RH.FUNCIONARIO\" F"
                       " WHERE F.ID_ENTIDADE = E.ID_ENTIDADE AND E.TIPO_PESSOA = 'F'"
                       " AND E.CNPJ_CPF = ?1 AND EXISTS (SELECT 1 FROM \"ZELVA_FRO.PROPRIETARIO\" P"
                       " WHERE P.CNPJ_CPF = E.CNPJ_CPF)");
    // Declared outside the loop so that the last pass's result can be checked after timing ends.
    long long proposta = 0;
    for (auto _ : state) {
        std::vector<long long> valores;
        while (sqlite3_step(numeros) == SQLITE_ROW)
            valores.push_back(sqlite3_column_int64(numeros, 0));
        sqlite3_reset(numeros);
        proposta = ProximaReferenciaNumerica(valores);
        sqlite3_bind_double(referencias, 1, b.codigoFuncionario);
        std::vector<std::string> tipos;
        // The text must be copied into a string, as sqlite3's pointer is valid only until the next
        // step. The set-up gives every reference a kind, so the column is not null here.
        while (sqlite3_step(referencias) == SQLITE_ROW)
            tipos.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(referencias, 2)));
        sqlite3_reset(referencias);
        sqlite3_bind_double(historico, 1, b.idEntidade);
        // The empty body is intended: stepping to the end is the work being measured.
        while (sqlite3_step(historico) == SQLITE_ROW) {
        }
        sqlite3_reset(historico);
        sqlite3_bind_text(proprietario, 1, b.cpf.constData(), -1, SQLITE_STATIC);
        // One step answers the question, as only the presence of a row matters; the reset then
        // ends the unfinished read.
        const bool ligado = sqlite3_step(proprietario) == SQLITE_ROW;
        sqlite3_reset(proprietario);
        bool pessoal = false;
        bool comercial = false;
        // Goes through all 5,000 kinds without stopping early; comercial turns true only on the
        // last.
        for (const std::string& tipo : tipos) {
            pessoal = pessoal || tipo == "P";
            comercial = comercial || tipo == "C";
        }
        // With both kinds found, the rule is called with true and true; a worker who is not an
        // owner gets an empty list without the call.
        benchmark::DoNotOptimize(ligado ? ReferenciasQueFaltam(pessoal, comercial) : QStringList());
    }
    for (sqlite3_stmt* s : {numeros, referencias, historico, proprietario})
        sqlite3_finalize(s);
    if (proposta != kLinhas + 1)
        state.SkipWithError("the floor did not find the number after the run");
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The second and third strings must match the registered function names, since that is how the
    // results are paired.
    const int status = bench::RunWithRatios(
        argc, argv, {{"reference number and closing check over 5,000 rows / floor", "BM_Terceiro", "BM_Floor"}});
    // Destroys the form and its connection while the QApplication that widgets depend on still
    // exists.
    g_bench.reset();
    return status;
}
