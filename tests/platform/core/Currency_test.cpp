/*
 * Holds the money type to a count of ten-thousandths in a 64-bit integer, so 1234.56 is 12345600.
 * Text, whole units, doubles and raw counts go in through the from functions, and the tests
 * compare the count or the text that comes back out. Input that is no amount, or one too large for
 * the count, must throw EConvertError. The tests share no state and can run in any order.
 */
#include "platform/core/Currency.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/core/Errors.h"

namespace zelva {
namespace {

TEST(Currency, FromStringAndBack)
{
    struct Case { const char* texto; std::int64_t raw; const char* ponto; const char* exibido; };
    // Point and comma both serve as the decimal mark. Rounding happens at two levels: a fifth
    // decimal goes into the count (0.00005 gives 1, 0.00004 gives 0), and both texts then round
    // the count to cents, so 0.005 shows as 0.01 though its count stays 50.
    const Case cases[] = {
        {"1234.56", 12345600, "1234.56", "1.234,56"},
        {"1234,56", 12345600, "1234.56", "1.234,56"},
        {"0.005", 50, "0.01", "0,01"},
        {"0.00004", 0, "0.00", "0,00"},
        {"0.00005", 1, "0.00", "0,00"},
        {"-2.5", -25000, "-2.50", "-2,50"},
        {"-0.05", -500, "-0.05", "-0,05"},
        {"1000000", 10000000000, "1000000.00", "1.000.000,00"},
        {"100", 1000000, "100.00", "100,00"},
        {" 7 ", 70000, "7.00", "7,00"},
        {".5", 5000, "0.50", "0,50"},
    };
    for (const Case& c : cases) {
        const Currency v = Currency::fromString(QString::fromLatin1(c.texto));
        EXPECT_EQ(v.raw(), c.raw) << c.texto;
        EXPECT_EQ(v.toString(), QString::fromLatin1(c.ponto)) << c.texto;
        EXPECT_EQ(v.formatado(), QString::fromLatin1(c.exibido)) << c.texto;
    }
}

TEST(Currency, RefusesWhatIsNoAmount)
{
    // Empty or blank text is an error, not zero, and a lone point has no digit to read, unlike
    // ".5" above.
    const char* textos[] = {"", " ", "abc", "1.2.3", "1e3", "--1", "."};
    for (const char* t : textos)
        EXPECT_THROW((void)Currency::fromString(QString::fromLatin1(t)), EConvertError) << "\"" << t << "\"";
}

// Whole reais, as an integer column holds them: up to what the type holds,
// and an error beyond it, never an amount wrapped round to another.
TEST(Currency, FromUnitsRefusesWhatDoesNotFit)
{
    // The division drops the remainder: 922337203685477 units still fit, while one more would need
    // a count of 9223372036854780000, past INT64_MAX.
    const std::int64_t maior = INT64_MAX / 10000;
    struct Case { std::int64_t units; bool fits; };
    const Case cases[] = {{0, true}, {-1, true}, {maior, true}, {-maior, true}, {maior + 1, false},
                          {-maior - 1, false}, {INT64_MAX, false}, {INT64_MIN, false}};
    for (const Case& c : cases) {
        // The expected product is worked out only for units that fit, since the multiplication
        // would itself overflow for the others.
        if (c.fits)
            EXPECT_EQ(Currency::fromUnits(c.units).raw(), c.units * 10000) << c.units;
        else
            EXPECT_THROW((void)Currency::fromUnits(c.units), EConvertError) << c.units;
    }
}

TEST(Currency, CentsRoundHalfAwayFromZero)
{
    struct Case { std::int64_t raw; std::int64_t cents; };
    // A count of 150 is one and a half cents and goes to 2. Negative counts mirror the positive
    // ones, so -150 gives -2, not -1.
    const Case cases[] = {{150, 2}, {149, 1}, {-150, -2}, {-149, -1}, {0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Currency::fromRaw(c.raw).cents(), c.cents) << c.raw;
}

// A database that keeps amounts as binary floating point hands back 19.99
// as 19.989999...; the amount must still be 19.99, and sums exact.
TEST(Currency, FromDoubleIsTheNearestAmount)
{
    struct Case { double value; std::int64_t raw; const char* exato; };
    const Case cases[] = {
        {19.99, 199900, "19.99"},  {0.1 + 0.2, 3000, "0.3"}, {-0.00005, -1, "-0.0001"},
        {1234567.89, 12345678900, "1234567.89"}, {0.0, 0, "0"}, {1e-9, 0, "0"},
        // five decimals round as written, though the double lies below them
        {2.67495, 26750, "2.675"}, {-2.67495, -26750, "-2.675"}, {9999999999999.99, 99999999999999900, "9999999999999.99"},
    };
    for (const Case& c : cases) {
        const Currency v = Currency::fromDouble(c.value);
        EXPECT_EQ(v.raw(), c.raw) << c.value;
        EXPECT_EQ(v.exactText(), QString::fromLatin1(c.exato)) << c.value;
        // The way back is compared with v, not with the input, because the input may have lost
        // digits: -0.00005 is already -0.0001 by then.
        EXPECT_EQ(Currency::fromDouble(v.toDouble()), v) << c.value;
    }
    // The counts 1000 and 2000 add up to exactly 3000, where the same sum in double is not equal
    // to 0.3.
    EXPECT_EQ(Currency::fromDouble(0.1) + Currency::fromDouble(0.2), Currency::fromString(QStringLiteral("0.3")));
    EXPECT_THROW((void)Currency::fromDouble(1e300), EConvertError);
    EXPECT_THROW((void)Currency::fromDouble(std::nan("")), EConvertError);
}

// Fines, interest and discounts: the rate as the decimal it is written as,
// the share rounded once to the cent, half away from zero.
TEST(Currency, RatesAndPercentagesRoundOnceToTheCent)
{
    struct Case { const char* valor; double fator; bool percentual; const char* parte; };
    // Worked through: 100.00 at 0.02675 is 2.675 and gives 2.68; 10 % of 0.05 is half a cent and
    // gives 0.01, while 10 % of 0.04 gives nothing.
    const Case cases[] = {
        {"1000.00", 3, true, "30.00"},
        {"1000.00", 0.033, true, "0.33"},
        {"1000.00", 0.033 * 17, true, "5.61"},
        {"100.00", 0.02675, false, "2.68"},
        {"0.05", 10, true, "0.01"},
        {"-0.05", 10, true, "-0.01"},
        {"0.04", 10, true, "0.00"},
        {"999999999.99", 0.5, false, "500000000.00"},
        {"19.99", 100, false, "1999.00"},
        {"100.00", 0, true, "0.00"},
    };
    for (const Case& c : cases) {
        const Currency valor = Currency::fromString(QString::fromLatin1(c.valor));
        // A percentage is divided by a hundred and a rate is not: 3 as a percentage of 1000.00 is
        // 30.00, but 100 as a rate turns 19.99 into 1999.00.
        const Currency parte = c.percentual ? valor.aplicaPercentual(c.fator) : valor.aplicaTaxa(c.fator);
        EXPECT_EQ(parte.toString(), QString::fromLatin1(c.parte)) << c.valor << (c.percentual ? " x % " : " x ") << c.fator;
    }
    EXPECT_THROW((void)Currency::fromString(QStringLiteral("1000")).aplicaTaxa(1e300), EConvertError);
    EXPECT_THROW((void)Currency::fromString(QStringLiteral("1000")).aplicaTaxa(std::nan("")), EConvertError);
}

}  // namespace
}  // namespace zelva
