#pragma once

#include <cstdint>
#include <optional>

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include "platform/core/Decimal.h"

// What the SMP steps of the trip screen decide, apart from the screen and
// the database.
namespace zelva::integracao {

// The trip's start: the departure date and its time of day, at the state's
// zone when the state's row gives one as an offset ("-03:00"), else at the
// workstation's. Nothing without a date.
[[nodiscard]] std::optional<QDateTime> InicioViagemSMP(const QDate& dataSaida, const QTime& horarioSaida,
                                                       const QString& fusoHorario);

// A delivery's cargo value as the service takes it: the decimal of its text
// with the decimal comma as a point ("1234,5" is 1234.5); a place whose
// orders have no note yet carries no value, which is 0. Raises naming the
// text when it is no number.
[[nodiscard]] Decimal ValorCargaSMP(const QString& texto);

// The vehicle's classification by its plate's column: 1 the tractor
// ("PLACA_VEICULO"), 2 a trailer ("PLACA_CARRETA", "PLACA_CARRETA2").
[[nodiscard]] std::int16_t ClassificacaoVeiculoSMP(const QString& tipo);

// Whether the SMP's status at the service frees the list for a new SMP:
// exactly "Cancelada", "Não aprovada" or "Recusada".
[[nodiscard]] bool LiberaRomaneioSMP(const QString& status);

// A message of the service's answer as the log shows it: errors as
// "Código: 12 - Mensagem: text", successes and warnings as "Código: 12 - text".
[[nodiscard]] QString LinhaMensagemSMP(std::int32_t codigo, const QString& mensagem, bool erro);

// The SMP's identity on the list: "number/year".
[[nodiscard]] QString IdentidadeSMP(std::int32_t numero, std::int16_t ano);

}  // namespace zelva::integracao
