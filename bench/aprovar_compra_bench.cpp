// The purchase-order approval's order grid painted with 500 pending
// orders in their colours (the colours read once for the list, then every
// cell drawn), against its floor: the same grid painted without colours.
// Prints the ratio.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>

#include "platform/core/Errors.h"
#include "platform/ui/Grid.h"
#include "platform/ui/QueryModel.h"
#include "purchasing/orders/U_Aprovar_Compra_Detalhes_Novo.h"

#include "DemoSession.h"
#include "RatioReporter.h"

using namespace zelva;

namespace {

// Both the number of orders the script inserts and the fewest the list must hold for the coloured
// run to count; a longer list passes.
constexpr int kOrdens = 500;

// 500 orders of company 1 waiting for the bench's user, every kind of the
// legend among them: signed or not, items approved, undecided or rejected.
QString ordens()
{
    QString script = QStringLiteral(
        "INSERT INTO ZELVA_MAT.APROVADOR_ORDEM_COMPRA (CODIGO_EMPRESA, USUARIO, PRIORIDADE, VALOR_LIMITE)"
        " VALUES (1, 'ZELVA', 2, 9999999);\n");
    // Remainders of n mix the cases: order 12 has a process, a rejected second item and a
    // signature, while order 1 has none of these.
    for (int n = 1; n <= kOrdens; ++n) {
        // NULL goes in as a bare SQL word, so odd orders have no process. The day added is n % 20:
        // order 19 is issued on 20 December, order 20 on the 1st again.
        const bool processo = n % 2 == 0;
        script += QStringLiteral(
                      "INSERT INTO ZELVA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_EMPRESA,"
                      " CODIGO_FORNECEDOR, ANO_PROCESSO, NUMERO_PROCESSO, DATA_EMISSAO, FRETE, IPI, VALOR_TOTAL,"
                      " CODIGO_INDICE, ENVIADA, WORKFLOW) VALUES (2027, %1, 1, 3, %2, %3,"
                      " TO_DATE('01/12/2026', 'DD/MM/YYYY') + %4, 0, 0, 100, 1, 0, 1);\n")
                      .arg(n)
                      .arg(processo ? QStringLiteral("2026") : QStringLiteral("NULL"))
                      .arg(processo ? QStringLiteral("12") : QStringLiteral("NULL"))
                      .arg(n % 20);
        // Two ids per order never collide: order 1 takes 100002 and 100003, order 2 starts at
        // 100004.
        for (int i = 0; i < 2; ++i)
            script += QStringLiteral(
                          "INSERT INTO ZELVA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA,"
                          " CODIGO_MATERIAL, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, APROVADO)"
                          " VALUES (%1, 2027, %2, %3, 10, 5, 50, %4);\n")
                          .arg(100000 + n * 2 + i)
                          .arg(n)
                          .arg(9001 + i)
                          .arg(n % 3 == 0 && i == 1 ? QStringLiteral("0") : QStringLiteral("NULL"));
        // %1 stands in both inserts and one arg(n) fills them all; the approval's id is 10000 + n,
        // so 10004 for order 4.
        if (n % 4 == 0)
            script += QStringLiteral(
                          "INSERT INTO ZELVA_MAT.ASSINATURA_ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA,"
                          " USUARIO, DATA) VALUES (2027, %1, 'ANALISTA', SYSDATE);\n"
                          "INSERT INTO ZELVA_MAT.APROVACAO_ORDEM_COMPRA (SEQUENCIAL_APROVACAO_ORDEM,"
                          " ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, PRIORIDADE, SITUACAO, USUARIO, DATA)"
                          " VALUES (%2, 2027, %1, 3, 'S', 'ANALISTA', SYSDATE);\n")
                          .arg(n)
                          .arg(10000 + n);
    }
    return script + QStringLiteral("COMMIT;\n");
}

// The session is the base, so it is built before the screen and destroyed after it.
struct BenchAprovacao : bench::DemoSession {
    std::unique_ptr<TF_Aprovar_Compra_Detalhes_Novo> tela;
    // The screen's own colour callback, kept so that the floor can clear it and put it back.
    std::function<QColor(TQuery&, int)> cores;
    QImage imagem;
    QWidget* m_dono = nullptr;

    BenchAprovacao()
    {
        // The orders go in before the screen is made, so that its list finds them.
        connection->runScript(ordens());
        tela = std::make_unique<TF_Aprovar_Compra_Detalhes_Novo>();
        tela->FormShow();
        TDBGrid& grade = *tela->DBGrid1;
        cores = grade.Model()->RowTextColor;
        // Out of the screen's layout and tall enough for every row, so
        // that each paint draws them all.
        m_dono = grade.parentWidget();
        grade.setParent(nullptr);
        const int linhas = tela->Q_Ordem_Compra.RecordCount();
        grade.setFixedSize(
            340, grade.horizontalHeader()->height() + (linhas + 2) * grade.verticalHeader()->defaultSectionSize());
        grade.show();
        // Handles the pending show and layout events before the grid's geometry is read.
        QApplication::processEvents();
        imagem = QImage(grade.size(), QImage::Format_ARGB32_Premultiplied);
        // rowAt gives -1 in the blank space below the last row, which means that all rows fit.
        // Otherwise the row found must be the last: index 480 of 500 rows raises "481 of 500".
        const int ultima = grade.rowAt(grade.viewport()->height() - 2);
        if (ultima != -1 && ultima < linhas - 1)
            throw Exception(QStringLiteral("the grid shows %1 of %2 rows").arg(ultima + 1).arg(linhas));
    }
    // Runs before the members are destroyed, so the grid is back under its parent while the form
    // still exists.
    ~BenchAprovacao() { tela->DBGrid1->setParent(m_dono); }

    // Every cell of the grid drawn once.
    void pinta()
    {
        TDBGrid& grade = *tela->DBGrid1;
        grade.viewport()->update();
        QPainter painter(&imagem);
        // Draws at once into the image, without waiting for the event loop.
        grade.render(&painter);
    }
};

std::unique_ptr<BenchAprovacao> g_bench;

// Called ahead of the timed loops, so the setup is not measured; both benchmarks share the one
// screen. Needs the QApplication to exist.
BenchAprovacao& bench()
{
    if (!g_bench)
        g_bench = std::make_unique<BenchAprovacao>();
    return *g_bench;
}

void BM_OrdensComCores(benchmark::State& state)
{
    BenchAprovacao& b = bench();
    b.tela->DBGrid1->Model()->RowTextColor = b.cores;
    for (auto _ : state) {
        // Inside the loop, so each iteration pays for reading the colours as well as for drawing.
        b.tela->LeCores();
        b.pinta();
    }
    const int linhas = b.tela->Q_Ordem_Compra.RecordCount();
    if (linhas < kOrdens)
        state.SkipWithError(("the list holds " + std::to_string(linhas) + " orders").c_str());
    state.SetItemsProcessed(state.iterations() * linhas);
}
BENCHMARK(BM_OrdensComCores)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_PhysicalFloor(benchmark::State& state)
{
    BenchAprovacao& b = bench();
    b.tela->DBGrid1->Model()->RowTextColor = nullptr;
    for (auto _ : state)
        b.pinta();
    // Restored so that the shared screen is left with its colours.
    b.tela->DBGrid1->Model()->RowTextColor = b.cores;
    state.SetItemsProcessed(state.iterations() * b.tela->Q_Ordem_Compra.RecordCount());
}
BENCHMARK(BM_PhysicalFloor)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv)
{
    // Must precede the QApplication, which picks its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The names must match the benchmark functions, as a pair not found among the results is left
    // out of the ratios.
    const int status = bench::RunWithRatios(
        argc, argv, {{"approval orders painted / without colours", "BM_OrdensComCores", "BM_PhysicalFloor"}});
    // Widgets must go before the QApplication; left to static destruction, the screen would
    // outlive it.
    g_bench.reset();
    return status;
}
