#include "boletos/registration/mapping/FMXUtils.h"

#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "support/QtPrinters.h"

using namespace zelva;
using namespace zelva::boletos;

TEST(FMXUtils, EachEscapeBecomesItsOwnCharacter)
{
    const struct {
        const char* texto;
        const char* esperado;
    } casos[] = {
        {R"(S\u00e3o Paulo)", "São Paulo"},
        {R"(\u20ac 10)", "€ 10"},                      // past U+00FF: its own character
        {R"(\u00C9 \u00e9 \u00E9)", "É é é"},          // either case of digits
        {R"(\ud83d\ude00!)", "\xF0\x9F\x98\x80!"},     // a surrogate pair is one character
        {R"(a\\u0041)", R"(a\\u0041)"},                // an escaped backslash is no escape
        {R"({"msg":"n\u00e3o \"ok\""})", R"({"msg":"não \"ok\""})"},
        {"sem escapes", "sem escapes"},
        {"", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(TFMXUtils::ReplaceHexToString(QString::fromUtf8(c.texto)), QString::fromUtf8(c.esperado));
    }
}

TEST(FMXUtils, AnEscapeWithoutFourHexDigitsRaises)
{
    // Three ways to fall short of four digits: a letter outside 0-F, a text that ends after two
    // digits, and no digits.
    for (const char* texto : {R"(\u00g1)", R"(fim \u00)", R"(\u)"}) {
        SCOPED_TRACE(texto);
        EXPECT_THROW((void)TFMXUtils::ReplaceHexToString(QString::fromLatin1(texto)), EConvertError);
    }
}

TEST(FMXUtils, TheOtherHelpers)
{
    EXPECT_EQ(TFMXUtils::HexToString(QStringLiteral("0041424344")), QStringLiteral("ABCD")) << "loses its first character";
    // Length does not simply follow from the digit count: 400 digits give 100 characters here.
    EXPECT_EQ(TFMXUtils::HexToString(QString(400, u'4')).size(), 100);
    EXPECT_THROW((void)TFMXUtils::HexToString(QStringLiteral("zz")), EConvertError);
    // Codes are not padded to one width: é gives two digits (E9) and € gives four (20AC), so the
    // result cannot be split back without knowing the text.
    EXPECT_EQ(TFMXUtils::StringToHex(QStringLiteral("Aé€")), QStringLiteral("41E920AC"));
    EXPECT_EQ(TFMXUtils::ReplaceCommaText(QStringLiteral("\"a\",\"b\"")), QStringLiteral("a,b"));
}

TEST(FMXUtils, RemoveAcentoFoldsToAscii)
{
    // A character without an ASCII form becomes one question mark, however many UTF-8 bytes it
    // takes: € has three.
    const struct {
        const char* texto;
        const char* esperado;
    } casos[] = {
        {"Ação à vista, ÇÃO", "Acao a vista, CAO"},
        {"Nº 12, 1ª parcela", "No 12, 1a parcela"},
        {"Preço € 10 ☺", "Preco ? 10 ?"},
        {"plain", "plain"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(TFMXUtils::RemoveAcento(QString::fromUtf8(c.texto)), QString::fromLatin1(c.esperado));
    }
}
