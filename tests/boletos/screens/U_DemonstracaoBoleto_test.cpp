/*
 * Drives the boleto demonstration form as a user would, by filling its edits and calling the click
 * handlers directly. A calculation writes its lines to M_Resultado, a refused value raises an
 * exception and leaves that box empty, and the preview opens a report dialog that a scripted
 * responder answers.
 */
#include "boletos/screens/U_DemonstracaoBoleto.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/core/Errors.h"
#include "platform/report/U_Preview.h"
#include "platform/ui/ScriptedResponder.h"

namespace zelva {
namespace {

// Fills the seven inputs with one Bradesco boleto; the due date is the part that varies, so a test
// can turn a good form into a refused one.
void preenche(TF_DemonstracaoBoleto& form, const char* vencimento)
{
    form.E_Banco->setText(QStringLiteral("237"));
    form.E_Vencimento->setText(QString::fromLatin1(vencimento));
    form.E_Valor->setText(QStringLiteral("1,00"));
    form.E_NossoNumero->setText(QStringLiteral("00010000000"));
    form.E_Agencia->setText(QStringLiteral("0101"));
    form.E_Conta->setText(QStringLiteral("0326446"));
    form.E_Carteira->setText(QStringLiteral("09"));
}

// The lines of a Bradesco boleto whose bar code was read off the bank's own.
TEST(DemonstracaoBoletoTela, ShowsWhatTheEngineComputes)
{
    TF_DemonstracaoBoleto form;
    preenche(form, "01/02/2025");
    form.B_CalculaClick();
    // The inputs can be traced in the bar code: 1,00 becomes 0000000100, followed by agency 0101,
    // carteira 09, nosso número 00010000000 and account 0326446.
    EXPECT_EQ(form.M_Resultado->toPlainText().toStdString(),
              "Banco: 237-2 BRADESCO S.A.\n"
              "Nosso número: 00010000000-0\n"
              "Código de barras: 23792997900000001000101090001000000003264460\n"
              "Linha digitável: 23790.10107 90001.000000 00032.644601 2 99790000000100");
}

// A refused value leaves no result of an earlier boleto behind.
TEST(DemonstracaoBoletoTela, ARefusalClearsTheResult)
{
    TF_DemonstracaoBoleto form;
    preenche(form, "01/02/2025");
    form.B_CalculaClick();
    // Without a first result on screen, the empty box at the end would prove nothing.
    ASSERT_FALSE(form.M_Resultado->toPlainText().isEmpty());
    preenche(form, "31/02/2025");
    try {
        form.B_CalculaClick();
        ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Vencimento \"31/02/2025\" inválido"))) << e.what();
    }
    EXPECT_TRUE(form.M_Resultado->toPlainText().isEmpty());
}

// Visualiza shows the printed boleto of the values in the report viewer.
TEST(DemonstracaoBoletoTela, VisualizaShowsThePrintedBoleto)
{
    ScriptedResponder responder;
    DialogResponderScope scope(responder);
    TF_DemonstracaoBoleto form;
    preenche(form, "16/12/2026");
    // The answer has to be scripted before the click, because the dialog is answered while
    // B_VisualizaClick is still running.
    responder.expectForm(QStringLiteral("F_Preview"), [](QDialog& dialog) {
        // Casting to a reference throws when the dialog is of another type, and at(0) throws when
        // the report has no page.
        const ReportPage& pagina = dynamic_cast<TF_Preview&>(dialog).Pages().pages.at(0);
        EXPECT_EQ(pagina.TextOf(QStringLiteral("txtCodigoBanco3")), QStringLiteral("237-2"));
        EXPECT_EQ(pagina.TextOf(QStringLiteral("txtNomeCedente3")), QStringLiteral("COMERCIAL IPÊ AMARELO LTDA"));
        return mrOk;
    });
    form.B_VisualizaClick();
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
    EXPECT_FALSE(form.M_Resultado->toPlainText().isEmpty());
}

}  // namespace
}  // namespace zelva
