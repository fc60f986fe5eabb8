/*
 * Runs the notes browser's two ways of printing an entry note: the routine named in the
 * configuration, reached through a dialog that completes the note's header, and the one-note
 * report with its preview and its printer. A test sets the configuration or the rows it needs,
 * reloads the list when it has changed a note, and queues its answers to dialogs and messages
 * before calling the button's handler. The dialogs are worked from inside those answers. The test
 * routine adds its arguments to a shared list, which is emptied before each test and compared at
 * the end.
 */
#include "purchasing/U_Nota_Entrada_Impressao.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>

#include "host/interface/Exports.h"
#include "platform/core/Errors.h"
#include "platform/report/U_Preview.h"
#include "platform/ui/DataControls.h"
#include "purchasing/SessaoNotas.h"
#include "purchasing/U_RelNotasEntradaUnica.h"
#include "purchasing/U_Relatorio_Nota_Entrada_Unica.h"
#include "support/VisualizacaoRelatorio.h"

namespace zelva::test {
namespace {

// What the printing routine of the tests was handed: the form, its
// dot-matrix component's page and the note's key.
QStringList g_impressas;

// Records the call instead of printing, so a test can tell both that the routine ran and what it
// got: note 6008 on a page of 66 lines by 80 columns gives "F_NotasEntrada|66x80|6008". The key is
// a double put in by arg's default format, which writes keys of up to six digits plainly.
void ImprimeNotaTeste(QDialog& form, TRDprint& rdprint, double nota)
{
    g_impressas << QStringLiteral("%1|%2x%3|%4")
                       .arg(form.objectName())
                       .arg(rdprint.TamanhoQteLinhas)
                       .arg(rdprint.TamanhoQteColunas)
                       .arg(nota);
}

}  // namespace
}  // namespace zelva::test

// The first argument is the name that the tests store in IMPRIME_NOTA_ENTRADA, so the two must
// stay equal. The function is named in full because this line stands outside the namespaces.
ZELVA_NOTE_PRINTOUT_EXPORT(ex_imprime_nota_entrada_teste, "Nota de entrada (teste)", zelva::test::ImprimeNotaTeste)

namespace zelva::test {
namespace {

class ImpressaoNota : public SessaoNotas {
protected:
    // The list of calls is a global of the file and outlives a test, so it is emptied here.
    // lista() comes last; a test that changes a note's row afterwards has to call it again.
    void SetUp() override
    {
        SessaoNotas::SetUp();
        g_impressas.clear();
        lista();
    }
    // A null pointer is written as SQL NULL, without quotes; a text goes between quotes as it is,
    // so it must contain no quote itself. Leaving out the method therefore also clears one set by
    // an earlier call.
    void configura(const char* rotina, const char* metodo = nullptr)
    {
        run(QStringLiteral(
                "UPDATE ZELVA.CONFIG_ZELVA SET IMPRIME_NOTA_ENTRADA = %1, CALCULO_FATURAMENTO = %2;\nCOMMIT;\n")
                .arg(rotina ? u'\'' + QString::fromLatin1(rotina) + u'\'' : QStringLiteral("NULL"),
                     metodo ? u'\'' + QString::fromLatin1(metodo) + u'\'' : QStringLiteral("NULL")));
    }
    // The dialog on the note, answered by the action; then the message
    // given, when one is.
    void imprime(double nota, const std::function<TModalResult(TF_Nota_Entrada_Impressao&)>& acao,
                 const QString& mensagem = QString())
    {
        // The browser must stand on the note before the click. The dialog and the message come up
        // while the handler runs, so both answers are queued first.
        vaiPara(nota);
        responder.expectForm(QStringLiteral("F_Nota_Entrada_Impressao"),
                             [acao](QDialog& d) { return acao(static_cast<TF_Nota_Entrada_Impressao&>(d)); });
        // An empty text means that no message is expected on this run.
        if (!mensagem.isEmpty())
            responder.expectMessage(mensagem);
        notas->b_imprime_notaClick();
    }
    // Returns the result that the OK handler set itself, so a test sees the handler's own
    // decision. An exception from the handler passes through, which is why the refused note below
    // calls B_OKClick directly.
    static TModalResult ok(TF_Nota_Entrada_Impressao& d)
    {
        d.B_OKClick();
        return d.ModalResult();
    }
};

// The configuration names the routine; only a note printout of the library
// is called, with the browser, its dot-matrix component and the key. A
// name that is none, or none at all, is said once.
TEST_F(ImpressaoNota, TheConfiguredNotePrintoutIsCalled)
{
    // Three of the four cases end in the same message: no name, and two names that lead to no note
    // printout. The last is the routine registered above.
    const struct {
        const char* rotina;
        bool imprime;
    } casos[] = {
        {nullptr, false}, {"DBSync", false}, {"rotina_qualquer", false}, {"ex_imprime_nota_entrada_teste", true}};
    for (const auto& c : casos) {
        configura(c.rotina);
        imprime(6008, ok, c.imprime ? QString() : QStringLiteral("Não foi possível executar a impressão da nota!"));
        // OK must not leave the header in edit, whether or not something was printed. The null
        // name is replaced here because streaming a null char pointer is undefined.
        EXPECT_EQ(notas->Q_Nota_Entrada.State(), dsBrowse) << (c.rotina ? c.rotina : "none");
    }
    // Four runs leave a single entry, so the three refused names reached no routine.
    EXPECT_EQ(g_impressas, QStringList({"F_NotasEntrada|66x80|6008"}));
}

// Cancelling leaves the header as it was; OK saves the carrier chosen.
TEST_F(ImpressaoNota, CancelKeepsTheHeaderAndOkSavesWhatWasCompleted)
{
    configura(nullptr);
    imprime(6008, [this](TF_Nota_Entrada_Impressao& d) {
        EXPECT_FALSE(d.Edit_Propriedade->isVisible()) << "no billing method: no property";
        // The field is set in the dataset, without any focus moving, so the exit handler that
        // looks up the carrier's name has to be called by hand.
        campo("SEQUENCIAL_TRANSPORTADORA").SetAsInteger(9061);
        d.DBEdit2Exit(d.DBEdit2);
        EXPECT_EQ(d.Lb_Transportadora->text(), QStringLiteral("Transportes Rápido Sul Ltda"));
        d.B_CancelaClick();
        return d.ModalResult();
    });
    // The three checks together show that cancelling discarded the change: the header is back in
    // browse, the carrier is null again and nothing waits to be applied.
    EXPECT_EQ(notas->Q_Nota_Entrada.State(), dsBrowse);
    EXPECT_TRUE(campo("SEQUENCIAL_TRANSPORTADORA").IsNull());
    EXPECT_FALSE(notas->Q_Nota_Entrada.UpdatesPending());
    EXPECT_EQ(notas->id_propriedade, 0);

    // The same choice is now confirmed. No routine is configured, so OK ends in the message, but
    // the header's saving can still be checked.
    imprime(
        6008,
        [this](TF_Nota_Entrada_Impressao& d) {
            campo("SEQUENCIAL_TRANSPORTADORA").SetAsInteger(9061);
            return ok(d);
        },
        QStringLiteral("Não foi possível executar a impressão da nota!"));
    // A customer's return keeps the carrier stored with it.
    EXPECT_EQ(value(QStringLiteral(
                  "SELECT SEQUENCIAL_TRANSPORTADORA FROM ZELVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 6008")),
              QStringLiteral("null"));
    // Gives the note a customer, as OK refuses a note without a registered one under this
    // configuration.
    run(QStringLiteral(
        "UPDATE ZELVA_MAT.NOTA_ENTRADA SET CODIGO_CLIENTE = 801 WHERE SEQUENCIAL_NOTA_ENTRADA = 6004;\nCOMMIT;\n"));
    lista();
    imprime(
        6004,
        [this](TF_Nota_Entrada_Impressao& d) {
            campo("SEQUENCIAL_TRANSPORTADORA").SetAsInteger(9061);
            return ok(d);
        },
        QStringLiteral("Não foi possível executar a impressão da nota!"));
    // Read from the table and not from the browser's dataset, so it shows that the carrier was
    // really saved although the printing failed.
    EXPECT_EQ(value(QStringLiteral(
                  "SELECT SEQUENCIAL_TRANSPORTADORA FROM ZELVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 6004")),
              QStringLiteral("9061"));
}

// A note whose customer is not registered does not print (unless the
// billing method does without customers): the dialog stays.
TEST_F(ImpressaoNota, ANoteWithoutARegisteredCustomerDoesNotPrint)
{
    configura("ex_imprime_nota_entrada_teste");
    // Cancelling is possible without a customer and brings no message.
    imprime(6001, [](TF_Nota_Entrada_Impressao& d) { return TModalResult(mrCancel); });
    imprime(6001, [this](TF_Nota_Entrada_Impressao& d) {
        // The refusal comes while the dialog is still open, so its message is queued here and not
        // passed to imprime.
        responder.expectMessage(QStringLiteral("Cliente não cadastrado !"));
        EXPECT_THROW(d.B_OKClick(), EAbort);
        // mrNone is what keeps the dialog open after the refusal; the answer then has to close it
        // with mrCancel.
        EXPECT_EQ(d.ModalResult(), mrNone);
        return TModalResult(mrCancel);
    });
    configura("ex_imprime_nota_entrada_teste", "METODO_C");
    imprime(6001, [](TF_Nota_Entrada_Impressao& d) {
        EXPECT_FALSE(d.DBEdit1->isVisible());
        EXPECT_FALSE(d.Label1->isVisible());
        EXPECT_TRUE(d.Edit_Propriedade->isVisible());
        return ok(d);
    });
    // The note was opened three times but printed once: the cancelled and the refused attempts
    // left no entry.
    EXPECT_EQ(g_impressas, QStringList({"F_NotasEntrada|66x80|6001"}));
}

// With "METODO_A" a note prints individually ("I") for a customer and in
// general ("G") without one; the property is the cooperative's.
TEST_F(ImpressaoNota, TheCooperativesMethodTellsHowTheNotePrints)
{
    // No routine is needed, since both dialogs are cancelled and the checks look at what opening
    // them has set.
    configura(nullptr, "METODO_A");
    run(QStringLiteral(
        "INSERT INTO ZELVA_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, DESCRICAO, ENDERECO)"
        " VALUES (77, 'Sítio Boa Vista', 'Estrada do Pinhal, km 4');\n"
        "UPDATE ZELVA_MAT.NOTA_ENTRADA SET ID_PROPRIEDADE_RURAL = 77 WHERE SEQUENCIAL_NOTA_ENTRADA = 6001;\n"
        "COMMIT;\n"));
    lista();
    imprime(6001, [this](TF_Nota_Entrada_Impressao& d) {
        EXPECT_TRUE(d.Edit_Propriedade->isVisible());
        EXPECT_EQ(d.Edit_Propriedade->text(), QStringLiteral("77"));
        // The label shows the property's ENDERECO, not its DESCRICAO.
        EXPECT_EQ(d.Lb_Propriedade->text(), QStringLiteral("Estrada do Pinhal, km 4"));
        EXPECT_EQ(notas->situacao_impressao, QStringLiteral("G"));
        return TModalResult(mrCancel);
    });
    imprime(6008, [this](TF_Nota_Entrada_Impressao& d) {
        EXPECT_EQ(notas->situacao_impressao, QStringLiteral("I"));
        return TModalResult(mrCancel);
    });
}

// The one-note report: the note, its companies, dates and totals, and its
// materials with their average cost, on a page pdftoppm reads.
TEST_F(ImpressaoNota, TheOneNoteReport)
{
    vaiPara(6001);
    // Declared outside the answer that fills it, because the pages are examined after the dialog
    // has closed. Capturing it by reference works as the answer runs during BtnImprime1Click.
    PreparedReport paginas;
    responder.expectForm(QStringLiteral("F_RelNotasEntradaUnica"), [this, &paginas](QDialog& d) {
        auto& dialogo = static_cast<TF_RelNotasEntradaUnica&>(d);
        // The dialog shows the note's number, 7788, while the browser was placed by the key, 6001.
        EXPECT_EQ(dialogo.NotaEntradaID->text(), QStringLiteral("7788"));
        EXPECT_EQ(dialogo.EmpresaOrigemID->text(), QStringLiteral("1"));
        EXPECT_EQ(dialogo.EmpresaOrigemRazaoSocial->text(), QStringLiteral("COMERCIAL IPÊ AMARELO LTDA"));
        // Three entries go through the exit handler: "x2" is no number, 9 is a number without a
        // company, and 2 is registered. Both refusals leave the company marked as not valid, and
        // the good code clears that.
        dialogo.EmpresaDestinoID->setText(QStringLiteral("x2"));
        responder.expectMessage(QStringLiteral("x2 não é um código válido."));
        dialogo.EmpresaDestinoIDExit(dialogo.EmpresaDestinoID);
        EXPECT_FALSE(dialogo.EmpresaDestinoValida());
        dialogo.EmpresaDestinoID->setText(QStringLiteral("9"));
        responder.expectMessage(QStringLiteral("Atenção! A empresa 9 não está cadastrada."));
        dialogo.EmpresaDestinoIDExit(dialogo.EmpresaDestinoID);
        EXPECT_FALSE(dialogo.EmpresaDestinoValida());
        dialogo.EmpresaDestinoID->setText(QStringLiteral("2"));
        dialogo.EmpresaDestinoIDExit(dialogo.EmpresaDestinoID);
        EXPECT_TRUE(dialogo.EmpresaDestinoValida());
        EXPECT_EQ(dialogo.EmpresaDestinoRazaoSocial->text(), QStringLiteral("Indústria de Alimentos Serra Azul S.A."));
        paginas = PaginasVisualizadas(responder, [&dialogo] { dialogo.B_VisualizaClick(dialogo.B_Visualiza); });
        return mrOk;
    });
    notas->BtnImprime1Click();
    // An assertion that stops the test, because the next line takes page 0.
    ASSERT_EQ(paginas.PageCount(), 1);
    const ReportPage& pagina = paginas.pages.at(0);
    EXPECT_EQ(pagina.TextOf(QStringLiteral("QRLabel1")), QStringLiteral("Nota de Entrada"));
    EXPECT_EQ(pagina.TextOf(QStringLiteral("TxNumero")), QStringLiteral("7788"));
    EXPECT_EQ(pagina.TextOf(QStringLiteral("TxEmpresaOrigem")), QStringLiteral("1 - COMERCIAL IPÊ AMARELO LTDA"));
    EXPECT_EQ(pagina.TextOf(QStringLiteral("TxEmpresaDestino")), QStringLiteral("2"));
    EXPECT_EQ(pagina.TextOf(QStringLiteral("TxEntrada")), QStringLiteral("08/12/2026"));
    EXPECT_EQ(pagina.TextOf(QStringLiteral("TxEmissao")), QStringLiteral("07/12/2026"));
    // The sum of the two materials below: 7.480,00 + 5.000,00.
    EXPECT_EQ(pagina.TextOf(QStringLiteral("TxTotalItens")), QStringLiteral("12.480,00"));
    EXPECT_EQ(pagina.TextOf(QStringLiteral("TxTotalNota")), QStringLiteral("12.480,00"));
    EXPECT_EQ(pagina.TextOf(QStringLiteral("LbMateriais")), QStringLiteral("M A T E R I A I S"));
    // Collects one column's texts down the page, trimmed so that padding does not count in the
    // comparison.
    const auto coluna = [&pagina](int n) {
        QStringList textos;
        for (const ReportItem* i : pagina.FindAll(QStringLiteral("TxColuna%1").arg(n)))
            textos << i->text.trimmed();
        return textos;
    };
    EXPECT_EQ(coluna(1), QStringList({"9001", "9002"}));
    EXPECT_EQ(coluna(2), QStringList({"Caixa de papelão 40x30", "Fita adesiva 48mm"}));
    EXPECT_EQ(coluna(4), QStringList({"1.000,0000", "500,0000"}));
    EXPECT_EQ(coluna(6), QStringList({"7.480,00", "5.000,00"}));
    // The average cost of the closed notes up to today: 9001 came in at
    // 7,48 (6001) and 9,30 (6009).
    EXPECT_EQ(coluna(7), QStringList({"8,6933", "10,0000"}));
    EXPECT_TRUE(pagina.FindAll(QStringLiteral("QRImage1")).empty()) << "no logo on this printout";
    EXPECT_TRUE(ColunasQueSeTocam(pagina, {QStringLiteral("TxColuna"), QStringLiteral("LbColuna")}).isEmpty());

    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("nota.pdf"));
    // Built straight on the browser's dataset, without the dialog, so it depends on the browser
    // still standing on note 6001.
    TF_Relatorio_Nota_Entrada_Unica relatorio(notas->Q_Nota_Entrada);
    relatorio.ExportToPdf(pdf);
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    // Without the tool only the image check is lost; the checks on the page items have already
    // run.
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed";
    QProcess processo;
    // The last argument is a prefix to which pdftoppm adds the page number, hence the pattern
    // "nota-*.png" below.
    processo.start(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"), pdf,
                              pasta.filePath(QStringLiteral("nota"))});
    ASSERT_TRUE(processo.waitForFinished(60000));
    ASSERT_EQ(processo.exitCode(), 0) << processo.readAllStandardError().toStdString();
    const QStringList imagens = QDir(pasta.path()).entryList({QStringLiteral("nota-*.png")});
    ASSERT_EQ(imagens.size(), 1);
    const QImage imagem(pasta.filePath(imagens[0]));
    // Counts the pixels darker than mid-grey. A blank page, or an image that failed to load and so
    // has no height, gives 0 and fails.
    int escuros = 0;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x)
            escuros += qGray(imagem.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(escuros, 500) << "the page has its texts";
}

// The report's print button asks for the printer and prints there.
TEST_F(ImpressaoNota, TheReportPrintsOnThePrinterChosen)
{
    vaiPara(6001);
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("impressa.pdf"));
    responder.expectForm(QStringLiteral("F_RelNotasEntradaUnica"), [this, pdf](QDialog& d) {
        auto& dialogo = static_cast<TF_RelNotasEntradaUnica&>(d);
        // Queued inside the first dialog's answer, because the print dialog opens from that
        // dialog's button.
        responder.expectForm(QStringLiteral("PrintDialog1"), [pdf](QDialog& p) {
            QPrinter* impressora = static_cast<QPrintDialog&>(p).printer();
            // Turns the chosen printer into a PDF file, so the test needs no real printer and the
            // file's existence proves that the report went to this one.
            impressora->setOutputFormat(QPrinter::PdfFormat);
            impressora->setOutputFileName(pdf);
            return mrOk;
        });
        dialogo.B_ImprimeClick(dialogo.B_Imprime);
        return mrOk;
    });
    notas->BtnImprime1Click();
    EXPECT_TRUE(QFile::exists(pdf));
}

}  // namespace
}  // namespace zelva::test
