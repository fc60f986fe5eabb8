#pragma once

#include <optional>

#include <QString>

namespace zelva::formularios {

// The message of a typed form number that is not the expected one, none
// when it is. The comparison is of numbers ("01234" is 1234); text that is
// not a number is not the expected number either.
[[nodiscard]] std::optional<QString> DivergenciaNumeroNota(const QString& digitado, double esperado);

}  // namespace zelva::formularios
