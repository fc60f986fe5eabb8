/*
 * Formats an amount for the printouts by masking its absolute value and putting the minus sign
 * before the currency symbol.
 */
#include "boletos/printouts/FormatosMatricial.h"

#include "platform/core/DisplayFormat.h"

namespace zelva {

QString FormataMoeda(Currency valor)
{
    const bool negativo = valor < Currency();
    const QString numero = FormatNumberMask(negativo ? Currency() - valor : valor, QStringLiteral("#,##0.00"));
    return (negativo ? QStringLiteral("-R$ ") : QStringLiteral("R$ ")) + numero;
}

}  // namespace zelva
