#pragma once

#include <QDate>
#include <QString>

#include "platform/core/Currency.h"

// What the payable-title editor works out from the title's amounts and
// text alone: the net value of an open title, the rounding of the modality
// checks, and the clean-up of a typed title number.
namespace zelva {

// The amounts and dates of a title the net value is made of; a null date is
// an empty one.
struct ValoresTitulo {
    bool baixado = false;  // DATA_BAIXA set
    Currency valor;
    Currency abatimento;
    Currency multa;
    Currency moraDiaria;
    Currency valorJuros;
    Currency desconto;
    bool descontoPercentual = true;  // DESC_TIPO_DESCONTO "%"
    QDate dataDesconto;
    Currency descontoDiario;
    Currency taxaBoleto;
    QDate vencimentoOriginal;
};

// The net value of the title on the day given: 0 once settled; else the
// value (less the abatement), the penalty and the daily interest when the
// issue due date has passed (on a Monday a due date on the weekend before
// counts from the Monday), the fixed interest, less the dated discount while
// its limit has not passed and the daily discount for the days before the
// issue due date (with an abatement only one of the two discounts), plus
// the boleto fee.
[[nodiscard]] Currency CalculaValorLiquidoTitulo(const ValoresTitulo& titulo, QDate hoje);

// The amount rounded to the number of decimal places, 0 to 4 (ties to
// even, as the modality checks of the title have always rounded).
[[nodiscard]] Currency ArredondaValor(int casas, Currency valor);

// The title number as it is kept: the signs the banks refuse become a full
// stop and accented vowels their plain vowel; every other character (ç
// included) stays as typed.
[[nodiscard]] QString NormalizaNumeroTitulo(const QString& numero);

}  // namespace zelva
