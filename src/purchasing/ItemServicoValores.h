#pragma once

#include <optional>

#include <QString>

#include "platform/core/Decimal.h"

// The values of a service (free-text) item of a purchase note, as its
// dialog recomputes them when an edit is left. None is rounded here: the
// item's columns keep them at their own scale.
namespace zelva::item_servico {

// A null column counts as 0.
[[nodiscard]] Decimal ouZero(const std::optional<Decimal>& valor);

// The item's total: the unit value times the weight for an item sold by
// the kilogram ("KG"), else times the quantity.
[[nodiscard]] Decimal ValorTotal(const QString& unidade, const Decimal& quantidade, const Decimal& peso,
                                 const Decimal& valorUnitario);

// The ICMS of the total at the rate, less the deferred share when one is
// set (above 0).
[[nodiscard]] Decimal ValorIcms(const Decimal& total, const Decimal& aliquota, const Decimal& diferido);

// A tax of the total at a percentage rate (IPI, PIS, COFINS).
[[nodiscard]] Decimal ValorAliquota(const Decimal& total, const Decimal& aliquota);

}  // namespace zelva::item_servico
