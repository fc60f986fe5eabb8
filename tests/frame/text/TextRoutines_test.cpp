/*
 * Checks the general text routines: trimming, filling to a width, replacing, accent removal,
 * dates, number reading, SHA-1 and a six-bit encoding. Routines that take one text share the
 * TextCase table and walk(); those with other signatures carry a local table and loop. Much of
 * what is pinned concerns limits, such as zero or negative widths, positions outside the text and
 * digits of other scripts. The last test compares a path with that of the running program, so it
 * also depends on how the test program is started.
 */
#include "frame/text/TextRoutines.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>

#include "platform/core/Errors.h"
#include "support/Utf8.h"

namespace zelva {
namespace {

using zelva::test::s;
using zelva::test::q;

using TextFunction = QString (*)(const QString&);

// One row for any routine that takes a text and returns a text. Holding the function pointer in
// the row lets one table mix several routines.
struct TextCase {
    // Used only in the failure message, as a function pointer cannot print its own name.
    const char* routine;
    TextFunction function;
    const char* input;
    const char* expected;
};

// Runs the half-open range from begin to end, so tables of different length share it. A mismatch
// does not stop the loop, and since failures from different tables are reported at the same source
// line, the message names the routine and its input.
void walk(const TextCase* begin, const TextCase* end)
{
    for (const TextCase* c = begin; c != end; ++c)
        EXPECT_EQ(s(c->function(q(c->input))), c->expected) << c->routine << "(\"" << c->input << "\")";
}

TEST(TextRoutines, DigitsAndBlanks)
{
    // The TiraEspacos routines remove only the blank U+0020: a tab or line break at an end stays,
    // and so does a blank after it. Trimming those as well is the work of trimControls, which in
    // turn leaves a tab between characters alone.
    const TextCase cases[] = {
        // main path
        {"SomenteNumeros", SomenteNumeros, "12.345.678/0001-90", "12345678000190"},
        {"TiraEspacosEsquerda", TiraEspacosEsquerda, "   ab", "ab"},
        {"TiraEspacosDireita", TiraEspacosDireita, "ab   ", "ab"},
        {"TiraEspacos", TiraEspacos, "  a b  ", "a b"},
        // blank
        {"SomenteNumeros", SomenteNumeros, "", ""},
        {"SomenteNumeros", SomenteNumeros, "sem dígitos", ""},
        {"TiraEspacos", TiraEspacos, "   ", ""},
        {"TiraEspacosEsquerda", TiraEspacosEsquerda, "", ""},
        // limits: only ASCII digits are digits, only the blank is a blank
        {"SomenteNumeros", SomenteNumeros, "١٢3", "3"},
        {"SomenteNumeros", SomenteNumeros, "²³4", "4"},
        {"TiraEspacos", TiraEspacos, "\tab\r\n", "\tab\r\n"},
        {"TiraEspacosDireita", TiraEspacosDireita, " ab ", " ab"},
        {"TiraEspacosEsquerda", TiraEspacosEsquerda, " ab ", "ab "},
    };
    walk(std::begin(cases), std::end(cases));
    // Blanks and control characters at both ends, as a device frames a code.
    EXPECT_EQ(trimControls(u"\u0002 123\t456 \r\n"), QStringView(u"123\t456"));
    EXPECT_TRUE(trimControls(u"\r\n").isEmpty());
}

TEST(TextRoutines, Filling)
{
    using Fill = QString (*)(const QString&, int);
    // The width is a minimum, so a longer text, or a width of zero or less, adds nothing. The two
    // left fillers strip blanks before they measure: " 123 " already has five characters, yet it
    // becomes 123 and then 00123. The right filler measures the text as it stands, so " AB" with
    // width 5 gets two blanks and keeps its first one.
    struct Case { const char* routine; Fill function; const char* input; int width; const char* expected; } cases[] = {
        // main path
        {"CompletaZerosEsquerda", CompletaZerosEsquerda, "123", 5, "00123"},
        {"CompletaEspacosEsquerda", CompletaEspacosEsquerda, "ab", 4, "  ab"},
        {"CompletaEspacosDireita", CompletaEspacosDireita, "AB", 4, "AB  "},
        // limits: nothing is ever cut
        {"CompletaZerosEsquerda", CompletaZerosEsquerda, "123456", 5, "123456"},
        {"CompletaZerosEsquerda", CompletaZerosEsquerda, "12345", 5, "12345"},
        {"CompletaZerosEsquerda", CompletaZerosEsquerda, "12345", 3, "12345"},
        {"CompletaZerosEsquerda", CompletaZerosEsquerda, "12", 0, "12"},
        {"CompletaZerosEsquerda", CompletaZerosEsquerda, "12", -3, "12"},
        {"CompletaEspacosDireita", CompletaEspacosDireita, "ABCDE", 3, "ABCDE"},
        {"CompletaEspacosDireita", CompletaEspacosDireita, "AB", -1, "AB"},
        // blank
        {"CompletaZerosEsquerda", CompletaZerosEsquerda, "", 2, "00"},
        {"CompletaEspacosEsquerda", CompletaEspacosEsquerda, "", 3, "   "},
        {"CompletaEspacosDireita", CompletaEspacosDireita, "", 3, "   "},
        // fixed fault: surrounding blanks no longer leave the field short,
        // which shifted every later field of a fixed-position file
        {"CompletaZerosEsquerda", CompletaZerosEsquerda, " 123 ", 5, "00123"},
        {"CompletaZerosEsquerda", CompletaZerosEsquerda, "  123", 5, "00123"},
        {"CompletaEspacosEsquerda", CompletaEspacosEsquerda, " ab", 4, "  ab"},
        // the right-side filler of text fields keeps the text as it is
        {"CompletaEspacosDireita", CompletaEspacosDireita, " AB", 5, " AB  "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s(c.function(q(c.input), c.width)), c.expected)
            << c.routine << "(\"" << c.input << "\", " << c.width << ")";
}

TEST(TextRoutines, Replication)
{
    // The calls run while the table is being built, so each row carries its call as text for the
    // message. An exception from one of them would end the test before any row is compared.
    struct Case { QString actual; const char* expected; const char* call; } cases[] = {
        {ReplicaCaractere(u'x', 3), "xxx", "ReplicaCaractere('x', 3)"},
        {ReplicaCaractere(u'x', 1), "x", "ReplicaCaractere('x', 1)"},
        {ReplicaCaractere(u'x', 0), "", "ReplicaCaractere('x', 0)"},
        {ReplicaCaractere(u'x', -2), "", "ReplicaCaractere('x', -2)"},
        {ReplicaTexto(q("ab"), 3), "ababab", "ReplicaTexto(\"ab\", 3)"},
        {ReplicaTexto(q("ab"), 0), "", "ReplicaTexto(\"ab\", 0)"},
        {ReplicaTexto(q("ab"), -1), "", "ReplicaTexto(\"ab\", -1)"},
        {ReplicaTexto(q(""), 4), "", "ReplicaTexto(\"\", 4)"},
        {Espacos(3), "   ", "Espacos(3)"},
        {Espacos(0), "", "Espacos(0)"},
        {Espacos(-1), "", "Espacos(-1)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s(c.actual), c.expected) << c.call;
}

TEST(TextRoutines, ReplacingAndDeleting)
{
    // ApagaTexto takes a position counted from 1 and a count: position 2, count 3 removes b, c and
    // d. A count that runs past the end is cut, so position 5 with count 10 removes e and f.
    // Position 0 is not taken as 1; like a position after the last character, it leaves the text
    // whole.
    struct Case { QString actual; const char* expected; const char* call; } cases[] = {
        {SubstituiCaractere(q("1.234.567"), u'.', u','), "1,234,567", "SubstituiCaractere(\"1.234.567\", '.', ',')"},
        {SubstituiCaractere(q("abc"), u'x', u'y'), "abc", "SubstituiCaractere(\"abc\", 'x', 'y')"},
        {SubstituiCaractere(q(""), u'x', u'y'), "", "SubstituiCaractere(\"\", 'x', 'y')"},
        {ApagaTexto(q("abcdef"), 2, 3), "aef", "ApagaTexto(\"abcdef\", 2, 3)"},
        {ApagaTexto(q("abcdef"), 1, 1), "bcdef", "ApagaTexto(\"abcdef\", 1, 1)"},
        {ApagaTexto(q("abcdef"), 6, 1), "abcde", "ApagaTexto(\"abcdef\", 6, 1)"},
        {ApagaTexto(q("abcdef"), 5, 10), "abcd", "ApagaTexto(\"abcdef\", 5, 10)"},
        {ApagaTexto(q("abcdef"), 0, 2), "abcdef", "ApagaTexto(\"abcdef\", 0, 2)"},
        {ApagaTexto(q("abcdef"), 7, 1), "abcdef", "ApagaTexto(\"abcdef\", 7, 1)"},
        {ApagaTexto(q("abcdef"), 2, 0), "abcdef", "ApagaTexto(\"abcdef\", 2, 0)"},
        {ApagaTexto(q("abcdef"), 2, -1), "abcdef", "ApagaTexto(\"abcdef\", 2, -1)"},
        {ApagaTexto(q(""), 1, 1), "", "ApagaTexto(\"\", 1, 1)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s(c.actual), c.expected) << c.call;
}

TEST(TextRoutines, RemoveAcentos)
{
    // One character gives exactly one character, so the text keeps its length and later fields
    // keep their place: Æ becomes A and not AE, and a quote becomes a blank instead of vanishing.
    // The map goes character by character, not by letter family: capital Š becomes S, while small
    // š stays as it is.
    const TextCase cases[] = {
        // main path
        {"RemoveAcentos", RemoveAcentos, "São João", "Sao Joao"},
        {"RemoveAcentos", RemoveAcentos, "AÇÃO ação", "ACAO acao"},
        {"RemoveAcentos", RemoveAcentos, "ÁÉÍÓÚ áéíóú ÂÊÔ âêô À à", "AEIOU aeiou AEO aeo A a"},
        {"RemoveAcentos", RemoveAcentos, "Rua 7, nº 12 - 3º andar", "Rua 7, no 12 - 3o andar"},
        {"RemoveAcentos", RemoveAcentos, "ABC xyz 0123456789", "ABC xyz 0123456789"},
        // quotes would break the bank's fields and the SQL of the callers
        {"RemoveAcentos", RemoveAcentos, "D'Ávila \"Ltda\"", "D Avila  Ltda "},
        {"RemoveAcentos", RemoveAcentos, "£¤©¬±¶¼½¾¿Þþ÷”†‡", "                "},
        // limits: the map's own oddities, kept
        {"RemoveAcentos", RemoveAcentos, "ÆæªÐÑñØøß²³", "AaaDNnOob23"},
        {"RemoveAcentos", RemoveAcentos, "ŒœŠŽžƒŸÿý¥µ¢¡¦°§", "RSSZzfYyyyucIaoo"},
        // not in the map, so not touched (no general decomposition)
        {"RemoveAcentos", RemoveAcentos, "Ü ü š ł", "Ü ü š ł"},
        // blank
        {"RemoveAcentos", RemoveAcentos, "", ""},
    };
    walk(std::begin(cases), std::end(cases));
}

TEST(TextRoutines, PegaMesExtenso)
{
    // A month outside 1 to 12 gives an empty text and no exception, so a caller building a date
    // phrase gets a gap, not an error.
    struct Case { int month; const char* expected; } cases[] = {
        {1, "Janeiro"}, {2, "Fevereiro"}, {3, "Março"}, {6, "Junho"}, {12, "Dezembro"},
        {0, ""}, {13, ""}, {-1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s(PegaMesExtenso(c.month)), c.expected) << "PegaMesExtenso(" << c.month << ")";
}

TEST(TextRoutines, DecodificaDataHora)
{
    // A time is a fraction of a day and is rarely exact in binary, so the milliseconds must be
    // rounded, not cut, or 250 could come back as 249. The case one millisecond before midnight
    // checks that rounding does not carry into the next day and year.
    struct Case { TDateTime value; DataHora expected; const char* what; } cases[] = {
        {EncodeDate(2025, 2, 22) + EncodeTime(13, 45, 30, 250), {2025, 2, 22, 13, 45, 30, 250}, "2025-02-22 13:45:30.250"},
        {EncodeDate(2024, 12, 31) + EncodeTime(23, 59, 59, 999), {2024, 12, 31, 23, 59, 59, 999}, "2024-12-31 23:59:59.999"},
        {EncodeDate(2024, 2, 29), {2024, 2, 29, 0, 0, 0, 0}, "2024-02-29"},
        {0.0, {1899, 12, 30, 0, 0, 0, 0}, "day 0"},
    };
    for (const auto& c : cases) {
        const DataHora d = DecodificaDataHora(c.value);
        // The fields are written out one by one so that a mismatch reads as a date and time.
        EXPECT_EQ(d, c.expected) << c.what << ": got " << d.ano << "-" << d.mes << "-" << d.dia << " " << d.hora
                                 << ":" << d.minuto << ":" << d.segundo << "." << d.milissegundo;
    }
}

TEST(TextRoutines, FormataNumero)
{
    // Only the digits survive, then leading zeros go, then zeros fill up to the width: "0.0-07/0"
    // gives 00070, then 70, then 00000070. The decimal comma is dropped, not read, so "1.234,56"
    // becomes 123456 and the number of decimals must be known elsewhere. The value of twenty
    // digits is larger than a signed 64-bit integer can hold, so reading through one would break
    // that row.
    const TextCase cases[] = {
        // main path
        {"FormataNumero8", FormataNumero8, "a1-2.3", "00000123"},
        {"FormataNumero15", FormataNumero15, "R$ 1.234,56", "000000000123456"},
        {"FormataNumero8", FormataNumero8, "12345678", "12345678"},
        // limits: read as a number, so leading zeros give way; longer stays whole
        {"FormataNumero8", FormataNumero8, "0000000000000042", "00000042"},
        {"FormataNumero8", FormataNumero8, "123456789", "123456789"},
        {"FormataNumero15", FormataNumero15, "12345678901234567890", "12345678901234567890"},
        {"FormataNumero15", FormataNumero15, "0", "000000000000000"},
        {"FormataNumero8", FormataNumero8, "0.0-07/0", "00000070"},
        // digits of other scripts are not the bank's digits
        {"FormataNumero8", FormataNumero8, "١٢3", "00000003"},
        // blank
        {"FormataNumero8", FormataNumero8, "", "00000000"},
        {"FormataNumero8", FormataNumero8, "sem número", "00000000"},
        {"FormataNumero15", FormataNumero15, "   ", "000000000000000"},
    };
    walk(std::begin(cases), std::end(cases));
}

TEST(TextRoutines, ConverteTextoValor)
{
    // A value that no valid row produces, so falling back to the default cannot be mistaken for a
    // number that was read, as 0 could.
    constexpr double dflt = -99.0;
    // Dots are dropped before the comma is read as the decimal sign: "1.2.3,4" becomes 123,4 and
    // then 123.4. A number written with a decimal dot therefore grows without an error, "1234.56"
    // to 123456. Blanks around the number are accepted, but one inside it gives the default. So do
    // an exponent too large for a double and the words inf and nan, which the C library's own
    // parser would accept.
    struct Case { const char* input; double expected; } cases[] = {
        // main path: the Brazilian way of writing numbers
        {"1.234,56", 1234.56},
        {"1234,56", 1234.56},
        {"1.234.567,89", 1234567.89},
        {"1.000", 1000.0},
        {"42", 42.0},
        {"-10,5", -10.5},
        {"+3", 3.0},
        {" 7,25 ", 7.25},
        {",5", 0.5},
        {"5,", 5.0},
        {"1,5E3", 1500.0},
        {"2,5e-1", 0.25},
        // limits: every dot is a thousands separator, wherever it stands
        {"1234.56", 123456.0},
        {"1.2.3,4", 123.4},
        // not a number: the default
        {"", dflt},
        {"   ", dflt},
        {"abc", dflt},
        {"12a", dflt},
        {"1,2,3", dflt},
        {"-", dflt},
        {",", dflt},
        {".", dflt},
        {"1E", dflt},
        {"1 000", dflt},
        {"R$ 10,00", dflt},
        {"1e999", dflt},
        {"inf", dflt},
        {"nan", dflt},
        {"0x10", dflt},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ConverteTextoValor(q(c.input), dflt), c.expected) << "ConverteTextoValor(\"" << c.input << "\")";
}

TEST(TextRoutines, Sha1)
{
    // These inputs are plain ASCII, so the rows do not settle which bytes an accented letter
    // contributes to the hash.
    struct Case { const char* input; const char* expected; } cases[] = {
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"The quick brown fox jumps over the lazy dog", "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12"},
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s(SHA1ParaHexa(CalculaSHA1(q(c.input)))), c.expected) << "SHA-1 of \"" << c.input << "\"";
}

TEST(TextRoutines, Sha1ParaHexaHighHalfFirst)
{
    // Value-initialised, so the bytes not set below are zero and the expected text is fully known.
    Sha1Digest digest{};
    // A byte below 16 must still give two characters, 0f. Together with A0 it shows a swap of the
    // halves, which would give f00a in place of 0fa0.
    digest[0] = 0x0F;
    digest[1] = 0xA0;
    digest[19] = 0xFF;
    // Bytes 2 to 18 are seventeen zeros and give 34 characters; with four before and two after,
    // the text has 40.
    EXPECT_EQ(s(SHA1ParaHexa(digest)), "0fa0" + std::string(34, '0') + "ff");
}

TEST(TextRoutines, Codifica64)
{
    // Each character supplies eight bits, which are cut into groups of six from the high end. For
    // "abc" the groups are 24, 22, 9 and 35, written O, M, 9 and Z: values 0 to 9 are the digits
    // and A starts at 10, so the result is not interchangeable with standard Base64. A short last
    // group is filled with zero bits, and no padding sign follows: "A" gives 16 and 16, hence GG.
    struct Case { QString input; const char* expected; const char* what; } cases[] = {
        // main path
        {q("abc"), "OM9Z", "abc"},
        {q("abcd"), "OM9ZP0", "abcd: 2 bits left, filled to 6"},
        {q("AB"), "GK8", "AB: 4 bits left, filled to 6"},
        // limits
        {q("A"), "GG", "code 65"},
        {QString(QChar(0)), "00", "code 0"},
        {QString(QChar(0xFF)), "/m", "code 255"},
        {QString(3, QChar(0xFF)), "////", "three times code 255"},
        // blank
        {QString(), "", "empty"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s(Codifica64(c.input)), c.expected) << "Codifica64 of " << c.what;
}

// A character has to fit in eight bits, so 255 is the highest code accepted; a larger one raises
// an error instead of being cut.
TEST(TextRoutines, Codifica64RefusesWideCharacters)
{
    try {
        (void)Codifica64(q("ab€"));
        // Reached only when nothing was thrown. The try block is used in place of EXPECT_THROW
        // because the message is examined too.
        FAIL() << "a character above 255 was encoded";
    } catch (const EConvertError& e) {
        // The position counts characters from 1, so the euro sign after "ab" is the third.
        EXPECT_TRUE(e.Message().contains(q("posição 3"))) << s(e.Message());
    }
}

// The comparison is exact, so PegaNomeModulo must return a path with symbolic links resolved, as
// canonicalFilePath() does. Qt knows the program's path only while a QCoreApplication exists, so
// the test program has to create one before the tests run.
TEST(TextRoutines, PegaNomeModuloIsThisProgram)
{
    // Without the extension library loaded, the module is the program.
    EXPECT_EQ(s(PegaNomeModulo()), s(QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath()));
}

}  // namespace
}  // namespace zelva
