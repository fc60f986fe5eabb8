#pragma once

#include <optional>

#include <QString>

#include "platform/serial/ComSettings.h"

namespace zelva {

class TQuery;

// The reader's settings of a company and workstation ("/*PRG #6018 */"),
// parameters :codigo_empresa and :estacao (the workstation name in upper
// case).
[[nodiscard]] QString SqlParametroPerifericos();

// Opens the settings query (its SQL that of SqlParametroPerifericos) for the
// company and workstation: the row's reader columns, or nothing when the
// workstation has no row. Database errors reach the caller.
[[nodiscard]] std::optional<ParametrosLeitor> LeParametrosLeitor(TQuery& consulta, int empresa, const QString& estacao);

}  // namespace zelva
