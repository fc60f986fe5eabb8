// The delivery receipts beside their floor: the manager's receipts of 2,000
// notes of thirteen items (a page each) written to PDF, against the same
// pages, kept as a list, drawn into a PDF by the report layer. Prints the
// ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "edoc/server/U_eDoc.h"
#include "platform/database/Database.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPages.h"

#include "DemoDatabase.h"
#include "RatioReporter.h"

using namespace zelva;

namespace {

constexpr int kNotasComprovante = 2000;
// Used twice: as the number of items copied to a note and as the argument of imprimeComprovante.
constexpr int kItensNota = 13;
constexpr int kPrimeiraNota = 4100001;

// The demo with 2,000 copies of note 29601, each with thirteen items of
// its own, and the manager that prints their receipts.
struct BenchComprovante {
    // Declared first and so destroyed last: the PDF and the database files lie in it, and the
    // form, database and connection are gone by then.
    QTemporaryDir dir;
    std::unique_ptr<embedded::EmbeddedConnection> connection;
    TDatabase database{QStringLiteral("Data_Base")};
    std::unique_ptr<edoc::TF_eDoc> tela;
    QString pdf;
    // The pages of one run, the floor's list.
    PreparedReport paginas;

    BenchComprovante()
    {
        connection = bench::BaseDemo(dir);
        database.SetHandle(connection.get());
        sqlite3* db = connection->handle();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (int n = 0; n < kNotasComprovante; ++n) {
            const int id = kPrimeiraNota + n;
            // arg() replaces every occurrence of its marker, so %1 serves as the note's key
            // throughout. Item keys are the note's key times 100 plus the item number: note
            // 4100001 gets 410000101 to 410000113. With 13 items the ranges of two notes cannot
            // meet. The remainder of n by 97 is added to quantities and totals, so the pages are
            // not all alike.
            const QByteArray nota =
                QStringLiteral(
                    "INSERT INTO \"ZELVA_NFE.NOTA_FISCAL\" (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SERIE, SITUACAO,"
                    " CODIGO_EMPRESA, ESPECIE, FORMA_EMISSAO, PESO_BRUTO, VALOR_TOTAL, ID_ENTIDADE_DEST)"
                    " SELECT %1, %2, SERIE, 'A', CODIGO_EMPRESA, ESPECIE, 1, PESO_BRUTO, VALOR_TOTAL, ID_ENTIDADE_DEST"
                    " FROM \"ZELVA_NFE.NOTA_FISCAL\" WHERE ID_NOTA_FISCAL = 96601;"
                    "INSERT INTO \"ZELVA_NFE.ITEM_NOTA\" (ID_ITEM_NOTA, ID_NOTA_FISCAL, NUMERO_ITEM, CODIGO_PRODUTO,"
                    " DESCRICAO, CFOP, UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL)"
                    " SELECT %1 * 100 + NUMERO_ITEM, %1, NUMERO_ITEM, CODIGO_PRODUTO, DESCRICAO, CFOP, UNIDADE_MEDIDA,"
                    " QUANTIDADE + %3, VALOR_UNITARIO, VALOR_TOTAL + %3 FROM \"ZELVA_NFE.ITEM_NOTA\""
                    " WHERE ID_NOTA_FISCAL = 96601 AND NUMERO_ITEM <= %4;")
                    .arg(id)
                    .arg(500000 + n)
                    .arg(n % 97)
                    .arg(kItensNota)
                    .toUtf8();
            // Stops the program instead of timing a partly filled database. An INSERT from a
            // SELECT that finds no row still returns SQLITE_OK, so the page count further down is
            // the check on the outcome.
            if (sqlite3_exec(db, nota.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
                std::fprintf(stderr, "the notes could not be copied: %s\n", sqlite3_errmsg(db));
                std::abort();
            }
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        pdf = dir.filePath(QStringLiteral("comprovantes.pdf"));
        tela = std::make_unique<edoc::TF_eDoc>();
        for (int n = 0; n < kNotasComprovante; ++n)
            tela->notasComprovante << double(kPrimeiraNota + n);
        // The first run keeps the prepared pages in memory and writes no file; they become the
        // floor's input. The lambda holds this, so the fixture must stay at one address, as it
        // does behind its unique_ptr.
        tela->saidaRelatorio = [this](TQuickRep& relatorio, bool) { paginas = relatorio.Prepare(); };
        tela->imprimeComprovante(kItensNota, false);
        // The floor stands for the same work only if a note takes exactly one page. A layout or
        // demo that gives another count ends the program here.
        if (paginas.PageCount() != kNotasComprovante) {
            std::fprintf(stderr, "the receipts came to %d pages, not %d: the demo changed\n", paginas.PageCount(),
                         kNotasComprovante);
            std::abort();
        }
        // Replaces the collecting output, so the timed runs write the PDF and leave the saved
        // pages untouched.
        tela->saidaRelatorio = [this](TQuickRep& relatorio, bool) { relatorio.ExportToPdf(pdf); };
    }
};

std::unique_ptr<BenchComprovante> g_comprovante;

BenchComprovante& comprovante()
{
    if (!g_comprovante)
        g_comprovante = std::make_unique<BenchComprovante>();
    return *g_comprovante;
}

void BM_ImprimeComprovante(benchmark::State& state)
{
    BenchComprovante& b = comprovante();
    // Each pass goes through the form again, from the notes to the finished file, and writes to
    // the same path.
    for (auto _ : state)
        b.tela->imprimeComprovante(kItensNota, false);
    state.SetItemsProcessed(state.iterations() * kNotasComprovante);
}
BENCHMARK(BM_ImprimeComprovante)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// The floor: the same pages, from the list, drawn into the PDF.
void BM_ImprimeComprovanteFloor(benchmark::State& state)
{
    BenchComprovante& b = comprovante();
    for (auto _ : state) {
        // The pages are copied into a fresh report inside the timed loop, so the floor includes
        // building the list as well as drawing it; no query runs here.
        PreparedReport copia;
        copia.title = b.paginas.title;
        copia.width = b.paginas.width;
        copia.height = b.paginas.height;
        copia.pages.reserve(b.paginas.pages.size());
        for (const ReportPage& pagina : b.paginas.pages)
            copia.pages.push_back(pagina);
        WriteReportPdf(copia, b.pdf);
    }
    state.SetItemsProcessed(state.iterations() * kNotasComprovante);
}
BENCHMARK(BM_ImprimeComprovanteFloor)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace

int main(int argc, char** argv)
{
    // Set before QApplication is constructed, since that is when the platform plugin is chosen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int status = bench::RunWithRatios(
        argc, argv,
        {{"receipts of 2,000 notes / their pages drawn", "BM_ImprimeComprovante", "BM_ImprimeComprovanteFloor"}});
    // Destroys the form and closes the database before QApplication goes out of scope.
    g_comprovante.reset();
    return status;
}
