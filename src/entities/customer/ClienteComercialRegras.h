#pragma once

#include <optional>

#include <QChar>
#include <QString>
#include <QVariant>

#include "entities/registry/ContaContabilRegras.h"

namespace zelva {

// A code of the commercial tab holds a value: neither null nor 0.
[[nodiscard]] bool TemCodigo(const QVariant& codigo);

// The sales channel of a customer: the one its client type gives for its
// service type (the type's channel row), else the type's own; null when
// neither has one.
[[nodiscard]] QVariant CanalDeVendas(const QVariant& canalDoAtendimento, const QVariant& canalDoTipo);

// The refusal of a price table kept through the client type.
[[nodiscard]] QString MensagemTabelaPrecoDoTipo(const QString& codigoTipo, const QString& descricaoTipo);

// The keys the days-of-the-month edit takes: digits, the comma, backspace
// and Enter.
[[nodiscard]] bool TeclaDiaPermitida(QChar key);

// The days of the month typed ("5,15,25"): the warning for the first entry
// that is no day from 1 to 31; nothing when all are.
[[nodiscard]] std::optional<QString> DiaDoMesInvalido(const QString& dias);

// "Sim" for a flag other than 0, "Não" for 0.
[[nodiscard]] QString SimNao(int flag);

}  // namespace zelva
