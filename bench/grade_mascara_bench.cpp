// 5,000 dependants' CPFs read again and again as a grid repaints them: the
// column with the configuration's CPF mask against the same column shown
// as stored, the cost of the mask over the grid's own reading of the
// cells. Prints the ratio.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/ui/QueryModel.h"

#include "DemoDatabase.h"
#include "RatioReporter.h"

using namespace zelva;

namespace {

constexpr int kLinhas = 5000;

struct BenchGrade {
    QTemporaryDir dir;
    std::unique_ptr<embedded::EmbeddedConnection> sessao = bench::BaseDemo(dir);
    TDatabase database{QStringLiteral("Grade_Mascara")};
    TQuery Q_Cpf{database};

    BenchGrade()
    {
        database.SetHandle(sessao.get());
        sessao->runScript(QStringLiteral("CREATE TABLE ZELVA.CPF_BENCH (ID NUMBER(6), CPF VARCHAR2(14));"));
        TQuery insere(database);
        insere.SQL.Add(QStringLiteral("INSERT INTO ZELVA.CPF_BENCH (ID, CPF) VALUES (:ID, :CPF)"));
        for (int i = 0; i < kLinhas; ++i) {
            insere.ParamByName(QStringLiteral("ID")).SetAsInteger(i);
            insere.ParamByName(QStringLiteral("CPF")).SetAsString(QString::number(52998224725LL + i));
            insere.ExecSQL();
        }
        Q_Cpf.SQL.Add(QStringLiteral("SELECT ID, CPF FROM ZELVA.CPF_BENCH ORDER BY ID"));
        Q_Cpf.Open();
        Q_Cpf.Last();
    }
    ~BenchGrade() { database.SetHandle(nullptr); }
};

std::unique_ptr<BenchGrade> g_bench;
BenchGrade& bench()
{
    if (!g_bench)
        g_bench = std::make_unique<BenchGrade>();
    return *g_bench;
}

// Every cell of the CPF column, as the view asks for it to paint.
void leColuna(benchmark::State& state, const QString& mascara)
{
    TGridColumn cpf(QStringLiteral("CPF"), QStringLiteral("CPF"), 120);
    cpf.EditMask = mascara;
    TQueryModel modelo(bench().Q_Cpf, {TGridColumn(QStringLiteral("ID")), cpf});
    for (auto _ : state)
        for (int r = 0; r < modelo.rowCount(); ++r)
            benchmark::DoNotOptimize(modelo.index(r, 1).data());
    if (modelo.rowCount() != kLinhas)
        state.SkipWithError("the grid does not show every row");
}

void BM_ColunaComMascara(benchmark::State& state) { leColuna(state, QStringLiteral("999.999.999-99;_")); }
BENCHMARK(BM_ColunaComMascara)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_ColunaSemMascara(benchmark::State& state) { leColuna(state, QString()); }
BENCHMARK(BM_ColunaSemMascara)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int status = bench::RunWithRatios(
        argc, argv, {{"masked CPF column / as stored", "BM_ColunaComMascara", "BM_ColunaSemMascara"}});
    g_bench.reset();
    return status;
}
