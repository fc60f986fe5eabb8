/*
 * Makes document/literal calls in SOAP 1.1 or 1.2. callSoapDocument() runs the whole path:
 * envelope, request, the client's send, then a SoapDocumentReply that checks the answer as it is
 * constructed. The envelope and the Content-Type take their charset from the same SoapService, and
 * they must agree for the service to decode the body. A reply that exists has passed the fault,
 * status and empty-Body checks, so its body() is an element.
 */
#include "platform/net/SoapDocument.h"

#include <QUrl>

#include "platform/net/NetLog.h"
#include "platform/xml/XmlBuilder.h"

namespace zelva::net {
namespace {

constexpr const char* kSoap11Ns = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr const char* kSoap12Ns = "http://www.w3.org/2003/05/soap-envelope";

QString nameOf(const SoapService& service)
{
    // The host alone keeps the user part, path and query of the address out of messages.
    return service.name.isEmpty() ? QUrl(service.url).host() : service.name;
}

// The charset parameter of a media type ("text/xml; charset=ISO-8859-1").
QByteArray charsetOf(const QByteArray& contentType)
{
    for (QByteArray part : contentType.split(';')) {
        part = part.trimmed();
        // The parameter name compares without regard to case; 8 is the length of "charset=", and
        // quotes are dropped, so Charset="utf-8" gives utf-8.
        if (part.toLower().startsWith("charset="))
            return part.mid(8).trimmed().replace('"', "");
    }
    return {};
}

QString excerpt(const QByteArray& body)
{
    QString text = QString::fromUtf8(body.left(300)).simplified();
    if (body.size() > 300)
        text += QStringLiteral("...");
    return Masking().text(text);
}

}  // namespace

QByteArray soapDocumentEnvelope(SoapVersion version, const xml::XmlDocument* header, const xml::XmlDocument& body,
                                const QByteArray& charset)
{
    const bool soap12 = version == SoapVersion::Soap12;
    xml::XmlBuilder b({true, charset, xml::EmptyElement::Omit});
    b.start(soap12 ? "soap12:Envelope" : "soap:Envelope").declareNamespace(soap12 ? "soap12" : "soap", soap12 ? kSoap12Ns : kSoap11Ns);
    // A null header leaves the Header element out entirely.
    if (header)
        b.start(soap12 ? "soap12:Header" : "soap:Header").element(*header).end();
    b.start(soap12 ? "soap12:Body" : "soap:Body").element(body).end();
    b.end();
    return b.finish();
}

HttpRequest soapDocumentRequest(const SoapService& service, const QByteArray& envelope)
{
    HttpRequest r;
    r.method = "POST";
    r.url = service.url;
    const QByteArray charset = service.requestCharset.toLower();
    if (service.version == SoapVersion::Soap12) {
        QByteArray type = "application/soap+xml; charset=" + charset;
        // The action parameter is optional in SOAP 1.2 and left out when empty, while the
        // SOAPAction header below is sent even then, as a pair of quotes.
        if (!service.action.isEmpty())
            type += "; action=\"" + service.action.toUtf8() + '"';
        r.headers.append(HttpHeader{"Content-Type", type});
    } else {
        r.headers.append(HttpHeader{"Content-Type", "text/xml; charset=" + charset});
        r.headers.append(HttpHeader{"SOAPAction", '"' + service.action.toUtf8() + '"'});
    }
    r.body = envelope;
    return r;
}

SoapDocumentReply::SoapDocumentReply(const HttpResponse& response, const SoapService& service)
{
    xml::ParseOptions options;
    options.source = QStringLiteral("da resposta de %1").arg(nameOf(service));
    options.encoding = service.answerCharset.isEmpty() ? charsetOf(response.header("Content-Type")) : service.answerCharset;
    try {
        m_document = xml::XmlDocument::parse(response.body, options);
    } catch (const xml::XmlError& e) {
        throw Exception(QStringLiteral("%1 (status %2): %3").arg(e.Message()).arg(response.status).arg(excerpt(response.body)));
    }
    const xml::XmlNode envelope = m_document.root();
    // The answer's own namespace picks the version, whatever service.version says, and the later
    // lookups of Body, Fault and Header use it.
    const QString ns = envelope.namespaceUri();
    if (envelope.localName() != u"Envelope" || (ns != QLatin1String(kSoap11Ns) && ns != QLatin1String(kSoap12Ns))
        || envelope.child(QStringLiteral("Body"), ns).isNull())
        throw Exception(QStringLiteral("A resposta de %1 (status %2) não é um envelope SOAP: %3")
                            .arg(nameOf(service))
                            .arg(response.status)
                            .arg(excerpt(response.body)));
    const xml::XmlNode body = envelope.child(QStringLiteral("Body"), ns);
    // Faults come before the status check because they usually arrive with an HTTP error, whose
    // general message would hide the code and text.
    if (const xml::XmlNode fault = body.child(QStringLiteral("Fault"), ns)) {
        // The two versions lay a fault out differently: nested elements in 1.2, direct children in
        // 1.1.
        if (ns == QLatin1String(kSoap12Ns))
            throw SoapFault(fault.text(QStringLiteral("Code/Value")).trimmed(), fault.text(QStringLiteral("Reason/Text")).trimmed());
        throw SoapFault(fault.text(QStringLiteral("faultcode")).trimmed(), fault.text(QStringLiteral("faultstring")).trimmed());
    }
    if (!response.ok())
        throw Exception(QStringLiteral("A resposta de %1 foi o status %2: %3")
                            .arg(nameOf(service))
                            .arg(response.status)
                            .arg(excerpt(response.body)));
    m_body = body.child(QStringLiteral("*"));
    if (m_body.isNull())
        throw Exception(QStringLiteral("A resposta de %1 não traz resultado.").arg(nameOf(service)));
    // The Header is optional, so unlike the Body its absence raises nothing here; callers test
    // header() before using it.
    m_header = envelope.child(QStringLiteral("Header"), ns).child(QStringLiteral("*"));
}

SoapDocumentReply callSoapDocument(HttpClient& client, const SoapService& service, const xml::XmlDocument* header,
                                   const xml::XmlDocument& body)
{
    const QByteArray envelope = soapDocumentEnvelope(service.version, header, body, service.requestCharset);
    return SoapDocumentReply(client.send(soapDocumentRequest(service, envelope)), service);
}

}  // namespace zelva::net
