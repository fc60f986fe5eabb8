#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QList>
#include <QString>

namespace zelva::test {

// A web server of the tests' own on 127.0.0.1: it listens on a free port,
// records every request it reads (method, target, headers, body) and
// answers each with the next scripted reply, or with what the responder
// function gives when the script is empty (a 500 when there is neither).
// Each connection carries one exchange and is closed after the answer.
//
// With Tls::On it speaks HTTPS with the certificate of tests/fixtures/net,
// made for the address 127.0.0.1 and trusted by no system: a client
// verifies it only when told to trust certificateFile(). With TlsFiles it
// speaks HTTPS with the certificate given and, when a client authority is
// named, asks the client for a certificate that authority signed, ending
// the handshake of a client without one.
class FakeHttpServer {
public:
    enum class Tls { Off, On };
    struct TlsFiles {
        QString certificate;
        QString key;
        QString clientAuthority;
    };

    struct Request {
        QByteArray method;
        QByteArray target;  // path and query, as sent
        QList<std::pair<QByteArray, QByteArray>> headers;
        QByteArray body;
        // The subject of the client's certificate; empty without one.
        QString clientSubject;
        [[nodiscard]] QByteArray header(const QByteArray& name) const;
    };

    struct Reply {
        int status = 200;
        QList<std::pair<QByteArray, QByteArray>> headers;
        QByteArray body;
        // Holds the connection open without answering until the server
        // stops, for the client's time-out.
        bool stall = false;
        // Closes the connection without a word.
        bool hangUp = false;
        // Sends this many bytes of body after the headers, in pieces and
        // without a Content-Length, until all are sent or the client goes.
        qint64 streamBytes = 0;
    };

    explicit FakeHttpServer(Tls tls = Tls::Off);
    explicit FakeHttpServer(const TlsFiles& files);
    ~FakeHttpServer();
    FakeHttpServer(const FakeHttpServer&) = delete;
    FakeHttpServer& operator=(const FakeHttpServer&) = delete;

    [[nodiscard]] int port() const { return m_port; }
    // "http://127.0.0.1:<port>" (or https) followed by the path.
    [[nodiscard]] QString url(const QString& path = QStringLiteral("/")) const;
    [[nodiscard]] static QString certificateFile();

    void reply(Reply reply);
    void reply(int status, const QByteArray& body, const QByteArray& contentType = "text/plain");
    void respondWith(std::function<Reply(const Request&)> responder);

    // Every request read so far, in order.
    [[nodiscard]] std::vector<Request> requests() const;
    // Connections whose TLS handshake failed (a client without the
    // certificate asked for, one that refused the server's).
    [[nodiscard]] int failedHandshakes() const;
    // Whether a handshake failed by the time given: the client may hear of
    // the failure before the server's thread has counted it.
    [[nodiscard]] bool sawFailedHandshake(std::chrono::milliseconds within = std::chrono::seconds(10)) const;
    // The body bytes the last streamed reply got out before it ended.
    [[nodiscard]] qint64 streamedBytes() const;

private:
    void listen();
    void serve();
    void exchange(int socket);
    Reply next(const Request& request);

    struct TlsContext;
    std::unique_ptr<TlsContext> m_tls;
    int m_listener = -1;
    int m_stopPipe[2] = {-1, -1};
    int m_port = 0;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_handshakeFailed;
    std::deque<Reply> m_script;
    std::function<Reply(const Request&)> m_responder;
    std::vector<Request> m_requests;
    int m_failedHandshakes = 0;
    qint64 m_streamed = 0;
    std::thread m_thread;
};

}  // namespace zelva::test
