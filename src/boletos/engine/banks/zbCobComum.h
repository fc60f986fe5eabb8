#pragma once

#include <QString>

#include "boletos/engine/zbTitulo.h"

// Building blocks every bank's rules are made of. The banks write their
// fields as "n digits of X": these are those shapes, so a rule reads piece
// for piece like the bank's own layout.
namespace zelva::boletos::regras {

// Right-aligned, filled with "0" on the left, the last n characters of a
// longer value: the shape of nearly every field of a free field.
[[nodiscard]] QString Num(const QString& valor, int n);
// Left-aligned: the first n characters, filled on the right.
[[nodiscard]] QString Esq(const QString& valor, int n, QChar preenchimento = QLatin1Char('0'));
// Right-aligned and filled with blanks: printed texts, never bar codes.
[[nodiscard]] QString Dir(const QString& valor, int n);

// The Bradesco nosso-número digit: the remainder of mod 11 with weights
// 2 to 7; 0 gives "0", 1 gives "P", any other r gives 11 - r.
[[nodiscard]] QString DigitoBradesco(const QString& numero);

// The inner Safra digit of a nosso número (8 digits), weights 2 to 9.
[[nodiscard]] QString DigitoSafra(const QString& nossoNumero);

// The width the assignor code is printed with: 7, or its length when longer,
// so a long code is never cut on the boleto.
[[nodiscard]] int LarguraCodigo(const QString& codigoCedente);

// "AAAA-D/CCCCCCC-D": agency with its digit, the code at its width, and the
// code's digit; the agency box of the Bradesco layout.
[[nodiscard]] QString AgenciaCodigoBradesco(const TzbTitulo& ATitulo);
// "AAAA/CCCCCCC-D": the same without the agency's digit (329, 594).
[[nodiscard]] QString AgenciaCodigoSemDigitoAgencia(const TzbTitulo& ATitulo);

// The year, as two digits, that a nosso número carries in front (Bradesco
// accounts collected by Safra). It is the title's own: the document date,
// or the due date when that is not given, so the same title gives the same
// nosso número and bar code whatever day it is printed. A title with
// neither is refused, naming the bank.
[[nodiscard]] QString AnoNossoNumero(const TzbTitulo& ATitulo, const char* banco);

// The trimmed bank-use text, shaped to n when it is not blank; a blank one
// leaves the caller's default.
void UsoBancoSeInformado(const QString& usoBanco, int n, QString& AUsoBanco);

}  // namespace zelva::boletos::regras
