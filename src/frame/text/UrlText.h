#pragma once

#include <QString>

namespace zelva {

// A value posted as a form field to the e-document server: percent-encoded
// UTF-8, leaving only letters, digits and "-", ".", "_", "~" as they are,
// so the server's standard form decoding gives back the text.
[[nodiscard]] QString CodificaURL(const QString& texto);

}  // namespace zelva
