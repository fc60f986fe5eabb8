#pragma once

#include <QString>

#include "integrations/connectors/JsonOrdenado.h"
#include "integrations/settings/SituacaoIntegracao.h"

namespace zelva::integracao {

// What the two REST connectors (the web hooks' and the card checkout's)
// share: the operation letters, the error object that stands in for an
// answer, the head of a document, and how a call's status reads in the log.

// How a call authenticates at the card checkout: the API row's user and
// password, or its bearer token.
enum class TAutenticacao { BASIC, OAUTH2 };

// The method kind of an operation letter (its first character): "I" 0,
// "U" 1, "G" 2, "D" 3, anything else 4.
[[nodiscard]] int RetornaMetodo(const QString& operacao);
// The log word's operation of a kind.
[[nodiscard]] OperacaoLog OperacaoDoMetodo(int metodo);
// "insert" for "I", "delete" for "D", "update" for any other letter.
[[nodiscard]] QString RetornaOperacao(const QString& operacao);

// {"errorCode":"404","status":"Erro","message":<texto>}
[[nodiscard]] QString RetornaJsonErro(const QString& texto);

// {"documento":..., "operacao":..., "id_integracao":<number>}. The id goes
// as a JSON number written as given, so it must be one: an id of anything
// but digits is refused rather than pasted into the document.
[[nodiscard]] JsonOrdenado RetornaHeadJson(const QString& documento, const QString& operacao,
                                           const QString& idIntegracao);

// The call log's situation of a connector's call (10061: the server was not
// listening) and the resource's summary of it.
[[nodiscard]] SituacaoLog SituacaoConector(int status);
[[nodiscard]] QString ResumoConector(int status);

// The text of a failure of the exchange itself, as the connectors judge it:
// a refused connection reads "Socket Error # 10061" first, which the log
// turns into its status 10061.
[[nodiscard]] QString TextoFalhaTransporte(const std::exception& falha);
// 10061 when the trimmed text has "10061" at its characters 16 to 20, else 404.
[[nodiscard]] int StatusFalha(const QString& texto);

}  // namespace zelva::integracao
