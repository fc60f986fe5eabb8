/*
 * Checks how texts placed by line and column become a page, in three forms: plain lines, the bytes
 * of a text file, and the control stream of a dot-matrix printer. Pages are built directly from
 * lists of texts, whose order need not follow their place on the paper.
 */
#include "platform/dotmatrix/TextPages.h"

#include <gtest/gtest.h>

using namespace zelva;

namespace {

// Six lines of forty columns.
const FormatoPagina kFormato{6, 40, Seis, S10cpp};

TEST(TextPages, PlacesEachTextAtItsColumnAndCutsTheBlanksAtTheEnd)
{
    PaginaTexto pagina;
    // Columns count from 1, so "DATA" at 5 follows "AB" and two blanks, though it is listed first.
    // The six X fill columns 10 to 15 and "ab" replaces 12 and 13. Column 0 is taken as the
    // margin, with no character lost.
    pagina.textos = {{1, 5, QStringLiteral("DATA")},
                     {1, 1, QStringLiteral("AB")},
                     {3, 10, QStringLiteral("XXXXXX")},
                     // printed over the one before: its characters replace those it covers
                     {3, 12, QStringLiteral("ab")},
                     {4, 0, QStringLiteral("antes da margem")},
                     {5, 2, QStringLiteral("fim   ")}};
    const QStringList linhas = LinhasDaPagina(pagina, kFormato);
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("AB  DATA"), QString(), QStringLiteral("         XXabXX"),
                                   QStringLiteral("antes da margem"), QStringLiteral(" fim"), QString()}));
}

TEST(TextPages, ATextBelowTheLastLineLengthensThePage)
{
    PaginaTexto pagina;
    pagina.textos = {{8, 1, QStringLiteral("observação")}};
    const QStringList linhas = LinhasDaPagina(pagina, kFormato);
    // Two lines more than the format's six; the text is kept, not dropped.
    ASSERT_EQ(linhas.size(), 8);
    EXPECT_EQ(linhas.last(), QStringLiteral("observação"));
}

TEST(TextPages, TheFileHasCrLfLinesInWindows1252AndAFormFeedBetweenPages)
{
    PaginaTexto um;
    um.textos = {{1, 1, QStringLiteral("Cobrança")}};
    PaginaTexto dois;
    dois.textos = {{2, 3, QStringLiteral("Fim")}};
    const FormatoPagina formato{2, 20, Seis, S10cpp};
    // The literal is split after \xE7 because the "a" would be read as another hex digit. The form
    // feed stands between pages, with none after the last.
    EXPECT_EQ(TextoDasPaginas({um, dois}, formato), QByteArray("Cobran\xE7" "a\r\n\r\n\x0C\r\n  Fim\r\n"));
    EXPECT_EQ(TextoDasPaginas({}, formato), QByteArray());
}

TEST(TextPages, ThePrinterStreamPlacesEachTextInItsPitchAndWeight)
{
    PaginaTexto pagina;
    pagina.textos = {{2, 13, QStringLiteral("NF")},
                     {2, 1, QStringLiteral("Ç"), {comp17}},
                     {1, 68, QStringLiteral("16/12"), {negrito, comp12}}};
    const FormatoPagina formato{24, 82, Oito, S12cpp};
    QByteArray esperado;
    esperado += "\x1B@";          // reset
    esperado += "\x1B" "0";       // 8 lines per inch
    // Split for the same reason, C being a hex digit; \x18 is 24.
    esperado += "\x1B" "C\x18";   // 24 lines a form
    esperado += "\x1BM\x12";      // elite, not condensed: the standard 12 cpi
    // line 1: column 68 is 67 twelfths of an inch, 335 sixtieths
    esperado += QByteArray("\x1B$\x4F\x01", 4) + "\x1B" "E16/12\x1B" "F";
    esperado += "\r\n";
    // line 2, by column: 17 cpi is pica condensed, and back to the standard after
    esperado += QByteArray("\x1B$\x00\x00", 4) + "\x1BP\x0F\xC7\x1BM\x12";
    // Column 13 is twelve twelfths of an inch, 60 sixtieths or \x3C, low byte first. The explicit
    // length keeps the zero byte, which would otherwise end the string.
    esperado += QByteArray("\x1B$\x3C\x00", 4) + "NF";
    esperado += "\r\n\x0C";
    EXPECT_EQ(FluxoImpressora({pagina}, formato).toHex(' '), esperado.toHex(' '));
}

}  // namespace
