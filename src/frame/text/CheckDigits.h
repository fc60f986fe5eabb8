#pragma once

#include <QString>
#include <QStringView>

// Check digits of boleto bar codes and digitable lines, and the generic
// mod-10 / mod-11 digits that bank accounts, agencies and access keys use.
// Pure: the callers strip dots and blanks before they ask.
namespace zelva {

// True when position 5 of a 44-digit bar code holds its general check digit
// (CalculaDigitoCodigoBarras). Missing positions of a shorter code count as
// 0; only the first 44 characters are read; a code shorter than 5 is false.
// A character that is not a digit raises EConvertError.
[[nodiscard]] bool ValidaCodigoBarras(const QString& codigoBarras);

// True when the three field digits (positions 10, 21 and 32) of a 47-digit
// digitable line are right. Only the first 47 characters are read; a line
// shorter than 32 is false. A character that is not a digit raises
// EConvertError. The general digit at position 33 is not checked here.
[[nodiscard]] bool ValidaLinhaDigitavel(const QString& linhaDigitavel);

// General check digit of a 44-digit bar code: mod 11 over positions 1-4 and
// 6-44, weights 2 to 9 from the right; 1 for a remainder of 0, 1 or 10.
// The code is trimmed, padded with zeros on the right or cut to 44, and a
// character that is not a digit counts as 0, so the writers may ask it of a
// code whose position 5 is still a placeholder.
[[nodiscard]] int CalculaDigitoCodigoBarras(QStringView codigoBarras);

// Mod 11 of the number zero-padded on the left to 7 digits (the first 7 are
// used), weights 2, 7, 6, 5, 4, 3, 2 from the left; "0" for a remainder of 0
// or 1. A character that is not a digit raises EConvertError.
[[nodiscard]] QString CalculaDigitoModulo11(const QString& numero);

// Mod 11 with weights 2 up to pesoMaximo and back to 2, from the right. With
// restoDesejado the remainder itself ("0" to "10"), otherwise the digit:
// 11 - remainder, or "0" for a remainder of 0 or 1. A character that is not
// a digit raises EConvertError.
[[nodiscard]] QString CalculaModulo11(QStringView digitos, int pesoMaximo, bool restoDesejado);
// The remainder (0 to 10) that CalculaModulo11 turns into its digit.
[[nodiscard]] int CalculaRestoModulo11(QStringView digitos, int pesoMaximo);

// Check digit 0 to 9 by modulus 10 (weights 2, 1, the digits of each product
// summed) or 11 (weights 2 to 9); read from the right, skipping characters
// that are not digits without advancing the weight. Any other modulus, or a
// sum of 0, gives 0.
[[nodiscard]] int CalculaDigitoModulo(const QString& digitos, int modulo);

}  // namespace zelva
