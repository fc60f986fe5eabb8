// The item editor's lot total (Q_TotalLote) over an item of 2,000 lots of
// its own and 500 lots transferred to it, every lot of a quantity of its
// own, half of them in sacks the stock unit converts by its factor and half
// in the stock unit itself, reopened through the session as the editor
// reopens it, against its physical floor: the same sum, each lot converted
// by the same factors, run straight through sqlite3 by one statement
// prepared once. Prints the ratio.
#include <benchmark/benchmark.h>

#include <memory>

#include <QApplication>

#include <sqlite3.h>

#include "frame/DatabaseRoutines.h"
#include "platform/core/Errors.h"
#include "purchasing/U_NotasEntrada.h"
#include "purchasing/U_NotasEntradaDetalhe.h"
#include "purchasing/U_NotasEntradaDetalheItem.h"

#include "DemoSession.h"
#include "KeyStatement.h"
#include "RatioReporter.h"

using namespace zelva;

namespace {

constexpr int kLotes = 2000;
constexpr int kTransferidos = 500;
// The demo's lot item: 5 sacks of 60 kg of salt (material 9411, product
// 9411 in sacks).
constexpr std::int64_t kItem = 6401;

void executa(sqlite3* db, const QString& sql)
{
    char* erro = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &erro) != SQLITE_OK) {
        const QString texto = QString::fromUtf8(erro);
        sqlite3_free(erro);
        throw Exception(QStringLiteral("os lotes não foram gravados: ") + texto);
    }
}

struct BenchLotes : bench::DemoSession {
    std::unique_ptr<TF_NotasEntrada> notas;
    std::unique_ptr<TF_NotasEntradaDetalhe> detalhe;

    BenchLotes()
    {
        sqlite3* db = connection->handle();
        // Product 9412: the salt in kilograms, its material's own unit.
        executa(db, QStringLiteral("INSERT INTO \"ZELVA_VEN.PRODUTO\" (SEQUENCIAL_PRODUTO, DESCRICAO, CODIGO_MATERIAL,"
                                   " UNIDADE_MEDIDA) VALUES (9412, 'Sal refinado iodado kg', 9411, 'KG')"));
        executa(db,
                QStringLiteral("WITH RECURSIVE C(I) AS (SELECT 0 UNION ALL SELECT I + 1 FROM C WHERE I < %1 - 1)"
                               " INSERT INTO \"ZELVA_MAT.LOTE_VALIDADE\" (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA,"
                               "   SEQUENCIAL_PRODUTO, QUANTIDADE, DATA_VALIDADE, NUMERO_LOTE_FABRICA)"
                               " SELECT 200000 + I, CASE WHEN I < %2 THEN %3 ELSE 999999 END,"
                               "   CASE I % 2 WHEN 0 THEN 9411 ELSE 9412 END, 1 + I / 10000.0, 47000 + I % 365,"
                               "   'L' || I FROM C")
                    .arg(kLotes + kTransferidos)
                    .arg(kLotes)
                    .arg(kItem));
        executa(db, QStringLiteral("INSERT INTO \"ZELVA_MAT.LOTE_VALIDADE_TRANSFERENCIA\" (ID_LOTE_VALIDADE,"
                                   "   SEQUENCIAL_ITEM_ENTRADA, QUANTIDADE)"
                                   " SELECT ID_LOTE_VALIDADE, %1, QUANTIDADE / 2 FROM \"ZELVA_MAT.LOTE_VALIDADE\""
                                   "  WHERE SEQUENCIAL_ITEM_ENTRADA = 999999")
                        .arg(kItem));
        notas = std::make_unique<TF_NotasEntrada>();
        detalhe = std::make_unique<TF_NotasEntradaDetalhe>(*notas);
    }
};

std::unique_ptr<BenchLotes> g_bench;

BenchLotes& bench()
{
    if (!g_bench)
        g_bench = std::make_unique<BenchLotes>();
    return *g_bench;
}

void BM_TotalLote(benchmark::State& state)
{
    TQuery& total = bench().detalhe->ItemEditor->Q_TotalLote;
    for (auto _ : state) {
        ReabreQuery(total, {{QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), qint64(kItem)}});
        benchmark::DoNotOptimize(total.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat());
    }
    state.SetItemsProcessed(state.iterations() * (kLotes + kTransferidos));
}
BENCHMARK(BM_TotalLote)->Unit(benchmark::kMillisecond)->Repetitions(3);

// The same sum on the tables' physical names: a lot's quantity times the
// factor of its product's unit for its material (1 for the material's own
// unit or none), a lot whose unit has no factor left out.
void BM_TotalLoteFloor(benchmark::State& state)
{
    bench::KeyStatement soma(
        bench().connection->handle(),
        "SELECT IFNULL(SUM(Q), 0) FROM ("
        " SELECT L.QUANTIDADE * F.FATOR Q"
        "   FROM \"ZELVA_MAT.LOTE_VALIDADE\" L JOIN \"ZELVA_VEN.PRODUTO\" P ON P.SEQUENCIAL_PRODUTO = "
        "L.SEQUENCIAL_PRODUTO"
        "   JOIN (SELECT CODIGO_MATERIAL, UNIDADE_MEDIDA UNIDADE, 1 FATOR FROM \"ZELVA_MAT.MATERIAL\""
        "         UNION ALL SELECT CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO"
        "           FROM \"ZELVA_MAT.CONVERSAO_UNIDADE\") F"
        "     ON F.CODIGO_MATERIAL = P.CODIGO_MATERIAL AND F.UNIDADE = P.UNIDADE_MEDIDA"
        "  WHERE L.SEQUENCIAL_ITEM_ENTRADA = ?1"
        " UNION ALL"
        " SELECT T.QUANTIDADE * F.FATOR"
        "   FROM \"ZELVA_MAT.LOTE_VALIDADE_TRANSFERENCIA\" T"
        "   JOIN \"ZELVA_MAT.LOTE_VALIDADE\" L ON L.ID_LOTE_VALIDADE = T.ID_LOTE_VALIDADE"
        "   JOIN \"ZELVA_VEN.PRODUTO\" P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO"
        "   JOIN (SELECT CODIGO_MATERIAL, UNIDADE_MEDIDA UNIDADE, 1 FATOR FROM \"ZELVA_MAT.MATERIAL\""
        "         UNION ALL SELECT CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO"
        "           FROM \"ZELVA_MAT.CONVERSAO_UNIDADE\") F"
        "     ON F.CODIGO_MATERIAL = P.CODIGO_MATERIAL AND F.UNIDADE = P.UNIDADE_MEDIDA"
        "  WHERE T.SEQUENCIAL_ITEM_ENTRADA = ?1)");
    for (auto _ : state) {
        soma.bind(1, kItem);
        if (!soma.row())
            state.SkipWithError("sem soma");
        benchmark::DoNotOptimize(soma.take());
    }
    state.SetItemsProcessed(state.iterations() * (kLotes + kTransferidos));
}
BENCHMARK(BM_TotalLoteFloor)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int status = bench::RunWithRatios(argc, argv, {{"lot total / floor", "BM_TotalLote", "BM_TotalLoteFloor"}});
    g_bench.reset();
    return status;
}
