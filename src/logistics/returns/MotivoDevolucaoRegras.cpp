/*
 * Turns the integer flags of a return reason into display text and an edit lock.
 */
#include "logistics/returns/MotivoDevolucaoRegras.h"

namespace zelva {

QString SimNao(const QVariant& flag) { return flag.toInt() == 0 ? QStringLiteral("Não") : QStringLiteral("Sim"); }

bool QuebraPesoSomenteLeitura(bool novo, const QVariant& quebraPeso) { return !novo && quebraPeso.toInt() == 1; }

}  // namespace zelva
