/*
 * Runs the text helpers of the layouts over small tables of input and expected output: fitting a
 * value to a format's width, laying a text over a mask, recognising a date and writing a date and
 * time by a format. They are plain functions sharing no state, so the cases do not depend on their
 * order.
 */
#include "frame/layout/TextoLayout.h"

#include <gtest/gtest.h>

namespace zelva::layout {
namespace {

TEST(TextoLayout, CompletarTextoLayoutFillsOrCutsToTheFormatsWidth)
{
    // Only the length of the format matters here: six X make ABC three blanks longer, three X cut
    // ABCDEF to ABC, and an empty format leaves nothing.
    struct Caso {
        const char* formato;
        const char* valor;
        const char* esperado;
    } casos[] = {
        {"XXXXXX", "ABC", "ABC   "},
        {"XXX", "ABCDEF", "ABC"},
        {"XXXX", "", "    "},
        {"", "ABC", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(completarTextoLayout(QString::fromUtf8(c.formato), QString::fromUtf8(c.valor)),
                  QString::fromUtf8(c.esperado))
            << c.formato << " / " << c.valor;
}

TEST(TextoLayout, AplicarMascaraTextoKeepsTheLiteralsAndFillsWithBlanks)
{
    // With mask 999.99 and text 12.50 the point arrives one digit early: the third place is filled
    // with a blank, the point lands on its literal, and 50 follows. Of a mask with semicolons, the
    // part before the first one shapes the text.
    struct Caso {
        const char* mascara;
        const char* texto;
        const char* esperado;
    } casos[] = {
        {"99.999-999", "12.345-678", "12.345-678"}, {"99999", "12", "12   "},    {"999.99", "12.50", "12 .50"},
        {"000-00;0;_", "123-45", "123-45"},         {"LL-99", "AB-12", "AB-12"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(aplicarMascaraTexto(QString::fromUtf8(c.mascara), QString::fromUtf8(c.texto)),
                  QString::fromUtf8(c.esperado))
            << c.mascara << " / " << c.texto;
}

TEST(TextoLayout, OnlyTheShortDateFormatReadsAsADate)
{
    EXPECT_TRUE(lerDataTexto(QStringLiteral("14/12/2026")));
    // A time after the date does not stop the text from reading as a date.
    EXPECT_TRUE(lerDataTexto(QStringLiteral("15/12/2026 08:30:00")));
    EXPECT_FALSE(lerDataTexto(QStringLiteral("31/02/2026"))) << "no such day";
    EXPECT_FALSE(lerDataTexto(QStringLiteral("12.5")));
    EXPECT_FALSE(lerDataTexto(QStringLiteral("L2026A")));
    EXPECT_FALSE(lerDataTexto(QString()));
}

TEST(TextoLayout, FormatarDataHoraWritesTheFormatsParts)
{
    // Day, hour, minute and second all have one digit, so dd and d, or a lost leading zero, show
    // up as different results.
    const TDateTime quando = EncodeDate(2026, 12, 5) + EncodeTime(8, 7, 9);
    EXPECT_EQ(formatarDataHora(QStringLiteral("ddmmyyyy"), quando), QStringLiteral("05122026"));
    EXPECT_EQ(formatarDataHora(QStringLiteral("d/m/yy"), quando), QStringLiteral("5/12/26"));
    EXPECT_EQ(formatarDataHora(QStringLiteral("hh:mm:ss"), quando), QStringLiteral("08:07:09")) << "m after h";
    // Here mm follows yyyy and is the month, 12, while the minutes are asked for with nn.
    EXPECT_EQ(formatarDataHora(QStringLiteral("yyyy-mm-dd hh:nn"), quando), QStringLiteral("2026-12-05 08:07"));
    // Text in quotes is copied as it is; outside them the d of de would count as a day.
    EXPECT_EQ(formatarDataHora(QStringLiteral("dd 'de' mm"), quando), QStringLiteral("05 de 12"));
}

}  // namespace
}  // namespace zelva::layout
