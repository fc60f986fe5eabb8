#pragma once

#include <QString>

#include "platform/core/DateTime.h"

namespace zelva {

// What the invoice typed on a screen shares with its 44-digit access key:
// the state, the issue year and month, the issuer's CNPJ (or CPF), the
// model, the series and the number. The divergences as one text for the
// user, each on its own line; empty when the key agrees (or when no CNPJ is
// given, which checks the key's length and check digit alone). A key with a
// character that is not a digit raises EConvertError. The documents are
// compared as the digits they are written with.
//
// The CNPJ divergence is reported only when a second document is given and
// the key matches neither, and never for the series 890 to 899, which the
// tax authority issues under its own CNPJ for taxpayers without one.
[[nodiscard]] QString ValidaChaveAcesso(const QString& chaveAcesso, int codigoEstado, const QString& cnpj,
                                        TDateTime dataEmissao, int modelo, int serie, int numero,
                                        const QString& segundoDocumento);

}  // namespace zelva
