// 1,000 new employee records through the employee form's save (the new
// record's defaults from the rights table, the code drawn, the checks
// before post, the row written, the role register looked up), each in its
// own short transaction, against the floor of the same look-ups and the
// same insert run straight through sqlite3, prepared once. Prints the ratio.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "entities/roles/FuncionarioPermissoes.h"
#include "entities/roles/FuncionarioSql.h"
#include "entities/roles/U_Entidade2_Funcionario.h"
#include "platform/database/Database.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/ui/Dialogs.h"

#include "PapelDemo.h"
#include "RatioReporter.h"

using namespace zelva;

namespace {

// Both benches share one fixture, so the form and the hand-written floor work on the same
// connection and the same growing employee table. Company numbers come from two counters in the
// fixture that go on counting from one repetition to the next. The floor takes its column list
// from the form's own insert and its values from the rights' defaults, so it follows changes made
// there. main prepares Qt, runs the pair for the ratio and drops the fixture while the application
// still exists.
constexpr int kGravacoes = 1000;
constexpr int kSemPapel = 1006;

struct BenchFuncionario : bench::PapelDemo<TF_Entidade2_Funcionario> {
    // A record per company, as the person may have one in each: the form's
    // from 100, the floor's from 5000 (the column holds four digits).
    int empresa = 100;
    // At one iteration per repetition, three repetitions use 100 to 3099 for the form and 5000 to
    // 7999 here. A bigger batch or more repetitions must still keep the form below 5000 and the
    // floor below 10000.
    int empresaPiso = 5000;

    // Cancel drops any record still pending after the form's set-up, so the timed loop opens each
    // record with its own Insert.
    BenchFuncionario() : PapelDemo(kSemPapel) { criaForm().qryFuncionario.Cancel(); }
};

std::unique_ptr<BenchFuncionario> g_bench;
// The function and the namespace share a name without clashing: before "::" the compiler looks
// only for namespaces and types.
BenchFuncionario& bench() { return bench::Unico(g_bench); }

void BM_GravaDados(benchmark::State& state)
{
    // Taken before the loop, so that building the database and the form is not timed.
    BenchFuncionario& b = bench();
    TF_Entidade2_Funcionario& f = *b.form;
    for (auto _ : state) {
        for (int i = 0; i < kGravacoes; ++i) {
            f.qryFuncionario.Insert();
            // Has to come between Insert, which opens the record, and GravaDados, which checks it.
            // A fresh company each time avoids the check on the person's existing record in that
            // company.
            f.qryFuncionario.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(b.empresa++);
            f.GravaDados();
        }
    }
    state.SetItemsProcessed(state.iterations() * kGravacoes);
}
BENCHMARK(BM_GravaDados)->Unit(benchmark::kMillisecond)->Repetitions(3);

// The insert's columns, as the form's statement writes them.
QStringList colunasInseridas()
{
    // Takes the text between the first "(" and the next ")". With "INSERT INTO T (A, B) VALUES",
    // abre is 14 and the closing one is at 19, so four characters, "A, B", give two names. The
    // columns must be parted by exactly a comma and one space, or the look-ups by name below miss
    // them.
    const QString sql = QString::fromUtf8(SqlInsereFuncionario());
    const int abre = sql.indexOf(u'(');
    return sql.mid(abre + 1, sql.indexOf(u')', abre) - abre - 1).split(QStringLiteral(", "));
}

// The floor: per record the look-ups of the defaults and the checks (the
// person's records, the next number, the registration numbers of the
// company, the company's record of the person, the register), then the
// row with its defaults, in a transaction of its own.
void BM_Floor(benchmark::State& state)
{
    BenchFuncionario& b = bench();
    sqlite3* db = b.connection->handle();
    const double entidade = b.doDetalhe("ID_ENTIDADE");
    // Owner and table form one quoted identifier here, because this text goes to sqlite3 without
    // translation.
    sqlite3_stmt* registros =
        bench::Prepara(db, "SELECT COUNT(*) FROM \"ZELVA_RH.FUNCIONARIO\" WHERE ID_ENTIDADE = ?1");
    sqlite3_stmt* codigoLivre =
        bench::Prepara(db, "SELECT COUNT(*) FROM \"ZELVA_RH.FUNCIONARIO\" WHERE CODIGO_FUNCIONARIO = ?1");
    // With a highest number of 57 this gives 58; on an empty table MAX is null and IFNULL gives 1.
    sqlite3_stmt* maiorRe = bench::Prepara(db, "SELECT IFNULL(MAX(CODIGO_RE) + 1, 1) FROM \"ZELVA_RH.FUNCIONARIO\"");
    sqlite3_stmt* naEmpresa = bench::Prepara(db,
                                             "SELECT CODIGO_FUNCIONARIO, NOME FROM \"ZELVA_RH.FUNCIONARIO\""
                                             " WHERE ID_ENTIDADE = ?1 AND CODIGO_EMPRESA = ?2 AND TIPO = 'PR'");
    sqlite3_stmt* mesmoRe =
        bench::Prepara(db,
                       "SELECT CODIGO_FUNCIONARIO, NOME FROM \"ZELVA_RH.FUNCIONARIO\""
                       " WHERE CODIGO_EMPRESA = ?1 AND CODIGO_RE = ?2 AND CODIGO_FUNCIONARIO <> ?3");
    sqlite3_stmt* relacionamento = bench::Prepara(db,
                                                  "SELECT ID_RELACIONAMENTO_ENTIDADE FROM"
                                                  " \"ZELVA_VEN.RELACIONAMENTO_ENTIDADE\""
                                                  " WHERE ID_ENTIDADE = ?1 AND ID_TIPO_ENTIDADE = 17");
    const QStringList colunas = colunasInseridas();
    QStringList marcas;
    // Numbered from 1, so the column at list index i is bound at i + 1.
    for (int i = 1; i <= colunas.size(); ++i)
        marcas << u'?' + QString::number(i);
    const QByteArray insercao =
        (QStringLiteral("INSERT INTO \"ZELVA_RH.FUNCIONARIO\" (") + colunas.join(QStringLiteral(", "))
         + QStringLiteral(") VALUES (") + marcas.join(QStringLiteral(", ")) + u')')
            .toUtf8();
    sqlite3_stmt* insere = bench::Prepara(db, insercao.constData());
    // The values a new record carries: the rights' defaults and the
    // record's own; the rest is empty.
    std::vector<QByteArray> padroes(std::size_t(colunas.size()));
    // A right whose column the insert does not write is passed over.
    for (const PadraoPermissao& p : PadroesPermissao())
        if (const auto i = colunas.indexOf(p.coluna); i >= 0)
            padroes[std::size_t(i)] = p.valor.toUtf8();
    const std::pair<const char*, const char*> proprios[] = {{"SITUACAO", "A"},
                                                            {"TIPO", "PR"},
                                                            {"SEXO", "F"},
                                                            {"DIAS_PRIMEIRO_PERIODO", "30"},
                                                            {"PERIODICIDADE_EXAME", "6"},
                                                            {"TIPO_CONTA", "S"},
                                                            {"NOME", "Maria Aparecida Silva Santos"},
                                                            {"RECEBE_HORA_EXTRA", "1"},
                                                            {"CONTRIBUI_SINDICAL", "1"},
                                                            {"CONTRIBUI_CONFEDERATIVA", "1"},
                                                            {"RECEBE_ADIANTAMENTO_SALARIAL", "1"}};
    // Runs after the rights' defaults, so the record's own value wins where both name a column.
    // There is no test for a missing name here: each column listed above must be in the insert.
    for (const auto& [coluna, valor] : proprios)
        padroes[std::size_t(colunas.indexOf(QString::fromLatin1(coluna)))] = valor;
    // indexOf counts from 0 and sqlite3 binds from 1, hence the + 1 on these four.
    const int posEntidade = int(colunas.indexOf(QStringLiteral("ID_ENTIDADE"))) + 1;
    const int posCodigo = int(colunas.indexOf(QStringLiteral("CODIGO_FUNCIONARIO"))) + 1;
    const int posEmpresa = int(colunas.indexOf(QStringLiteral("CODIGO_EMPRESA"))) + 1;
    const int posRe = int(colunas.indexOf(QStringLiteral("CODIGO_RE"))) + 1;
    sqlite3_int64 codigo = 5000000;
    for (auto _ : state) {
        for (int i = 0; i < kGravacoes; ++i) {
            const int empresa = b.empresaPiso++;
            ++codigo;
            // One transaction per record, so the floor pays for a commit on each row as the form's
            // save does.
            sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
            sqlite3_bind_double(registros, 1, entidade);
            sqlite3_step(registros);
            sqlite3_reset(registros);
            sqlite3_bind_int64(codigoLivre, 1, codigo);
            sqlite3_step(codigoLivre);
            sqlite3_reset(codigoLivre);
            sqlite3_step(maiorRe);
            // Read before the reset, which ends the row; the number then serves both the check on
            // repeated numbers and the insert.
            const sqlite3_int64 re = sqlite3_column_int64(maiorRe, 0);
            sqlite3_reset(maiorRe);
            sqlite3_bind_double(naEmpresa, 1, entidade);
            sqlite3_bind_int(naEmpresa, 2, empresa);
            sqlite3_step(naEmpresa);
            sqlite3_reset(naEmpresa);
            sqlite3_bind_int(mesmoRe, 1, empresa);
            sqlite3_bind_int64(mesmoRe, 2, re);
            sqlite3_bind_int64(mesmoRe, 3, codigo);
            sqlite3_step(mesmoRe);
            sqlite3_reset(mesmoRe);
            for (int c = 0; c < int(padroes.size()); ++c) {
                // Empty means NULL, not an empty text. SQLITE_STATIC makes no copy, which holds
                // because padroes stays unchanged until the statement is finalized.
                if (padroes[std::size_t(c)].isEmpty())
                    sqlite3_bind_null(insere, c + 1);
                else
                    sqlite3_bind_text(insere, c + 1, padroes[std::size_t(c)].constData(), -1, SQLITE_STATIC);
            }
            // Bound after the loop above, which covers all columns and would otherwise replace
            // these four keys with NULL or a default.
            sqlite3_bind_double(insere, posEntidade, entidade);
            sqlite3_bind_int64(insere, posCodigo, codigo);
            sqlite3_bind_int(insere, posEmpresa, empresa);
            sqlite3_bind_int64(insere, posRe, re);
            sqlite3_step(insere);
            sqlite3_reset(insere);
            sqlite3_bind_double(relacionamento, 1, entidade);
            sqlite3_step(relacionamento);
            sqlite3_reset(relacionamento);
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        }
    }
    // Statements are finalized on each entry, as the connection outlives this function and serves
    // the next repetition.
    for (sqlite3_stmt* s : {registros, codigoLivre, maiorRe, naEmpresa, mesmoRe, relacionamento, insere})
        sqlite3_finalize(s);
    state.SetItemsProcessed(state.iterations() * kGravacoes);
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv)
{
    // Must precede QApplication, which picks its platform plugin when constructed; offscreen needs
    // no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int status =
        bench::RunWithRatios(argc, argv, {{"1,000 new employee records / floor", "BM_GravaDados", "BM_Floor"}});
    // The fixture owns the form, and widgets must go before QApplication; left to static
    // destruction it would outlive app.
    g_bench.reset();
    return status;
}
