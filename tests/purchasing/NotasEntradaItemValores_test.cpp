// The item's goods value, total, unit price and stock quantity at their
// columns' places, and the average unit cost over a chain of complement
// notes the test lays out.
#include "purchasing/NotasEntradaItemValores.h"
#include "support/DecimalTexto.h"

#include <map>

#include <gtest/gtest.h>

namespace zelva {
namespace {

TEST(NotasEntradaItemValores, GoodsValueFromQuantityPriceAndDiscount)
{
    struct Caso {
        // Amounts are given as text, so no binary double comes between them and Decimal. In the
        // first row 3 x 33.33 = 99.99, and less 10 %, or 9.999, it leaves 89.991, with more places
        // than a cent.
        const char *quantidade, *preco, *percentual, *desconto, *antes, *mercadoria;
    } casos[] = {
        {"3.0000", "33.3300000", "10.0000", "0.00", "0", "89.991"},  // the discount is not rounded
        {"3.0000", "33.3300000", "0.0000", "1.99", "0", "98.00"},
        {"0.3333", "1.0000000", "0.0000", "0.00", "0", "0.33"},        // the gross to the cent, half away from zero
        {"0.0000", "33.3300000", "0.0000", "0.00", "12.34", "12.34"},  // a gross of 0 leaves the goods value
        {"2.0000", "0.0000000", "0.0000", "0.00", "50.00", "50.00"},
    };
    for (const Caso& c : casos) {
        ValoresItem v{.quantidadeConversao = test::DecimalDoTexto(c.quantidade),
                      .valorUnitarioItem = test::DecimalDoTexto(c.preco),
                      .percentualDescontoItem = test::DecimalDoTexto(c.percentual),
                      .valorDescontoItem = test::DecimalDoTexto(c.desconto),
                      .valorMercadoria = test::DecimalDoTexto(c.antes)};
        Valor_Total_Item(v);
        EXPECT_EQ(v.valorMercadoria, test::DecimalDoTexto(c.mercadoria))
            << c.quantidade << " x " << c.preco << ": " << v.valorMercadoria.toString().toStdString();
    }
}

TEST(NotasEntradaItemValores, TotalAndUnitPriceBack)
{
    // 89.991 + 10.00 + 0.01 gives 100.001: the total keeps the third decimal of the goods value.
    ValoresItem v{.valorMercadoria = test::DecimalDoTexto("89.991"),
                  .valorIpi = test::DecimalDoTexto("10.00"),
                  .valorIcmsSt = test::DecimalDoTexto("0.01")};
    Valor_Total(v);
    EXPECT_EQ(v.valorTotal, test::DecimalDoTexto("100.001"));

    struct Caso {
        // The price is worked back from the goods value: (99.99 + 0.01) / 3 = 33.3333333 at seven
        // places, and 89.991 / 0.9 / 3 = 33.33. A quantity of 0 or a discount of 100 % would mean
        // dividing by 0, so there the price stays 0.
        const char *quantidade, *percentual, *desconto, *preco, *mercadoria, *depois;
    } casos[] = {
        {"3.0000", "0.0000", "0.01", "0", "99.99", "33.3333333"},
        {"3.0000", "10.0000", "0.00", "0", "89.991", "33.3300000"},
        {"3.0000", "0.0000", "0.00", "5.0000000", "99.99", "5.0000000"},  // a price already there stays
        // No quantity, or a discount of the whole price: no price to find, none guessed.
        {"0.0000", "0.0000", "0.00", "0", "99.99", "0"},
        {"3.0000", "100.0000", "0.00", "0", "99.99", "0"},
    };
    for (const Caso& c : casos) {
        ValoresItem u{.quantidadeConversao = test::DecimalDoTexto(c.quantidade),
                      .valorUnitarioItem = test::DecimalDoTexto(c.preco),
                      .percentualDescontoItem = test::DecimalDoTexto(c.percentual),
                      .valorDescontoItem = test::DecimalDoTexto(c.desconto),
                      .valorMercadoria = test::DecimalDoTexto(c.mercadoria)};
        Valor_Unitario_Item(u);
        EXPECT_EQ(u.valorUnitarioItem, test::DecimalDoTexto(c.depois))
            << c.quantidade << " " << c.percentual << ": " << u.valorUnitarioItem.toString().toStdString();
    }
}

TEST(NotasEntradaItemValores, StockQuantityAtTheUnitsFactor)
{
    EXPECT_EQ(QuantidadeConvertida(test::DecimalDoTexto("12"), test::DecimalDoTexto("10.0000")),
              test::DecimalDoTexto("120.0000"));
    // 0.333333 x 3 is 0.999999, which comes out as 1.0000 at four places.
    EXPECT_EQ(QuantidadeConvertida(test::DecimalDoTexto("0.333333"), test::DecimalDoTexto("3.0000")),
              test::DecimalDoTexto("1.0000"));
}

// Makes an item that is the whole note: the note's product total equals its goods, so header
// amounts would fall on it in full. Cases that want a share, or none, set totalProdutosNota
// themselves.
LinhaCusto linhaDeCusto(double quantidade, double mercadoria)
{
    LinhaCusto l;
    l.quantidadeUnd = quantidade;
    l.valorMercadoria = mercadoria;
    l.totalProdutosNota = mercadoria;
    return l;
}

TEST(NotasEntradaItemValores, NetCostOfAnItem)
{
    struct Caso {
        const char* nome;
        LinhaCusto l;
        // The cost of the line's whole quantity, not of one unit. The IPI row adds 100 of tax and
        // credits 10 % of 1000, ending at 1000 again; the row with header amounts takes half of
        // each, 500 - 50 + 20 + 30 = 500.
        double custo;
    } casos[] = {
        {"só mercadoria", linhaDeCusto(10, 1000), 1000},
        // Goods 1000 at 18 % reduced by 100 %: the credit is the ICMS of the whole base.
        {"redução total",
         [] {
             LinhaCusto l = linhaDeCusto(10, 1000);
             l.icms = 18;
             l.reducaoIcms = 100;
             l.creditaIcms = 1;
             return l;
         }(),
         820},
        {"IPI creditado pela alíquota",
         [] {
             LinhaCusto l = linhaDeCusto(10, 1000);
             l.valorIpi = 100;
             l.ipi = 10;
             l.creditaIpi = 1;
             return l;
         }(),
         1000},
        {"desconto, despesas e frete da nota",
         [] {
             LinhaCusto l = linhaDeCusto(10, 500);
             l.totalProdutosNota = 1000;
             l.descontosNota = 100;
             l.despesasAcessoriasNota = 40;
             l.freteNota = 60;
             return l;
         }(),
         500},
        {"nota sem total de produtos",
         [] {
             LinhaCusto l = linhaDeCusto(10, 500);
             l.totalProdutosNota = 0;
             l.freteNota = 60;
             return l;
         }(),
         500},
        {"ST sempre entra",
         [] {
             LinhaCusto l = linhaDeCusto(10, 500);
             l.valorIcmsSt = 36;
             l.creditaIcms = 0;
             return l;
         }(),
         536},
    };
    for (const Caso& c : casos) {
        // Starts at 5 to show that CalculaCustoItem adds the line's quantity to the caller's sum
        // and does not overwrite it, so one variable can be carried over several lines.
        double quantidade = 5;
        EXPECT_NEAR(CalculaCustoItem(c.l, quantidade), c.custo, 1e-9) << c.nome;
        EXPECT_DOUBLE_EQ(quantidade, 5 + c.l.quantidadeUnd) << c.nome;
    }
}

// Notes by key, each naming the one it complements.
struct CadeiaDeTeste final : CadeiaComplementar {
    std::map<double, double> complementa;  // complement -> note complemented
    std::map<double, LinhaCusto> itens;
    std::optional<EloNota> Complementar(const EloNota& n) override
    {
        // The map is ordered by the complement's key, so of several complements to one note the
        // lowest key is returned. Only sequencial is compared; the other parts of the link are
        // fixed.
        for (const auto& [c, o] : complementa)
            if (o == n.sequencial)
                return EloNota{c, 1, 3, 0};
        return std::nullopt;
    }
    std::optional<EloNota> Origem(const EloNota& n) override
    {
        const auto it = complementa.find(n.sequencial);
        if (it == complementa.end())
            return std::nullopt;
        return EloNota{it->second, 1, 3, 0};
    }
    // The second argument is ignored, so a note has at most one line here. An empty result means
    // that the note has no such item, and the walk must cope with it.
    std::optional<LinhaCusto> Item(double sequencial, double) override
    {
        const auto it = itens.find(sequencial);
        return it == itens.end() ? std::nullopt : std::optional(it->second);
    }
};

TEST(NotasEntradaItemValores, AverageCostOverTheComplementChain)
{
    struct Caso {
        const char* nome;
        std::map<double, double> complementa;
        std::map<double, LinhaCusto> itens;
        // Key of the note being edited, whose line is passed as editado; the chain supplies the
        // lines of the other notes.
        double propria;
        LinhaCusto editado;
        // Costs and quantities are summed before the division: (1000 + 100) / (10 + 0) = 110,
        // whether the walk starts at the note or at its complement. A quantity sum of 0 is
        // replaced by 1, so 250 stays 250.
        double custo;
    } casos[] = {
        {"sem complemento", {}, {}, 1, linhaDeCusto(10, 1000), 100},
        {"quantidade zero divide por um", {}, {}, 1, linhaDeCusto(0, 250), 250},
        // A price complement: its goods raise the cost, its quantity of 0 adds nothing.
        {"editando a nota complementada", {{2, 1}}, {{2, linhaDeCusto(0, 100)}}, 1, linhaDeCusto(10, 1000), 110},
        {"editando o complemento", {{2, 1}}, {{1, linhaDeCusto(10, 1000)}}, 2, linhaDeCusto(0, 100), 110},
        {"complemento sem item do material", {{2, 1}}, {}, 1, linhaDeCusto(10, 1000), 100},
        // Complements that lead back to a note already met end the walk.
        {"cadeia circular", {{2, 1}, {1, 2}}, {{2, linhaDeCusto(0, 100)}}, 1, linhaDeCusto(10, 1000), 110},
        {"nota que complementa a si mesma", {{1, 1}}, {}, 1, linhaDeCusto(10, 1000), 100},
    };
    for (const Caso& c : casos) {
        CadeiaDeTeste cadeia;
        cadeia.complementa = c.complementa;
        cadeia.itens = c.itens;
        // In the two circular rows Origem always finds another note, so a walk that did not stop
        // at notes already met would never return, and the test would hang instead of failing.
        EXPECT_NEAR(CustoMedioCadeia(EloNota{c.propria, 1, 3, 0}, c.editado, 9001, cadeia), c.custo, 1e-9) << c.nome;
    }
}

}  // namespace
}  // namespace zelva
