// The values of a customer-return item: its total (one rule, halves to
// even), the enabling by situation kinds and the recomputation of its
// bases and taxes from the sale data kept with the item.
#include "purchasing/ItemDevolucaoValores.h"

#include <gtest/gtest.h>

namespace zelva::test {
namespace {

using namespace item_devolucao;

Decimal d(const char* texto) { return Decimal::fromString(QString::fromLatin1(texto)); }

Situacoes tributado() { return {.tipoIcms = 1, .tipoIpi = 1, .tipoPis = 1}; }

TEST(ItemDevolucaoValores, TheTotalIsOneRuleRoundedHalfToEven)
{
    struct Caso {
        const char* unidade;
        const char* quantidade;
        const char* peso;
        const char* preco;
        const char* esperado;
    };
    for (const Caso& c :
         {Caso{"UN", "10", "0", "0.0125", "0.12"}, Caso{"UN", "10", "0", "0.0135", "0.14"},
          Caso{"KG", "3", "12.5", "2", "25"}, Caso{"KG", "3", "0", "2", "6"}, Caso{"CX", "3", "12.5", "2", "6"}})
        EXPECT_EQ(ValorTotal(QString::fromLatin1(c.unidade), d(c.quantidade), d(c.peso), d(c.preco)), d(c.esperado))
            << c.unidade << ' ' << c.preco;
}

TEST(ItemDevolucaoValores, TheRecomputedTotalIsTheShownOneWhateverTheActivity)
{
    // A "KG" item of a company that is no meat-packer once got the price
    // times the quantity on one exit and times the weight on the other.
    for (const char* ramo : {"FRIG", "COME"}) {
        Item item{.unidade = QStringLiteral("KG"), .quantidade = d("2"), .peso = d("10.5"), .valorUnitario = d("3")};
        CalculaImpostosItem(item, tributado(), Nota{.ramoAtividade = QString::fromLatin1(ramo)}, {}, {});
        EXPECT_EQ(item.valorTotal, ValorTotal(item.unidade, item.quantidade, item.peso, item.valorUnitario)) << ramo;
        EXPECT_EQ(item.valorTotal, d("31.5")) << ramo;
    }
}

TEST(ItemDevolucaoValores, TheSubstitutionTaxAddsFreightAndMarginAndDeductsTheOwnIcms)
{
    Item item{.unidade = QStringLiteral("UN"),
              .quantidade = d("1"),
              .valorUnitario = d("100"),
              .valorFrete = d("10"),
              .margemLucro = d("30"),
              .aliquotaIcms = d("12"),
              .aliquotaIcmsSt = d("18")};
    Situacoes s = tributado();
    s.substituicao = true;
    s.tipoIpi = 3;
    (void)HabilitaCamposPorSituacao(item, s, true);
    CalculaImpostosItem(item, s, Nota{.ramoAtividade = QStringLiteral("COME")}, {}, {});
    EXPECT_EQ(item.baseCalculoIcmsSt, d("143"));
    EXPECT_EQ(item.valorIcmsSt, d("13.74"));
    EXPECT_EQ(item.valorIcms, d("12"));
}

TEST(ItemDevolucaoValores, OnlyMeatPackersAndSoapMakersTaxTheReferenceValue)
{
    struct Caso {
        const char* ramo;
        const char* base;
        int modalidade;
    };
    for (const Caso& c : {Caso{"FRIG", "150", 1}, Caso{"SOAP", "150", 1}, Caso{"COME", "100", 0}}) {
        Item item{.unidade = QStringLiteral("UN"),
                  .quantidade = d("10"),
                  .valorUnitario = d("10"),
                  .valorUnitarioPauta = d("15"),
                  .aliquotaIcms = d("12")};
        CalculaImpostosItem(item, tributado(), Nota{.ramoAtividade = QString::fromLatin1(c.ramo)}, {}, {});
        EXPECT_EQ(item.baseCalculoIcms, d(c.base)) << c.ramo;
        EXPECT_EQ(item.modalidadeIcms, c.modalidade) << c.ramo;
        EXPECT_EQ(item.baseCalculoIpi, d("100")) << c.ramo;
    }
}

TEST(ItemDevolucaoValores, TheExemptDiscountFollowsOnlyAnExemptSituation)
{
    for (const int tipo : {1, 2, 3}) {
        Item item{.unidade = QStringLiteral("UN"),
                  .quantidade = d("4"),
                  .valorUnitario = d("25"),
                  .aliquotaDescontoIcmsIsento = d("7")};
        Situacoes s{.tipoIcms = tipo, .tipoIpi = 3, .tipoPis = 1};
        (void)HabilitaCamposPorSituacao(item, s, true);
        CalculaImpostosItem(item, s, Nota{}, {}, {});
        EXPECT_EQ(item.baseIcmsIsentasOutras, d("100")) << tipo;
        EXPECT_EQ(item.valorDescontoIcmsIsento, tipo == 2 ? d("7") : d("0")) << tipo;
    }
}

TEST(ItemDevolucaoValores, AnUntaxedSituationZeroesAndLocksItsEdits)
{
    Item item{.valorTotal = d("200"),
              .aliquotaIcms = d("12"),
              .reducaoBaseIcms = d("10"),
              .valorIcms = d("5"),
              .icmsDiferido = d("20"),
              .aliquotaIcmsSt = d("18"),
              .valorIcmsSt = d("3"),
              .aliquotaIpi = d("5"),
              .aliquotaPis = d("1.65"),
              .aliquotaCofins = d("7.6")};
    const Campos campos = HabilitaCamposPorSituacao(item, Situacoes{.tipoIcms = 2, .tipoIpi = 2, .tipoPis = 2}, true);
    EXPECT_FALSE(campos.reducaoIcms);
    EXPECT_FALSE(campos.icmsSt);
    EXPECT_FALSE(campos.icmsDiferido);
    for (const Decimal& v :
         {item.aliquotaIcms, item.reducaoBaseIcms, item.valorIcms, item.icmsDiferido, item.aliquotaIcmsSt,
          item.valorIcmsSt, item.aliquotaIpi, item.valorIpi, item.aliquotaPis, item.valorPis, item.valorCofins})
        EXPECT_TRUE(v.isZero()) << v.toString().toStdString();
    EXPECT_EQ(item.baseCalculoIpi, d("200"));
    EXPECT_EQ(item.baseCalculoPis, d("200"));

    Item taxado{.valorTotal = d("200"), .reducaoBaseIcms = d("10"), .aliquotaIpi = d("5"), .aliquotaPis = d("1.65")};
    Situacoes s = tributado();
    s.icmsComReducao = true;
    s.substituicao = true;
    const Campos livres = HabilitaCamposPorSituacao(taxado, s, true);
    EXPECT_TRUE(livres.reducaoIcms && livres.icmsSt && livres.baseIcms);
    EXPECT_EQ(taxado.reducaoBaseIcms, d("10"));
    EXPECT_EQ(taxado.valorIpi, d("10"));
    EXPECT_EQ(taxado.valorPis, d("3.3"));
}

TEST(ItemDevolucaoValores, TheCfopRulesGivePisAndCofinsTheirBaseLessIcmsWhenTheNoteDeducts)
{
    Item item{.unidade = QStringLiteral("UN"),
              .quantidade = d("1"),
              .valorUnitario = d("100"),
              .aliquotaIcms = d("12"),
              .aliquotaPis = d("1.65"),
              .aliquotaCofins = d("7.6")};
    CalculaImpostosItem(item, tributado(), Nota{.deduzIcmsPis = true}, {}, {3, 4});
    EXPECT_EQ(item.baseCalculoPis, d("88"));
    EXPECT_EQ(item.valorPis, d("1.452"));
    EXPECT_EQ(item.baseCalculoCofins, d("100"));
    EXPECT_EQ(item.valorCofins, d("7.6"));
}

}  // namespace
}  // namespace zelva::test
