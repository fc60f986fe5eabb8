// The recomputation of an item's taxes on the Part's own vectors, over tax
// types the test gives.
#include "purchasing/NotasEntradaItemTributos.h"

#include <cmath>

#include <gtest/gtest.h>

namespace zelva {
namespace {

// Answers the lookups from its own members and ignores the arguments, so the type a code such as
// "020" leads to is whatever the test has put in tipos.
struct FatosDosTributos final : FatosTributos {
    TiposSituacao tipos{.tipoIcms = 1};
    QString natureza = QStringLiteral("DE");
    Deducoes deducoes;
    TiposSituacao Tipos(const QString&, const QString&, const QString&) override { return tipos; }
    QString TipoNatureza(double) override { return natureza; }
    Deducoes DeducoesEmpresa(int) override { return deducoes; }
};

// Goods 1000.00 with 100.00 of IPI, 10 % off the base, ICMS at 12 %.
ItemTributos itemReduzidoDosTributos()
{
    ItemTributos i;
    i.valorMercadoria = 1000;
    i.valorIpi = 100;
    i.valorTotal = 1100;
    i.reducaoIcms = 10;
    i.icms = 12;
    return i;
}

TEST(NotasEntradaItemTributos, ReducedBaseFreshAndReprocessed)
{
    struct Caso {
        const char* nome;
        // 0 means that there is no base yet, and it is computed without asking. A base already
        // there, 500 in these rows, is kept unless pergunta is on and the answer is yes.
        double baseAntes;
        ChavesTributos chaves;
        bool resposta;
        // The value is 12 % of the final base: 890 gives 106.80, 900 gives 108 and a kept 500
        // gives 60.
        double base, valor;
    } casos[] = {
        // The fresh base takes the reduction on VALOR_TOTAL: 1000 - 10 x 1100 / 100.
        {"base vazia", 0, {.atualiza_valor_imposto = true}, false, 890.00, 106.80},
        // The reprocess question takes it on the goods alone.
        {"reprocessada", 500, {.pergunta = true, .atualiza_valor_imposto = true}, true, 900.00, 108.00},
        // No keeps the base and still recomputes the value from it.
        {"não reprocessada", 500, {.pergunta = true, .atualiza_valor_imposto = true}, false, 500.00, 60.00},
        {"sem pergunta", 500, {.atualiza_valor_imposto = true}, true, 500.00, 60.00},
    };
    for (const Caso& c : casos) {
        FatosDosTributos fatos;
        fatos.tipos.tipoReducao = 1;
        ItemTributos item = itemReduzidoDosTributos();
        item.baseCalculoIcms = c.baseAntes;
        // Counts the questions: one is put only when pergunta is set and a base is already there.
        // The last row would answer yes but is never asked, so its base stays at 500.
        int perguntas = 0;
        verifica_situacao(
            item, QStringLiteral("020"), QStringLiteral("00"), QStringLiteral("50"), {}, c.chaves, fatos,
            [&] {
                ++perguntas;
                return c.resposta;
            },
            12, true);
        EXPECT_NEAR(item.baseCalculoIcms, c.base, 1e-9) << c.nome;
        EXPECT_NEAR(item.valorIcmsNfe, c.valor, 1e-9) << c.nome;
        EXPECT_EQ(perguntas, c.chaves.pergunta && c.baseAntes != 0 ? 1 : 0) << c.nome;
    }
}

TEST(NotasEntradaItemTributos, HeaderAmountsProratedByTheirTotals)
{
    struct Caso {
        const char* nome;
        CabecalhoTributos nota;
        // With goods of 500 the freight share is 50 x 500 / 1000 = 25 and the discount share 50 x
        // 500 / (1000 + 1000) = 12.50, so services dilute the discount but not the freight.
        double desconto, despesas;
    } casos[] = {
        // Freight by the goods total, the discount by goods and services.
        {"frete e desconto", {.descontos = 50, .frete = 50, .totalProdutos = 1000, .valorServico = 1000}, 12.50, 25},
        {"sem desconto nem totais", {.totalProdutos = 0}, 0, 0},
        // Totals of 0 give the item no share instead of a division by zero.
        {"totais zerados", {.descontos = 50, .despesasAcessorias = 20, .frete = 50}, 0, 0},
    };
    for (const Caso& c : casos) {
        ItemTributos item;
        item.valorMercadoria = 500;
        const RateioCabecalho r = RateiaCabecalho(item, c.nota);
        EXPECT_DOUBLE_EQ(r.desconto, c.desconto) << c.nome;
        EXPECT_DOUBLE_EQ(r.despesas, c.despesas) << c.nome;
        // Dividing a double by 0 raises no error but yields NaN or infinity, which would spread
        // into the amounts computed from the share.
        EXPECT_TRUE(std::isfinite(r.desconto) && std::isfinite(r.despesas)) << c.nome;
    }
}

TEST(NotasEntradaItemTributos, IcmsByTaxSituation)
{
    struct Caso {
        const char* nome;
        const char* cst;
        int tipo;
        // Whether the tax type allows deferral. With 1, a deferral of 100 % brings the tax down to
        // 0 and the rate stays at 12; with 0 the percentage itself is cleared and the full 1000 x
        // 12 % = 120 is due.
        int diferimento;
        // In a transfer note "090" leaves base and rate free and takes the 7 passed next to last
        // to verifica_situacao, for a tax of 70. In an ordinary note its rate goes to 0.
        double transferencia;
        double icmsDiferido;
        double icms, valor, diferidoDepois;
        bool livre090;
    } casos[] = {
        {"diferido por inteiro", "051", 1, 1, 0, 100, 12, 0, 100, false},
        {"diferimento que o código não permite", "000", 1, 0, 0, 100, 12, 120, 0, false},
        {"090 em transferência", "090", 3, 0, 1, 0, 7, 70, 0, true},
        {"090 em nota comum", "090", 3, 0, 0, 0, 0, 0, 0, false},
        {"isento em transferência", "040", 2, 0, 1, 0, 0, 0, 0, false},
    };
    for (const Caso& c : casos) {
        FatosDosTributos fatos;
        fatos.tipos = {.tipoIcms = c.tipo, .diferimento = c.diferimento};
        ItemTributos item;
        item.valorMercadoria = item.valorTotal = 1000;
        item.icms = 12;
        item.icmsDiferido = c.icmsDiferido;
        // A leftover amount that no row expects, so a 0 in the result must have been written and
        // not merely left.
        item.valorIcmsNfe = 33;
        const EstadoTributos e =
            verifica_situacao(item, QString::fromLatin1(c.cst), {}, {}, {.notaTransferenciaIcms = c.transferencia},
                              {.atualiza_valor_imposto = true}, fatos, {}, 7, true);
        EXPECT_DOUBLE_EQ(item.icms, c.icms) << c.nome;
        EXPECT_NEAR(item.valorIcmsNfe, c.valor, 1e-9) << c.nome;
        EXPECT_DOUBLE_EQ(item.icmsDiferido, c.diferidoDepois) << c.nome;
        EXPECT_EQ(e.baseEAliquota090, c.livre090) << c.nome;
        EXPECT_DOUBLE_EQ(item.baseCalculoIcms, 1000) << c.nome;
    }
}

TEST(NotasEntradaItemTributos, OtherTaxesFollowTheirSwitches)
{
    FatosDosTributos fatos;
    fatos.tipos = {.tipoIcms = 1, .substituicaoTributaria = 0, .tipoIpi = 1, .tipoPisCofins = 1};
    ItemTributos item;
    item.valorMercadoria = item.valorTotal = 1000;
    item.ipi = 10;
    item.aliquotaPis = 1.65;
    item.aliquotaCofins = 7.6;
    item.aliquotaIss = 5;
    item.baseIcmsSt = 1200;
    item.formatoIcmsStRetido = 1;
    item.valorIcmsSt = 36;
    // The item's freight share is 100 x 1000 / 2000 = 50, so the bases are 1050: IPI at 10 % gives
    // 105, PIS at 1.65 % gives 17.325, COFINS at 7.6 % gives 79.8 and ISS at 5 % gives 52.5. The
    // question can be left empty because pergunta is off.
    const EstadoTributos e = verifica_situacao(item, QStringLiteral("000"), QStringLiteral("00"), QStringLiteral("50"),
                                               {.frete = 100, .totalProdutos = 2000},
                                               {.atualiza_base_ipi = true,
                                                .atualiza_valor_ipi = true,
                                                .atualiza_base_pis_cofins = true,
                                                .atualiza_base_iss = true,
                                                .atualiza_valor_pis = true,
                                                .atualiza_valor_cofins = true,
                                                .atualiza_valor_iss = true},
                                               fatos, {}, 0, true);
    EXPECT_DOUBLE_EQ(item.baseCalculoIpi, 1050);
    EXPECT_DOUBLE_EQ(item.valorIpiNfe, 105);
    EXPECT_DOUBLE_EQ(item.baseCalculoPis, 1050);
    EXPECT_DOUBLE_EQ(item.baseCalculoCofins, 1050);
    EXPECT_NEAR(item.valorPisNfe, 17.325, 1e-9);
    EXPECT_NEAR(item.valorCofinsNfe, 79.8, 1e-9);
    EXPECT_DOUBLE_EQ(item.valorIss, 52.5);
    // No ICMS-ST with credit: its base goes, and a format 1 without a
    // retained value takes the ICMS-ST value off.
    EXPECT_DOUBLE_EQ(item.baseIcmsSt, 0);
    EXPECT_DOUBLE_EQ(item.valorIcmsSt, 0);
    EXPECT_FALSE(e.stComCredito);
    EXPECT_TRUE(e.stValorRetido);
}

TEST(NotasEntradaItemTributos, PisCofinsBasesWithoutTheHighlightedIcms)
{
    FatosDosTributos fatos;
    fatos.deducoes = {.icmsPis = 1, .icmsCofins = 0, .fecpPis = 0, .fecpCofins = 1};
    ItemTributos item;
    item.valorIcmsDestacadoNfe = 120;
    item.difalValorCombatePobreza = 20;
    // The amounts passed give 1000 + 50 - 10 = 1040 before deductions. The company's switches take
    // the ICMS off for PIS, 1040 - 120 = 920, and difalValorCombatePobreza off for COFINS, 1040 -
    // 20 = 1020.
    CalculaBasePisCofins(item, {.liminarExcluirIcmsBasePis = 1}, fatos, 1000, 50, 10, 0);
    EXPECT_DOUBLE_EQ(item.baseCalculoPis, 920);
    EXPECT_DOUBLE_EQ(item.baseCalculoCofins, 1020);
    // The item's own exception wins over the company's deductions.
    item.possuiExcecaoBasePisCofins = 1;
    // Under the exception the item's switches replace the company's and are not added to them:
    // COFINS loses the 120 but not the 20, and PIS loses nothing.
    item.deduzIcmsBaseCofins = 1;
    CalculaBasePisCofins(item, {.liminarExcluirIcmsBasePis = 1}, fatos, 1000, 50, 10, 0);
    EXPECT_DOUBLE_EQ(item.baseCalculoPis, 1040);
    EXPECT_DOUBLE_EQ(item.baseCalculoCofins, 920);
    // Without the court order nothing changes.
    item.baseCalculoPis = 7;
    // These amounts cannot lead to 7, so its survival shows that the base was not written at all.
    CalculaBasePisCofins(item, {}, fatos, 1000, 50, 10, 0);
    EXPECT_DOUBLE_EQ(item.baseCalculoPis, 7);
}

}  // namespace
}  // namespace zelva
