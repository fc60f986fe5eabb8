/*
 * Checks the spelling of amounts and whole numbers in Portuguese words. One speller adds the names
 * of the currency and its cents, the one from SemMoeda leaves them out, and NumeroPorExtenso takes
 * an integer directly. The cases fix the joining words, singular and plural, rounding, and the
 * range beyond which an error is thrown.
 */
#include "platform/validators/Extenso.h"

#include <gtest/gtest.h>

#include "platform/core/Errors.h"

namespace zelva {
namespace {

struct ExtensoCase {
    const char* valor;
    const char* texto;
};

TEST(TExtenso, SpellsAmountsInReaisAndCentavos)
{
    // The number is spelled in groups of three digits. In 1234567.89 the groups are 1, 234 and
    // 567: a comma follows "milhão", but none follows "mil", since 567 is neither below a hundred
    // nor a round hundred. For 1001 the last group is 1, so "e" joins it.
    const ExtensoCase cases[] = {
        // main path
        {"1234.78", "mil duzentos e trinta e quatro reais e setenta e oito centavos"},
        {"1250.50", "mil duzentos e cinquenta reais e cinquenta centavos"},
        {"24018.95", "vinte e quatro mil e dezoito reais e noventa e cinco centavos"},
        // singular and plural of both names
        {"1", "um real"},
        {"2", "dois reais"},
        {"0.01", "um centavo"},
        {"0.5", "cinquenta centavos"},
        {"1.01", "um real e um centavo"},
        {"0", "zero reais"},
        // the hundreds
        {"100", "cem reais"},
        {"101", "cento e um reais"},
        {"115", "cento e quinze reais"},
        {"999", "novecentos e noventa e nove reais"},
        // "e" before a last group below a hundred or a round hundred, a comma otherwise
        {"1000", "mil reais"},
        {"1001", "mil e um reais"},
        {"1100", "mil e cem reais"},
        {"1200", "mil e duzentos reais"},
        {"2000", "dois mil reais"},
        {"100000", "cem mil reais"},
        {"101000", "cento e um mil reais"},
        {"1001001", "um milhão, mil e um reais"},
        {"1001234", "um milhão, mil duzentos e trinta e quatro reais"},
        {"1234567.89",
         "um milhão, duzentos e trinta e quatro mil quinhentos e sessenta e sete reais e oitenta e nove centavos"},
        // round millions take "de"
        {"1000000", "um milhão de reais"},
        {"2000000.5", "dois milhões de reais e cinquenta centavos"},
        {"1500000", "um milhão e quinhentos mil reais"},
        {"3000000000", "três bilhões de reais"},
        // rounded to cents as the printed figures are
        {"10.005", "dez reais e um centavo"},
        {"10.0049", "dez reais"},
    };
    // One const object spells all the cases, so no call may leave anything behind for the next.
    const TExtenso extenso;
    for (const ExtensoCase& c : cases)
        EXPECT_EQ(extenso.Texto(Currency::fromString(QString::fromUtf8(c.valor))), QString::fromUtf8(c.texto))
            << c.valor;
}

TEST(TExtenso, PlainNumbersWithoutCurrency)
{
    const TExtenso numero = TExtenso::SemMoeda();
    EXPECT_EQ(numero.Texto(5.0), "cinco");
    EXPECT_EQ(numero.Texto(2025.0), "dois mil e vinte e cinco");
    // The "de" of "um milhão de reais" belongs to the currency name and disappears with it.
    EXPECT_EQ(numero.Texto(1000000.0), "um milhão");
    EXPECT_EQ(NumeroPorExtenso(31), "trinta e um");
    EXPECT_EQ(NumeroPorExtenso(1999), QString::fromUtf8("mil novecentos e noventa e nove"));
    EXPECT_EQ(NumeroPorExtenso(16), "dezesseis");
}

TEST(TExtenso, RefusesWhatNoDocumentSpells)
{
    const TExtenso extenso;
    // One cent below zero is already refused; the sign is not dropped.
    EXPECT_THROW((void)extenso.Texto(Currency::fromString("-0.01")), EConvertError);
    EXPECT_EQ(extenso.Texto(Currency::fromString("900000000000001")), QString::fromUtf8("novecentos trilhões e um reais"));
    EXPECT_THROW((void)NumeroPorExtenso(-1), EConvertError);
    // The highest group spelled is "trilhões", which ends at 999 trillion; 10 to the 15th would
    // need a further group name and is refused.
    EXPECT_THROW((void)NumeroPorExtenso(1'000'000'000'000'000), EConvertError);
}

}  // namespace
}  // namespace zelva
