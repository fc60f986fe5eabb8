/*
 * Computes a service item's total and its taxes as unrounded decimals; the rates are percentages,
 * so both tax functions share one helper that multiplies and then divides by 100.
 */
#include "purchasing/ItemServicoValores.h"

namespace zelva::item_servico {

namespace {

// Wide enough that a product of two columns and a division by 100 lose
// nothing.
constexpr int kCasas = 12;

const Decimal kCem = Decimal::fromInteger(100);

Decimal percentual(const Decimal& valor, const Decimal& aliquota)
{
    return valor.times(aliquota, kCasas).dividedBy(kCem, kCasas).normalized();
}

}  // namespace

Decimal ouZero(const std::optional<Decimal>& valor) { return valor.value_or(Decimal::fromInteger(0)); }

Decimal ValorTotal(const QString& unidade, const Decimal& quantidade, const Decimal& peso, const Decimal& valorUnitario)
{
    // The match is exact: "kg" in small letters is priced by the quantity.
    const Decimal& base = unidade == QLatin1String("KG") ? peso : quantidade;
    return valorUnitario.times(base, kCasas).normalized();
}

Decimal ValorIcms(const Decimal& total, const Decimal& aliquota, const Decimal& diferido)
{
    const Decimal icms = percentual(total, aliquota);
    if (diferido <= Decimal::fromInteger(0))
        return icms;
    // The deferral is a percentage of the tax, not of the total: 1000 at 12 gives 120, and 50
    // deferred leaves 60.
    return (icms - percentual(icms, diferido)).normalized();
}

Decimal ValorAliquota(const Decimal& total, const Decimal& aliquota) { return percentual(total, aliquota); }

}  // namespace zelva::item_servico
