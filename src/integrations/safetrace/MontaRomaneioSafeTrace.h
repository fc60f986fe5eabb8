#pragma once

#include <QString>

#include "integrations/safetrace/WSIntegracaoSafeTrace.h"

namespace zelva {
class TDatabase;
}

namespace zelva::safetrace {

// The traceability document of the qualifying orders of a loading list
// (the company integrates with Safe Trace, the customer's group is active),
// or of the one order given (0: all), read on the host session: each
// shipped box once per invoice of its order, and the carcass quarters of
// the boxes' production tables, read locally and, when the raw material
// came from another unit, also through that unit's database link. A
// database with no slaughter records takes each box's slaughter date and
// SIF from its raw material (raw-material mode).
[[nodiscard]] romaneio MontaRomaneioSafeTrace(double pedido, double romaneio);

// The same, any failure raised as "Erro na geração dos dados de Integração
// Safe Trace: " and its text.
[[nodiscard]] romaneio GeraDadosSafeTrace(double pedido, double romaneio);

// The link found is a database link's name (letters, digits, '_', '$', '#',
// a letter first, an optional domain after '.'): anything else read from
// ZELVA.UNIDADE is refused rather than pasted into the statement.
[[nodiscard]] bool NomeLinkValido(const QString& link);

}  // namespace zelva::safetrace
