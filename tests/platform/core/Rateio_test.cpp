/*
 * Fixes the results of two helpers that work in whole cents: RateiaCentavos, which shares a total
 * by weights, and Centavos, which turns a database value into cents. The shares must add up to the
 * total exactly, also when it is negative.
 */
#include "platform/core/Rateio.h"

#include <gtest/gtest.h>

namespace zelva {
namespace {

TEST(RateiaCentavos, ProportionalWithTheRoundingCentOnTheLast)
{
    // With weights 70 and 30, 12345 gives 8641.5, rounded to 8642, and the last share is what
    // remains, 3703.
    EXPECT_EQ(RateiaCentavos({6000, 4000}, 3000), (std::vector<std::int64_t>{1800, 1200}));
    EXPECT_EQ(RateiaCentavos({1, 1, 1}, 100), (std::vector<std::int64_t>{33, 33, 34}));
    EXPECT_EQ(RateiaCentavos({540000, 360000}, 330000), (std::vector<std::int64_t>{198000, 132000}));
    // Percentages as weights.
    EXPECT_EQ(RateiaCentavos({70, 30}, 12345), (std::vector<std::int64_t>{8642, 3703}));
}

TEST(RateiaCentavos, EdgesOfWeightsAndAmounts)
{
    EXPECT_TRUE(RateiaCentavos({}, 100).empty());
    EXPECT_EQ(RateiaCentavos({0, 0}, 100), (std::vector<std::int64_t>{0, 100})) << "no weight: the last takes it all";
    EXPECT_EQ(RateiaCentavos({0, 500}, 100), (std::vector<std::int64_t>{0, 100}));
    EXPECT_EQ(RateiaCentavos({6000, 4000}, 0), (std::vector<std::int64_t>{0, 0}));
    EXPECT_EQ(RateiaCentavos({6000, 4000}, -3000), (std::vector<std::int64_t>{-1800, -1200}));
    // For a total of 7 the exact shares are 2.1, 2.1, 2.1 and 0.7, yet the whole cents must still
    // sum to 7.
    for (std::int64_t total : {1, 7, 99, 1001, 123457}) {
        const auto partes = RateiaCentavos({3, 3, 3, 1}, total);
        std::int64_t soma = 0;
        for (std::int64_t p : partes)
            soma += p;
        EXPECT_EQ(soma, total);
    }
}

// An amount the database kept as binary floating point, to the cent it
// stands for: 1,005 is one cent more than 1,00, as Oracle's ROUND gives.
TEST(Centavos, HalfAwayFromZeroOnTheDecimalTheValueStandsFor)
{
    // The double nearest 2.675 lies just below it, so rounding the binary value itself would give
    // 267. A null value counts as 0.
    const struct {
        QVariant valor;
        std::int64_t centavos;
    } casos[] = {{1.005, 101}, {-1.005, -101}, {2.675, 268}, {100.10, 10010}, {QVariant(), 0}, {QStringLiteral("33.37"), 3337}};
    for (const auto& c : casos)
        EXPECT_EQ(Centavos(c.valor), c.centavos) << c.valor.toString().toStdString();
}

}  // namespace
}  // namespace zelva
