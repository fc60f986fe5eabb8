#pragma once

#include <QString>

#include "platform/core/Currency.h"

namespace zelva {

// An amount in the currency format of the printouts: "R$ 1.234,56",
// "-R$ 0,50".
[[nodiscard]] QString FormataMoeda(Currency valor);

}  // namespace zelva
