/*
 * Checks the texts that users see and type. Numbers, amounts and dates are written through masks,
 * doubles without a mask get a default form, and PlainNumberText goes the other way, from typed
 * text to a plain number. Masks use the comma for thousands and the point for decimals, while the
 * text shown has the two swapped.
 */
#include "platform/core/DisplayFormat.h"

#include <gtest/gtest.h>

namespace zelva {
namespace {

TEST(DisplayFormat, NumberMasks)
{
    // A 0 in the mask is a digit always shown and a # one shown only if needed, so 7 under "000"
    // is 007 and 0 under "#" is empty. Rounding comes before grouping and sign: 999.995 becomes
    // 1.000, and -0.001 shows no minus.
    struct Case {
        double value;
        // Semicolons part the mask into positive, negative and zero sections. A negative section
        // supplies its own sign, so -5 can show as (5,00); without one, a minus goes in front.
        const char* mask;
        const char* text;
    } cases[] = {
        {1234567.891, "#,##0.00", "1.234.567,89"},
        {1234.5, "0.00", "1234,50"},
        {0.5, "#,##0.00", "0,50"},
        {0, "#,##0.00", "0,00"},
        {999.995, "#,##0", "1.000"},
        {-1234.5, "#,##0.00", "-1.234,50"},
        {-0.001, "0.00", "0,00"},
        {7, "000", "007"},
        {0, "#", ""},
        {12.345, "0.000", "12,345"},
        {2300, ",0.00;-R$ ,0.00", "2.300,00"},
        {-2300, ",0.00;-R$ ,0.00", "-R$ 2.300,00"},
        {0, "#,##0.00;(#,##0.00);zero", "zero"},
        {-5, "#,##0.00;(#,##0.00)", "(5,00)"},
        {5, "R$ #,##0.00", "R$ 5,00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatNumberMask(c.value, QString::fromLatin1(c.mask)), QString::fromUtf8(c.text))
            << c.value << " " << c.mask;
}

// An amount rounds on its own decimal digits: 0,125 is a tie that binary
// floating point leaves to the printer, and here goes away from zero.
TEST(DisplayFormat, NumberMasksOfAmounts)
{
    // The raw value counts ten-thousandths: 1250 is 0.1250 and rounds to 0,13, while -40 is
    // -0.0040 and rounds to zero without a sign.
    struct Case {
        std::int64_t raw;
        const char* mask;
        const char* text;
    } cases[] = {
        {240189500, "#,##0.00", "24.018,95"},
        {1250, "0.00", "0,13"},
        {-1250, "0.00", "-0,13"},
        {-40, "0.00", "0,00"},
        {9999950, "#,##0", "1.000"},
        {12345000, "0.000000", "1234,500000"},
        {-12345678901234, "#,##0.00", "-1.234.567.890,12"},
        {70000, "000", "007"},
        {0, "#", ""},
        {1, "0.0000", "0,0001"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatNumberMask(Currency::fromRaw(c.raw), QString::fromLatin1(c.mask)), QString::fromUtf8(c.text))
            << c.raw << " " << c.mask;
    EXPECT_EQ(Currency::fromRaw(240189500).formatado(), QStringLiteral("24.018,95"));
}

TEST(DisplayFormat, DateMasks)
{
    // Month, day and time parts are single digits, so that zero padding shows in the result.
    const TDateTime when = EncodeDate(2026, 3, 9) + EncodeTime(7, 5, 4);
    struct Case {
        // The letters mm mean the month, except after the hours, where they mean minutes as nn
        // does: "hh:mm" gives 07:05 but "mm/yyyy" gives 03/2026. A single h is not padded.
        const char* mask;
        const char* text;
    } cases[] = {
        {"dd/mm/yyyy", "09/03/2026"},
        {"dd/mm/yy hh:nn:ss", "09/03/26 07:05:04"},
        {"hh:mm", "07:05"},
        {"yyyymmdd", "20260309"},
        {"mm/yyyy", "03/2026"},
        {"mm/dd/yyyy h:nn:ss", "03/09/2026 7:05:04"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDateMask(when, QString::fromLatin1(c.mask)), QString::fromLatin1(c.text)) << c.mask;
}

TEST(DisplayFormat, FloatsOfNoDeclaredDecimals)
{
    // At least two decimals are shown, and more where the value has them: 20 gives 20,00 and 0.125
    // keeps all three. Small values are written out without an exponent.
    struct Case {
        double value;
        bool grouped;
        const char* text;
    } cases[] = {
        {24018.95, true, "24.018,95"},
        {24018.95, false, "24018,95"},
        {0.125, true, "0,125"},
        {20, true, "20,00"},
        {1234.5, false, "1234,50"},
        {-0.5, true, "-0,50"},
        {1e-7, true, "0,0000001"},
        {1234567.891, true, "1.234.567,891"},
        {0, true, "0,00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFloatText(c.value, c.grouped), QString::fromLatin1(c.text)) << c.value;
}

TEST(DisplayFormat, NumbersAsUsersTypeThem)
{
    // A typed point only separates thousands, and is accepted only before groups of exactly three
    // digits with one to three digits ahead of them. So 1.500 is 1500, while 1.5 and 1234.567 are
    // refused rather than guessed at.
    struct Case {
        const char* typed;
        const char* plain;  // null: refused
    } cases[] = {
        {"24.018,95", "24018.95"},
        {"24018,95", "24018.95"},
        {"-0,5", "-0.5"},
        {"+3", "3"},
        {" 7 ", "7"},
        {",5", "0.5"},
        {"1,", "1"},
        {"1.500", "1500"},
        {"1.234.567,8", "1234567.8"},
        {"1.5", nullptr},
        {"12.34", nullptr},
        {"1234.567", nullptr},
        {"1.23.456", nullptr},
        {"1.2345", nullptr},
        {"1,2,3", nullptr},
        {"", nullptr},
        {",", nullptr},
        {"-", nullptr},
        {"12A4", nullptr},
        {"1e5", nullptr},
    };
    for (const Case& c : cases) {
        const auto plain = PlainNumberText(QString::fromLatin1(c.typed));
        // The placeholder text makes an unexpected refusal fail the comparison instead of reading
        // an empty optional. In the other branch plain is read only when the check fails, which
        // means it holds a value.
        if (c.plain)
            EXPECT_EQ(plain.value_or(QStringLiteral("<recusado>")), QString::fromLatin1(c.plain)) << c.typed;
        else
            EXPECT_FALSE(plain) << c.typed << " read as " << plain->toStdString();
    }
}

}  // namespace
}  // namespace zelva
