#pragma once

#include <cstdint>
#include <utility>

#include <QImage>
#include <QString>
#include <QStringView>

#include "platform/core/DateTime.h"

// The arithmetic of the boleto: field shaping, the check digits the bank
// rules share, the due-date factor, the bar code and its digitable line.
namespace zelva::boletos {

// The field shaper of every boleto and bank file: upper-cased, trimmed,
// accented letters to their plain letter and every other character outside
// printable ASCII (and "?") to a blank; then filled with `preenchimento`
// (a blank unless it is a digit or an ASCII letter) to `tamanho`. Left
// alignment keeps the first characters of a longer text, right alignment
// the last ones.
[[nodiscard]] QString Formatar(const QString& texto, int tamanho, bool alinharEsquerda = true,
                               QChar preenchimento = QLatin1Char(' '));

// An edit mask ("!##\.###\.###\/####\-##;0; ") applied to a value that
// carries no literals; "!" lays the value out from its end.
[[nodiscard]] QString FormatarMascara(const QString& mascara, const QString& valor);

// A decimal number as the system reads one ("12", "1.234,5", "-3"); any
// other text raises EConvertError "'x' não é um valor numérico válido".
[[nodiscard]] double StrToFloat(const QString& texto);

// The text from its first "-" or digit 1 to 9 on; empty when there is none.
[[nodiscard]] QString RemoverZerosEsquerda(const QString& texto);

// "0" to "10" without building a string: the digits the rules return.
[[nodiscard]] QString TextoDigito(int digito);

// Check digits. The input is digits only: any other character raises
// EConvertError naming it.

// Weights 2, 1 from the right, the digits of each product summed; 10 - sum
// mod 10, "0" for 10.
[[nodiscard]] QString Modulo10(QStringView numero);
// The remainder mod 11 of the weights of Modulo11, as a number.
[[nodiscard]] int RestoModulo11(QStringView numero, int base = 9);
// Weights 2 up to `base` and again from 2, from the right. With `resto` the
// remainder mod 11 ("0" to "10"); else 11 - remainder, "0" for 10 and 11.
[[nodiscard]] QString Modulo11(QStringView numero, int base = 9, bool resto = false);
// Modulo11 with base 9.
[[nodiscard]] QString Modulo11Base9(QStringView numero);
// The i-th digit times the i-th digit of "019731973197319731973"; the sum
// mod 10 itself. Refuses more than 21 digits, which the weights do not cover.
[[nodiscard]] QString Modulo10Peso1973(QStringView numero);
// Weights as Modulo11; remainder 0 gives "1", 1 gives "0", else 11 - r.
[[nodiscard]] QString Modulo11DigitoSafra(QStringView numero, int base = 9, bool resto = false);

// Days from 1997-10-07, or from 2025-02-22 plus 1000 on and after that day
// (the bank's restart of the four-digit factor), restarting at 1000 every
// 9,000 days after (2049-10-14 is 1000 again), as text without leading
// zeros. A date of 0 (not given) or one before 1997-10-07 is refused, since
// its factor would name no due date at all.
[[nodiscard]] QString CalcularFatorVencimento(TDateTime data);

// A 44-digit bar code and the 47-digit line read from it.
class TzbCobCodBar {
public:
    TzbCobCodBar() = default;
    explicit TzbCobCodBar(QString codigo) : Codigo(std::move(codigo)) {}

    QString Codigo;

    // "AAAAA.AAAAA BBBBB.BBBBBB CCCCC.CCCCCC D EEEEEEEEEEEEEE": the positions
    // are taken as they stand, without checking the code's length.
    [[nodiscard]] QString LinhaDigitavel() const;

    // The Interleaved 2 of 5 elements of Codigo, "1" wide and "0" narrow:
    // start "0000", the digits in pairs (the first digit's elements are the
    // bars, the second's the spaces between them), stop "100". An odd count
    // of digits gets a leading zero; a character that is not a digit gives
    // "Erro".
    [[nodiscard]] QString CodificaBarrasI25() const;

    // The bars as a picture 50 pixels high, one pixel column per narrow
    // element and three per wide one, bars black and spaces white, from
    // column 0 (405 columns for 44 digits). "Erro" gives a picture of no
    // width: nothing is drawn that a reader could take for a code.
    [[nodiscard]] QImage Imagem() const;
};

// Joins a bar code from its parts and puts in its general check digit:
// bank (3), "9", factor (4), amount in cents (10), free field (25). Refuses
// a free field that is not 25 digits, an amount of 100 000 000.00 or more,
// or a negative one, naming the bank.
[[nodiscard]] QString MontarCodigoBarra(const QString& banco, TDateTime vencimento, std::int64_t centavos,
                                        const QString& campoLivre);

}  // namespace zelva::boletos
