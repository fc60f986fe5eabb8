/*
 * Checks how a custom paper form is put on a printer, with a recording spooler that keeps the form
 * list, the selection and the calls made. Each spooler test installs its spooler through a scope
 * object before calling the function under test, then reads the spooler's state. The last test
 * converts a form to a Qt page size and needs no spooler.
 */
#include "logistics/printed/FormularioPapel.h"

#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/report/PaperForms.h"

namespace zelva {
namespace {

// Sizes are in thousandths of a millimetre, so A4 is 210000 by 297000. The printable area is the
// whole sheet, from corner 0, 0.
PaperForm formulario(const char* nome, int largura, int altura)
{
    return {QString::fromLatin1(nome), {largura, altura}, {0, 0, largura, altura}};
}

// The form replaces the one of its name, goes to the end of the printer's
// list and is selected there, by its position counted from 1.
TEST(FormularioPapel, ACustomFormReplacesTheOneOfItsNameAndIsSelectedAtTheEnd)
{
    // "Custom" starts in the middle, so its move from second to third place is visible.
    RecordingPaperFormSpooler spooler(
        QStringLiteral("Epson LX-300"),
        {formulario("A4", 210000, 297000), formulario("Custom", 100000, 50000), formulario("Carta", 215900, 279400)});
    PaperFormSpoolerScope escopo(spooler);
    SetCustomForm(QStringLiteral("Custom"), 18, 18);
    ASSERT_EQ(spooler.formList.size(), 3u) << "replaced, not duplicated";
    EXPECT_EQ(spooler.formList[0].name, QStringLiteral("A4"));
    EXPECT_EQ(spooler.formList[1].name, QStringLiteral("Carta"));
    // The sizes are given in centimetres: 18 becomes 180000 thousandths of a millimetre.
    EXPECT_EQ(spooler.formList[2], formulario("Custom", 180000, 180000));
    EXPECT_EQ(spooler.selectedForm, QStringLiteral("Custom"));
    EXPECT_EQ(spooler.selectedPosition, 3);
    // The old form is deleted before the new one is added, so the list never holds two of one
    // name.
    EXPECT_EQ(spooler.calls, (QStringList{"delete Custom", "add Custom", "select Custom"}));

    SetCustomForm(QStringLiteral("Custom"), 18, 18);
    EXPECT_EQ(spooler.formList.size(), 3u) << "a second call replaces it again";
    EXPECT_EQ(spooler.selectedPosition, 3);
}

TEST(FormularioPapel, ANewFormIsAddedAfterThePrintersOwn)
{
    RecordingPaperFormSpooler spooler(QStringLiteral("Epson LX-300"), {formulario("A4", 210000, 297000)});
    PaperFormSpoolerScope escopo(spooler);
    // Unequal sides show that the width comes first.
    SetCustomForm(QStringLiteral("Custom"), 24, 14);
    ASSERT_EQ(spooler.formList.size(), 2u);
    EXPECT_EQ(spooler.formList[1], formulario("Custom", 240000, 140000));
    EXPECT_EQ(spooler.selectedPosition, 2);
    // With no form of that name in the list, no delete is sent.
    EXPECT_EQ(spooler.calls, (QStringList{"add Custom", "select Custom"}));
}

TEST(FormularioPapel, WithNoPrinterNothingHappens)
{
    // The list holds a "Custom" of another size, so a call that went ahead would show up as a
    // delete.
    RecordingPaperFormSpooler spooler(QString(), {formulario("Custom", 100000, 50000)});
    PaperFormSpoolerScope escopo(spooler);
    SetCustomForm(QStringLiteral("Custom"), 18, 18);
    EXPECT_TRUE(spooler.calls.isEmpty());
    EXPECT_EQ(spooler.formList.size(), 1u);
}

TEST(FormularioPapel, AFormOfNoSizeIsRefused)
{
    RecordingPaperFormSpooler spooler;
    PaperFormSpoolerScope escopo(spooler);
    // One side of zero is enough for the refusal, and it comes before the form is selected.
    EXPECT_THROW(SetCustomForm(QStringLiteral("Custom"), 0, 18), Exception);
    EXPECT_TRUE(spooler.selectedForm.isEmpty()) << "nothing selected after a refusal";
}

TEST(FormularioPapel, TheDefaultFormOfThePrinter)
{
    RecordingPaperFormSpooler spooler;
    PaperFormSpoolerScope escopo(spooler);
    SetFormToPrinter(QStringLiteral("Custom"));
    EXPECT_EQ(spooler.defaultForm, QStringLiteral("Custom"));
}

// On the program's own printer object the form is a custom page size of
// its name, in millimetres.
TEST(FormularioPapel, TheFormsPageSizeInMillimetres)
{
    // Thousandths of a millimetre are divided by 1000: 180000 gives 180.
    const QPageSize tamanho = PageSizeOfForm(formulario("Custom", 180000, 180000));
    EXPECT_EQ(tamanho.name(), QStringLiteral("Custom"));
    EXPECT_DOUBLE_EQ(tamanho.size(QPageSize::Millimeter).width(), 180.0);
    EXPECT_DOUBLE_EQ(tamanho.size(QPageSize::Millimeter).height(), 180.0);
}

}  // namespace
}  // namespace zelva
