#include "platform/net/Soap.h"

#include <QXmlStreamWriter>

#include "platform/net/NetLog.h"

namespace zelva::net {
namespace {

const QString kEnvelopeNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kEncodingNs = QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/");
const QString kSchemaNs = QStringLiteral("http://www.w3.org/2001/XMLSchema");
const QString kInstanceNs = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

QDomElement firstChild(const QDomNode& parent, const QString& localName = QString())
{
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (localName.isEmpty() || e.localName() == localName)
            return e;
    return {};
}

// An answer shown in a message: the start of the body, secrets masked.
QString excerpt(const HttpResponse& response)
{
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
    w.writeNamespace(kEnvelopeNs, QStringLiteral("SOAP-ENV"));
    w.writeNamespace(kSchemaNs, QStringLiteral("xsd"));
    w.writeNamespace(kInstanceNs, QStringLiteral("xsi"));
    w.writeNamespace(kEncodingNs, QStringLiteral("SOAP-ENC"));
    w.writeStartElement(kEnvelopeNs, QStringLiteral("Envelope"));
    w.writeStartElement(kEnvelopeNs, QStringLiteral("Body"));
    w.writeAttribute(kEnvelopeNs, QStringLiteral("encodingStyle"), kEncodingNs);
    w.writeNamespace(ns, QStringLiteral("NS1"));
    w.writeStartElement(ns, operation);
    for (const SoapArgument& a : arguments) {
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
    QString error;
    int line = 0;
    const bool parsed = m_document.setContent(response.body, true, &error, &line);
    const QDomElement envelope = m_document.documentElement();
    if (parsed && envelope.localName() == u"Envelope")
        m_body = firstChild(envelope, QStringLiteral("Body"));
    if (m_body.isNull()) {
        const QString why = parsed ? QStringLiteral("não é um envelope SOAP")
                                   : QStringLiteral("não é XML válido (linha %1: %2)").arg(line).arg(error);
        throw Exception(QStringLiteral("A resposta de %1 (status %2) %3: %4")
                            .arg(Masking().url(url))
                            .arg(response.status)
                            .arg(why, excerpt(response)));
    }
    const QDomElement fault = firstChild(m_body, QStringLiteral("Fault"));
    if (!fault.isNull())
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

QDomElement SoapReply::result() const { return resolve(firstChild(m_response)); }

QDomElement SoapReply::resolve(const QDomElement& element) const
{
    const QString href = element.attribute(QStringLiteral("href"));
    if (!href.startsWith(u'#'))
        return element;
    const QString id = href.mid(1);
    for (QDomElement e = m_body.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (e.attribute(QStringLiteral("id")) == id)
            return e;
    throw Exception(QStringLiteral("A resposta do serviço cita o elemento \"%1\", que ela não traz.").arg(href));
}

QList<QDomElement> SoapReply::items(const QDomElement& element) const
{
    QList<QDomElement> list;
    for (QDomElement e = resolve(element).firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        list << resolve(e);
    return list;
}

QString SoapReply::childText(const QDomElement& element, const QString& localName) const
{
    const QDomElement child = firstChild(resolve(element), localName);
    if (child.isNull())
        return {};
    const QDomElement value = resolve(child);
    if (value.attributeNS(kInstanceNs, QStringLiteral("nil")) == u"true")
        return {};
    return value.text();
}

}  // namespace zelva::net
