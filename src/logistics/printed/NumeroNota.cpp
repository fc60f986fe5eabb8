/*
 * Compares a typed document number with the expected one as decimals and builds the message for a
 * mismatch.
 */
#include "logistics/printed/NumeroNota.h"

#include "platform/core/Decimal.h"
#include "platform/core/DisplayFormat.h"

namespace zelva::formularios {

std::optional<QString> DivergenciaNumeroNota(const QString& digitado, double esperado)
{
    const Decimal numeroEsperado = Decimal::fromDouble(esperado);
    const std::optional<QString> simples = PlainNumberText(digitado.trimmed());
    const std::optional<Decimal> numero = simples ? Decimal::parse(*simples) : std::nullopt;
    // Text that yields no number leaves numero empty and gets the message too, which quotes the
    // input as typed, spaces included.
    if (numero && *numero == numeroEsperado)
        return std::nullopt;
    return QStringLiteral("O Número de Documento informado (") + digitado
           + QStringLiteral(") não corresponde com a Sequencia correta de Numeração das Notas (")
           + numeroEsperado.normalized().toString() + QStringLiteral("). Por favor, verifique!");
}

}  // namespace zelva::formularios
