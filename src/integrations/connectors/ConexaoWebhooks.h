#pragma once

#include <QString>

#include "integrations/connectors/ConexaoPropria.h"
#include "integrations/connectors/JsonOrdenado.h"
#include "platform/core/Errors.h"

namespace zelva::integracao {

// A failed web-hook call as the connector raises it: its text, and what the
// call gives back in place of an answer (the service's own answer when it
// was kept, else the error object of the text).
class EFalhaWebhook : public Exception {
public:
    EFalhaWebhook(const QString& texto, QString resultado) : Exception(texto), m_resultado(std::move(resultado)) {}
    [[nodiscard]] const QString& resultado() const { return m_resultado; }

private:
    QString m_resultado;
};

// The connector of the integration platform's web hooks: JSON documents
// posted to the API row named by the caller (ZELVA_MAT.INTEGRACAO_API), with
// the row's user and password, each call logged in ZELVA_MAT.INTEGRACAO_LOG
// on a database session of the connector's own, so the log stays whatever
// the host's transaction does. The resource look-ups read the host session
// (alias "Data_Base"), as the caller's uncommitted settings count. One
// object serves one piece of work.
class TConexao {
public:
    explicit TConexao(const TStrings& parametros = ConexaoPropria::ParametrosHost());

    // Whether the host session has a resource of that name (any case) under
    // an API whose name contains the API name (any case) and has a URL.
    [[nodiscard]] bool RecursoHabilitado(const QString& nomeApi, const QString& nomeRecurso);
    // That resource's path; the resource's name itself when it has none.
    [[nodiscard]] QString RetornaNomeServico(const QString& nomeApi, const QString& nomeRecurso);

    // One call: POST for "I", PUT for "U", DELETE (the body with it) for
    // "D"; the letters of a query or a patch send nothing and give the error
    // object back. The method's letter of the log is metodoLog's. With
    // jsonRetorno "N" the answer's "status" is judged: "OK" gives "OK", any
    // other word raises its "message"; otherwise the answer comes back as
    // it is. An HTTP error status gives its body back (the error object
    // "403 : Permissão negada" for an empty 403) without raising; an answer
    // that lacks "status" or "message", a refused document and a failed
    // exchange raise EFalhaWebhook after their log row. No API row or no URL:
    // the error object "URL API não informado.", nothing sent or logged.
    QString RequestJson(const QString& nomeApi, const QString& operacao, const QString& servico,
                        const QString& idIntegracao, const JsonOrdenado& json, int& statusCode,
                        const QString& metodoLog, const QString& jsonRetorno);

    // The call-log row of one call. Only a call that succeeded resolves the
    // earlier pending rows of its resource, identifier and key; the
    // resource's pointer and summary move when it resolved none. A resource
    // the path does not name writes nothing.
    void GravaLogIntegracao(const QString& servico, int metodoLog, int status, const QString& chave,
                            const QString& jsonEnvio, const QString& jsonRetorno, const QString& identificador,
                            const QString& nomeApi, const QString& mensagem);

    [[nodiscard]] TDatabase& database() { return m_conexao.database(); }

private:
    [[nodiscard]] QString RetornaNomeRecurso(const QString& nomeApi, const QString& servico);

    ConexaoPropria m_conexao;
};

}  // namespace zelva::integracao
