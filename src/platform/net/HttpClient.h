#pragma once

#include <memory>
#include <optional>
#include <utility>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/core/Errors.h"
#include "platform/sign/Certificate.h"

namespace zelva::net {

// A header as it goes on the wire.
using HttpHeader = std::pair<QByteArray, QByteArray>;
using HttpHeaders = QList<HttpHeader>;

// The value of the first header of that name (matched without regard to
// case); empty when there is none.
[[nodiscard]] QByteArray headerValue(const HttpHeaders& headers, const QByteArray& name);

// User and password of HTTP basic authentication: sent as the Authorization
// header, the password kept out of every log.
struct BasicAuth {
    QString user;
    QString password;
};

// One request. Secrets are texts (tokens, passwords) that must never reach
// a log line wherever they appear; the headers named in secretHeaders are
// masked whole, besides the ones every exchange masks (see NetLog.h).
struct HttpRequest {
    QByteArray method = "GET";
    QString url;
    HttpHeaders headers;
    QByteArray body;
    std::optional<BasicAuth> auth;
    QStringList secrets;
    QList<QByteArray> secretHeaders;
};

// What the server answered. Every status is an answer: a 404 or a 500
// comes back here, for the caller to read its body; only a failed exchange
// raises (NetError).
struct HttpResponse {
    int status = 0;
    HttpHeaders headers;
    QByteArray body;
    [[nodiscard]] bool ok() const { return status >= 200 && status < 300; }
    [[nodiscard]] QByteArray header(const QByteArray& name) const { return headerValue(headers, name); }
};

// An exchange that did not happen or did not end: the address refused by
// the policy, the name not resolved, the connection refused, the server's
// certificate not verified (or ours refused), the time-out, an answer
// larger than the service may send.
class NetError : public Exception {
public:
    enum Kind { Refused, Connect, Tls, Timeout, TooLarge, Other };
    NetError(Kind kind, const QString& message) : Exception(message), m_kind(kind) {}
    [[nodiscard]] Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

// How a client talks: its time-outs, the certificates it trusts, the most
// an answer may bring. Read from the installation's settings: [net]
// connect_timeout and timeout, in seconds (decimals allowed), ca_file, a
// PEM bundle that replaces the system's CA store (for a private
// authority), and max_answer_size, in megabytes; a service's own section
// may override each of them ([cep] timeout = 5).
struct ClientSettings {
    int connectTimeoutMs = 15000;
    int timeoutMs = 60000;
    QString caFile;  // empty: the system's CA store
    // An answer is read as it arrives and the exchange is cut off, and
    // refused naming the service, once it passes this: a broken or hostile
    // server cannot fill the memory.
    qint64 maxAnswerBytes = 32 * 1024 * 1024;
    // The section the settings came from: the service's name in messages.
    QString service;
    // The A1 certificate shown to servers that ask for one (the fiscal
    // authorities): its key goes into the TLS handshake straight from
    // memory, so its password is needed nowhere after it was loaded. An
    // expired one is refused before connecting.
    std::shared_ptr<const sign::Certificate> clientCertificate;

    [[nodiscard]] static ClientSettings fromSettings(const QString& serviceSection = QString());
};

// The synchronous HTTP client of the outside services, on libcurl. TLS is
// always verified (peer and host name) against the system's CA store; plain
// HTTP is refused except to 127.0.0.1, where the tests' fake servers
// listen. Redirects are not followed: a 3xx is an answer like any other, so
// no request is carried to an address the caller did not name. Each
// exchange writes one line to the net log, with its secrets masked.
class HttpClient {
public:
    explicit HttpClient(ClientSettings settings = ClientSettings::fromSettings());
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    [[nodiscard]] const ClientSettings& settings() const { return m_settings; }

    // Added to every request of this client (a session cookie, a service's
    // identification headers); a request's own header of the same name wins.
    HttpHeaders defaultHeaders;
    // Masked in every log line of this client, as a request's own secrets.
    QStringList secrets;
    QList<QByteArray> secretHeaders;

    [[nodiscard]] HttpResponse send(const HttpRequest& request);
    [[nodiscard]] HttpResponse get(const QString& url, const HttpHeaders& headers = {});
    [[nodiscard]] HttpResponse post(const QString& url, const QByteArray& contentType, const QByteArray& body,
                                    const HttpHeaders& headers = {});

private:
    ClientSettings m_settings;
};

// Whether the policy lets a request go to this address: HTTPS anywhere,
// plain HTTP only to 127.0.0.1. Raises NetError (Refused) naming the
// address otherwise.
void checkAddress(const QString& url);

}  // namespace zelva::net
