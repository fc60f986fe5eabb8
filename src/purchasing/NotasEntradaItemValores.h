#pragma once

#include <optional>
#include <vector>

#include "platform/core/Decimal.h"

// The values of a purchase-note item that its editor keeps: the goods
// value from quantity, unit price and discount, the item's total, the unit
// price back from the goods value, and the average unit cost for stock over
// the note's chain of complement notes.
namespace zelva {

// The amounts and quantities of the value panel, each at its column's
// places: quantities at 4, the unit price at 7, the discount percentage at
// 4, amounts at 2; the goods value keeps the item discount unrounded.
struct ValoresItem {
    Decimal quantidadeConversao{};
    Decimal valorUnitarioItem{};
    Decimal percentualDescontoItem{};
    Decimal valorDescontoItem{};
    Decimal valorMercadoria{};
    Decimal valorIpi{};
    Decimal valorIcmsSt{};
    Decimal valorTotal{};
};

// The places of the columns the routines write.
inline constexpr int kCasasQuantidade = 4;
inline constexpr int kCasasValorUnitario = 7;

// Gross (quantity times price, to the cent half away from zero) less the
// discount, by percentage or by value; a gross of 0 leaves the goods value.
void Valor_Total_Item(ValoresItem& item);
// VALOR_TOTAL: goods, IPI and ICMS-ST.
void Valor_Total(ValoresItem& item);
// The unit price of an item typed by its goods value alone. With no
// quantity, or a discount of the whole price, there is no price to find:
// the price is left as it is.
void Valor_Unitario_Item(ValoresItem& item);
// The stock quantity of a purchase quantity at the unit's factor.
[[nodiscard]] Decimal QuantidadeConvertida(const Decimal& fator, const Decimal& quantidadeConversao);

// One item row of a note of the chain as the unit cost reads it, with the
// note's totals it carries. The cost is worked in double without
// intermediate rounding, as the system works it.
struct LinhaCusto {
    double quantidadeUnd = 0;
    double valorMercadoria = 0, valorIpi = 0, ipi = 0;
    int creditaIpi = 0;
    double icms = 0, reducaoIcms = 0;
    int creditaIcms = 0;
    double valorPisNfe = 0, valorCofinsNfe = 0;
    int creditaPis = 0, creditaCofins = 0;
    double valorIcmsSt = 0;
    int creditaDiferencialAliquota = 0;
    double valorDiferencialAliquota = 0;
    double percentualDesconto = 0, valorDesconto = 0, percentualAcrescimo = 0, valorAcrescimo = 0;
    double totalProdutosNota = 0, descontosNota = 0, despesasAcessoriasNota = 0, freteNota = 0;
};

// The net cost of the row; its stock quantity is added to quantidade.
[[nodiscard]] double CalculaCustoItem(const LinhaCusto& linha, double& quantidade);

// A note of the chain as the walk follows it: the note, its company, its
// partner (supplier, or customer of a return category) and whether its
// category is a customer return.
struct EloNota {
    double sequencial = 0;
    int empresa = 0;
    double parceiro = 0;
    int devolucao = 0;
};

// The chain's queries.
class CadeiaComplementar {
public:
    // The note that complements the given one (the first, when several do).
    [[nodiscard]] virtual std::optional<EloNota> Complementar(const EloNota& nota) = 0;
    // The note the given one complements.
    [[nodiscard]] virtual std::optional<EloNota> Origem(const EloNota& nota) = 0;
    // The first item of the note for the material, with its note's totals.
    [[nodiscard]] virtual std::optional<LinhaCusto> Item(double sequencial, double material) = 0;

protected:
    ~CadeiaComplementar() = default;
};

// The average unit cost of the item being edited (its row with the header's
// totals already in it): the costs and quantities of its note and of every
// note of its complement chain pooled, over a quantity of 1 when the chain
// brings none. Complements that lead back to a note already met end the
// walk there.
[[nodiscard]] double CustoMedioCadeia(const EloNota& propria, const LinhaCusto& itemEditado, double material,
                                      CadeiaComplementar& cadeia);

}  // namespace zelva
