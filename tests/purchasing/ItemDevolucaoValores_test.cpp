// The values of a customer-return item: its total (one rule, halves to
// even), the enabling by situation kinds and the recomputation of its
// bases and taxes from the sale data kept with the item.
#include "purchasing/ItemDevolucaoValores.h"
#include "support/DecimalTexto.h"

#include <gtest/gtest.h>

namespace zelva::test {
namespace {

using namespace item_devolucao;

// The plain starting point, kind 1 for each of the three taxes. Tests switch on substitution or
// reduction on their own copy.
Situacoes tributado() { return {.tipoIcms = 1, .tipoIpi = 1, .tipoPis = 1}; }

TEST(ItemDevolucaoValores, TheTotalIsOneRuleRoundedHalfToEven)
{
    // The figures are kept as texts because a double cannot hold 0.0125 or 0.0135 exactly, and the
    // cases at the half depend on exact values.
    struct Caso {
        const char* unidade;
        const char* quantidade;
        const char* peso;
        const char* preco;
        const char* esperado;
    };
    // 10 × 0.0125 = 0.125 goes down to the even 0.12, where rounding half up would give 0.13; 10 ×
    // 0.0135 = 0.135 goes up to 0.14. "KG" multiplies the weight, 12.5 × 2 = 25, but falls back to
    // the quantity when the weight is zero, 3 × 2 = 6. "CX" ignores its weight of 12.5.
    for (const Caso& c :
         {Caso{"UN", "10", "0", "0.0125", "0.12"}, Caso{"UN", "10", "0", "0.0135", "0.14"},
          Caso{"KG", "3", "12.5", "2", "25"}, Caso{"KG", "3", "0", "2", "6"}, Caso{"CX", "3", "12.5", "2", "6"}})
        EXPECT_EQ(ValorTotal(QString::fromLatin1(c.unidade), DecimalDoTexto(c.quantidade), DecimalDoTexto(c.peso),
                             DecimalDoTexto(c.preco)),
                  DecimalDoTexto(c.esperado))
            << c.unidade << ' ' << c.preco;
}

TEST(ItemDevolucaoValores, TheRecomputedTotalIsTheShownOneWhateverTheActivity)
{
    // A "KG" item of a company that is no meat-packer once got the price
    // times the quantity on one exit and times the weight on the other.
    for (const char* ramo : {"FRIG", "COME"}) {
        // Weight and quantity differ on purpose: by weight the total is 10.5 × 3 = 31.5, by
        // quantity it would be 6.
        Item item{.unidade = QStringLiteral("KG"),
                  .quantidade = DecimalDoTexto("2"),
                  .peso = DecimalDoTexto("10.5"),
                  .valorUnitario = DecimalDoTexto("3")};
        CalculaImpostosItem(item, tributado(), Nota{.ramoAtividade = QString::fromLatin1(ramo)}, {}, {});
        EXPECT_EQ(item.valorTotal, ValorTotal(item.unidade, item.quantidade, item.peso, item.valorUnitario)) << ramo;
        EXPECT_EQ(item.valorTotal, DecimalDoTexto("31.5")) << ramo;
    }
}

TEST(ItemDevolucaoValores, TheSubstitutionTaxAddsFreightAndMarginAndDeductsTheOwnIcms)
{
    Item item{.unidade = QStringLiteral("UN"),
              .quantidade = DecimalDoTexto("1"),
              .valorUnitario = DecimalDoTexto("100"),
              .valorFrete = DecimalDoTexto("10"),
              .margemLucro = DecimalDoTexto("30"),
              .aliquotaIcms = DecimalDoTexto("12"),
              .aliquotaIcmsSt = DecimalDoTexto("18")};
    Situacoes s = tributado();
    s.substituicao = true;
    s.tipoIpi = 3;
    (void)HabilitaCamposPorSituacao(item, s, true);
    // The enabling comes first because it may zero rates this computation reads.
    CalculaImpostosItem(item, s, Nota{.ramoAtividade = QStringLiteral("COME")}, {}, {});
    // Price plus freight is 110, and the 30% margin makes it 143. At 18% that is 25.74, less the
    // own ICMS of 12, which leaves 13.74. The own ICMS is 12% of 100, so the freight does not
    // enter its base.
    EXPECT_EQ(item.baseCalculoIcmsSt, DecimalDoTexto("143"));
    EXPECT_EQ(item.valorIcmsSt, DecimalDoTexto("13.74"));
    EXPECT_EQ(item.valorIcms, DecimalDoTexto("12"));
}

TEST(ItemDevolucaoValores, OnlyMeatPackersAndSoapMakersTaxTheReferenceValue)
{
    struct Caso {
        const char* ramo;
        const char* base;
        int modalidade;
    };
    // With the reference price the base is 10 × 15 = 150 and the modality 1; otherwise it is 10 ×
    // 10 = 100 and the modality 0. The IPI base stays at 100 in all three cases, so the reference
    // value reaches the ICMS alone.
    for (const Caso& c : {Caso{"FRIG", "150", 1}, Caso{"SOAP", "150", 1}, Caso{"COME", "100", 0}}) {
        Item item{.unidade = QStringLiteral("UN"),
                  .quantidade = DecimalDoTexto("10"),
                  .valorUnitario = DecimalDoTexto("10"),
                  .valorUnitarioPauta = DecimalDoTexto("15"),
                  .aliquotaIcms = DecimalDoTexto("12")};
        CalculaImpostosItem(item, tributado(), Nota{.ramoAtividade = QString::fromLatin1(c.ramo)}, {}, {});
        EXPECT_EQ(item.baseCalculoIcms, DecimalDoTexto(c.base)) << c.ramo;
        EXPECT_EQ(item.modalidadeIcms, c.modalidade) << c.ramo;
        EXPECT_EQ(item.baseCalculoIpi, DecimalDoTexto("100")) << c.ramo;
    }
}

TEST(ItemDevolucaoValores, TheExemptDiscountFollowsOnlyAnExemptSituation)
{
    // The total is 4 × 25 = 100 and the discount 7% of it. All three kinds put 100 in the
    // exempt-and-others base, so that base cannot tell them apart; only kind 2 gets the discount
    // of 7.
    for (const int tipo : {1, 2, 3}) {
        Item item{.unidade = QStringLiteral("UN"),
                  .quantidade = DecimalDoTexto("4"),
                  .valorUnitario = DecimalDoTexto("25"),
                  .aliquotaDescontoIcmsIsento = DecimalDoTexto("7")};
        Situacoes s{.tipoIcms = tipo, .tipoIpi = 3, .tipoPis = 1};
        (void)HabilitaCamposPorSituacao(item, s, true);
        CalculaImpostosItem(item, s, Nota{}, {}, {});
        EXPECT_EQ(item.baseIcmsIsentasOutras, DecimalDoTexto("100")) << tipo;
        EXPECT_EQ(item.valorDescontoIcmsIsento, tipo == 2 ? DecimalDoTexto("7") : DecimalDoTexto("0")) << tipo;
    }
}

TEST(ItemDevolucaoValores, AnUntaxedSituationZeroesAndLocksItsEdits)
{
    // The total is set directly, without quantity or price, because the enabling works from
    // valorTotal and does not recompute it. Most rates and values start above zero so that the
    // zeroing shows.
    Item item{.valorTotal = DecimalDoTexto("200"),
              .aliquotaIcms = DecimalDoTexto("12"),
              .reducaoBaseIcms = DecimalDoTexto("10"),
              .valorIcms = DecimalDoTexto("5"),
              .icmsDiferido = DecimalDoTexto("20"),
              .aliquotaIcmsSt = DecimalDoTexto("18"),
              .valorIcmsSt = DecimalDoTexto("3"),
              .aliquotaIpi = DecimalDoTexto("5"),
              .aliquotaPis = DecimalDoTexto("1.65"),
              .aliquotaCofins = DecimalDoTexto("7.6")};
    const Campos campos = HabilitaCamposPorSituacao(item, Situacoes{.tipoIcms = 2, .tipoIpi = 2, .tipoPis = 2}, true);
    EXPECT_FALSE(campos.reducaoIcms);
    EXPECT_FALSE(campos.icmsSt);
    EXPECT_FALSE(campos.icmsDiferido);
    for (const Decimal& v :
         {item.aliquotaIcms, item.reducaoBaseIcms, item.valorIcms, item.icmsDiferido, item.aliquotaIcmsSt,
          item.valorIcmsSt, item.aliquotaIpi, item.valorIpi, item.aliquotaPis, item.valorPis, item.valorCofins})
        EXPECT_TRUE(v.isZero()) << v.toString().toStdString();
    // Zeroing the taxes does not empty their bases: both still take the item's total.
    EXPECT_EQ(item.baseCalculoIpi, DecimalDoTexto("200"));
    EXPECT_EQ(item.baseCalculoPis, DecimalDoTexto("200"));

    // The counterpart with taxed kinds: the reduction of 10 survives because the situation allows
    // one. The enabling also computes values by itself, IPI as 5% of 200 = 10 and PIS as 1.65% of
    // 200 = 3.3.
    Item taxado{.valorTotal = DecimalDoTexto("200"),
                .reducaoBaseIcms = DecimalDoTexto("10"),
                .aliquotaIpi = DecimalDoTexto("5"),
                .aliquotaPis = DecimalDoTexto("1.65")};
    Situacoes s = tributado();
    s.icmsComReducao = true;
    s.substituicao = true;
    const Campos livres = HabilitaCamposPorSituacao(taxado, s, true);
    EXPECT_TRUE(livres.reducaoIcms && livres.icmsSt && livres.baseIcms);
    EXPECT_EQ(taxado.reducaoBaseIcms, DecimalDoTexto("10"));
    EXPECT_EQ(taxado.valorIpi, DecimalDoTexto("10"));
    EXPECT_EQ(taxado.valorPis, DecimalDoTexto("3.3"));
}

TEST(ItemDevolucaoValores, TheCfopRulesGivePisAndCofinsTheirBaseLessIcmsWhenTheNoteDeducts)
{
    Item item{.unidade = QStringLiteral("UN"),
              .quantidade = DecimalDoTexto("1"),
              .valorUnitario = DecimalDoTexto("100"),
              .aliquotaIcms = DecimalDoTexto("12"),
              .aliquotaPis = DecimalDoTexto("1.65"),
              .aliquotaCofins = DecimalDoTexto("7.6")};
    CalculaImpostosItem(item, tributado(), Nota{.deduzIcmsPis = true}, {}, {3, 4});
    // The ICMS of 12 is taken off the PIS base, 100 − 12 = 88, while COFINS keeps the full 100
    // under the same note. The PIS value keeps its third decimal, 88 × 1.65% = 1.452, so the tax
    // is not rounded to cents here.
    EXPECT_EQ(item.baseCalculoPis, DecimalDoTexto("88"));
    EXPECT_EQ(item.valorPis, DecimalDoTexto("1.452"));
    EXPECT_EQ(item.baseCalculoCofins, DecimalDoTexto("100"));
    EXPECT_EQ(item.valorCofins, DecimalDoTexto("7.6"));
}

}  // namespace
}  // namespace zelva::test
