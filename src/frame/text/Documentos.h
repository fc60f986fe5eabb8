#pragma once

#include <QString>

namespace zelva {

// A company's or a person's document written in its pattern: the digits of
// the text, zero-padded on the left to 14 (11), as 99.999.999/9999-99
// (999.999.999-99). A text without any digit raises EConvertError; a text
// of more digits keeps its last ones, as the number it stands for would.
[[nodiscard]] QString FormataCNPJ(const QString& texto);
[[nodiscard]] QString FormataCPF(const QString& texto);
// A document kept as its digits, as a list shows it: 11 digits as a CPF, 14
// as a CNPJ; anything else (already punctuated, partial, empty) as it is.
[[nodiscard]] QString DocumentoExibido(const QString& documento);

}  // namespace zelva
