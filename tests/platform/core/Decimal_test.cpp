#include "platform/core/Decimal.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/core/Errors.h"

namespace zelva {
namespace {

Decimal dec(const char* text) { return Decimal::fromString(QString::fromLatin1(text)); }

const char* nameOf(Rounding r)
{
    switch (r) {
    case Rounding::HalfAwayFromZero: return "half away from zero";
    case Rounding::HalfEven: return "half even";
    case Rounding::Truncate: return "truncate";
    }
    return "?";
}

// The three roundings on exact halves and their neighbours, with Oracle's
// ROUND and TRUNC as the answers of the first and the last.
TEST(Decimal, TheThreeRoundings)
{
    struct Case {
        const char* value;
        int places;
        Rounding rounding;
        const char* expected;
    };
    const Case cases[] = {
        {"0.125", 2, Rounding::HalfAwayFromZero, "0.13"},
        {"0.135", 2, Rounding::HalfAwayFromZero, "0.14"},
        {"-0.125", 2, Rounding::HalfAwayFromZero, "-0.13"},
        {"0.125", 2, Rounding::HalfEven, "0.12"},
        {"0.135", 2, Rounding::HalfEven, "0.14"},
        {"-0.125", 2, Rounding::HalfEven, "-0.12"},
        {"0.1251", 2, Rounding::HalfEven, "0.13"},
        {"0.125", 2, Rounding::Truncate, "0.12"},
        {"0.135", 2, Rounding::Truncate, "0.13"},
        {"-0.129", 2, Rounding::Truncate, "-0.12"},
        {"2.5", 0, Rounding::HalfAwayFromZero, "3"},
        {"-2.5", 0, Rounding::HalfAwayFromZero, "-3"},
        {"2.5", 0, Rounding::HalfEven, "2"},
        {"3.5", 0, Rounding::HalfEven, "4"},
        {"9.995", 2, Rounding::HalfAwayFromZero, "10.00"},
        {"0.0049", 2, Rounding::HalfAwayFromZero, "0.00"},
        {"-0.004", 2, Rounding::HalfAwayFromZero, "0.00"},
        // fewer places than asked are padded, never changed
        {"33.3", 2, Rounding::HalfEven, "33.30"},
        {"7", 4, Rounding::Truncate, "7.0000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dec(c.value).rounded(c.places, c.rounding).toString(), QString::fromLatin1(c.expected))
            << c.value << " to " << c.places << " places, " << nameOf(c.rounding);
}

TEST(Decimal, TextKeepsTheScaleAndNeverAnExponent)
{
    struct Case {
        std::int64_t units;
        int scale;
        const char* text;
    };
    const Case cases[] = {
        {10000000, 2, "100000.00"},
        {100000, 0, "100000"},
        {1, 4, "0.0001"},
        {-5, 1, "-0.5"},
        {0, 2, "0.00"},
        {1500000000, 2, "15000000.00"},
        {INT64_MAX, 0, "9223372036854775807"},
        {-INT64_MAX, 18, "-9.223372036854775807"},
        {1, 30, "0.000000000000000000000000000001"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Decimal::fromUnits(c.units, c.scale).toString(), QString::fromLatin1(c.text))
            << c.units << "e-" << c.scale;
}

TEST(Decimal, ParsesWhatFilesAndUsersWrite)
{
    struct Case {
        const char* text;
        std::int64_t units;
        int scale;
    };
    const Case cases[] = {
        {"1234.5678", 12345678, 4}, {"-0,5", -5, 1},     {" 7 ", 7, 0}, {".25", 25, 2}, {"+3.", 3, 0},
        {"100000.00", 10000000, 2}, {"0.0000001", 1, 7},
    };
    for (const Case& c : cases) {
        const auto d = Decimal::parse(QString::fromLatin1(c.text));
        ASSERT_TRUE(d) << c.text;
        EXPECT_EQ(d->units(), c.units) << c.text;
        EXPECT_EQ(d->scale(), c.scale) << c.text;
    }
    for (const char* t : {"", " ", "-", ".", "1.2.3", "1e3", "12a", "1,5,0", "99999999999999999999"})
        EXPECT_FALSE(Decimal::parse(QString::fromLatin1(t))) << "\"" << t << "\"";
    EXPECT_THROW((void)dec("abc"), EConvertError);
}

// A double stands for the decimal it was made from; a result of binary
// arithmetic for its first 15 significant digits.
TEST(Decimal, FromDoubleIsTheDecimalItStandsFor)
{
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.1 + 0.2, "0.3"},
        {19.99, "19.99"},
        {1e5, "100000"},
        {15000000.0, "15000000"},
        {0.0001, "0.0001"},
        {-0.5, "-0.5"},
        {2.675, "2.675"},
        {1.0 / 3, "0.333333333333333"},
        {1e17, "100000000000000000"},
        {1.2345678901234567e-20, "0.0000000000000000000123456789012346"},
        {1e-45, "0"},
        {0.0, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Decimal::fromDouble(c.value).toString(), QString::fromLatin1(c.text)) << c.value;
    for (const double bad : {1e20, -1e19, std::nan(""), double(INFINITY)})
        EXPECT_THROW((void)Decimal::fromDouble(bad), EConvertError) << bad;
    // and back to the same double
    for (const double v : {19.99, 1234567.1234567, -0.0001, 123456789012345.0})
        EXPECT_EQ(Decimal::fromDouble(v).toDouble(), v) << v;
}

// A unit value of 7 places times a quantity of 4, into an amount of 2: the
// product whole, rounded once.
TEST(Decimal, ProductsAndQuotientsRoundOnce)
{
    struct Case {
        const char* a;
        const char* b;
        int places;
        Rounding rounding;
        const char* product;
    };
    const Case products[] = {
        {"12.3456789", "3.5000", 2, Rounding::HalfAwayFromZero, "43.21"},
        {"0.0000005", "1.0000", 6, Rounding::HalfAwayFromZero, "0.000001"},
        {"0.0000005", "1.0000", 6, Rounding::HalfEven, "0.000000"},
        {"-1.005", "1", 2, Rounding::HalfAwayFromZero, "-1.01"},
        {"1000.00", "0.033", 2, Rounding::HalfAwayFromZero, "33.00"},
        // past 64 bits before it is rounded
        {"0.9999999999", "9999999999", 2, Rounding::Truncate, "9999999998.00"},
    };
    for (const Case& c : products)
        EXPECT_EQ(dec(c.a).times(dec(c.b), c.places, c.rounding).toString(), QString::fromLatin1(c.product))
            << c.a << " x " << c.b;
    const Case quotients[] = {
        {"1", "3", 4, Rounding::HalfAwayFromZero, "0.3333"},
        {"2", "3", 4, Rounding::Truncate, "0.6666"},
        {"-1", "8", 2, Rounding::HalfEven, "-0.12"},
        {"-1", "8", 2, Rounding::HalfAwayFromZero, "-0.13"},
        {"100", "0.25", 0, Rounding::HalfAwayFromZero, "400"},
        {"1", "100000000000000000", 2, Rounding::HalfAwayFromZero, "0.00"},
    };
    for (const Case& c : quotients)
        EXPECT_EQ(dec(c.a).dividedBy(dec(c.b), c.places, c.rounding).toString(), QString::fromLatin1(c.product))
            << c.a << " / " << c.b;
    EXPECT_THROW((void)dec("1").dividedBy(dec("0.00"), 2), EConvertError);
}

TEST(Decimal, SumsAndComparisonsGoByTheNumber)
{
    EXPECT_EQ((dec("0.1") + dec("0.20")).toString(), QStringLiteral("0.30"));
    EXPECT_EQ((dec("1") - dec("1.0001")).toString(), QStringLiteral("-0.0001"));
    EXPECT_EQ(dec("2.50"), dec("2.5"));
    EXPECT_LT(dec("-0.01"), dec("0"));
    EXPECT_LT(dec("0.000000000000000000001"), dec("0.00000000000000000001"));
    EXPECT_GT(Decimal::fromUnits(1, 0), Decimal::fromUnits(INT64_MAX, 38));
    EXPECT_LT(Decimal::fromUnits(-1, 0), Decimal::fromUnits(-INT64_MAX, 38));
}

// What leaves 64 bits is refused in the words a column's refusal uses,
// never wrapped round to another number.
TEST(Decimal, OverflowIsRefused)
{
    const Decimal big = Decimal::fromUnits(INT64_MAX, 0);
    EXPECT_THROW((void)(big + Decimal::fromInteger(1)), EConvertError);
    EXPECT_THROW((void)big.rounded(2), EConvertError);
    EXPECT_THROW((void)big.times(big, 0), EConvertError);
    try {
        (void)Decimal::fromUnits(INT64_MAX / 10, 2).rounded(4);
        ADD_FAILURE() << "no refusal";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Valor grande demais: cabem 14 dígitos antes da vírgula."));
    }
    EXPECT_EQ(valueTooLarge(QStringLiteral("Valor Unitário"), 8),
              QStringLiteral("Valor grande demais para Valor Unitário: cabem 8 dígitos antes da vírgula."));
}

// NUMBER(p,s) keeps p - s digits before the point, after rounding to s.
TEST(Decimal, FitsAColumn)
{
    struct Case {
        const char* value;
        int precision;
        int scale;
        bool fits;
    };
    const Case cases[] = {
        {"1234.5678", 6, 2, true}, {"12345.678", 6, 2, false}, {"9999.994", 6, 2, true},
        {"9999.995", 6, 2, false}, {"33.365", 15, 2, true},    {"2.5", 10, 0, true},
        {"-99.99", 4, 2, true},    {"0.001", 1, 1, true},      {"100", 2, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dec(c.value).fits(c.precision, c.scale), c.fits)
            << c.value << " NUMBER(" << c.precision << "," << c.scale << ")";
}

TEST(Decimal, AmountsConvertWithoutLoss)
{
    for (const std::int64_t raw : {std::int64_t(0), std::int64_t(12345678), -INT64_MAX, INT64_MAX}) {
        const Currency amount = Currency::fromRaw(raw);
        const Decimal d(amount);
        EXPECT_EQ(d.scale(), 4);
        EXPECT_EQ(d.toCurrency(), amount) << raw;
    }
    EXPECT_EQ(dec("0.00005").toCurrency().raw(), 1);
    EXPECT_EQ(dec("0.00005").toCurrency(Rounding::HalfEven).raw(), 0);
}

// A computed double rounded where it is stored: the decimal it stands for,
// so a binary neighbour of a half counts as the half.
TEST(Decimal, DoublesRoundAsTheirDecimals)
{
    struct Case {
        double value;
        int places;
        Rounding rounding;
        double expected;
    };
    const Case cases[] = {
        {2.675, 2, Rounding::HalfEven, 2.68},         {2.665, 2, Rounding::HalfEven, 2.66},
        {2.675, 2, Rounding::HalfAwayFromZero, 2.68}, {1.005, 2, Rounding::HalfAwayFromZero, 1.01},
        {0.1 + 0.2, 1, Rounding::Truncate, 0.3},      {123.0, 2, Rounding::HalfEven, 123.0},
        {1e17, 2, Rounding::HalfEven, 1e17},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rounded(c.value, c.places, c.rounding), c.expected)
            << c.value << " to " << c.places << ", " << nameOf(c.rounding);
}

// A tax on a reduced base worked out in double, as the purchase notes work
// it out, and rounded where it is stored: an exact half goes to the even
// cent, down or up; the database's rounding takes it away from zero.
TEST(Decimal, HalfwayCentsOfATaxComputedInDouble)
{
    struct Case {
        double base, aliquota, reducao;
        double icmsPar, desoneradoPar, icmsBanco;
    };
    const Case cases[] = {
        {1.0, 12.5, 0, 0.12, 0.0, 0.13},    // 0.125: the even cent below
        {3.0, 12.5, 0, 0.38, 0.0, 0.38},    // 0.375: the even cent above
        {2.0, 12.5, 50, 0.12, 0.12, 0.13},  // reduced to 1: 0.125 and 0.25 - 0.125
        {6.0, 12.5, 50, 0.38, 0.38, 0.38},  // reduced to 3: 0.375 and 0.75 - 0.375
    };
    for (const Case& c : cases) {
        const double reduzida = c.base - c.base * c.reducao / 100;
        const double icms = reduzida * c.aliquota / 100;
        const double cheio = c.base * c.aliquota / 100;
        EXPECT_EQ(rounded(icms, 2, Rounding::HalfEven), c.icmsPar) << c.base << " " << c.reducao;
        EXPECT_EQ(rounded(cheio - icms, 2, Rounding::HalfEven), c.desoneradoPar) << c.base << " " << c.reducao;
        EXPECT_EQ(rounded(icms, 2, Rounding::HalfAwayFromZero), c.icmsBanco) << c.base << " " << c.reducao;
    }
}

}  // namespace
}  // namespace zelva
