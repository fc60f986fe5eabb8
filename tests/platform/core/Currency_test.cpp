#include "platform/core/Currency.h"

#include <gtest/gtest.h>

#include "platform/core/Errors.h"

namespace zelva {
namespace {

TEST(Currency, FromStringAndBack)
{
    struct Case { const char* texto; std::int64_t raw; const char* ponto; const char* exibido; };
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
    const char* textos[] = {"", " ", "abc", "1.2.3", "1e3", "--1", "."};
    for (const char* t : textos)
        EXPECT_THROW((void)Currency::fromString(QString::fromLatin1(t)), EConvertError) << "\"" << t << "\"";
}

TEST(Currency, CentsRoundHalfAwayFromZero)
{
    struct Case { std::int64_t raw; std::int64_t cents; };
    const Case cases[] = {{150, 2}, {149, 1}, {-150, -2}, {-149, -1}, {0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Currency::fromRaw(c.raw).cents(), c.cents) << c.raw;
}

}  // namespace
}  // namespace zelva
