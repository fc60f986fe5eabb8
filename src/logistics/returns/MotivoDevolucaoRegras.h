#pragma once

#include <QString>
#include <QVariant>

namespace zelva {

// The registry's readings of a reason's flags: 0 is "Não", anything else
// "Sim" (a flag never set reads as 0).
[[nodiscard]] QString SimNao(const QVariant& flag);

// A reason saved as a weight break stays one: its box may be ticked only
// while the reason is new, or not a weight break yet.
[[nodiscard]] bool QuebraPesoSomenteLeitura(bool novo, const QVariant& quebraPeso);

}  // namespace zelva
