// The title list's "&Boleto" over 1,000 marked titles without boleto (the
// dialog answered once, the rest made with its answers: checks, nosso
// número, slip, PDF, record, merge), against the same slips rendered with
// GerarPDF and merged directly. Prints batch / floor.
#include <benchmark/benchmark.h>

#include <memory>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolButton>

#include "boletos/generation/U_EdocImpressaoBoleto.h"
#include "boletos/layouts/zbBoletoImpressao.h"
#include "frame/FileRoutines.h"
#include "frame/SqlRoutines.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/office/PdfMerge.h"
#include "platform/shell/FileOpener.h"
#include "platform/shell/FilePrinter.h"
#include "platform/ui/ScriptedResponder.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.h"

#include "BoletoPdfFloor.h"
#include "DemoDatabase.h"
#include "RatioReporter.h"

using namespace zelva;
using namespace zelva::boletos;

namespace {

constexpr int kTitulos = 1000;
constexpr int kPrimeiro = 300001;

// Title 8201 of the demo copied kTitulos times, made by the bench's own
// user (whom the list shows only the titles it made), its company sending
// no e-mails, the demo's other titles settled away from the list.
QString titulosCopiados()
{
    // These statements come ahead of the copies, so closing the open titles touches none of the
    // rows the loop adds.
    QString script = QStringLiteral("UPDATE ZELVA_FIN.PARAMETROS SET ENVIAR_EMAIL_BOLETO = 0;\n"
                                    "UPDATE ZELVA_FIN.TITULO_RECEBER SET DATA_BAIXA = TO_DATE('01/12/2026', 'DD/MM/YYYY')\n"
                                    " WHERE DATA_BAIXA IS NULL;\n");
    for (int i = 0; i < kTitulos; ++i)
        script += bench::CopiaTituloReceber(8201, kPrimeiro + i, QStringLiteral("R%1-1").arg(kPrimeiro + i), i % 100);
    // The source title goes last, once the copies have been made from it; otherwise it would
    // remain beside them.
    return script + QStringLiteral("DELETE FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8201;\nCOMMIT;\n");
}

// Order matters for destruction: the scopes go before the recorders they refer to, the database
// before its connection, and the two directories last.
struct Banco {
    QTemporaryDir dir;
    QTemporaryDir pdfs;
    std::unique_ptr<embedded::EmbeddedConnection> connection;
    TDatabase database;
    RecordingFileOpener abertos;
    RecordingFilePrinter impressos;
    std::unique_ptr<FileOpenerScope> escopoAbertos;
    std::unique_ptr<FilePrinterScope> escopoImpressos;
    TzbTitulo modelo;

    Banco()
    {
        // Points the slips' folder into a temporary directory before any slip is made, so the PDFs
        // vanish with the fixture.
        qputenv("ZELVA_BOLETOS_PASTA_PDF", pdfs.filePath(QStringLiteral("boletos")).toUtf8());
        connection = bench::BaseDemo(dir);
        connection->runScript(titulosCopiados());
        database.SetHandle(connection.get());
        escopoAbertos = std::make_unique<FileOpenerScope>(abertos);
        escopoImpressos = std::make_unique<FilePrinterScope>(impressos);
    }
    // Takes the copies back to having no recorded boleto, so that a repetition starts from the
    // same state as the first.
    void limpa()
    {
        connection->runScript(QStringLiteral("DELETE FROM ZELVA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER >= %1;\n"
                                             "DELETE FROM ZELVA_FIN.TITULO_RECEB_INCONSISTENCIA;\nCOMMIT;\n")
                                  .arg(kPrimeiro));
    }
    int gravados()
    {
        TQuery q(database);
        q.SQL.Add(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER >= %1")
                      .arg(kPrimeiro));
        q.Open();
        return q.Fields(0).AsInteger();
    }
};

std::unique_ptr<Banco> g_banco;

Banco& banco()
{
    if (!g_banco)
        g_banco = std::make_unique<Banco>();
    return *g_banco;
}

void BM_Lote(benchmark::State& state)
{
    Banco& b = banco();
    for (auto _ : state) {
        // Cleaning up, opening and searching the list, marking the titles and scripting the
        // answers all happen off the clock.
        state.PauseTiming();
        b.limpa();
        TF_Titulo_Receber_Novo lista;
        // The global points at a local form, so it is set to null further down, ahead of the error
        // return as well, before the form goes out of scope.
        F_Titulo_Receber_Novo = &lista;
        lista.B_PesquisaClick();
        lista.MarcaTodos(1);
        ScriptedResponder respostas;
        DialogResponderScope escopo(respostas);
        // The message is expected first and the form second. The callback plays the user in that
        // dialog: it types the justification, triggers the print button's handler and closes with
        // mrOk. The form is expected once for all 1,000 titles.
        respostas.expectMessage(QStringLiteral("Confirma a geração dos boletos dos Títulos selecionados?"), mrYes)
            .expectForm(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Boleto"), [](QDialog& form) {
                auto& d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto&>(form);
                d.mmJustificativa->setPlainText(QStringLiteral("Boletos do mês"));
                d.ExecutaImprimeFilho(d.B_Imprime);
                return mrOk;
            });
        // From here to the next pause just the button's handler runs, which is the batch being
        // measured.
        state.ResumeTiming();
        lista.b_BoletoClick();
        state.PauseTiming();
        F_Titulo_Receber_Novo = nullptr;
        // A missing or unexpected dialog means the batch did not take the intended path, so its
        // time is thrown away as an error.
        if (!respostas.verify()) {
            state.SkipWithError(respostas.problems().toStdString().c_str());
            return;
        }
        // Pairs with the pause above; the next pass begins with PauseTiming, which needs a running
        // clock.
        state.ResumeTiming();
    }
    // limpa() runs at the start of a pass and not at its end, so the rows of the last pass are
    // still there to be counted.
    if (b.gravados() < kTitulos)
        state.SkipWithError("not every title was recorded");
}

// The same slips rendered by GerarPDF and merged, nothing read or written
// in the database.
void BM_RenderizacaoFloor(benchmark::State& state)
{
    Banco& b = banco();
    {
        b.limpa();
        // Key 10 is left holding the first copy alone, so one slip is made as the model. All of
        // this happens before the floor starts timing.
        LimpaClausulaIn(10);
        InsereClausulaIn(10, QVariant(double(kPrimeiro)));
        TF_eDocImpressaoBoleto form;
        form.Imprimir = 0;
        (void)form.GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, Date(), QString(), true, false, false);
        b.modelo = form.zbBoleto;
    }
    RenderizaEJuntaBoletos(state, b.modelo, kTitulos, b.pdfs);
}

}  // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication, which picks its platform plugin when constructed; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::RegisterBenchmark("run/lote", BM_Lote)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);
    benchmark::RegisterBenchmark("floor/renderizacao", BM_RenderizacaoFloor)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(2);
    const int codigo = bench::RunWithRatios(argc, argv, {{"lote / renderização", "run/lote", "floor/renderizacao"}});
    // The fixture owns a database connection and temporary folders, so it is released while
    // QApplication is still alive.
    g_banco.reset();
    return codigo;
}
