#pragma once

#include <QString>
#include <QStringView>

// The four forms of a FEBRABAN code and the conversions between them:
// - a boleto's bar code, 44 digits: bank (3), currency, general digit, due
//   factor (4), value in cents (10), free field (25);
// - its digitable line, 47 digits: bank, currency and free field 1-5 with
//   their digit, free field 6-15 with its digit, 16-25 with its digit, the
//   general digit, factor and value;
// - a collection code (bills and taxes), 44 digits: "8", segment, value
//   kind, general digit, value (11), company and free field;
// - its line, 48 digits: four blocks of 11 each followed by its digit.
// Pure; the check digits come from CheckDigits, the one place they live.
namespace zelva {

enum class FormaCodigoFebraban { Nenhuma, CodigoBarras, LinhaDigitavel, CodigoArrecadacao, LinhaArrecadacao };

// The form a text has by its length and first character alone (a collection
// code or line starts with 8); nothing else is checked. Any other length is
// no form at all: a code is 44, 47 or 48 digits or it is none.
[[nodiscard]] FormaCodigoFebraban FormaCodigo(QStringView texto);

// The modulus of a collection code's digits by its value kind (position 3):
// 10 for "6" and "7", 11 for "8" and "9", 0 for any other character, which
// names no rule.
[[nodiscard]] int ModuloArrecadacao(QChar tipoValor);

// The conversions take the form they convert from, exactly, in digits, and
// check no digit: a text of another length raises Exception, a character
// that is not a digit EConvertError.

// The bar code a digitable line stands for: the general digit moves to
// position 5, factor and value follow it, then the three parts of the free
// field in their order; the three field digits are dropped.
[[nodiscard]] QString ConverteLinhaDigitavelCodigoBarra(QStringView linha);
// The digitable line of a bar code, with its three field digits (mod 10).
[[nodiscard]] QString ConverteCodigoBarraLinhaDigitavel(QStringView codigo);
// The collection code of a 48-digit line: its blocks without their digits.
[[nodiscard]] QString ConverteLinhaArrecadacaoCodigoBarra(QStringView linha);
// The 48-digit line of a collection code, each block followed by its digit
// by the code's modulus. A value kind that names no modulus raises Exception.
[[nodiscard]] QString ConverteCodigoBarraLinhaArrecadacao(QStringView codigo);

// Whether the text is a valid code in any of the four forms, each by its own
// rule (CheckDigits). A character that is not a digit raises EConvertError.
[[nodiscard]] bool ValidaCodigoFebraban(QStringView texto);
// The 44-digit code a text in any of the four forms stands for (a bar code
// as it is, a line converted); nothing is checked. A text of no form raises
// Exception.
[[nodiscard]] QString CodigoBarraFebraban(QStringView texto);

}  // namespace zelva
