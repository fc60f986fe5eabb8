/*
 * Calls the card checkout's REST service and logs each exchange in the integration log, all on a
 * database session opened at first use. RequestJson reads the API row by its number, builds and
 * sends the request, then settles the result as success, expired or failed. It returns "OK" or an
 * error object, while the service's answer travels through the jsonRetorno parameter.
 * GravaLogIntegracao keeps its own errors to itself, so a log that cannot be written does not
 * change the result of the call.
 */
#include "integrations/connectors/MorvenixCheckoutConn.h"

#include <QLoggingCategory>

#include "integrations/settings/IntegracaoLog.h"
#include "platform/core/DateTime.h"
#include "platform/database/Query.h"
#include "platform/net/HttpClient.h"

namespace zelva::integracao {
namespace {

Q_LOGGING_CATEGORY(logCheckout, "zelva.checkout")

double idApiNumero(const QString& idApi)
{
    // The whole trimmed text must be an integer: " 12 " gives 12, while "12a" and an empty text
    // raise. RequestJson turns that into an error object, but the two look-ups let it through to
    // their caller.
    bool ok = false;
    const qlonglong id = idApi.trimmed().toLongLong(&ok);
    if (!ok)
        throw Exception(QStringLiteral("\"") + idApi + QStringLiteral("\" não é um número de API válido."));
    return double(id);
}

// Every number has a verb here, PATCH being the one for all that are not listed, so no operation
// is turned away for want of one.
QByteArray verboCheckout(int metodo)
{
    switch (metodo) {
    case 0: return "POST";
    case 1: return "PUT";
    case 2: return "GET";
    case 3: return "DELETE";
    default: return "PATCH";
    }
}

// The result ends in Z: 15:00 at three hours behind UTC is written as 18:00:00Z.
QString isoUtc(const QDateTime& momento) { return momento.toUTC().toString(Qt::ISODate); }

}  // namespace

// Opens nothing; the host's parameters are fetched only when database() is first called.
TMorvenixCheckoutConn::TMorvenixCheckoutConn() = default;

TMorvenixCheckoutConn::TMorvenixCheckoutConn(const TStrings& parametros) : m_parametros(parametros) {}

// Opens the session on the first call and returns the same one afterwards. If opening throws,
// m_conexao stays null and the next call tries again.
TDatabase& TMorvenixCheckoutConn::database()
{
    if (!m_conexao)
        m_conexao = std::make_unique<ConexaoPropria>(m_parametros ? *m_parametros : ConexaoPropria::ParametrosHost());
    return m_conexao->database();
}

bool TMorvenixCheckoutConn::RecursoHabilitado(const QString& idApi, const QString& nomeRecurso)
{
    // Read on the connector's own session, so settings the host has not yet committed do not count
    // here.
    TQuery q(database());
    q.SQL.Add(
        QStringLiteral("SELECT 1 FROM ZELVA_MAT.INTEGRACAO_API A, ZELVA_MAT.INTEGRACAO_RECURSO R\n"
                       " WHERE A.ID_INTEGRACAO_API = :ID_INTEGRACAO_API\n"
                       "   AND A.URL IS NOT NULL\n"
                       "   AND R.ID_INTEGRACAO_API = A.ID_INTEGRACAO_API\n"
                       "   AND UPPER(R.NOME_RECURSO) = UPPER(:NOME_RECURSO)"));
    q.ParamByName(QStringLiteral("ID_INTEGRACAO_API")).SetAsFloat(idApiNumero(idApi));
    q.ParamByName(QStringLiteral("NOME_RECURSO")).SetAsString(nomeRecurso);
    q.Open();
    return !q.IsEmpty();
}

// Has no condition on the API's URL, so a path can be found for an API that RecursoHabilitado
// reports as not enabled. Of several resources with the same name, the one with the lowest id is
// used.
QString TMorvenixCheckoutConn::RetornaNomeServico(const QString& idApi, const QString& nomeRecurso)
{
    TQuery q(database());
    q.SQL.Add(
        QStringLiteral("SELECT STORED_PROCEDURE FROM ZELVA_MAT.INTEGRACAO_RECURSO\n"
                       " WHERE ID_INTEGRACAO_API = :ID_INTEGRACAO_API\n"
                       "   AND UPPER(NOME_RECURSO) = UPPER(:NOME_RECURSO)\n"
                       " ORDER BY ID_INTEGRACAO_RECURSO"));
    q.ParamByName(QStringLiteral("ID_INTEGRACAO_API")).SetAsFloat(idApiNumero(idApi));
    q.ParamByName(QStringLiteral("NOME_RECURSO")).SetAsString(nomeRecurso);
    q.Open();
    const QString caminho = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("STORED_PROCEDURE")).AsString();
    return caminho.isEmpty() ? nomeRecurso : caminho;
}

// Builds the answer given for a sale the service no longer knows, once its term is over. The
// references pedidos, pedido and pagamento stay valid because nothing is added to a parent after
// the child is taken from it; a new member placed later in raiz, for example, could leave them
// dangling.
QString TMorvenixCheckoutConn::RetornaJsonExpirado(const QDateTime& agora)
{
    // Formatted once, so the three createdDate members are equal.
    const QString momento = isoUtc(agora);
    JsonOrdenado raiz = JsonOrdenado::objeto();
    raiz.adiciona(QStringLiteral("$id"), QStringLiteral("1"));
    raiz.adiciona(QStringLiteral("productId"), QString());
    raiz.adiciona(QStringLiteral("createdDate"), momento);
    JsonOrdenado& pedidos = raiz.adiciona(QStringLiteral("orders"), JsonOrdenado::lista());
    JsonOrdenado& pedido = pedidos.adiciona(JsonOrdenado::objeto());
    pedido.adiciona(QStringLiteral("$id"), QStringLiteral("2"));
    pedido.adiciona(QStringLiteral("orderNumber"), QString());
    pedido.adiciona(QStringLiteral("createdDate"), momento);
    JsonOrdenado& pagamento = pedido.adiciona(QStringLiteral("payment"), JsonOrdenado::objeto());
    pagamento.adiciona(QStringLiteral("$id"), QStringLiteral("3"));
    // Price and number of payments are written as JSON strings, "0" and "1", not as numbers.
    pagamento.adiciona(QStringLiteral("price"), QStringLiteral("0"));
    pagamento.adiciona(QStringLiteral("numberOfPayments"), QStringLiteral("1"));
    pagamento.adiciona(QStringLiteral("createdDate"), momento);
    pagamento.adiciona(QStringLiteral("status"), QStringLiteral("EXPIRED"));
    return raiz.texto();
}

QString TMorvenixCheckoutConn::RequestJson(const QString& idApi, const QString& operacao, const QString& servico,
                                           const QString& recurso, const QString& idIntegracao,
                                           const JsonOrdenado& json, const QString& parametro, int& statusCode,
                                           QString& jsonRetorno, const QString& metodoLog, TAutenticacao autenticacao,
                                           bool verificaVigencia, bool dataVigente)
{
    // Cleared first so that an answer from an earlier call is not taken for this one's. The
    // failure branch also puts this text into its error message.
    jsonRetorno.clear();
    const QString enviado = json.texto();
    const int metodo = RetornaMetodo(operacao);
    const int metodoDoLog = RetornaMetodo(metodoLog);
    try {
        TQuery api(database());
        api.SQL.Add(
            QStringLiteral("SELECT ID_INTEGRACAO_API, NOME, URL, TRIM(USUARIO) USUARIO, SENHA, TOKEN\n"
                           "  FROM ZELVA_MAT.INTEGRACAO_API\n"
                           " WHERE ID_INTEGRACAO_API = :ID_INTEGRACAO_API"));
        api.ParamByName(QStringLiteral("ID_INTEGRACAO_API")).SetAsFloat(idApiNumero(idApi));
        api.Open();
        // A missing API row and a row without a URL both end as an empty address and share the
        // branch below, which does write a log row, with status 500.
        QString url = api.IsEmpty() ? QString() : api.FieldByName(QStringLiteral("URL")).AsString();
        if (url.endsWith(u'/'))
            url.chop(1);
        if (url.isEmpty()) {
            statusCode = 500;
            jsonRetorno = RetornaJsonErro(QStringLiteral("URL API não informado."));
            GravaLogIntegracao(idApi, recurso, metodoDoLog, statusCode, idIntegracao, enviado, jsonRetorno, QString());
            return jsonRetorno;
        }

        net::HttpRequest pedido;
        pedido.method = verboCheckout(metodo);
        // With servico "sales" and parametro "15" the path ends in /sales/15; without a parametro
        // there is no trailing slash.
        pedido.url = url + u'/' + servico + (parametro.isEmpty() ? QString() : u'/' + parametro);
        // A body goes with its own type; a query or a deletion carries none,
        // its "{}" being only what the log records as sent.
        if (metodo != 2 && metodo != 3) {
            pedido.body = enviado.toUtf8();
            pedido.headers.append(net::HttpHeader("Content-Type", "application/json"));
        }
        // Only BASIC sends user and password; any other value of autenticacao sends the row's
        // token as a bearer.
        if (autenticacao == TAutenticacao::BASIC) {
            const QString senha = api.FieldByName(QStringLiteral("SENHA")).AsString().trimmed();
            pedido.auth = net::BasicAuth{api.FieldByName(QStringLiteral("USUARIO")).AsString(), senha};
        } else {
            const QString token = api.FieldByName(QStringLiteral("TOKEN")).AsString();
            pedido.headers.append(net::HttpHeader("Authorization", "Bearer " + token.toUtf8()));
            pedido.secrets << token;
        }
        // Everything needed from the API row has been copied into the request by now, so the query
        // need not stay open during the exchange.
        api.Close();

        bool falhou = false;
        bool expirado = false;
        // This inner try covers the exchange alone, so a transport failure still reaches the
        // logging below instead of the outer catch. In that case statusCode holds whatever the
        // caller passed in.
        try {
            net::HttpClient cliente(net::ClientSettings::fromSettings(QStringLiteral("checkout")));
            const net::HttpResponse http = cliente.send(pedido);
            jsonRetorno = QString::fromUtf8(http.body);
            statusCode = http.status;
            if (statusCode >= 300) {
                // Expired needs all four conditions: with the check asked for, the date out of
                // term and an empty 404, the call counts as answered. The same 404 with
                // dataVigente true, or with any body, is a failure.
                expirado = verificaVigencia && jsonRetorno.isEmpty() && statusCode == 404 && !dataVigente;
                falhou = !expirado;
            }
        } catch (const std::exception&) {
            falhou = true;
        }
        if (expirado)
            jsonRetorno = RetornaJsonExpirado();
        // The caller gets the wrapped error object as the return value, while jsonRetorno still
        // holds the service's raw body.
        if (falhou) {
            const QString erro = RetornaJsonErro(QStringLiteral("Erro ao executar ") + jsonRetorno);
            GravaLogIntegracao(idApi, recurso, metodoDoLog, statusCode, idIntegracao, enviado, erro, QString());
            return erro;
        }
        // An expired sale is logged with its 404 and no answer text, since the document in
        // jsonRetorno was built here and not received.
        GravaLogIntegracao(idApi, recurso, metodoDoLog, statusCode, idIntegracao, enviado,
                           expirado ? QString() : jsonRetorno, QString());
        return QStringLiteral("OK");
    } catch (const std::exception& e) {
        // Errors from before the exchange, such as a bad API number or a session that does not
        // open, end here without a log row and with statusCode unchanged.
        return RetornaJsonErro(QString::fromUtf8(e.what()));
    }
}

void TMorvenixCheckoutConn::GravaLogIntegracao(const QString& idApi, const QString& recurso, int metodoLog, int status,
                                               const QString& chave, const QString& jsonEnvio,
                                               const QString& jsonRetorno, const QString& identificador)
{
    // A call made without a resource name is not logged at all, as the row needs a resource's id.
    if (recurso.isEmpty())
        return;
    try {
        TQuery r(database());
        r.SQL.Add(
            QStringLiteral("SELECT ID_INTEGRACAO_RECURSO FROM ZELVA_MAT.INTEGRACAO_RECURSO\n"
                           " WHERE UPPER(NOME_RECURSO) = UPPER(:NOME_RECURSO)\n"
                           "   AND ID_INTEGRACAO_API = :ID_INTEGRACAO_API\n"
                           " ORDER BY ID_INTEGRACAO_RECURSO"));
        r.ParamByName(QStringLiteral("NOME_RECURSO")).SetAsString(recurso);
        r.ParamByName(QStringLiteral("ID_INTEGRACAO_API")).SetAsFloat(idApiNumero(idApi));
        r.Open();
        if (r.IsEmpty())
            return;
        const double idRecurso = r.FieldByName(QStringLiteral("ID_INTEGRACAO_RECURSO")).AsFloat();
        // Uses m_conexao directly, which is sound only because database() above has already
        // created it; keep a call to database() ahead of this line.
        const double novo = m_conexao->Sequencia(QStringLiteral("ZELVA_MAT.SQ_INTEGRACAO_LOG"));
        const SituacaoLog situacao = SituacaoConector(status);
        const TDateTime agora = Now();

        // The row goes in without its texts, which a second statement adds. As each statement
        // commits at once, a failure while writing the texts still leaves the row with its status
        // and key.
        TQuery insere(database());
        insere.SQL.Add(QStringLiteral(
            "INSERT INTO ZELVA_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG,\n"
            "       IDENTIFICADOR, CHAVE, SITUACAO, RESOLVE_INTEGRACAO)\n"
            "VALUES (:ID_INTEGRACAO_LOG, :ID_INTEGRACAO_RECURSO, :TIMESTAMP_LOG, :IDENTIFICADOR, :CHAVE, :SITUACAO,\n"
            "        :RESOLVE_INTEGRACAO)"));
        insere.ParamByName(QStringLiteral("ID_INTEGRACAO_LOG")).SetAsFloat(novo);
        insere.ParamByName(QStringLiteral("ID_INTEGRACAO_RECURSO")).SetAsFloat(idRecurso);
        insere.ParamByName(QStringLiteral("TIMESTAMP_LOG")).SetAsDateTime(agora);
        insere.ParamByName(QStringLiteral("IDENTIFICADOR"))
            .SetAsString(IdentificadorLog(identificador, OperacaoDoMetodo(metodoLog)));
        insere.ParamByName(QStringLiteral("CHAVE")).SetAsString(chave);
        insere.ParamByName(QStringLiteral("SITUACAO")).SetAsString(situacao.situacao);
        insere.ParamByName(QStringLiteral("RESOLVE_INTEGRACAO")).SetAsInteger(situacao.resolve);
        insere.ExecSQL();

        TQuery textos(database());
        textos.SQL.Add(
            QStringLiteral("UPDATE ZELVA_MAT.INTEGRACAO_LOG\n"
                           "   SET JSON_ENVIO = :JSON_ENVIO, JSON_RETORNO = :JSON_RETORNO,\n"
                           "       MENSAGEM_RETORNO = :MENSAGEM_RETORNO\n"
                           " WHERE ID_INTEGRACAO_LOG = :ID_INTEGRACAO_LOG"));
        textos.ParamByName(QStringLiteral("JSON_ENVIO")).SetAsString(jsonEnvio);
        textos.ParamByName(QStringLiteral("JSON_RETORNO")).SetAsString(jsonRetorno);
        textos.ParamByName(QStringLiteral("MENSAGEM_RETORNO")).SetAsString(jsonRetorno.left(4000));
        textos.ParamByName(QStringLiteral("ID_INTEGRACAO_LOG")).SetAsFloat(novo);
        textos.ExecSQL();

        // The pointer moves after every row written in full, whatever the status; earlier pending
        // rows are not resolved here, unlike in the web hooks' log.
        MovePonteiroRecurso(idRecurso, agora, ResumoConector(status), &database());
    } catch (const std::exception& e) {
        // The warning is the only trace of a failed log write, as nothing is returned or raised to
        // RequestJson.
        qCWarning(logCheckout) << "O registro da chamada ao checkout não foi gravado:" << e.what();
    }
}

}  // namespace zelva::integracao
