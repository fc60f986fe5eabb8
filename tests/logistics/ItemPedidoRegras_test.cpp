/*
 * Exercises the rules for one order item on literal values, with no database behind them:
 * rounding, the price floor, the item limit, unit keys and the item total. Prices enter as text
 * through reais, so a case such as 9.995 reaches the rule without passing through a double. The
 * price cases build a PisosPreco with semBase or comBase and hand it to VerificaPisoPreco, whose
 * result is empty when the price passes and carries the message when it does not.
 */
#include "logistics/reinvoicing/ItemPedidoRegras.h"

#include <gtest/gtest.h>

namespace zelva::logistics {
namespace {

Currency reais(const char* texto) { return Currency::fromString(QString::fromLatin1(texto)); }

TEST(ItemPedidoRegras, ArredondaValorTakesAnExactHalfToTheEvenCent)
{
    // Exact halves go to the even neighbour: 9.985 stays at 9.98 because 8 is even, while 9.995
    // carries up to 10.00 because 9 is odd. 9.984 and 12.3456 are no halves and round to the
    // nearest cent.
    const struct {
        const char* valor;
        const char* arredondado;
    } casos[] = {
        {"9.994", "9.99"}, {"9.984", "9.98"}, {"9.995", "10.00"},  {"9.985", "9.98"},
        {"0.125", "0.12"}, {"0.135", "0.14"}, {"-0.125", "-0.12"}, {"12.3456", "12.35"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(ArredondaValor(reais(c.valor)), reais(c.arredondado));
    }
}

PisosPreco semBase(const char* minimo)
{
    // The base-table fields keep their defaults, and that absence is what makes PRECO_MINIMO the
    // floor.
    PisosPreco p;
    p.PRECO_MINIMO = reais(minimo);
    return p;
}

PisosPreco comBase(const char* base, const char* liberado, const char* promocao)
{
    PisosPreco p;
    // A minimum of 1 lies far below the other prices, so a refusal at 39,90 or 42,50 shows that
    // the minimum was not the floor used.
    p.PRECO_MINIMO = reais("1");
    p.TABELA_PRECO_BASE = 8;
    p.SEQUENCIAL_PRODUTO_BASE = 3101;
    p.NUMERO_TABELA_BASE = 80;
    p.PRECO_BASE = reais(base);
    p.PRECO_LIBERADO = reais(liberado);
    p.PRECO_PROMOCAO = reais(promocao);
    return p;
}

// The floor tree: the released price, else the promotional one, else the
// base price with a base table; the minimum without one; every price
// compared at two places, halves to even.
TEST(ItemPedidoRegras, ThePriceFloorTree)
{
    const struct {
        const char* que;
        PisosPreco pisos;
        const char* unitario;
        const char* mensagem;  // empty: passes
    } casos[] = {
        {"9.994 against a minimum of 9.99", semBase("9.99"), "9.994", ""},
        {"9.984 against a minimum of 9.99", semBase("9.99"), "9.984", "Valor unitário não pode ser menor que 9,99 !"},
        {"at the minimum", semBase("9.99"), "9.99", ""},
        {"at or above the base price", comBase("42.50", "0", "39.90"), "42.50", ""},
        {"a released price replaces the promotional and base floors", comBase("42.50", "40.00", "39.90"), "40.00", ""},
        {"below the released price", comBase("42.50", "40.00", "39.90"), "39.95",
         "Valor unitário não pode ser menor que 40,00 !"},
        {"the promotional floor", comBase("42.50", "0", "39.90"), "39.90", ""},
        {"below the promotional floor", comBase("42.50", "0", "39.90"), "39.89",
         "Valor unitário não pode ser menor que 39,90 !"},
        {"a promotional price of 0 makes the base the floor", comBase("42.50", "0", "0"), "42.49",
         "Valor unitário não pode ser menor que 42,50 !"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        const auto recusa = VerificaPisoPreco(c.pisos, reais(c.unitario), QStringLiteral("1101"));
        // No refusal becomes an empty string here, to match the empty mensagem of the passing
        // cases.
        EXPECT_EQ(recusa ? recusa->mensagem.toStdString() : std::string(), std::string(c.mensagem));
    }
}

TEST(ItemPedidoRegras, AProductTheBaseTableLacksIsRefusedWithTheBaseTablesNumber)
{
    PisosPreco pisos = comBase("0", "0", "0");
    // The base table is set but holds no row for the product. At a price of 100, above the floors
    // of 0 and the minimum of 1, the missing row is the one reason left to refuse.
    pisos.SEQUENCIAL_PRODUTO_BASE = QVariant();
    const auto recusa = VerificaPisoPreco(pisos, reais("100"), QStringLiteral("1102"));
    ASSERT_TRUE(recusa.has_value());
    EXPECT_EQ(recusa->mensagem, QStringLiteral("O Produto 1102 não está informado na Tabela Base 80 .Verifique!"));
}

// More stored items than the limit are refused: at the limit an item may
// still be changed.
TEST(ItemPedidoRegras, TheItemLimitRefusesOnlyWhatGoesBeyondIt)
{
    EXPECT_FALSE(ExcedeLimiteItens(10, 10));
    EXPECT_TRUE(ExcedeLimiteItens(11, 10));
    EXPECT_FALSE(ExcedeLimiteItens(9, 10));
    // A limit of 0 means no limit, so even 500 items pass.
    EXPECT_FALSE(ExcedeLimiteItens(500, 0));
}

TEST(ItemPedidoRegras, UnitKeysAndStoredUnits)
{
    for (const QChar k : {u'g', u'K', u'p', u'G'})
        EXPECT_EQ(UnidadePorTecla(k), QStringLiteral("KG"));
    for (const QChar k : {u'n', u'U'})
        EXPECT_EQ(UnidadePorTecla(k), QStringLiteral("UN"));
    EXPECT_TRUE(UnidadePorTecla(u'x').isEmpty());
    EXPECT_EQ(UnidadeGravada(QStringLiteral("KG")), QStringLiteral("P"));
    EXPECT_EQ(UnidadeGravada(QStringLiteral("UN")), QStringLiteral("U"));
}

// A counted item weighs its boxes' net weight: the preview and the stored
// total agree.
TEST(ItemPedidoRegras, AnItemsTotalByItsUnit)
{
    const Decimal tres = Decimal::fromInteger(3);
    // 3 boxes x 20 net x 42.90 = 60 x 42.90 = 2574.00.
    EXPECT_EQ(TotalItem(QStringLiteral("U"), tres, Decimal::fromString(u"20"), reais("42.90")), reais("2574.00"));
    // By weight, the 60.9 is priced directly, 60.9 x 42.90 = 2612.61, and the box weight of 20
    // plays no part.
    EXPECT_EQ(TotalItem(QStringLiteral("P"), Decimal::fromString(u"60.9"), Decimal::fromString(u"20"), reais("42.90")),
              reais("2612.61"));
}

}  // namespace
}  // namespace zelva::logistics
