#pragma once

#include <QString>

namespace zelva {

// The most of an outside service's reply that a row of the call log
// (ZELVA_MAT.INTEGRACAO_LOG) keeps, whoever writes the row.
inline constexpr int kTamanhoRetornoLog = 2000;

[[nodiscard]] inline QString CortaRetornoLog(const QString& texto) { return texto.left(kTamanhoRetornoLog); }

}  // namespace zelva
