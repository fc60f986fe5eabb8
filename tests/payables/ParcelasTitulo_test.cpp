/*
 * Pins down how the next installment number is formed, how a cost distribution is split in cents
 * and when its total agrees with the title. The number tests go through proxima, which chains the
 * three numbering functions; the others call the distribution functions directly.
 */
#include "payables/ParcelasTitulo.h"

#include <gtest/gtest.h>

#include "payables/RateioCusto.h"
#include "platform/core/Rateio.h"

namespace zelva {
namespace {

QString proxima(const QString& numero, int passos = 1)
{
    // The first counter already belongs to the next installment, hence the minus one: "NF10-1"
    // starts at 2, and three steps give 2 + 3 - 1 = 4.
    const NumeroParcelado partes = DivideNumeroTitulo(numero);
    return NumeroDaParcela(partes, PrimeiroContadorParcela(partes) + passos - 1);
}

TEST(NumeroParcela, TheSplitOfTheNumber)
{
    EXPECT_EQ(proxima(QStringLiteral("123-1")), QStringLiteral("123-2"));
    EXPECT_EQ(proxima(QStringLiteral("123-1/5")), QStringLiteral("123-2/5"));
    // With two separators the middle part counts and the tail stays: 123 becomes 124 and "01" is
    // kept, while the separators come out as "-" and then "/".
    EXPECT_EQ(proxima(QStringLiteral("NF/123-01")), QStringLiteral("NF-124/01"));
    EXPECT_EQ(proxima(QStringLiteral("NF10-1")), QStringLiteral("NF10-2"));
    EXPECT_EQ(proxima(QStringLiteral("NF10-1"), 3), QStringLiteral("NF10-4"));
    EXPECT_EQ(proxima(QStringLiteral("123-")), QStringLiteral("123-2")) << "an empty part is 1";
    EXPECT_EQ(proxima(QStringLiteral("123-A")), QStringLiteral("123-1")) << "a part that is no number starts at 1";
}

// Mended: a number without separator counts on instead of "-5501".
TEST(NumeroParcela, ANumberWithoutSeparatorCountsOn)
{
    EXPECT_EQ(proxima(QStringLiteral("5500")), QStringLiteral("5501"));
    EXPECT_EQ(proxima(QStringLiteral("5500"), 2), QStringLiteral("5502"));
    EXPECT_EQ(proxima(QStringLiteral("ABC")), QStringLiteral("ABC-1"));
    EXPECT_EQ(proxima(QStringLiteral("ABC"), 2), QStringLiteral("ABC-2"));
}

// Mended: the copy of the distribution is proportional, the rounding cent
// on the last row (60/40 to 30 was 60 and -30).
TEST(RateioParcela, ProportionalToTheInstallment)
{
    EXPECT_EQ(RateiaCentavos({6000, 4000}, 3000), (std::vector<std::int64_t>{1800, 1200}));
    EXPECT_EQ(RateiaCentavos({6000, 4000}, 8000), (std::vector<std::int64_t>{4800, 3200}));
    // The first two rows get 3333 * 10001 / 10000 = 3333.33, cut to 3333; the last takes the rest,
    // 10001 - 6666 = 3335.
    EXPECT_EQ(RateiaCentavos({3333, 3333, 3334}, 10001), (std::vector<std::int64_t>{3333, 3333, 3335}));
}

TEST(VerificaRateio, AmountsEqualToTheCentAgree)
{
    // The half-cent tail of 1000.004 disappears in rounding, while 999.99 is a whole cent away.
    EXPECT_TRUE(RateioConfere(1000.00, 1000.004));
    EXPECT_FALSE(RateioConfere(1000.00, 999.99));
    EXPECT_TRUE(RateioConfere(0.0, QVariant())) << "no rows format as zero";
    EXPECT_FALSE(RateioConfere(1000.00, QVariant()));
    EXPECT_EQ(MensagemRateioNaoConfere(1000.00, 999.99),
              QStringLiteral("O total do rateio custo ( 999,99 ) não confere com o \r\nvalor do título ( 1.000,00 ) !"));
}

}  // namespace
}  // namespace zelva
