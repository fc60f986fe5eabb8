/*
 * Carries out HTTP exchanges over libcurl and turns the outcome into a response or a NetError. get
 * and post fill a request and hand it to send, which gathers the secrets to mask, checks the
 * address and the client certificate, sets up a curl handle, runs it and logs the result. While
 * the transfer runs, curl calls back into collectBody and collectHeader, which write straight into
 * the response. The handle lives for one call, so no connection or option carries over to the next
 * request.
 */
#include "platform/net/HttpClient.h"

#include <chrono>
#include <memory>
#include <mutex>

#include <curl/curl.h>
#include <openssl/ssl.h>

#include <QUrl>

#include "platform/core/DisplayFormat.h"
#include "platform/core/Settings.h"
#include "platform/net/NetLog.h"

namespace zelva::net {
namespace {

// Called by the client's constructor, so libcurl is set up before send makes a handle; call_once
// keeps clients created on several threads from running the set-up twice.
void initialiseCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Lets unique_ptr free the handle on every way out of send, exceptions included.
struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// A time-out setting in seconds ("15", "0.5"); the fallback when it is
// missing or not a positive number.
int millisecondsSetting(const QString& section, const char* key, int fallback)
{
    const QString text = Settings::value(section, QString::fromLatin1(key));
    bool ok = false;
    const double seconds = text.trimmed().toDouble(&ok);
    return ok && seconds > 0 ? int(seconds * 1000) : fallback;
}

// Returns bytes although the setting is in megabytes: "1.5" becomes 1572864. The fallback is
// already in bytes and is kept for a missing, unreadable, zero or negative value.
double megabytesSetting(const QString& section, qint64 fallback)
{
    const QString text = Settings::value(section, QStringLiteral("max_answer_size"));
    bool ok = false;
    const double mb = text.trimmed().toDouble(&ok);
    return ok && mb > 0 ? mb * 1024 * 1024 : double(fallback);
}

// What collectBody shares with send. The exceeded flag is needed because curl reports a refused
// chunk as a plain write error, which does not tell why the chunk was refused.
struct BodyTarget {
    QByteArray* body;
    qint64 limit;
    bool exceeded = false;
};

// Taking less than was given ends the transfer: the cap holds even for an
// answer that never says its length.
size_t collectBody(char* data, size_t size, size_t count, void* target)
{
    auto* t = static_cast<BodyTarget*>(target);
    const qint64 bytes = qint64(size * count);
    // Checked before appending, so the body never passes the limit: with a limit of 10 and 8 bytes
    // held, 2 more fit and 3 end the transfer.
    if (t->body->size() + bytes > t->limit) {
        t->exceeded = true;
        return 0;
    }
    t->body->append(data, qsizetype(bytes));
    return size * count;
}

// The A1 certificate as the client's in the handshake, from memory.
CURLcode installClientCertificate(CURL*, void* sslContext, void* certificate)
{
    auto* context = static_cast<SSL_CTX*>(sslContext);
    const auto* c = static_cast<const sign::Certificate*>(certificate);
    // The certificate goes in first, so OpenSSL checks the key against it and a pair that does not
    // match fails here. The context takes its own references; the Certificate keeps its own.
    if (SSL_CTX_use_certificate(context, c->x509()) != 1 || SSL_CTX_use_PrivateKey(context, c->privateKey()) != 1)
        return CURLE_SSL_CERTPROBLEM;
    // add1 raises the reference count of the certificate it adds, so the chain stays owned by the
    // Certificate object.
    for (int i = 0; c->chain() && i < sk_X509_num(c->chain()); ++i)
        SSL_CTX_add1_chain_cert(context, sk_X509_value(c->chain(), i));
    return CURLE_OK;
}

QString serviceName(const ClientSettings& settings)
{
    return settings.service.isEmpty() ? QStringLiteral("net") : settings.service;
}

QString megabytesText(qint64 bytes) { return FormatFloatText(double(bytes) / (1024.0 * 1024.0), true); }

// Headers of the final answer: an interim "100 Continue" or a second status
// line starts the list again.
size_t collectHeader(char* data, size_t size, size_t count, void* target)
{
    auto* headers = static_cast<HttpHeaders*>(target);
    // curl hands over one header line per call, with its line end and without a closing zero,
    // hence the explicit length and the trim.
    const QByteArray line = QByteArray(data, qsizetype(size * count)).trimmed();
    // The blank line that closes the headers has no colon and is dropped, as is a line that starts
    // with one.
    if (line.startsWith("HTTP/"))
        headers->clear();
    else if (const qsizetype colon = line.indexOf(':'); colon > 0)
        headers->append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    return size * count;
}

QString hostOf(const QString& url) { return QUrl(url).host(); }

NetError failure(CURLcode code, const char* detail, const QString& url, const ClientSettings& settings, bool tooLarge)
{
    const QString host = hostOf(url);
    // curl's own detail is preferred; when the buffer is empty, the general text for the code
    // stands in.
    const QString why = QString::fromUtf8(*detail ? detail : curl_easy_strerror(code));
    // Tested before the switch: the cap in collectBody arrives here as a write error and would
    // otherwise end up as Other. The second test covers an answer that curl itself found too long.
    if (tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return NetError(NetError::TooLarge,
                        QStringLiteral("A resposta de %1 passou de %2 MB, o limite do serviço %3 ([%3] max_answer_size): "
                                       "a comunicação foi interrompida.")
                            .arg(host, megabytesText(settings.maxAnswerBytes), serviceName(settings)));
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        return NetError(NetError::Timeout, QStringLiteral("Tempo esgotado na comunicação com %1 (%2 s).")
                                               .arg(host, QString::number(settings.timeoutMs / 1000.0)));
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
        return NetError(NetError::Tls,
                        QStringLiteral("O certificado TLS de %1 não pôde ser verificado: %2").arg(host, why));
    // The server ended the handshake: most often the client certificate it
    // wants was missing or not one it accepts.
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        // Over plain HTTP a broken send or receive says nothing about TLS, so it leaves the switch
        // and becomes Other.
        if (url.startsWith(QLatin1String("https"), Qt::CaseInsensitive))
            return NetError(NetError::Tls, QStringLiteral("%1 encerrou a conexão TLS: %2%3")
                                               .arg(host, why,
                                                    settings.clientCertificate
                                                        ? QString()
                                                        : QStringLiteral(" (o serviço pode exigir o certificado digital "
                                                                         "do cliente, que não foi informado)")));
        break;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return NetError(NetError::Connect, QStringLiteral("Não foi possível conectar a %1: %2").arg(host, why));
    default:
        break;
    }
    return NetError(NetError::Other, QStringLiteral("Falha na comunicação com %1: %2").arg(host, why));
}

// Not the same as asking headerValue for an empty result: a header that is present with an empty
// value counts here, and so still keeps a default out.
bool hasHeader(const HttpHeaders& headers, const QByteArray& name)
{
    for (const auto& [n, v] : headers)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

}  // namespace

QByteArray headerValue(const HttpHeaders& headers, const QByteArray& name)
{
    for (const auto& [n, v] : headers)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    return {};
}

// Works in two passes: [net] over the built-in defaults, then the service's section with the
// result as its fallback. With [net] timeout = 30 and [cep] timeout = 5, cep gets 5000 ms, and a
// section without a timeout keeps 30000.
ClientSettings ClientSettings::fromSettings(const QString& serviceSection)
{
    ClientSettings s;
    const QString net = QStringLiteral("net");
    s.connectTimeoutMs = millisecondsSetting(net, "connect_timeout", s.connectTimeoutMs);
    s.timeoutMs = millisecondsSetting(net, "timeout", s.timeoutMs);
    s.caFile = Settings::value(net, QStringLiteral("ca_file"));
    s.maxAnswerBytes = qint64(megabytesSetting(net, s.maxAnswerBytes));
    if (!serviceSection.isEmpty()) {
        s.service = serviceSection;
        s.connectTimeoutMs = millisecondsSetting(serviceSection, "connect_timeout", s.connectTimeoutMs);
        s.timeoutMs = millisecondsSetting(serviceSection, "timeout", s.timeoutMs);
        s.caFile = Settings::value(serviceSection, QStringLiteral("ca_file"), s.caFile);
        s.maxAnswerBytes = qint64(megabytesSetting(serviceSection, s.maxAnswerBytes));
    }
    return s;
}

void checkAddress(const QString& url)
{
    const QUrl u(url, QUrl::StrictMode);
    const QString scheme = u.scheme().toLower();
    if (u.isValid() && !u.host().isEmpty()
        && (scheme == u"https" || (scheme == u"http" && u.host() == u"127.0.0.1")))
        return;
    throw NetError(NetError::Refused,
                   QStringLiteral("Endereço recusado: \"%1\". Os serviços externos são acessados só por HTTPS.")
                       .arg(Masking().url(url)));
}

HttpClient::HttpClient(ClientSettings settings) : m_settings(std::move(settings)) { initialiseCurl(); }

HttpClient::~HttpClient() = default;

HttpResponse HttpClient::get(const QString& url, const HttpHeaders& headers)
{
    HttpRequest r;
    r.url = url;
    r.headers = headers;
    return send(r);
}

HttpResponse HttpClient::post(const QString& url, const QByteArray& contentType, const QByteArray& body,
                              const HttpHeaders& headers)
{
    HttpRequest r;
    r.method = "POST";
    r.url = url;
    r.headers = headers;
    r.headers.append(HttpHeader{"Content-Type", contentType});
    r.body = body;
    return send(r);
}

// The order matters: the masks are complete before any text for the log is built, and the checks
// run before curl is set up, so a refused request sends nothing. Any HTTP status returns normally;
// a failed transfer throws.
HttpResponse HttpClient::send(const HttpRequest& request)
{
    Masking masking;
    masking.addSecrets(secrets);
    masking.addSecrets(request.secrets);
    for (const QByteArray& name : secretHeaders + request.secretHeaders)
        masking.addSecretHeader(name);

    // A default is added when the request has no header of that name, whatever its case: a
    // request's "accept" keeps out a default "Accept".
    HttpHeaders headers = request.headers;
    for (const HttpHeader& h : defaultHeaders)
        if (!hasHeader(headers, h.first))
            headers.append(h);
    if (request.auth) {
        masking.addBasicCredentials(request.auth->user, request.auth->password);
        // The pair is encoded as UTF-8 before base64: user a with password b gives "Basic YTpi".
        // addBasicCredentials builds the same text for masking, so change both together.
        const QByteArray pair = (request.auth->user + u':' + request.auth->password).toUtf8();
        headers.append(HttpHeader{"Authorization", "Basic " + pair.toBase64()});
    }

    QStringList shownHeaders;
    for (const auto& [name, value] : headers)
        shownHeaders << masking.header(name, value);
    const QString method = QString::fromLatin1(request.method);
    QString logStart = QStringLiteral("HTTP %1 %2").arg(method, masking.url(request.url));
    if (m_settings.clientCertificate)
        logStart += QStringLiteral(" (certificado do cliente: %1)").arg(m_settings.clientCertificate->commonName());
    const QString logHeaders = shownHeaders.isEmpty() ? QString()
                                                      : QStringLiteral("; cabeçalhos: ") + shownHeaders.join(QStringLiteral("; "));

    try {
        checkAddress(request.url);
        if (m_settings.clientCertificate)
            m_settings.clientCertificate->checkValidity();
    } catch (const Exception& e) {
        // The message is masked again because checkAddress knows just the general masks, not the
        // secrets of this request.
        writeNetLog(logStart + QStringLiteral(" recusado: ") + masking.text(e.Message()) + logHeaders);
        // A bare throw keeps the exception's real type; throwing e would cut a NetError down to
        // Exception and lose its kind.
        throw;
    }

    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl)
        throw NetError(NetError::Other, QStringLiteral("Não foi possível iniciar o cliente HTTP."));
    curl_slist* list = nullptr;
    // curl_slist_append copies the text, so the temporary line may go at once.
    for (const auto& [name, value] : headers)
        list = curl_slist_append(list, (name + ": " + value).constData());
    // A body of some size would otherwise wait for "100 Continue" first.
    list = curl_slist_append(list, "Expect:");
    // curl keeps the pointer and does not copy the list, so this owner must last until the
    // transfer is over.
    std::unique_ptr<curl_slist, ListDeleter> headerList(list);

    HttpResponse response;
    BodyTarget body{&response.body, m_settings.maxAnswerBytes};
    // Starts out empty, which is how failure sees that curl gave no detail.
    char errorText[CURL_ERROR_SIZE] = {};
    const QByteArray url = request.url.toUtf8();
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    // Holds curl itself to these two schemes, whatever else the library was built with.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps curl from using signals for its time-outs, which does not go well with threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // A proxy set in the environment would otherwise be asked to reach this machine's own loopback
    // address.
    curl_easy_setopt(c, CURLOPT_NOPROXY, "127.0.0.1");
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 asks for the certificate's name to match the host.
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray caFile = m_settings.caFile.toLocal8Bit();
    if (!caFile.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData());
    if (m_settings.clientCertificate) {
        curl_easy_setopt(c, CURLOPT_SSL_CTX_FUNCTION, installClientCertificate);
        // The const_cast just fits curl's void pointer; the callback casts back to const.
        // m_settings holds the certificate throughout the call.
        curl_easy_setopt(c, CURLOPT_SSL_CTX_DATA, const_cast<sign::Certificate*>(m_settings.clientCertificate.get()));
    }
    // Lets curl give up at once when the announced length is over the cap; collectBody counts what
    // really arrives.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(m_settings.maxAnswerBytes));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(m_settings.connectTimeoutMs));
    // This limit covers the whole exchange, connecting included, so a connect limit above it has
    // no effect.
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(m_settings.timeoutMs));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headerList.get());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, collectBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, collectHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &response.headers);
    if (request.method == "GET") {
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    } else {
        // A HEAD answer may announce a length but brings no body; NOBODY tells curl not to wait
        // for one. CUSTOMREQUEST changes just the word sent, not how curl treats the answer.
        if (request.method == "HEAD")
            curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
        else
            curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, request.method.constData());
        // POST and PUT send a body even when it is empty, with a length of 0; a DELETE without a
        // body goes out without one.
        if (!request.body.isEmpty() || request.method == "POST" || request.method == "PUT") {
            // curl reads the bytes in place, so request.body must stay unchanged during the
            // transfer. The explicit size lets the body hold zero bytes.
            curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.constData());
            curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
        }
    }

    // A steady clock keeps the measured time right when the system's time is adjusted meanwhile.
    const auto started = std::chrono::steady_clock::now();
    const CURLcode code = curl_easy_perform(c);
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    if (code != CURLE_OK) {
        // Throwing drops whatever part of the answer had arrived: a caller never gets half a body.
        NetError e = failure(code, errorText, request.url, m_settings, body.exceeded);
        writeNetLog(logStart + QStringLiteral(" falhou após %1 ms: ").arg(elapsed) + masking.text(e.Message()) + logHeaders);
        throw e;
    }
    // curl writes a long through this pointer, so the status cannot be read straight into the int
    // field.
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    response.status = int(status);
    // Bodies appear by size alone. logStart is joined on after the arg calls have filled the
    // literal; inside them, the "%2" of an address's "%2F" would be taken for a placeholder.
    writeNetLog(logStart
                + QStringLiteral(" -> %1 (%2 ms, enviados %3 B, recebidos %4 B)")
                      .arg(response.status)
                      .arg(elapsed)
                      .arg(request.body.size())
                      .arg(response.body.size())
                + logHeaders);
    return response;
}

}  // namespace zelva::net
