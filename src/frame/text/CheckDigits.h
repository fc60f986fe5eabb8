#pragma once

#include <QString>
#include <QStringView>

// Check digits of boleto bar codes and digitable lines, and the generic
// mod-10 / mod-11 digits that bank accounts, agencies and access keys use.
// Pure: the callers strip dots and blanks before they ask.
namespace zelva {

// Raises EConvertError naming the text and the position of its first
// character that is not a digit; an empty text passes.
void ExigeDigitos(QStringView texto, const QString& nome);

// The verdicts on a FEBRABAN code (CodigoFebraban has its forms). Each takes
// the whole text: a code is exactly 44, 47 or 48 digits or it is refused, so
// a short or long text is false, and a character that is not a digit, where
// ever it stands, raises EConvertError naming its position.

// A boleto's bar code: 44 digits, a bank code first (neither "000" nor one
// beginning with 8, which is a collection code's product digit) and its
// general digit at position 5 (CalculaDigitoCodigoBarras).
[[nodiscard]] bool ValidaCodigoBarras(QStringView codigoBarras);

// A boleto's digitable line: 47 digits, the field digits at positions 10, 21
// and 32 right (mod 10 over positions 1-9, 11-20, 22-31), and the bar code
// it stands for valid by ValidaCodigoBarras, general digit included.
[[nodiscard]] bool ValidaLinhaDigitavel(QStringView linhaDigitavel);

// A collection code (bills and taxes): 44 digits, "8" first, a value kind
// (position 3) of 6 or 7 (mod 10) or 8 or 9 (mod 11), and the digit of that
// modulus over positions 1-3 and 5-44 at position 4.
[[nodiscard]] bool ValidaCodigoArrecadacao(QStringView codigo);

// A collection line: 48 digits, "8" first, each block of 11 followed by its
// digit by the code's modulus, and the code of the four blocks valid by
// ValidaCodigoArrecadacao.
[[nodiscard]] bool ValidaLinhaArrecadacao(QStringView linha);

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
// summed; 10 - remainder, 0 for 0) or 11 (weights 2 to 9; 11 - remainder, 0
// for 0 and 1); read from the right, skipping characters that are not digits
// without advancing the weight. Any other modulus, or a sum of 0, gives 0.
// The one mod-10 and mod-11 digit of the system: boleto fields, collection
// codes and the bank rules all come here.
[[nodiscard]] int CalculaDigitoModulo(QStringView digitos, int modulo);

}  // namespace zelva
