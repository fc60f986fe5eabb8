#include "frame/text/CheckDigits.h"

#include <gtest/gtest.h>

#include "platform/core/Errors.h"

namespace zelva {
namespace {

// Bank 001, currency 9, due-date factor 1000 (2025-02-22), R$ 1,00, free
// field of zeros; its digitable line built field by field by hand.
const char* const kCodigoBB = "00193100000000001000000000000000000000000000";
const char* const kLinhaBB = "00190000090000000000000000000000310000000000100";
// Bank 237, factor 9999, R$ 1.234,56, free field 1234567890123456789012345.
const char* const kCodigo237 = "23795999900001234561234567890123456789012345";
const char* const kLinha237 = "23791234546789012345767890123457599990000123456";

QString q(const char* text) { return QString::fromUtf8(text); }

QString withDigit(const char* text, int position, char digit)
{
    QString t = q(text);
    t[position - 1] = QChar(digit);
    return t;
}

TEST(CheckDigits, ValidaCodigoBarras)
{
    struct Case { QString code; bool expected; const char* what; } cases[] = {
        // main path
        {q(kCodigoBB), true, "bank 001"},
        {q(kCodigo237), true, "bank 237"},
        {withDigit(kCodigoBB, 5, '4'), false, "bank 001, wrong digit"},
        {withDigit(kCodigo237, 20, '9'), false, "bank 237, free field changed"},
        // limits: missing positions count as 0, only 44 are read
        {q("00193100000000001"), true, "bank 001 without its trailing zeros"},
        {q(kCodigoBB) + "99", true, "bank 001 followed by more digits"},
        {q(kCodigoBB) + "xy", true, "bank 001 followed by letters, not read"},
        {q("00001"), true, "five characters, all-zero sum"},
        {q("0001"), false, "four characters"},
        // blank
        {QString(), false, "empty"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValidaCodigoBarras(c.code), c.expected) << c.what << ": \"" << c.code.toStdString() << "\"";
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
        // the general digit is the bar code's business, not the line's
        {withDigit(kLinha237, 33, '1'), true, "general digit changed"},
        // limits
        {q(kLinha237).left(32), true, "first 32 characters"},
        {q(kLinha237).left(31), false, "31 characters"},
        {q(kLinha237) + "x", true, "followed by a letter, not read"},
        // blank
        {QString(), false, "empty"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValidaLinhaDigitavel(c.line), c.expected) << c.what << ": \"" << c.line.toStdString() << "\"";
}

TEST(CheckDigits, NonDigitsRaiseAConversionError)
{
    struct Case { bool line; QString text; const char* position; } cases[] = {
        {false, withDigit(kCodigoBB, 17, 'A'), "posição 17"},
        {false, q(" ") + kCodigoBB, "posição 1"},
        {false, withDigit(kCodigoBB, 44, '.'), "posição 44"},
        {true, withDigit(kLinhaBB, 40, 'x'), "posição 40"},
        // the line as printed, with its dots and blanks: callers strip them
        {true, q("00190.00009 00000.000000 00000.000000 3 10000000000100"), "posição 6"},
    };
    for (const auto& c : cases) {
        try {
            (void)(c.line ? ValidaLinhaDigitavel(c.text) : ValidaCodigoBarras(c.text));
            ADD_FAILURE() << "no error for \"" << c.text.toStdString() << "\"";
        } catch (const EConvertError& e) {
            EXPECT_TRUE(e.Message().contains(q(c.position)))
                << e.Message().toStdString() << " for \"" << c.text.toStdString() << "\"";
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
        EXPECT_EQ(CalculaDigitoCodigoBarras(c.code), c.expected) << c.what << ": \"" << c.code.toStdString() << "\"";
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
