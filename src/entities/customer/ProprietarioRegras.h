#pragma once

#include <optional>

#include <QString>
#include <QStringList>

namespace zelva {

class TCheckCGC;
class TCheckCPF;

// What the customer form judges of an owner (partner) before it is
// written: pure, so each rule is checked on its own.

// The document as typed (digits only, 11 for a CPF, 14 for a CNPJ), its
// length deciding which check applies: the error text, or none when it is
// a valid CPF or CNPJ.
[[nodiscard]] std::optional<QString> ErroDocumentoProprietario(const QString& documento, TCheckCPF& cpf, TCheckCGC& cgc);

// The customer's share total against 100 %: the stored owners' shares,
// less the stored share of the row being changed (0 for a new one), plus
// its share now. Shares carry four decimals and are compared so.
enum class TParticipacaoTotal { Abaixo, Completa, Excede };
[[nodiscard]] TParticipacaoTotal ParticipacaoTotal(double armazenada, double anterior, double atual);

// The question asked when the owner is also a partner of other customers
// (their codes); none when there are none.
[[nodiscard]] std::optional<QString> PerguntaSocioOutrosClientes(const QString& nome, const QStringList& clientes);

}  // namespace zelva
