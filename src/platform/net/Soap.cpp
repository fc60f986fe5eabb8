/*
 * Writes RPC/encoded SOAP 1.1 calls and reads their answers. soapEnvelope() makes the bytes that
 * soapRequest() wraps in a POST, and the HTTP answer goes to SoapReply, whose constructor checks
 * it. Once that has succeeded, the accessors start from m_response and use m_body to look up the
 * elements that references name. URLs and body excerpts quoted in errors are masked first.
 */
#include "platform/net/Soap.h"

#include <QXmlStreamWriter>

#include "platform/net/NetLog.h"

namespace zelva::net {
namespace {

const QString kEnvelopeNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kEncodingNs = QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/");
const QString kSchemaNs = QStringLiteral("http://www.w3.org/2001/XMLSchema");
const QString kInstanceNs = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

xml::XmlNode firstChild(const xml::XmlNode& parent, const QString& localName = QString())
{
    return parent.child(localName);
}

// An answer shown in a message: the start of the body, secrets masked.
QString excerpt(const HttpResponse& response)
{
    // The cut is made in bytes before decoding, so a character split at byte 300 decodes to a
    // replacement character; simplified() then puts the excerpt on one line.
    QString text = QString::fromUtf8(response.body.left(300)).simplified();
    if (response.body.size() > 300)
        text += QStringLiteral("...");
    return Masking().text(text);
}

}  // namespace

QByteArray soapEnvelope(const QString& ns, const QString& operation, const QList<SoapArgument>& arguments)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    // Namespaces written before any element is open land on the next one started, the Envelope.
    // The xsd prefix needs its explicit declaration: it appears only inside xsi:type values such
    // as "xsd:string", which the writer treats as plain text.
    w.writeNamespace(kEnvelopeNs, QStringLiteral("SOAP-ENV"));
    w.writeNamespace(kSchemaNs, QStringLiteral("xsd"));
    w.writeNamespace(kInstanceNs, QStringLiteral("xsi"));
    w.writeNamespace(kEncodingNs, QStringLiteral("SOAP-ENC"));
    w.writeStartElement(kEnvelopeNs, QStringLiteral("Envelope"));
    w.writeStartElement(kEnvelopeNs, QStringLiteral("Body"));
    w.writeAttribute(kEnvelopeNs, QStringLiteral("encodingStyle"), kEncodingNs);
    // The Body's start tag is still open here, so NS1 is declared on it and the operation element
    // inherits the prefix.
    w.writeNamespace(ns, QStringLiteral("NS1"));
    w.writeStartElement(ns, operation);
    for (const SoapArgument& a : arguments) {
        // No namespace is given: argument elements are unqualified, unlike the operation element
        // around them.
        w.writeStartElement(a.name);
        w.writeAttribute(kInstanceNs, QStringLiteral("type"), a.type);
        w.writeCharacters(a.value);
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

HttpRequest soapRequest(const QString& url, const QString& action, const QByteArray& envelope)
{
    HttpRequest r;
    r.method = "POST";
    r.url = url;
    r.headers.append(HttpHeader{"Content-Type", "text/xml; charset=utf-8"});
    r.headers.append(HttpHeader{"SOAPAction", '"' + action.toUtf8() + '"'});
    r.body = envelope;
    return r;
}

SoapReply::SoapReply(const HttpResponse& response, const QString& url)
{
    xml::ParseOptions options;
    options.source = QStringLiteral("da resposta de %1").arg(Masking().url(url));
    try {
        m_document = xml::XmlDocument::parse(response.body, options);
    } catch (const xml::XmlError& e) {
        throw Exception(
            QStringLiteral("%1 (status %2): %3").arg(e.Message()).arg(response.status).arg(excerpt(response)));
    }
    const xml::XmlNode envelope = m_document.root();
    if (envelope.localName() == u"Envelope")
        m_body = firstChild(envelope, QStringLiteral("Body"));
    if (m_body.isNull())
        throw Exception(QStringLiteral("A resposta de %1 (status %2) não é um envelope SOAP: %3")
                            .arg(Masking().url(url))
                            .arg(response.status)
                            .arg(excerpt(response)));
    // Looked for before the status: SOAP 1.1 sends faults with HTTP 500, and checking ok() first
    // would lose the service's code and text.
    if (const xml::XmlNode fault = firstChild(m_body, QStringLiteral("Fault")))
        throw SoapFault(firstChild(fault, QStringLiteral("faultcode")).text().trimmed(),
                        firstChild(fault, QStringLiteral("faultstring")).text().trimmed());
    if (!response.ok())
        throw Exception(QStringLiteral("A resposta de %1 foi o status %2: %3")
                            .arg(Masking().url(url))
                            .arg(response.status)
                            .arg(excerpt(response)));
    m_response = firstChild(m_body);
    if (m_response.isNull())
        throw Exception(QStringLiteral("A resposta de %1 não traz resultado.").arg(Masking().url(url)));
}

xml::XmlNode SoapReply::result() const { return resolve(firstChild(m_response)); }

xml::XmlNode SoapReply::resolve(const xml::XmlNode& element) const
{
    const QString href = element.attribute(QStringLiteral("href"));
    // An element without a local reference is returned unchanged. For "#id1" the search is for the
    // id "id1" among the Body's direct children only, and the element found is not resolved again.
    if (!href.startsWith(u'#'))
        return element;
    const QString id = href.mid(1);
    for (const xml::XmlNode& e : m_body.children())
        if (e.attribute(QStringLiteral("id")) == id)
            return e;
    throw Exception(QStringLiteral("A resposta do serviço cita o elemento \"%1\", que ela não traz.").arg(href));
}

std::vector<xml::XmlNode> SoapReply::items(const xml::XmlNode& element) const
{
    std::vector<xml::XmlNode> list;
    // Both levels may be references: the array itself and each of its entries.
    for (const xml::XmlNode& e : resolve(element).children())
        list.push_back(resolve(e));
    return list;
}

QString SoapReply::childText(const xml::XmlNode& element, const QString& localName) const
{
    const xml::XmlNode child = firstChild(resolve(element), localName);
    // A missing child and a nil value both give an empty string, so callers cannot tell them from
    // an empty element.
    if (child.isNull())
        return {};
    const xml::XmlNode value = resolve(child);
    if (value.attribute(QStringLiteral("nil"), kInstanceNs) == u"true")
        return {};
    return value.text();
}

}  // namespace zelva::net
