#pragma once

#include <QVariant>

#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {

// How many stock units of the material one of the unit holds: 1 for the
// material's own unit, the factor of CONVERSAO_UNIDADE for a unit it is
// bought in; null for a unit the material knows not. The stock and the
// product accounts convert by it alike.
[[nodiscard]] QVariant fatorDaUnidade(RoutineContext& context, const QVariant& material, const QVariant& unidade);

}  // namespace zelva::embedded
