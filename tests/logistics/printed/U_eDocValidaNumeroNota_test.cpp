/*
 * Checks the dialog that asks for an invoice number and lets the print go on only when it equals
 * the expected one. The expected number is set in v_numero_nota before the confirm button is
 * pressed, and the outcome is read from ModalResult: mrOk, mrCancel, or mrNone while the dialog
 * stays open.
 */
#include "logistics/printed/U_eDocValidaNumeroNota.h"

#include <gtest/gtest.h>

#include "platform/ui/DataControls.h"
#include "platform/ui/ScriptedResponder.h"

namespace zelva {
namespace {

// The first number is shown as it was typed and not as it was read, so "12a4" must come back
// unchanged.
QString divergencia(const char* digitado, const char* esperado)
{
    return QStringLiteral("O Número de Documento informado (") + QString::fromUtf8(digitado)
           + QStringLiteral(") não corresponde com a Sequencia correta de Numeração das Notas (")
           + QString::fromUtf8(esperado) + QStringLiteral("). Por favor, verifique!");
}

struct NumeroDigitado {
    // Read as a number before it is compared: "01234" and " 1234 " match 1234, and so does
    // "1.234", whose point groups thousands and is no decimal mark.
    const char* digitado;
    double esperado;
    // The expected number as the message prints it, without decimals though esperado is a double.
    const char* mensagem;  // none: accepted
};

// The comparison is of numbers; text that is no number is told as a wrong
// number, and the dialog stays open for another try.
// clang-format off
const NumeroDigitado kNumerosDigitados[] = {
    {"1234", 1234, nullptr},
    {"01234", 1234, nullptr},
    {" 1234 ", 1234, nullptr},
    {"1235", 1234, "1234"},
    {"123", 1234, "1234"},
    {"12a4", 1234, "1234"},
    {"1.234", 1234, nullptr},
    {"abc", 98765, "98765"},
};
// clang-format on

TEST(ValidaNumeroNota, OnlyTheExpectedNumberLetsThePrintGoOn)
{
    for (const NumeroDigitado& c : kNumerosDigitados) {
        // Made anew for each row, so an unused expectation cannot carry over to the next.
        ScriptedResponder responder;
        DialogResponderScope respostas(responder);
        TF_eDocValidaNumeroNota dialogo;
        dialogo.v_numero_nota = 0;
        dialogo.v_numero_nota = c.esperado;
        dialogo.Edit1->setText(QString::fromUtf8(c.digitado));
        if (c.mensagem)
            responder.expectMessage(divergencia(c.digitado, c.mensagem), mrOk, QStringLiteral(".:: Erro ::."));
        dialogo.SpeedButton2Click();
        EXPECT_EQ(dialogo.ModalResult(), c.mensagem ? mrNone : mrOk) << c.digitado;
        EXPECT_TRUE(responder.verify()) << c.digitado << ": " << responder.problems().toStdString();
    }
}

TEST(ValidaNumeroNota, AnEmptyNumberIsAskedForAndTheDialogStays)
{
    ScriptedResponder responder;
    DialogResponderScope respostas(responder);
    TF_eDocValidaNumeroNota dialogo;
    dialogo.v_numero_nota = 1234;
    // Blanks count as empty and get their own message, not the one for a wrong number.
    dialogo.Edit1->setText(QStringLiteral("  "));
    responder.expectMessage(QStringLiteral("É necessário informar o número da Nota!"), mrOk,
                            QStringLiteral(".:: Erro ::."));
    dialogo.SpeedButton2Click();
    EXPECT_EQ(dialogo.ModalResult(), mrNone);
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
}

TEST(ValidaNumeroNota, CancelLeavesWithoutPrinting)
{
    TF_eDocValidaNumeroNota dialogo;
    dialogo.v_numero_nota = 1234;
    dialogo.SpeedButton1Click();
    EXPECT_EQ(dialogo.ModalResult(), mrCancel);
}

}  // namespace
}  // namespace zelva
