#pragma once

#include <utility>
#include <vector>

#include <QString>
#include <QVariant>

// What the agent form decides about an agent's record and its commission
// criteria: the defaults of a new agent, which type changes the team
// commission forbids, when the commission type's change is stamped, the
// criteria totals and the handheld password as it is kept. Pure.
namespace zelva {

// The columns of a new agent record and their values.
[[nodiscard]] std::vector<std::pair<const char*, QVariant>> ValoresNovoRepresentante();

// A manager ('G') or a supervisor ('S') leads a team and may be paid on it.
[[nodiscard]] bool LideraEquipe(const QString& tipoAgente);

// The warning that refuses a new agent type while the team commission is
// set (ticked, or with a team commission type other than 0); empty when
// the change is allowed.
[[nodiscard]] QString RecusaTipoAgente(const QString& novoTipo, bool recebeComissaoEquipe,
                                       const QVariant& tipoComissaoEquipe);

// Whether the commission type differs from the one last stamped: empty and
// a value differ.
[[nodiscard]] bool TipoComissaoMudou(const QVariant& anterior, const QVariant& atual);

// The criteria totals per company as last read, first row to last: the
// message of the first that is not 100, empty when all are.
[[nodiscard]] QString VerificaPercentuais(const std::vector<double>& totais);

// The handheld password as it is stored: a salted SHA-256, never the
// typed text ("sha256$<salt>$<digest of salt and text>"); a value
// already kept so is left as it is.
[[nodiscard]] QString GuardaSenhaPocket(const QString& digitada, const QByteArray& sal);

}  // namespace zelva
