#pragma once

#include <QString>

namespace zelva::embedded {

// The digits "0" to "9" of the text, in their order, as ZELVA.SO_NUMERO
// keeps them (an empty text where it gives null).
[[nodiscard]] QString SoNumero(const QString& texto);

}  // namespace zelva::embedded
