/*
 * Checks the form list and page size of QtPaperFormSpooler, then which spooler
 * CurrentPaperFormSpooler answers with while a PaperFormSpoolerScope is alive and after it ends.
 */
#include "platform/report/PaperForms.h"

#include <gtest/gtest.h>

#include <QPrinter>

#include "platform/core/Errors.h"

namespace zelva {
namespace {

// Sides are in thousandths of a millimetre: 180000 is read back below as 180.0 mm. The rectangle
// starts at 0, 0 and spans the whole form, leaving no margin.
PaperForm formulario(const char* nome, int largura, int altura)
{
    return {QString::fromLatin1(nome), {largura, altura}, {0, 0, largura, altura}};
}

// The program's own forms: a name replaces its form, and the selected one
// is the page size of the program's printer object alone.
TEST(PaperForms, TheProgramsPrinterTakesTheSelectedFormAsItsPage)
{
    QtPaperFormSpooler spooler;
    spooler.addForm(formulario("Custom", 100000, 50000));
    EXPECT_TRUE(spooler.deleteForm(QStringLiteral("Custom")));
    EXPECT_FALSE(spooler.deleteForm(QStringLiteral("Custom")));
    spooler.addForm(formulario("Custom", 180000, 180000));
    ASSERT_EQ(spooler.forms().size(), 1u);
    spooler.selectForm(QStringLiteral("Custom"), 1);
    const QPageSize pagina = spooler.printer().pageLayout().pageSize();
    EXPECT_EQ(pagina.name(), QStringLiteral("Custom"));
    EXPECT_NEAR(pagina.size(QPageSize::Millimeter).width(), 180.0, 0.01);
    EXPECT_NEAR(pagina.size(QPageSize::Millimeter).height(), 180.0, 0.01);
    EXPECT_THROW(spooler.selectForm(QStringLiteral("Outro"), 2), Exception) << "a form the printer has not";
    EXPECT_THROW(spooler.addForm(formulario("", 1000, 1000)), Exception);
}

TEST(PaperForms, TheSpoolerInChargeIsTheScopesWhileItLasts)
{
    PaperFormSpooler& programa = CurrentPaperFormSpooler();
    {
        // Declared before the scope, so destroyed after it: the scope ends while the spooler it
        // was given still exists.
        RecordingPaperFormSpooler gravador;
        PaperFormSpoolerScope escopo(gravador);
        EXPECT_EQ(&CurrentPaperFormSpooler(), &gravador);
    }
    EXPECT_EQ(&CurrentPaperFormSpooler(), &programa);
}

}  // namespace
}  // namespace zelva
