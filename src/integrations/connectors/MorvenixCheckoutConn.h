#pragma once

#include <memory>
#include <optional>

#include <QDateTime>
#include <QString>

#include "integrations/connectors/ConectorRest.h"
#include "integrations/connectors/ConexaoPropria.h"
#include "integrations/connectors/JsonOrdenado.h"

namespace zelva::integracao {

// The connector of the card checkout: every call of an operation goes
// through one, on a database session of its own that it opens at its first
// use with the host session's parameters ("Não foi possível conectar ao
// banco de dados." without them) and closes with the object. The API row is
// found by its key; each call is logged in ZELVA_MAT.INTEGRACAO_LOG on that
// session, so the log, the token and the order's card state written there
// stay whatever the host's transaction does. No call raises: a failure
// comes back as the error object.
class TMorvenixCheckoutConn {
public:
    TMorvenixCheckoutConn();
    explicit TMorvenixCheckoutConn(const TStrings& parametros);

    // The session, connected at the first use.
    [[nodiscard]] TDatabase& database();

    // Whether the API row has a URL and a resource of that name (any case).
    [[nodiscard]] bool RecursoHabilitado(const QString& idApi, const QString& nomeRecurso);
    // The resource's path; its name itself when it has none.
    [[nodiscard]] QString RetornaNomeServico(const QString& idApi, const QString& nomeRecurso);

    // One call to the API row's URL, "/", the path and, with a parameter,
    // "/" and the parameter: POST for "I", PUT "U", GET "G", DELETE "D",
    // PATCH for any other letter; the JSON goes as the body of a POST, PUT
    // or PATCH. "OK" when the status is below 300; with verificaVigencia, an
    // empty 404 while dataVigente is false counts as the expired-link answer
    // (RetornaJsonExpirado). Otherwise the error object of "Erro ao executar
    // " and the answer's content, which is also jsonRetorno's. A successful
    // call is logged with the content as it came; a failed one with the
    // error object. An empty resource name logs nothing.
    QString RequestJson(const QString& idApi, const QString& operacao, const QString& servico, const QString& recurso,
                        const QString& idIntegracao, const JsonOrdenado& json, const QString& parametro,
                        int& statusCode, QString& jsonRetorno, const QString& metodoLog, TAutenticacao autenticacao,
                        bool verificaVigencia, bool dataVigente);

    // What an expired link's payments read: one order, its payment "EXPIRED"
    // at price "0", stamped now in ISO 8601 with "Z".
    [[nodiscard]] static QString RetornaJsonExpirado(const QDateTime& agora = QDateTime::currentDateTimeUtc());

    // The call's log row; the resource's pointer and summary always move.
    // Any failure here is swallowed, as a log that cannot be written must
    // not turn a call that went through into one that failed.
    void GravaLogIntegracao(const QString& idApi, const QString& recurso, int metodoLog, int status,
                            const QString& chave, const QString& jsonEnvio, const QString& jsonRetorno,
                            const QString& identificador);

private:
    std::optional<TStrings> m_parametros;
    std::unique_ptr<ConexaoPropria> m_conexao;
};

}  // namespace zelva::integracao
