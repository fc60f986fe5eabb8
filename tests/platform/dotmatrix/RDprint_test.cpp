/*
 * Follows a print job from opening to its destination: the raw queue, a text file or the preview.
 * A job is opened, texts are placed by line and column, Setup confirms or cancels it, and Fechar
 * delivers the pages. Dialogs are answered by a scripted responder and the queue is a recorder, so
 * no window or printer is needed.
 */
#include "platform/dotmatrix/RDprint.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/core/Errors.h"
#include "platform/dotmatrix/RawPrintQueue.h"
#include "platform/dotmatrix/U_RDprint_Preview.h"
#include "platform/dotmatrix/U_RDprint_Setup.h"
#include "platform/ui/ScriptedResponder.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>

using namespace zelva;

namespace {

// Gives each test a small page, a scripted responder and a recording queue, both put in place for
// the length of the test.
class RDprintJob : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Three lines a page keep the expected texts short enough to write out whole.
        rdprint.TamanhoQteLinhas = 3;
        rdprint.TamanhoQteColunas = 20;
    }
    // Fails a test whose scripted dialogs or messages did not come as expected.
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }

    // Leaves the job open on its second page; the caller decides on Setup and closes it.
    void imprimeDuasPaginas()
    {
        rdprint.Abrir();
        rdprint.Imp(1, 1, QStringLiteral("um"));
        rdprint.Novapagina();
        rdprint.ImpF(2, 3, QStringLiteral("dois"), {negrito});
    }

    TRDprint rdprint;
    ScriptedResponder responder;
    // Each scope refers to the object declared just before it. Members are destroyed in reverse,
    // so the scope goes first and never refers to a dead object.
    DialogResponderScope scope{responder};
    RecordingRawPrintQueue fila;
    RawPrintQueueScope filaScope{fila};
};

TEST_F(RDprintJob, PrintingOutsideAJobIsRefused)
{
    EXPECT_THROW(rdprint.Imp(1, 1, QStringLiteral("x")), Exception);
    EXPECT_THROW(rdprint.Novapagina(), Exception);
    rdprint.Fechar();  // nothing open: nothing happens
    EXPECT_TRUE(fila.sent.empty());
}

TEST_F(RDprintJob, AConfirmedJobGoesToTheQueueAsThePrintersStream)
{
    // The handler answers in place of the set-up dialog; no form is scripted here.
    rdprint.OnSetup = [](TRDprint&) { return true; };
    imprimeDuasPaginas();
    EXPECT_TRUE(rdprint.Setup());
    rdprint.Fechar();
    EXPECT_FALSE(rdprint.Aberto());
    ASSERT_EQ(fila.sent.size(), 1u);
    // Only the hand-over is checked, against the same function that makes the stream. The pages
    // have to outlive Fechar for this.
    EXPECT_EQ(fila.sent[0].content, FluxoImpressora(rdprint.Paginas(), rdprint.Formato()));
    EXPECT_EQ(rdprint.Paginas().size(), 2u);
}

TEST_F(RDprintJob, ACancelledSetUpDropsTheJob)
{
    rdprint.OnSetup = [](TRDprint&) { return false; };
    imprimeDuasPaginas();
    EXPECT_FALSE(rdprint.Setup());
    EXPECT_TRUE(rdprint.Cancelado());
    rdprint.Fechar();
    // Fechar after a cancel must not send what was already placed.
    EXPECT_TRUE(fila.sent.empty());
}

TEST_F(RDprintJob, AQueueThatRefusesMakesTheCloseFailWithItsAnswer)
{
    RecordingRawPrintQueue recusa({false, QStringLiteral("lp: The printer or class does not exist.")});
    // Takes over from the fixture's queue until the test ends.
    const RawPrintQueueScope recusaScope(recusa);
    imprimeDuasPaginas();
    try {
        rdprint.Fechar();
        FAIL() << "a recusa da fila não chegou";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("A impressora não aceitou a impressão \"Impressão\": "
                                              "lp: The printer or class does not exist."));
    }
    // The job is closed even though Fechar threw, so a refusal does not leave it open.
    EXPECT_FALSE(rdprint.Aberto());
}

TEST_F(RDprintJob, TheSetUpDialogChoosesAFileAndTheFileGetsThePagesAsText)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("boletos.txt"));
    responder.expectForm(QStringLiteral("F_RDprint_Setup"), [&](QDialog& d) {
        auto& setup = static_cast<TF_RDprint_Setup&>(d);
        setup.rbArquivo->setChecked(true);
        // Choosing the file option is what enables the name field.
        EXPECT_TRUE(setup.edArquivo->isEnabled());
        setup.edArquivo->setText(arquivo);
        setup.B_OKClick();
        return setup.result();
    });
    imprimeDuasPaginas();
    ASSERT_TRUE(rdprint.Setup());
    EXPECT_EQ(rdprint.Destino, diArquivo);
    rdprint.Fechar();
    QFile gravado(arquivo);
    ASSERT_TRUE(gravado.open(QIODevice::ReadOnly));
    // Every page has its three lines, blank ones included: "um" and two empty, a form feed, then
    // one empty, "dois" after two blanks for column 3, and one empty.
    EXPECT_EQ(gravado.readAll(), QByteArray("um\r\n\r\n\r\n\x0C\r\n  dois\r\n\r\n"));
    EXPECT_TRUE(fila.sent.empty());
}

TEST_F(RDprintJob, AFileWithoutANameIsNotConfirmed)
{
    responder.expectForm(QStringLiteral("F_RDprint_Setup"), [&](QDialog& d) {
        auto& setup = static_cast<TF_RDprint_Setup&>(d);
        setup.rbArquivo->setChecked(true);
        setup.edArquivo->clear();
        setup.B_OKClick();
        // The refused OK leaves the form unconfirmed, so the script closes it with a cancel and
        // Setup gives false.
        return mrCancel;
    });
    responder.expectMessage(QStringLiteral("Informe o nome do arquivo."));
    rdprint.Abrir();
    EXPECT_FALSE(rdprint.Setup());
}

TEST_F(RDprintJob, ThePreviewShowsEachPageAndPrintsFromIt)
{
    rdprint.OnSetup = [](TRDprint&) { return true; };
    rdprint.Destino = diVisualizacao;
    responder.expectForm(QStringLiteral("F_RDprint_Preview"), [&](QDialog& d) {
        auto& preview = static_cast<TF_RDprint_Preview&>(d);
        EXPECT_EQ(preview.PageCount(), 2);
        // Three lines joined by line breaks have two breaks, with none at the end.
        EXPECT_EQ(preview.Pagina->toPlainText(), QStringLiteral("um\n\n"));
        EXPECT_FALSE(preview.B_Anterior->isEnabled());
        preview.B_Proxima->click();
        EXPECT_EQ(preview.Pagina->toPlainText(), QStringLiteral("\n  dois\n"));
        EXPECT_FALSE(preview.B_Proxima->isEnabled());
        preview.B_ImprimeClick();
        return preview.result();
    });
    imprimeDuasPaginas();
    ASSERT_TRUE(rdprint.Setup());
    rdprint.Fechar();
    // Exactly one job: printing from the preview and then closing must not send it twice.
    ASSERT_EQ(fila.sent.size(), 1u);
    EXPECT_EQ(fila.sent[0].content, FluxoImpressora(rdprint.Paginas(), rdprint.Formato()));
}

}  // namespace
