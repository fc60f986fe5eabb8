#pragma once

#include <utility>
#include <vector>

#include <QString>

namespace zelva::integracao {

// The user message of a client-side HTTP failure, raised as an Exception;
// nothing for any other status.
void TrataErroComunicacao(int status);

// The same message as text, empty for a status without one: what the send
// handler shows in place of an error's own text. The send of a vehicle
// registry leaves 404 unmapped.
[[nodiscard]] QString MensagemStatusEnvio(int status, bool mapeia404 = true);

// The value of the first field of that name (any case, trimmed) in a JSON
// object, searched depth first in field order through objects and the first
// element of arrays; a match with an empty value lets the search go on.
// Empty when the text is not a JSON object, an array met is empty or holds
// no object first, or no field has the name.
[[nodiscard]] QString getCamposJsonString(const QString& json, const QString& nome);

// The resource's path with every ":name" replaced by its value.
[[nodiscard]] QString TrocaMarcadores(QString endereco, const std::vector<std::pair<QString, QString>>& valores);

// Whether a stored token still serves: it is there and now is not later
// than the authentication's pointer plus 120 minutes. The pointer is
// "dd/mm/yyyy hh:mm:ss"; one that does not read as a moment serves nothing.
[[nodiscard]] bool TokenValido(const QString& token, const QString& ponteiro, double agora);

// The silent abort's text, told apart from any other error without regard
// to case.
[[nodiscard]] bool EhAbortSilencioso(const QString& mensagem);

}  // namespace zelva::integracao
