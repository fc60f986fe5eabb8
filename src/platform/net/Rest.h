#pragma once

#include <QJsonDocument>

#include "platform/net/HttpClient.h"

namespace zelva::net {

// REST with JSON bodies in UTF-8. A request with a document carries it as
// its body with the JSON content type; without one it has no body.
[[nodiscard]] HttpRequest jsonRequest(const QByteArray& method, const QString& url,
                                      const QJsonDocument& body = QJsonDocument(), const HttpHeaders& headers = {});

// The body of an answer read as JSON; a body that is not raises, naming the
// address and where the text went wrong.
[[nodiscard]] QJsonDocument jsonBody(const HttpResponse& response, const QString& url);

}  // namespace zelva::net
