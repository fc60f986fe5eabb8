/*
 * Builds a JSON request and reads a JSON answer; neither function judges the HTTP status, so the
 * caller has to check it.
 */
#include "platform/net/Rest.h"

#include <QJsonParseError>

#include "platform/net/NetLog.h"

namespace zelva::net {

HttpRequest jsonRequest(const QByteArray& method, const QString& url, const QJsonDocument& body, const HttpHeaders& headers)
{
    HttpRequest r;
    r.method = method;
    r.url = url;
    r.headers = headers;
    r.headers.append(HttpHeader{"Accept", "application/json"});
    // Only a null document means no body: one holding an empty object is sent as "{}".
    if (!body.isNull()) {
        r.headers.append(HttpHeader{"Content-Type", "application/json; charset=utf-8"});
        r.body = body.toJson(QJsonDocument::Compact);
    }
    return r;
}

QJsonDocument jsonBody(const HttpResponse& response, const QString& url)
{
    QJsonParseError error;
    // An empty body fails to parse and raises too, so an answer without content must not be passed
    // here.
    QJsonDocument doc = QJsonDocument::fromJson(response.body, &error);
    if (error.error != QJsonParseError::NoError)
        throw Exception(QStringLiteral("A resposta de %1 (status %2) não é JSON válido: %3 na posição %4.")
                            .arg(Masking().url(url))
                            .arg(response.status)
                            .arg(error.errorString())
                            .arg(error.offset));
    return doc;
}

}  // namespace zelva::net
