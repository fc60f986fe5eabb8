/*
 * Checks the text helpers that payment records are built from, in two tables of routine, input and
 * expected text. Filling covers the padding to a width, KeepingCharacters the removal of what is
 * not a digit or an ASCII letter. Inputs go in through q and results come back through s, so
 * accented text can be written in the tables as plain literals.
 */
#include "bankfiles/records/PaymentText.h"

#include <gtest/gtest.h>

#include "frame/text/TextRoutines.h"
#include "support/Utf8.h"

namespace zelva {
namespace {

using zelva::test::s;
using zelva::test::q;

TEST(PaymentText, Filling)
{
    using Fill = QString (*)(const QString&, int);
    // Width is counted in characters: "çã" at width 4 gets two zeros, although it takes four bytes
    // in UTF-8. Zeros go in front of a leading blank, so " 12" becomes "00 12"; a caller that
    // wants a clean number must trim first. A width of zero or less returns the text as it is.
    struct Case {
        const char* routine;
        Fill function;
        const char* input;
        int width;
        const char* expected;
    } cases[] = {
        // main path
        {"CompletaZerosEsquerdaSemAparar", remessa::CompletaZerosEsquerdaSemAparar, "7", 2, "07"},
        {"CompletaEspacosDireita", remessa::CompletaEspacosDireita, "AB", 4, "AB  "},
        // limits: a longer text is neither cut nor padded
        {"CompletaZerosEsquerdaSemAparar", remessa::CompletaZerosEsquerdaSemAparar, "12345", 3, "12345"},
        {"CompletaZerosEsquerdaSemAparar", remessa::CompletaZerosEsquerdaSemAparar, "100", 2, "100"},
        {"CompletaZerosEsquerdaSemAparar", remessa::CompletaZerosEsquerdaSemAparar, "12", 2, "12"},
        {"CompletaEspacosDireita", remessa::CompletaEspacosDireita, "ABCDE", 4, "ABCDE"},
        {"CompletaZerosEsquerdaSemAparar", remessa::CompletaZerosEsquerdaSemAparar, "1", 0, "1"},
        {"CompletaZerosEsquerdaSemAparar", remessa::CompletaZerosEsquerdaSemAparar, "1", -3, "1"},
        // blank
        {"CompletaZerosEsquerdaSemAparar", remessa::CompletaZerosEsquerdaSemAparar, "", 2, "00"},
        {"CompletaEspacosDireita", remessa::CompletaEspacosDireita, "", 3, "   "},
        // the payment fillers keep blanks where the frame's zero filler trims them
        {"CompletaZerosEsquerdaSemAparar", remessa::CompletaZerosEsquerdaSemAparar, " 12", 5, "00 12"},
        {"CompletaZerosEsquerdaSemAparar", remessa::CompletaZerosEsquerdaSemAparar, "12 ", 4, "012 "},
        {"CompletaEspacosDireita", remessa::CompletaEspacosDireita, " A ", 4, " A  "},
        {"CompletaZerosEsquerdaSemAparar", remessa::CompletaZerosEsquerdaSemAparar, "çã", 4, "00çã"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(s(c.function(q(c.input), c.width)), c.expected)
            << c.routine << "(\"" << c.input << "\", " << c.width << ")";
}

TEST(PaymentText, KeepingCharacters)
{
    using Keep = QString (*)(const QString&);
    // An accented letter is dropped, not replaced by its plain one: "São" gives "So". The signs in
    // "@[`{/:" are the ASCII neighbours of A, Z, a, z, 0 and 9, so a range that is one too wide
    // fails. Unicode classes would not do either: "ª" counts as a letter there, and "²" as a
    // number.
    struct Case {
        const char* routine;
        Keep function;
        const char* input;
        const char* expected;
    } cases[] = {
        // main path
        {"ApenasNumeros", ApenasNumeros, "123.45-6/7", "1234567"},
        {"ApenasAlfanumericos", ApenasAlfanumericos, "São-Paulo 1", "SoPaulo1"},
        // blank
        {"ApenasNumeros", ApenasNumeros, "", ""},
        {"ApenasAlfanumericos", ApenasAlfanumericos, "", ""},
        {"ApenasAlfanumericos", ApenasAlfanumericos, " -./", ""},
        // limits: only ASCII letters and digits
        {"ApenasAlfanumericos", ApenasAlfanumericos, "ÇÃÕÉªº²ü", ""},
        {"ApenasAlfanumericos", ApenasAlfanumericos, "az AZ 09", "azAZ09"},
        {"ApenasAlfanumericos", ApenasAlfanumericos, "@[`{/:", ""},
        {"ApenasNumeros", ApenasNumeros, "²³4", "4"},
    };
    // The message names the routine and its input, because the cases of both routines share this
    // one loop.
    for (const Case& c : cases)
        EXPECT_EQ(s(c.function(q(c.input))), c.expected) << c.routine << "(\"" << c.input << "\")";
}

}  // namespace
}  // namespace zelva
