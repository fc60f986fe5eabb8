// A purchase note of 2,000 material items (half taxed ICMS under CFOP 1102,
// half exempt under 1403, each with IPI, PIS and COFINS) and a discount of
// 1.234,56: its summary generated from every item list
// (GERA_TRIBUTACAO_RESUMIDA), then the discount spread over the items and
// the summary generated again (GERA_RATEIO_ITENS), as the session runs
// them; against its physical floor: the same grouping and updates run
// straight through sqlite3, each statement prepared once. Prints the ratio.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include <QApplication>

#include <sqlite3.h>

#include "platform/core/Errors.h"
#include "platform/database/Query.h"

#include "DemoSession.h"
#include "KeyStatement.h"
#include "RatioReporter.h"

using namespace zelva;

namespace {

constexpr int kItens = 2000;
constexpr std::int64_t kNota = 6201;

// Runs SQL that returns no rows, for the seeding and for the floor's BEGIN and COMMIT. SQLite
// allocates the error text, so it is copied into the QString before being freed, and only then
// does the exception leave.
void executa(sqlite3* db, const char* sql)
{
    char* erro = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &erro) != SQLITE_OK) {
        const QString texto = QString::fromUtf8(erro);
        sqlite3_free(erro);
        throw Exception(QStringLiteral("a nota não foi preparada: ") + texto);
    }
}

struct BenchTributacao : bench::DemoSession {
    BenchTributacao()
    {
        // The note's old items go first, so the fixed keys from 700000 on can be inserted again in
        // a database that already had them.
        sqlite3* db = connection->handle();
        executa(db, "DELETE FROM \"ZELVA_MAT.ITEM_ENTRADA\" WHERE SEQUENCIAL_NOTA_ENTRADA = 6201");
        // Item 0 totals 100 under CFOP 1102 with an ICMS base of 100; item 1 totals 101 under 1403
        // with an ICMS base of 0. Totals cycle from 100 to 149 forty times, so they add up to
        // 249,000. The tax values are flat starting figures, not worked out from each base.
        executa(db,
                "WITH RECURSIVE C(I) AS (SELECT 0 UNION ALL SELECT I + 1 FROM C WHERE I < 1999)"
                " INSERT INTO \"ZELVA_MAT.ITEM_ENTRADA\" (ID_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL,"
                "   VALOR_TOTAL, DESCONTO_NOTA, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, ICMS,"
                "   BASE_CALCULO_ICMS, VALOR_ICMS_NFE, SITUACAO_TRIBUTARIA_IPI, IPI, BASE_CALCULO_IPI, VALOR_IPI_NFE,"
                "   SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS, ALIQUOTA_PERCENTUAL_PIS,"
                "   ALIQUOTA_PERCENTUAL_COFINS, BASE_CALCULO_PIS, BASE_CALCULO_COFINS, VALOR_PIS_NFE,"
                "   VALOR_COFINS_NFE, TRIBUTACAO_ALTERADA_MANUAL)"
                " SELECT 700000 + I, 6201, 9001, 100 + I % 50, 0, CASE I % 2 WHEN 0 THEN 1102 ELSE 1403 END,"
                "   CASE I % 2 WHEN 0 THEN '000' ELSE '040' END, 12,"
                "   CASE I % 2 WHEN 0 THEN 100 + I % 50 ELSE 0 END, CASE I % 2 WHEN 0 THEN 12 ELSE 0 END,"
                "   '00', 10, 100 + I % 50, 10, '01', '01', 1.65, 7.6, 100 + I % 50, 100 + I % 50, 1.65, 7.6, 0"
                "   FROM C");
        // Only the discount is set here: the note's own row must already be in the demo data.
        executa(db, "UPDATE \"ZELVA_MAT.NOTA_ENTRADA\" SET DESCONTOS = 1234.56 WHERE SEQUENCIAL_NOTA_ENTRADA = 6201");
    }
};

std::unique_ptr<BenchTributacao> g_bench;

// Built on first use, so either benchmark can run alone under a filter, and both then work on the
// same session and the same note.
BenchTributacao& bench()
{
    if (!g_bench)
        g_bench = std::make_unique<BenchTributacao>();
    return *g_bench;
}

void BM_ResumoERateio(benchmark::State& state)
{
    // Called before the loop so that the seeding stays out of the measured time.
    bench();
    TQuery bloco;
    bloco.SQL.Add(
        QStringLiteral("BEGIN\n"
                       " ZELVA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_RESUMIDA(:nota);\n"
                       " ZELVA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_RATEIO_ITENS(:nota);\n"
                       " COMMIT;\n"
                       "END;"));
    for (auto _ : state) {
        // The block names :nota twice, while the parameter is set once per iteration.
        bloco.ParamByName(QStringLiteral("nota")).SetAsInteger(kNota);
        bloco.ExecSQL();
    }
    state.SetItemsProcessed(state.iterations() * kItens);
}
BENCHMARK(BM_ResumoERateio)->Unit(benchmark::kMillisecond)->Repetitions(3);

// The summary of the material items by hand: the package's rows gone, then
// one grouped insert per tax over the items and their situations.
struct ResumoDireto {
    explicit ResumoDireto(sqlite3* db)
        : apaga(db,
                "DELETE FROM \"ZELVA_MAT.TRIBUTACAO_ENTRADA\" WHERE SEQUENCIAL_NOTA_ENTRADA = ?1 AND ORIGEM = 'A'"
                " AND CODIGO_TIPO_IMPOSTO IN (1, 2, 3, 4, 11)")
    {
        // Each row fills %1 to %6 of the insert in order: tax code, the item's situation column,
        // the situation table, that table's key, the base column and the rate column.
        static const char* const kImpostos[][6] = {
            {"1", "CODIGO_SITUACAO_TRIBUTARIA", "\"ZELVA_FIS.SITUACAO_TRIBUTARIA\"", "CODIGO_SITUACAO_TRIBUTARIA",
             "BASE_CALCULO_ICMS", "ICMS"},
            {"2", "SITUACAO_TRIBUTARIA_IPI", "\"ZELVA_FIS.SITUACAO_TRIBUTARIA_IPI\"", "CODIGO_SITUACAO_IPI",
             "BASE_CALCULO_IPI", "IPI"},
            {"3", "SITUACAO_TRIBUTARIA_PIS", "\"ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS\"",
             "CODIGO_SITUACAO_PIS_COFINS", "BASE_CALCULO_PIS", "ALIQUOTA_PERCENTUAL_PIS"},
            {"4", "SITUACAO_TRIBUTARIA_COFINS", "\"ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS\"",
             "CODIGO_SITUACAO_PIS_COFINS", "BASE_CALCULO_COFINS", "ALIQUOTA_PERCENTUAL_COFINS"}};
        // Fills %7 and runs parallel to kImpostos: the same index must mean the same tax in both.
        static const char* const kValores[] = {"VALOR_ICMS_NFE", "VALOR_IPI_NFE", "VALOR_PIS_NFE", "VALOR_COFINS_NFE"};
        for (int i = 0; i < 4; ++i) {
            const auto* c = kImpostos[i];
            // The left join keeps an item whose situation is not in the table; its type is then
            // null and falls to 3, as does a type outside 1 to 5. Items with no situation at all
            // are left out. Keys are ?2 plus the row number: with ?2 at 5000000, two groups get
            // 5000001 and 5000002.
            const QByteArray sql =
                QStringLiteral(
                    "INSERT INTO \"ZELVA_MAT.TRIBUTACAO_ENTRADA\" (SEQUENCIAL_TRIBUTACAO_ENTRADA,"
                    " SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO,"
                    " BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, IMPOSTO_CALCULADO, REDUCAO_BASE_ICMS, DESTACADO, "
                    "ORIGEM)"
                    " SELECT ?2 + ROW_NUMBER() OVER (), ?1, %1, TIPO, CFOP, SUM(B), MAX(A), SUM(V), SUM(V), 0, 1, 'A'"
                    " FROM (SELECT I.CODIGO_NATUREZA_OPERACAO CFOP, CASE WHEN S.CODIGO_TIPO_TRIBUTACAO BETWEEN 1 AND 5"
                    " THEN S.CODIGO_TIPO_TRIBUTACAO ELSE 3 END TIPO, IFNULL(I.%5, 0) B, IFNULL(I.%6, 0) A,"
                    " IFNULL(I.%7, 0) V FROM \"ZELVA_MAT.ITEM_ENTRADA\" I LEFT JOIN %3 S ON S.%4 = I.%2"
                    " WHERE I.SEQUENCIAL_NOTA_ENTRADA = ?1 AND I.%2 IS NOT NULL) GROUP BY CFOP, TIPO")
                    .arg(QLatin1String(c[0]), QLatin1String(c[1]), QLatin1String(c[2]), QLatin1String(c[3]),
                         QLatin1String(c[4]), QLatin1String(c[5]), QLatin1String(kValores[i]))
                    .toUtf8();
            insere.push_back(std::make_unique<bench::KeyStatement>(db, sql.constData()));
        }
    }
    // Replaces the note's summary and moves the caller's key forward, so the next call starts on
    // unused keys.
    void roda(std::int64_t& chave)
    {
        // The delete must come before the inserts, or a second call would add its rows to those of
        // the first.
        apaga.bind(1, kNota);
        (void)apaga.next();
        for (auto& i : insere) {
            i->bind(1, kNota);
            sqlite3_bind_int64(i->handle(), 2, chave);
            (void)i->next();
            // Each tax gets a range of 100 keys: the first starts at 5000001, the second at
            // 5000101. Two CFOPs and five types make at most ten groups, so the ranges cannot
            // meet.
            chave += 100;
        }
    }
    bench::KeyStatement apaga;
    std::vector<std::unique_ptr<bench::KeyStatement>> insere;
};

// The same work by hand: the summary, the items read, each one's share and
// bases written by its key, the summary again.
void BM_ResumoERateioFloor(benchmark::State& state)
{
    sqlite3* db = bench().connection->handle();
    // All statements are made before the loop, so the floor does not pay for preparing them at
    // each iteration.
    ResumoDireto resumo(db);
    bench::KeyStatement desconto(db,
                                 "SELECT IFNULL(DESCONTOS, 0) FROM \"ZELVA_MAT.NOTA_ENTRADA\""
                                 " WHERE SEQUENCIAL_NOTA_ENTRADA = ?1");
    // Base and rate alternate from column 3 on: ICMS in 3 and 4, PIS in 5 and 6, COFINS in 7 and
    // 8. The order by key settles which item comes last and so takes the rounding remainder.
    bench::KeyStatement itens(
        db,
        "SELECT ID_ITEM_ENTRADA, IFNULL(VALOR_TOTAL, 0), IFNULL(DESCONTO_NOTA, 0),"
        " BASE_CALCULO_ICMS, IFNULL(ICMS, 0), BASE_CALCULO_PIS, IFNULL(ALIQUOTA_PERCENTUAL_PIS, 0),"
        " BASE_CALCULO_COFINS, IFNULL(ALIQUOTA_PERCENTUAL_COFINS, 0)"
        " FROM \"ZELVA_MAT.ITEM_ENTRADA\" WHERE SEQUENCIAL_NOTA_ENTRADA = ?1"
        " ORDER BY ID_ITEM_ENTRADA");
    bench::KeyStatement atualiza(db,
                                 "UPDATE \"ZELVA_MAT.ITEM_ENTRADA\" SET DESCONTO_NOTA = ?2, DESCONTOS_NOTA = ?3,"
                                 " TRIBUTACAO_ALTERADA_MANUAL = 0, BASE_CALCULO_ICMS = ?4, VALOR_ICMS_NFE = ?5,"
                                 " BASE_CALCULO_PIS = ?6, VALOR_PIS_NFE = ?7, BASE_CALCULO_COFINS = ?8,"
                                 " VALOR_COFINS_NFE = ?9 WHERE ID_ITEM_ENTRADA = ?1");
    // Kept outside the loop: two summaries of four taxes use up 800 keys per iteration.
    std::int64_t chave = 5000000;
    struct Item {
        std::int64_t id;
        // parte is the share the item already carried when read, not the new one; bases and
        // aliquotas both go ICMS, PIS, COFINS.
        double total, parte, bases[3], aliquotas[3];
    };
    for (auto _ : state) {
        // One transaction holds both summaries and the item updates, so an iteration pays for a
        // single commit.
        executa(db, "BEGIN");
        resumo.roda(chave);
        desconto.bind(1, kNota);
        (void)desconto.row();
        const double valor = sqlite3_column_double(desconto.handle(), 0);
        std::vector<Item> lidos;
        double soma = 0;
        itens.bind(1, kNota);
        // All items are read before any is written, because a share needs the sum of every total.
        while (itens.next()) {
            sqlite3_stmt* s = itens.handle();
            Item item{
                .id = sqlite3_column_int64(s, 0),
                .total = sqlite3_column_double(s, 1),
                .parte = sqlite3_column_double(s, 2),
                .bases = {sqlite3_column_double(s, 3), sqlite3_column_double(s, 5), sqlite3_column_double(s, 7)},
                .aliquotas = {sqlite3_column_double(s, 4), sqlite3_column_double(s, 6), sqlite3_column_double(s, 8)}};
            soma += item.total;
            lidos.push_back(item);
        }
        double distribuido = 0;
        for (std::size_t i = 0; i < lidos.size(); ++i) {
            const Item& item = lidos[i];
            // A total of 100 gets 1234.56 * 100 / 249000 = 0.4958, rounded to 0.50. The last item
            // takes what is left, so the shares add up to the whole discount despite the rounding.
            // The division needs a sum above zero, which the seeded totals give.
            const double parte =
                i + 1 == lidos.size() ? valor - distribuido : std::round(valor * item.total / soma * 100) / 100;
            distribuido += parte;
            atualiza.bind(1, item.id);
            sqlite3_stmt* u = atualiza.handle();
            sqlite3_bind_double(u, 2, parte);
            sqlite3_bind_double(u, 3, valor);
            for (int b = 0; b < 3; ++b) {
                // The old share is added back before the new one is taken off, so repeated runs do
                // not discount twice: 100 + 0 - 0.50 gives 99.50, and the next run 99.50 + 0.50 -
                // 0.50 gives 99.50 again. A base of 0, as on the exempt items, stays 0.
                const double base =
                    item.bases[b] > 0 ? std::max(item.bases[b] + item.parte - parte, 0.0) : item.bases[b];
                // Bases go to parameters 4, 6 and 8, and their values to 5, 7 and 9.
                sqlite3_bind_double(u, 4 + 2 * b, base);
                // The rate is a percentage, so base times rate is already in cents: 99.50 * 12 =
                // 1194, written as 11.94.
                sqlite3_bind_double(u, 5 + 2 * b, std::round(base * item.aliquotas[b]) / 100);
            }
            (void)atualiza.next();
        }
        // Summarised again because the updates changed the bases and values that the first summary
        // added up.
        resumo.roda(chave);
        executa(db, "COMMIT");
    }
    state.SetItemsProcessed(state.iterations() * kItens);
}
BENCHMARK(BM_ResumoERateioFloor)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv)
{
    // Must be set before QApplication is constructed, which is when Qt picks its platform plugin;
    // the benchmark then needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The two names must match the registered benchmark functions, since the ratio is taken
    // between them.
    const int status = bench::RunWithRatios(
        argc, argv, {{"note taxes and discount spread / floor", "BM_ResumoERateio", "BM_ResumoERateioFloor"}});
    // The session is closed while the application object still exists, rather than at static
    // destruction after main.
    g_bench.reset();
    return status;
}
