/*
 * Serves a SOAP status service whose answers a test scripts beforehand. The test queues statuses
 * and picks a charset; answer(), installed as the server's handler in the constructor, takes both
 * under m_mutex, builds the envelope in the SOAP version of the request and re-encodes it when the
 * charset is not UTF-8.
 */
#include "support/FakeAuthority.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include "platform/xml/XmlBuilder.h"
#include "support/TestCertificates.h"

namespace zelva::test {
namespace {

const char* const kSoap11 = "http://schemas.xmlsoap.org/soap/envelope/";
const char* const kSoap12 = "http://www.w3.org/2003/05/soap-envelope";

FakeHttpServer::TlsFiles authorityFiles()
{
    const TestCertificates& t = TestCertificates::get();
    return {t.serverCertificatePem, t.serverKeyPem, t.authorityPem};
}

}  // namespace

FakeAuthority::FakeAuthority() : m_server(authorityFiles())
{
    m_server.respondWith([this](const FakeHttpServer::Request& r) { return answer(r); });
}

QString FakeAuthority::statusUrl() const { return m_server.url(QString::fromLatin1(kStatusPath)); }

void FakeAuthority::answerStatus(int cStat, const QString& xMotivo)
{
    // Statuses leave in the order they were queued, one for each request, and a request that ends
    // in a fault uses one up too.
    std::lock_guard lock(m_mutex);
    m_statuses.emplace_back(cStat, xMotivo);
}

void FakeAuthority::answerIn(const QByteArray& charset, bool declared)
{
    std::lock_guard lock(m_mutex);
    m_charset = charset;
    m_declared = declared;
}

FakeHttpServer::Reply FakeAuthority::answer(const FakeHttpServer::Request& request)
{
    FakeHttpServer::Reply reply;
    xml::XmlDocument envelope;
    // A body that is not XML must not throw out of the handler: the envelope stays as it was
    // constructed and the code goes on to choose a reply.
    try {
        envelope = xml::XmlDocument::parse(request.body);
    } catch (const xml::XmlError&) {
    }
    const QString soapNs = envelope.root().namespaceUri();
    const bool soap12 = soapNs == QLatin1String(kSoap12);
    const xml::XmlNode query = envelope.root().at(QStringLiteral("Body/nfeDadosMsg/consStatServ"));
    std::pair<int, QString> status{107, QStringLiteral("Serviço em Operação")};
    QByteArray charset;
    bool declared = true;
    {
        // The lock covers only the taking of the scripted values; the reply is then built from
        // local copies.
        std::lock_guard lock(m_mutex);
        if (!m_statuses.empty()) {
            status = m_statuses.front();
            m_statuses.pop_front();
        }
        charset = m_charset;
        declared = m_declared;
    }

    xml::XmlBuilder b({declared, "UTF-8", xml::EmptyElement::Omit});
    const char* ns = soap12 ? kSoap12 : kSoap11;
    b.start("soap:Envelope").declareNamespace("soap", ns).start("soap:Body");
    // Either a missing consStatServ or an envelope in neither SOAP namespace gets the fault, with
    // status 500.
    if (query.isNull() || (soapNs != QLatin1String(kSoap11) && !soap12)) {
        reply.status = 500;
        b.start("soap:Fault");
        // The two SOAP versions shape a fault differently: 1.2 nests Code/Value and Reason/Text,
        // 1.1 has plain faultcode and faultstring.
        if (soap12)
            b.start("soap:Code").element("soap:Value", "soap:Sender").end().start("soap:Reason").element("soap:Text", "Requisição sem consStatServ").end();
        else
            b.element("faultcode", "soap:Client").element("faultstring", "Requisição sem consStatServ");
        b.end();
    } else {
        b.start("nfeResultMsg", kServiceNs).start("retConsStatServ", kNfeNs).attribute("versao", u"4.00");
        b.element("tpAmb", query.text(QStringLiteral("tpAmb")))
            .element("verAplic", "ZELVA-TESTE-1.0")
            .element("cStat", status.first)
            .element("xMotivo", status.second)
            .element("cUF", query.text(QStringLiteral("cUF")))
            .element("dhRecbto", "2026-12-16T10:30:00-03:00")
            .element("tMed", 1);
        b.end().end();
    }
    b.end().end();
    QByteArray body = b.finish();
    // The builder's output is UTF-8, so another charset means decoding, renaming the charset in
    // the XML declaration and encoding again. With ISO-8859-1 the "ç" of "Serviço" goes from two
    // bytes to one. When nothing is declared there is no declaration to rename, and the replace
    // changes nothing.
    if (charset != "UTF-8") {
        QString text = QString::fromUtf8(body);
        text.replace(QStringLiteral("encoding=\"UTF-8\""), QStringLiteral("encoding=\"%1\"").arg(QString::fromLatin1(charset)));
        QStringEncoder encode(charset.constData());
        body = encode(text);
    }
    const QByteArray mediaType = soap12 ? "application/soap+xml" : "text/xml";
    reply.headers.append({"Content-Type", declared ? mediaType + "; charset=" + charset : mediaType});
    reply.body = body;
    return reply;
}

}  // namespace zelva::test
