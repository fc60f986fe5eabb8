/*
 * Runs a small HTTP or HTTPS server on one background thread for the tests to talk to. The
 * constructors load the TLS context when one is wanted, then listen() binds the socket and starts
 * serve(), which hands each accepted connection to exchange(). There the request is read whole,
 * next() records it and picks the answer, and the connection is closed. The test's thread and the
 * server's share the script, the recorded requests and the counters under m_mutex. A stop pipe
 * wakes the server's waits when the destructor ends the run.
 */
#include "support/FakeHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

namespace zelva::test {
namespace {

QByteArray reasonOf(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

}  // namespace

// One server context for a certificate and key, and the authority whose
// client certificates it asks for, if any.
struct FakeHttpServer::TlsContext {
    SSL_CTX* ctx = nullptr;
    explicit TlsContext(const TlsFiles& files)
    {
        ctx = SSL_CTX_new(TLS_server_method());
        if (!ctx || SSL_CTX_use_certificate_file(ctx, files.certificate.toLocal8Bit().constData(), SSL_FILETYPE_PEM) != 1
            || SSL_CTX_use_PrivateKey_file(ctx, files.key.toLocal8Bit().constData(), SSL_FILETYPE_PEM) != 1)
            throw std::runtime_error("FakeHttpServer: the server's certificate does not load");
        if (!files.clientAuthority.isEmpty()) {
            if (SSL_CTX_load_verify_locations(ctx, files.clientAuthority.toLocal8Bit().constData(), nullptr) != 1)
                throw std::runtime_error("FakeHttpServer: the client authority does not load");
            // The second flag is what ends the handshake of a client without a certificate; with
            // SSL_VERIFY_PEER alone it would still be let in.
            SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
        }
    }
    ~TlsContext() { SSL_CTX_free(ctx); }
};

namespace {

// The peer certificate comes with a reference of its own and the text in a buffer OpenSSL
// allocates, so both are released here.
QString subjectOf(SSL* ssl)
{
    X509* peer = SSL_get1_peer_certificate(ssl);
    if (!peer)
        return {};
    char* text = X509_NAME_oneline(X509_get_subject_name(peer), nullptr, 0);
    const QString subject = QString::fromUtf8(text);
    OPENSSL_free(text);
    X509_free(peer);
    return subject;
}

}  // namespace

// The first header of that name wins, whatever its case. An absent header and one with an empty
// value both give an empty result.
QByteArray FakeHttpServer::Request::header(const QByteArray& name) const
{
    for (const auto& [n, v] : headers)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    return {};
}

FakeHttpServer::FakeHttpServer(Tls tls)
{
    if (tls == Tls::On) {
        const QString dir = QStringLiteral(ZELVA_FIXTURES_DIR "/net/");
        m_tls = std::make_unique<TlsContext>(TlsFiles{dir + "fake-server.crt", dir + "fake-server.key", QString()});
    }
    // Comes after the context is set, because the thread it starts reads m_tls without a lock.
    listen();
}

FakeHttpServer::FakeHttpServer(const TlsFiles& files) : m_tls(std::make_unique<TlsContext>(files)) { listen(); }

void FakeHttpServer::listen()
{
    // A client that goes away mid-answer must not end the test program.
    ::signal(SIGPIPE, SIG_IGN);
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one; getsockname() below writes the chosen port back
    // into the same address.
    address.sin_port = 0;
    socklen_t size = sizeof address;
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(m_listener, 16) != 0 || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0
        || ::pipe(m_stopPipe) != 0)
        throw std::runtime_error("FakeHttpServer: cannot listen on 127.0.0.1");
    m_port = ntohs(address.sin_port);
    // Started last, once the socket and the pipe exist, as the thread uses both at once.
    m_thread = std::thread([this] { serve(); });
}

FakeHttpServer::~FakeHttpServer()
{
    const char stop = 1;
    // The byte is never read back, so the pipe stays readable and ends every later wait too,
    // whether in serve(), in a read or in a stalled reply. The join must come before the
    // descriptors are closed, since the thread polls them until it returns.
    [[maybe_unused]] const auto written = ::write(m_stopPipe[1], &stop, 1);
    m_thread.join();
    ::close(m_listener);
    ::close(m_stopPipe[0]);
    ::close(m_stopPipe[1]);
}

QString FakeHttpServer::url(const QString& path) const
{
    return QStringLiteral("%1://127.0.0.1:%2%3").arg(m_tls ? QStringLiteral("https") : QStringLiteral("http")).arg(m_port).arg(path);
}

QString FakeHttpServer::certificateFile() { return QStringLiteral(ZELVA_FIXTURES_DIR "/net/fake-server.crt"); }

void FakeHttpServer::reply(Reply reply)
{
    std::lock_guard lock(m_mutex);
    m_script.push_back(std::move(reply));
}

void FakeHttpServer::reply(int status, const QByteArray& body, const QByteArray& contentType)
{
    Reply r;
    r.status = status;
    r.headers.emplaceBack("Content-Type", contentType);
    r.body = body;
    reply(std::move(r));
}

void FakeHttpServer::respondWith(std::function<Reply(const Request&)> responder)
{
    std::lock_guard lock(m_mutex);
    m_responder = std::move(responder);
}

std::vector<FakeHttpServer::Request> FakeHttpServer::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

int FakeHttpServer::failedHandshakes() const
{
    std::lock_guard lock(m_mutex);
    return m_failedHandshakes;
}

bool FakeHttpServer::sawFailedHandshake(std::chrono::milliseconds within) const
{
    std::unique_lock lock(m_mutex);
    // Returns at once when a failure has already been counted; the count is never reset, so an
    // earlier failure satisfies it as well.
    return m_handshakeFailed.wait_for(lock, within, [this] { return m_failedHandshakes > 0; });
}

qint64 FakeHttpServer::streamedBytes() const
{
    std::lock_guard lock(m_mutex);
    return m_streamed;
}

FakeHttpServer::Reply FakeHttpServer::next(const Request& request)
{
    std::lock_guard lock(m_mutex);
    // Recorded before the answer is sent, so a client that has its answer can already find the
    // request in requests().
    m_requests.push_back(request);
    if (!m_script.empty()) {
        Reply r = std::move(m_script.front());
        m_script.pop_front();
        return r;
    }
    // The responder runs on the server's thread with m_mutex held, so it must not call reply(),
    // requests() or another method that takes the lock.
    if (m_responder)
        return m_responder(request);
    Reply r;
    r.status = 500;
    r.body = "FakeHttpServer: no reply scripted";
    return r;
}

void FakeHttpServer::serve()
{
    for (;;) {
        pollfd fds[2] = {{m_listener, POLLIN, 0}, {m_stopPipe[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0)
            continue;
        // Looked at before the listener: a connection still waiting when the server stops is not
        // accepted.
        if (fds[1].revents)
            return;
        const int socket = ::accept(m_listener, nullptr, nullptr);
        if (socket >= 0) {
            // Connections are served one after another; others wait in the listen queue meanwhile.
            exchange(socket);
            ::close(socket);
        }
    }
}

// Reads one request and answers it. Reads wait on the stop pipe too, so a
// client that never finishes its request cannot hold the server.
void FakeHttpServer::exchange(int socket)
{
    SSL* ssl = nullptr;
    // False after ten seconds of silence, on a poll error or once the server is stopping.
    const auto waitReadable = [&] {
        pollfd fds[2] = {{socket, POLLIN, 0}, {m_stopPipe[0], POLLIN, 0}};
        return ::poll(fds, 2, 10000) > 0 && !fds[1].revents;
    };
    const auto receive = [&](char* buffer, int size) -> int {
        // Bytes OpenSSL has already decrypted no longer show on the socket, so polling then could
        // wait for data that is already here.
        if (ssl && SSL_pending(ssl) == 0 && !waitReadable())
            return -1;
        if (!ssl && !waitReadable())
            return -1;
        return ssl ? SSL_read(ssl, buffer, size) : int(::recv(socket, buffer, size_t(size), 0));
    };
    const auto sendAll = [&](const QByteArray& data) {
        if (ssl)
            return SSL_write(ssl, data.constData(), int(data.size())) == int(data.size());
        return ::send(socket, data.constData(), size_t(data.size()), MSG_NOSIGNAL) == ssize_t(data.size());
    };
    const auto finish = [&] {
        if (ssl) {
            SSL_shutdown(ssl);
            SSL_free(ssl);
        }
    };
    if (m_tls) {
        ssl = SSL_new(m_tls->ctx);
        SSL_set_fd(ssl, socket);
        // A client that connects and sends nothing also ends here, counted as a failed handshake.
        if (!waitReadable() || SSL_accept(ssl) != 1) {
            // A client that refused the certificate, or brought none when
            // one was asked for, ends here.
            ERR_clear_error();
            SSL_free(ssl);
            std::lock_guard lock(m_mutex);
            ++m_failedHandshakes;
            m_handshakeFailed.notify_all();
            return;
        }
    }

    QByteArray data;
    char buffer[16384];
    qsizetype headerEnd = -1;
    // The whole buffer is searched after each read, so a blank line split between two reads is
    // still found.
    while ((headerEnd = data.indexOf("\r\n\r\n")) < 0) {
        const int n = receive(buffer, sizeof buffer);
        if (n <= 0)
            return finish();
        data.append(buffer, n);
    }
    Request request;
    if (ssl)
        request.clientSubject = subjectOf(ssl);
    const QList<QByteArray> lines = data.left(headerEnd).split('\n');
    const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
    request.method = start.value(0);
    request.target = start.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (const qsizetype colon = line.indexOf(':'); colon > 0)
            request.headers.emplaceBack(line.left(colon).trimmed(), line.mid(colon + 1).trimmed());
    }
    // Zero when the header is absent, and then no more body is awaited. With a length of 10 and 4
    // bytes arrived along with the headers, the loop below reads until the other 6 are in.
    const qsizetype length = request.header("Content-Length").toLongLong();
    request.body = data.mid(headerEnd + 4);
    while (request.body.size() < length) {
        const int n = receive(buffer, sizeof buffer);
        if (n <= 0)
            return finish();
        request.body.append(buffer, n);
    }

    // Reached only with a complete request; one cut short is neither recorded nor uses up a
    // scripted reply.
    const Reply reply = next(request);
    // Holds the only server thread, so no other connection is answered until the destructor writes
    // to the pipe.
    if (reply.stall) {
        pollfd stop{m_stopPipe[0], POLLIN, 0};
        ::poll(&stop, 1, -1);
        return finish();
    }
    if (reply.hangUp)
        return finish();
    QByteArray answer = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonOf(reply.status) + "\r\n";
    for (const auto& [name, value] : reply.headers)
        answer += name + ": " + value + "\r\n";
    // Takes the place of the reply's body, which is not sent. Closing the connection marks the end
    // for the client.
    if (reply.streamBytes > 0) {
        qint64 sent = 0;
        if (sendAll(answer + "Connection: close\r\n\r\n")) {
            const QByteArray piece(64 * 1024, 'x');
            // The last piece is cut to what remains: 150000 bytes go as 65536, 65536 and 18928. A
            // piece that fails to go out whole is not counted.
            while (sent < reply.streamBytes && sendAll(piece.left(qsizetype(std::min<qint64>(piece.size(), reply.streamBytes - sent)))))
                sent += std::min<qint64>(piece.size(), reply.streamBytes - sent);
        }
        {
            std::lock_guard lock(m_mutex);
            // Stored once the stream has ended; until then streamedBytes() gives the previous
            // figure.
            m_streamed = sent;
        }
        return finish();
    }
    answer += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
    answer += reply.body;
    sendAll(answer);
    finish();
}

}  // namespace zelva::test
