#include "frame/text/CheckDigits.h"

#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "support/QtPrinters.h"
#include "support/Utf8.h"

namespace zelva {
namespace {

// Bank 001, currency 9, due-date factor 1000 (2025-02-22), R$ 1,00, free
// field of zeros; its digitable line built field by field by hand.
const char* const kCodigoBB = "00193100000000001000000000000000000000000000";
const char* const kLinhaBB = "00190000090000000000000000000000310000000000100";
// Bank 237, factor 9999, R$ 1.234,56, free field 1234567890123456789012345.
const char* const kCodigo237 = "23795999900001234561234567890123456789012345";
const char* const kLinha237 = "23791234546789012345767890123457599990000123456";

using zelva::test::q;

QString withDigit(const char* text, int position, char digit)
{
    QString t = q(text);
    t[position - 1] = QChar(digit);
    return t;
}

// Bills and taxes: an energy bill of value kind 6 (mod 10) and a tax of the
// CNPJ segment 6, value kind 8 (mod 11), each with its line.
const char* const kArrecadacao10 = "83640000001234500122025031000000000000000000";
const char* const kLinhaArrecadacao10 = "836400000011234500122028503100000002000000000000";
const char* const kArrecadacao11 = "86820000098765412345678202502221111111111111";
const char* const kLinhaArrecadacao11 = "868200000985765412345675820250222111111111111112";

TEST(CheckDigits, ValidaCodigoBarras)
{
    struct Case { QString code; bool expected; const char* what; } cases[] = {
        // main path
        {q(kCodigoBB), true, "bank 001"},
        {q(kCodigo237), true, "bank 237"},
        {withDigit(kCodigoBB, 5, '4'), false, "bank 001, wrong digit"},
        {withDigit(kCodigo237, 20, '9'), false, "bank 237, free field changed"},
        // remainders 0, 1 and 10 all give digit 1, never 0
        {q("34191000000000000041111111111111111111111111"), true, "remainder 0"},
        {q("34191000000000000081111111111111111111111111"), true, "remainder 1"},
        {q("34191000000000000001111111111111111111111111"), true, "remainder 10"},
        {withDigit("34191000000000000041111111111111111111111111", 5, '0'), false, "remainder 0 with digit 0"},
        // a code is 44 digits: no position is made up
        {q("00193100000000001"), false, "bank 001 without its trailing zeros"},
        {q(kCodigoBB).left(43), false, "43 digits, the last one a 0"},
        {q(kCodigoBB) + "9", false, "45 digits"},
        {q("00001"), false, "five characters, all-zero sum"},
        // a bank first
        {q(kArrecadacao10), false, "a collection code"},
        {q(kArrecadacao11), false, "another collection code"},
        {q("00091000000000000000000000000000000000000000"), false, "bank 000"},
        // blank
        {QString(), false, "empty"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValidaCodigoBarras(c.code), c.expected) << c.what << ": " << test::quoted(c.code);
}

TEST(CheckDigits, ValidaLinhaDigitavel)
{
    struct Case { QString line; bool expected; const char* what; } cases[] = {
        // main path
        {q(kLinhaBB), true, "bank 001"},
        {q(kLinha237), true, "bank 237"},
        {withDigit(kLinhaBB, 10, '8'), false, "field 1 digit wrong"},
        {withDigit(kLinha237, 21, '4'), false, "field 2 digit wrong"},
        {withDigit(kLinha237, 32, '4'), false, "field 3 digit wrong"},
        {withDigit(kLinha237, 3, '8'), false, "field 1 changed"},
        // what the field digits do not see, the general digit does
        {withDigit(kLinha237, 33, '1'), false, "general digit changed"},
        {withDigit(kLinha237, 37, '8'), false, "factor digit changed"},
        {withDigit(kLinha237, 47, '7'), false, "value digit changed"},
        // "90" at positions 14-15 of field 2 swapped: the same mod-10 sum
        {q("23791234546780912345767890123457599990000123456"), false, "90 swapped in field 2"},
        {q("34191111111111111111511111111115100000000000004"), true, "bar code remainder 0"},
        // a line is 47 digits
        {q(kLinha237).left(32), false, "first 32 characters"},
        {q(kLinha237).left(46), false, "46 digits"},
        {q(kLinha237) + "0", false, "48 digits"},
        {q(kLinhaArrecadacao10), false, "a collection line"},
        // blank
        {QString(), false, "empty"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValidaLinhaDigitavel(c.line), c.expected) << c.what << ": " << test::quoted(c.line);
}

TEST(CheckDigits, ValidaCodigoArrecadacao)
{
    struct Case { QString code; bool expected; const char* what; } cases[] = {
        // main path, both moduli
        {q(kArrecadacao10), true, "value kind 6, mod 10"},
        {q(kArrecadacao11), true, "value kind 8, mod 11"},
        {withDigit(kArrecadacao10, 4, '5'), false, "mod 10, wrong digit"},
        {withDigit(kArrecadacao11, 10, '1'), false, "mod 11, value changed"},
        // the value kind picks the modulus; 6 for 8 breaks the digit
        {withDigit(kArrecadacao11, 3, '6'), false, "value kind 8 read as 6"},
        {withDigit(kArrecadacao10, 3, '5'), false, "value kind 5 names no rule"},
        // mod 11 remainder 0 or 1 gives 0
        {q("85800000000000000010000000000000000000000000"), true, "mod 11, remainder 0"},
        {withDigit("85800000000000000010000000000000000000000000", 4, '1'), false, "remainder 0 with digit 1"},
        // 44 digits, product 8
        {q(kArrecadacao10).left(43), false, "43 digits"},
        {q(kArrecadacao10) + "0", false, "45 digits"},
        {q(kCodigo237), false, "a boleto's bar code"},
        {QString(), false, "empty"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValidaCodigoArrecadacao(c.code), c.expected) << c.what << ": " << test::quoted(c.code);
}

TEST(CheckDigits, ValidaLinhaArrecadacao)
{
    // Block 1 with its general digit changed and its own digit made right
    // again: every block holds, the code does not.
    QString geralTrocado = withDigit(kLinhaArrecadacao10, 4, '5');
    geralTrocado[11] = QChar(u'0' + CalculaDigitoModulo(QStringView(geralTrocado).left(11), 10));
    struct Case { QString line; bool expected; const char* what; } cases[] = {
        {q(kLinhaArrecadacao10), true, "mod 10"},
        {q(kLinhaArrecadacao11), true, "mod 11"},
        {withDigit(kLinhaArrecadacao10, 12, '0'), false, "block 1 digit wrong"},
        {withDigit(kLinhaArrecadacao11, 48, '3'), false, "block 4 digit wrong"},
        {geralTrocado, false, "general digit changed, block digit redone"},
        {q(kLinhaArrecadacao10).left(47), false, "47 digits"},
        {q(kLinhaArrecadacao10) + "0", false, "49 digits"},
        {q(kLinha237) + "0", false, "a boleto line with one digit more"},
        {QString(), false, "empty"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValidaLinhaArrecadacao(c.line), c.expected) << c.what << ": " << test::quoted(c.line);
}

TEST(CheckDigits, NonDigitsRaiseAConversionError)
{
    struct Case { bool line; QString text; const char* position; } cases[] = {
        {false, withDigit(kCodigoBB, 17, 'A'), "posição 17"},
        {false, q(" ") + kCodigoBB, "posição 1"},
        {false, withDigit(kCodigoBB, 44, '.'), "posição 44"},
        {true, withDigit(kLinhaBB, 40, 'x'), "posição 40"},
        {false, q(kCodigoBB) + "xy", "posição 45"},
        // the line as printed, with its dots and blanks: callers strip them
        {true, q("00190.00009 00000.000000 00000.000000 3 10000000000100"), "posição 6"},
    };
    for (const auto& c : cases) {
        try {
            (void)(c.line ? ValidaLinhaDigitavel(c.text) : ValidaCodigoBarras(c.text));
            ADD_FAILURE() << "no error for " << test::quoted(c.text);
        } catch (const EConvertError& e) {
            EXPECT_TRUE(e.Message().contains(q(c.position)))
                << e.Message().toStdString() << " for " << test::quoted(c.text);
        }
    }
}

TEST(CheckDigits, CalculaDigitoCodigoBarras)
{
    struct Case { QString code; int expected; const char* what; } cases[] = {
        // main path: the digit at position 5 plays no part
        {q(kCodigoBB), 3, "bank 001"},
        {withDigit(kCodigoBB, 5, '0'), 3, "bank 001, placeholder 0"},
        {withDigit(kCodigoBB, 5, 'X'), 3, "bank 001, placeholder X"},
        {q(kCodigo237), 5, "bank 237"},
        // each remainder that gives 1: position 44 alone, weight 2
        {q("00000") + QString(38, u'0') + "5", 1, "remainder 10"},
        {q("00000") + QString(38, u'0') + "6", 1, "remainder 1"},
        {QString(44, u'0'), 1, "remainder 0"},
        {q("00000") + QString(38, u'0') + "1", 9, "remainder 2"},
        // limits: trimmed, padded on the right, cut at 44, non-digits as 0
        {q("  ") + kCodigoBB + "\r\n", 3, "blanks and a line break around"},
        {q("00193100000000001"), 3, "short code"},
        {q(kCodigoBB) + "999", 3, "long code"},
        {withDigit(kCodigoBB, 17, 'A'), 8, "value digit replaced by a letter"},
        // blank
        {QString(), 1, "empty"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CalculaDigitoCodigoBarras(c.code), c.expected) << c.what << ": " << test::quoted(c.code);
}

TEST(CheckDigits, CalculaDigitoModulo11)
{
    struct Case { const char* input; const char* expected; } cases[] = {
        // main path: weights 2, 7, 6, 5, 4, 3, 2 from the left
        {"1234567", "4"},
        {"123", "6"},
        // limits
        {"12345678", "4"},
        {"6", "0"},  // remainder 1
        {"5", "1"},  // remainder 10
        {"0", "0"},  // remainder 0
        // blank
        {"", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CalculaDigitoModulo11(q(c.input)).toStdString(), c.expected) << "CalculaDigitoModulo11(\"" << c.input << "\")";
    EXPECT_THROW((void)CalculaDigitoModulo11(q("12-3")), EConvertError);
}

TEST(CheckDigits, CalculaModulo11)
{
    struct Case { const char* digits; int highest; bool remainder; const char* expected; } cases[] = {
        // main path
        {"123456789", 9, false, "7"},
        {"123456789", 9, true, "4"},
        {"123456789", 7, false, "2"},  // weights run 2..7, then 2, 3, 4
        {"123456789", 7, true, "9"},
        {"261533", 9, false, "9"},
        // limits
        {"0", 9, false, "0"},
        {"5", 9, true, "10"},
        {"5", 9, false, "1"},
        {"6", 9, false, "0"},
        {"111", 2, true, "6"},  // highest weight 2: every weight is 2
        // blank
        {"", 9, false, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CalculaModulo11(q(c.digits), c.highest, c.remainder).toStdString(), c.expected)
            << "CalculaModulo11(\"" << c.digits << "\", " << c.highest << ", " << c.remainder << ")";
    EXPECT_THROW((void)CalculaModulo11(q("12 3"), 9, false), EConvertError);
}

TEST(CheckDigits, CalculaDigitoModulo)
{
    struct Case { const char* digits; int modulus; int expected; } cases[] = {
        // main path
        {"123456789", 10, 7},
        {"123456789", 11, 7},
        {"001900000", 10, 9},
        // separators are skipped without moving the weight
        {"12.345-6789", 10, 7},
        {"1.2345678-9", 11, 7},
        // limits
        {"5", 10, 9},    // 5 x 2 = 10, digits summed: 1
        {"6", 11, 0},    // remainder 1
        {"1", 11, 9},    // remainder 2
        {"0000", 10, 0},
        {"123456789", 9, 0},
        {"123456789", 0, 0},
        // blank
        {"", 10, 0},
        {"", 11, 0},
        {"-./", 10, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CalculaDigitoModulo(q(c.digits), c.modulus), c.expected)
            << "CalculaDigitoModulo(\"" << c.digits << "\", " << c.modulus << ")";
}

}  // namespace
}  // namespace zelva
