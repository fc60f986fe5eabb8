#pragma once

#include <QString>

namespace zelva::edoc {

// The text with the accented Portuguese letters and the ordinal signs as
// plain letters (á is a, Ç is C, ª is a, º is o), character by character;
// every other character stays, the case kept. The fiscal devices and the
// point of sale take the server's answers in this form.
[[nodiscard]] QString ReplaceCaracteres(const QString& texto);

}  // namespace zelva::edoc
