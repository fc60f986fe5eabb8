/*
 * Sends JSON documents to web hooks and records the outcome in the integration log. RequestJson
 * finds the API's address and user, sends the document, checks the shape of the answer and hands
 * the result to GravaLogIntegracao, which finds the resource, resolves earlier pending rows and
 * inserts the new one. The API row and the log go through the connector's own session, while the
 * resource look-ups use queries built without a database argument. Once the request is being made,
 * failures meet in one catch that logs them and raises EFalhaWebhook.
 */
#include "integrations/connectors/ConexaoWebhooks.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "integrations/connectors/ConectorRest.h"
#include "integrations/settings/IntegracaoLog.h"
#include "platform/core/DateTime.h"
#include "platform/database/Query.h"
#include "platform/net/HttpClient.h"

namespace zelva::integracao {
namespace {

// Common head of the three resource look-ups, each of which appends one more AND, so it has to end
// inside the WHERE clause. The API name matches as a fragment: "hook" finds an API called
// "WEBHOOKS".
constexpr const char* kRecursoPorNome =
    "SELECT R.STORED_PROCEDURE, R.NOME_RECURSO\n"
    "  FROM ZELVA_MAT.INTEGRACAO_RECURSO R, ZELVA_MAT.INTEGRACAO_API A\n"
    " WHERE A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API\n"
    "   AND UPPER(A.NOME) LIKE '%' || UPPER(:NOME_API) || '%'\n"
    "   AND A.URL IS NOT NULL\n";

struct DadosApiWebhook {
    QString url;
    QString usuario;
    QString senha;
};

// Here the API name must match whole, though in any case, unlike the fragment match of
// kRecursoPorNome. No row, a null URL and a URL of just "/" all come out as nullopt, which
// RequestJson reports as a missing URL.
std::optional<DadosApiWebhook> dadosApi(TDatabase& database, const QString& nomeApi)
{
    TQuery q(database);
    q.SQL.Add(
        QStringLiteral("SELECT ID_INTEGRACAO_API, NOME, URL, TRIM(USUARIO) USUARIO, TRIM(SENHA) SENHA\n"
                       "  FROM ZELVA_MAT.INTEGRACAO_API\n"
                       " WHERE UPPER(NOME) = :NOME_API"));
    q.ParamByName(QStringLiteral("NOME_API")).SetAsString(nomeApi.toUpper());
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    QString url = q.FieldByName(QStringLiteral("URL")).AsString();
    // RequestJson puts its own slash before the service, so one at the end of the stored URL would
    // be doubled.
    if (url.endsWith(u'/'))
        url.chop(1);
    if (url.isEmpty())
        return std::nullopt;
    return DadosApiWebhook{url, q.FieldByName(QStringLiteral("USUARIO")).AsString(),
                           q.FieldByName(QStringLiteral("SENHA")).AsString()};
}

// An empty verb is the sign for an operation that is not sent; RequestJson tests for it before
// building a request. Number 2 falls there along with every other number not listed.
QByteArray metodoHttp(int metodo)
{
    switch (metodo) {
    case 0: return "POST";
    case 1: return "PUT";
    case 3: return "DELETE";
    default: return QByteArray();
    }
}

}  // namespace

// The session opens here, not at the first call, so a failed connection already throws while the
// connector is being built.
TConexao::TConexao(const TStrings& parametros) : m_conexao(parametros) {}

bool TConexao::RecursoHabilitado(const QString& nomeApi, const QString& nomeRecurso)
{
    TQuery q;
    q.SQL.Add(QString::fromLatin1(kRecursoPorNome)
              + QStringLiteral("   AND UPPER(R.NOME_RECURSO) = UPPER(:NOME_RECURSO)"));
    q.ParamByName(QStringLiteral("NOME_API")).SetAsString(nomeApi);
    q.ParamByName(QStringLiteral("NOME_RECURSO")).SetAsString(nomeRecurso);
    q.Open();
    return !q.IsEmpty();
}

QString TConexao::RetornaNomeServico(const QString& nomeApi, const QString& nomeRecurso)
{
    TQuery q;
    q.SQL.Add(QString::fromLatin1(kRecursoPorNome)
              + QStringLiteral("   AND UPPER(R.NOME_RECURSO) = UPPER(:NOME_RECURSO)"));
    q.ParamByName(QStringLiteral("NOME_API")).SetAsString(nomeApi);
    q.ParamByName(QStringLiteral("NOME_RECURSO")).SetAsString(nomeRecurso);
    q.Open();
    const QString caminho = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("STORED_PROCEDURE")).AsString();
    // A missing row and a row without a path give the same result, so the caller cannot tell them
    // apart from the return value; RecursoHabilitado answers that question.
    return caminho.isEmpty() ? nomeRecurso : caminho;
}

// The way back from RetornaNomeServico: from the path used in the call to the resource name the
// log needs. The path must match whole here, and an unknown one is returned as it came.
QString TConexao::RetornaNomeRecurso(const QString& nomeApi, const QString& servico)
{
    TQuery q;
    q.SQL.Add(QString::fromLatin1(kRecursoPorNome)
              + QStringLiteral("   AND UPPER(R.STORED_PROCEDURE) = UPPER(:SERVICO)"));
    q.ParamByName(QStringLiteral("NOME_API")).SetAsString(nomeApi);
    q.ParamByName(QStringLiteral("SERVICO")).SetAsString(servico);
    q.Open();
    const QString nome = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("NOME_RECURSO")).AsString();
    return nome.isEmpty() ? servico : nome;
}

QString TConexao::RequestJson(const QString& nomeApi, const QString& operacao, const QString& servico,
                              const QString& idIntegracao, const JsonOrdenado& json, int& statusCode,
                              const QString& metodoLog, const QString& jsonRetorno)
{
    // Written out once, so the log holds the same text that went out as the body.
    const QString enviado = json.texto();
    const int metodo = RetornaMetodo(operacao);
    const int metodoDoLog = RetornaMetodo(metodoLog);
    const std::optional<DadosApiWebhook> api = dadosApi(database(), nomeApi);
    // Neither this return nor the one for an unsent operation touches statusCode; the caller still
    // finds the value it passed in.
    if (!api)
        return RetornaJsonErro(QStringLiteral("URL API não informado."));
    const QByteArray verbo = metodoHttp(metodo);
    if (verbo.isEmpty())
        return RetornaJsonErro(QStringLiteral("Operação \"") + operacao
                               + QStringLiteral("\" não é enviada aos WebHooks."));

    QString resposta;
    // Filled only when an answer arrived but lacks the expected fields. It lets the catch hand
    // back the service's own words instead of an error object.
    std::optional<QString> respostaGuardada;
    try {
        net::HttpRequest pedido;
        pedido.method = verbo;
        pedido.url = api->url + u'/' + servico;
        pedido.body = enviado.toUtf8();
        pedido.auth = net::BasicAuth{api->usuario, api->senha};
        pedido.headers = {{"Content-Type", "application/json"},
                          {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"},
                          {"User-Agent", "Mozilla/3.0 (compatible; Indy Library)"}};
        net::HttpClient cliente(net::ClientSettings::fromSettings(QStringLiteral("webhooks")));
        const net::HttpResponse http = cliente.send(pedido);
        // Set before the status is judged, so the caller has it for HTTP errors too. If send
        // throws, statusCode keeps its earlier value.
        statusCode = http.status;
        if (!http.ok()) {
            const QString corpo = QString::fromUtf8(http.body);
            const QString resultado = http.status == 403 && corpo.trimmed().isEmpty()
                                          ? RetornaJsonErro(QStringLiteral("403 : Permissão negada"))
                                          : corpo;
            // The row of an HTTP error carries the status but neither answer nor message; the body
            // goes to the caller alone.
            GravaLogIntegracao(servico, metodoDoLog, http.status, idIntegracao, enviado, QString(), QString(), nomeApi,
                               QString());
            return resultado;
        }
        resposta = QString::fromUtf8(http.body);
        // Only the first "mensagem" key is renamed, and this must come before the field check,
        // which looks for "message". The 10 is the key's 8 letters plus its two quotes:
        // {"status":"OK","mensagem":"x"} becomes {"status":"OK","message":"x"}.
        if (const qsizetype onde = resposta.indexOf(QLatin1String("\"mensagem\"")); onde >= 0)
            resposta.replace(onde, 10, QStringLiteral("\"message\""));
        // A plain text search made before any parsing, so the words count wherever they stand in
        // the answer, even inside a nested object.
        if (!resposta.contains(QLatin1String("status")) || !resposta.contains(QLatin1String("message"))) {
            respostaGuardada = resposta;
            throw Exception(
                QStringLiteral("Atenção Json fora do padrão esperado pelo Morvenix ERP! Campos esperados: "
                               "status e message, por favor verifique!"));
        }
        // This row records the exchange itself. With jsonRetorno "N", a refusal found further down
        // goes through the catch, which adds a row of its own with the status from StatusFalha.
        GravaLogIntegracao(servico, metodoDoLog, statusCode, idIntegracao, enviado, resposta, QString(), nomeApi,
                           QString());
        if (jsonRetorno != QLatin1String("N"))
            return resposta;
        QJsonParseError erro{};
        const QJsonDocument documento = QJsonDocument::fromJson(resposta.toUtf8(), &erro);
        if (!documento.isObject())
            throw Exception(QStringLiteral("Resposta dos WebHooks ilegível: ") + erro.errorString());
        const QJsonObject objeto = documento.object();
        // The text search above can be met by a nested "status"; without one at the top level
        // there is nothing to judge, and the answer goes back whole.
        if (!objeto.contains(QLatin1String("status")))
            return resposta;
        // The comparison is exact, so "ok" counts as a refusal. Going through a variant turns a
        // number into text as well: a status of 200 is compared as "200" and raises.
        if (objeto.value(QLatin1String("status")).toVariant().toString() != QLatin1String("OK"))
            throw Exception(objeto.value(QLatin1String("message")).toVariant().toString());
        return QStringLiteral("OK");
    } catch (const std::exception& falha) {
        const QString texto = TextoFalhaTransporte(falha);
        const QString resultado = respostaGuardada ? *respostaGuardada : RetornaJsonErro(texto);
        // The message is passed separately only when the service's answer was kept, because
        // resultado then lacks the failure text. Otherwise resultado is built from that text and
        // GravaLogIntegracao uses it as the message.
        GravaLogIntegracao(servico, metodoDoLog, StatusFalha(texto), idIntegracao, enviado, resultado, QString(),
                           nomeApi, respostaGuardada ? texto : QString());
        throw EFalhaWebhook(texto, resultado);
    }
}

// The steps depend on each other: the resource's id is needed for every write, and the new log
// number must be drawn before the UPDATE, which stores it in the rows being resolved.
void TConexao::GravaLogIntegracao(const QString& servico, int metodoLog, int status, const QString& chave,
                                  const QString& jsonEnvio, const QString& jsonRetorno, const QString& identificador,
                                  const QString& nomeApi, const QString& mensagem)
{
    const QString ident = IdentificadorLog(identificador, OperacaoDoMetodo(metodoLog));
    const SituacaoLog situacao = SituacaoConector(status);
    const QString texto = mensagem.isEmpty() ? jsonRetorno : mensagem;

    TQuery recurso(database());
    // Name and path must both match, and a null path never satisfies the LIKE. When several
    // resources qualify, the ordering makes the lowest id win.
    recurso.SQL.Add(
        QStringLiteral("SELECT ID_INTEGRACAO_RECURSO FROM ZELVA_MAT.INTEGRACAO_RECURSO\n"
                       " WHERE UPPER(NOME_RECURSO) = UPPER(:NOME_RECURSO)\n"
                       "   AND UPPER(STORED_PROCEDURE) LIKE '%' || UPPER(:STORED_PROCEDURE) || '%'\n"
                       " ORDER BY ID_INTEGRACAO_RECURSO"));
    recurso.ParamByName(QStringLiteral("NOME_RECURSO")).SetAsString(RetornaNomeRecurso(nomeApi, servico));
    recurso.ParamByName(QStringLiteral("STORED_PROCEDURE")).SetAsString(servico.toUpper());
    recurso.Open();
    if (recurso.IsEmpty())
        return;
    const double idRecurso = recurso.FieldByName(QStringLiteral("ID_INTEGRACAO_RECURSO")).AsFloat();
    const double novo = m_conexao.Sequencia(QStringLiteral("ZELVA_MAT.SQ_INTEGRACAO_LOG"));
    const TDateTime agora = Now();

    int resolvidas = 0;
    // For example, if row 90 is pending for the same resource, identifier and key and this call
    // draws 97, row 90 gets ID_RESOLVE_INTEGRACAO 97 and RESOLVE_INTEGRACAO 0. Later successes
    // then pass it by, as they look only for 1.
    if (status >= 200 && status <= 299) {
        TQuery resolve(database());
        resolve.SQL.Add(
            QStringLiteral("UPDATE ZELVA_MAT.INTEGRACAO_LOG\n"
                           "   SET ID_RESOLVE_INTEGRACAO = :NOVO, RESOLVE_INTEGRACAO = 0\n"
                           " WHERE ID_INTEGRACAO_RECURSO = :ID_INTEGRACAO_RECURSO\n"
                           "   AND ID_INTEGRACAO_LOG < :NOVO\n"
                           "   AND IDENTIFICADOR = :IDENTIFICADOR\n"
                           "   AND CHAVE = :CHAVE\n"
                           "   AND RESOLVE_INTEGRACAO = 1"));
        resolve.ParamByName(QStringLiteral("NOVO")).SetAsFloat(novo);
        resolve.ParamByName(QStringLiteral("ID_INTEGRACAO_RECURSO")).SetAsFloat(idRecurso);
        resolve.ParamByName(QStringLiteral("IDENTIFICADOR")).SetAsString(ident);
        resolve.ParamByName(QStringLiteral("CHAVE")).SetAsString(chave);
        resolve.ExecSQL();
        resolvidas = resolve.RowsAffected();
    }

    TQuery insere(database());
    insere.SQL.Add(QStringLiteral(
        "INSERT INTO ZELVA_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, "
        "IDENTIFICADOR,\n"
        "       CHAVE, SITUACAO, JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_INTEGRACAO)\n"
        "VALUES (:ID_INTEGRACAO_LOG, :ID_INTEGRACAO_RECURSO, :TIMESTAMP_LOG, :IDENTIFICADOR, :CHAVE, :SITUACAO,\n"
        "        :JSON_ENVIO, :JSON_RETORNO, :MENSAGEM_RETORNO, :RESOLVE_INTEGRACAO)"));
    insere.ParamByName(QStringLiteral("ID_INTEGRACAO_LOG")).SetAsFloat(novo);
    insere.ParamByName(QStringLiteral("ID_INTEGRACAO_RECURSO")).SetAsFloat(idRecurso);
    insere.ParamByName(QStringLiteral("TIMESTAMP_LOG")).SetAsDateTime(agora);
    insere.ParamByName(QStringLiteral("IDENTIFICADOR")).SetAsString(ident);
    insere.ParamByName(QStringLiteral("CHAVE")).SetAsString(chave);
    insere.ParamByName(QStringLiteral("SITUACAO")).SetAsString(situacao.situacao);
    insere.ParamByName(QStringLiteral("JSON_ENVIO")).SetAsString(jsonEnvio);
    insere.ParamByName(QStringLiteral("JSON_RETORNO")).SetAsString(jsonRetorno);
    // Only the message is cut to 4000 characters; JSON_RETORNO receives the answer at full length.
    insere.ParamByName(QStringLiteral("MENSAGEM_RETORNO")).SetAsString(texto.left(4000));
    insere.ParamByName(QStringLiteral("RESOLVE_INTEGRACAO")).SetAsInteger(situacao.resolve);
    insere.ExecSQL();

    if (resolvidas > 0)
        return;
    // Reached by failures and by successes that found nothing pending. The pointer gets the same
    // time as the log row, since both use agora.
    MovePonteiroRecurso(idRecurso, agora, ResumoConector(status), &database());
}

}  // namespace zelva::integracao
