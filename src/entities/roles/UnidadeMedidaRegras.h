#pragma once

#include <QString>

// What the units-of-measure register decides about a unit. Pure.
namespace zelva {

// The refusal of a CT-e unit already linked to another unit, naming it.
[[nodiscard]] QString MensagemVinculoCte(const QString& codigoOutra, const QString& descricaoOutra);

}  // namespace zelva
