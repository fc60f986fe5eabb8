#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace zelva::net {

// Where the line of each exchange goes. By default it is appended to the
// file named by the setting [net] log, or written to the program's
// messages (category zelva.net) when none is named; a test installs a sink
// of its own for a scope.
class NetLogSink {
public:
    virtual ~NetLogSink() = default;
    virtual void write(const QString& line) = 0;
};

class NetLogScope {
public:
    explicit NetLogScope(NetLogSink& sink);
    ~NetLogScope();
    NetLogScope(const NetLogScope&) = delete;
    NetLogScope& operator=(const NetLogScope&) = delete;

private:
    NetLogSink* m_previous;
};

void writeNetLog(const QString& line);

// What never reaches a log line, a message or a stored row: the values of
// secret headers and every secret text wherever it stands. The headers
// token-sh, Authorization, Proxy-Authorization, Cookie and Set-Cookie are
// always secret, and so are those named by the setting [net] secret_headers
// (comma-separated) and the ones a caller adds; query parameters of a URL
// whose name speaks of a password, token or key are masked too.
class Masking {
public:
    Masking();

    // The text in every form it takes on the wire and in what a service
    // echoes of it: as it is, percent-encoded (upper- or lower-case hex, a
    // blank as "+" too), escaped in a JSON string (as written here, with
    // "\/" for "/", and with "\u" escapes for what is not ASCII) and in an
    // XML text or attribute value.
    void addSecret(const QString& text);
    void addSecrets(const QStringList& texts);
    // The password, and the Base64 of "user:password" that HTTP basic
    // authentication sends, as a service may echo its Authorization header.
    void addBasicCredentials(const QString& user, const QString& password);
    void addSecretHeader(const QByteArray& name);

    [[nodiscard]] bool isSecretHeader(const QByteArray& name) const;
    // "Name: value", the value masked when the header is secret (and its
    // secrets masked when it is not).
    [[nodiscard]] QString header(const QByteArray& name, const QByteArray& value) const;
    // The URL with the password of its user part, the secret query values
    // and every secret text masked.
    [[nodiscard]] QString url(const QString& url) const;
    // Any text (a message, a body) with every secret text masked.
    [[nodiscard]] QString text(QString text) const;

    static constexpr const char* kMask = "****";

private:
    QStringList m_secrets;
    QList<QByteArray> m_secretHeaders;
};

}  // namespace zelva::net
