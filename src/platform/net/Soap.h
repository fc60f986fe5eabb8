#pragma once

#include <vector>

#include <QList>
#include <QString>

#include "platform/net/HttpClient.h"
#include "platform/xml/XmlDocument.h"

namespace zelva::net {

// One value of a SOAP call, in RPC style with its XML Schema type.
struct SoapArgument {
    QString name;
    QString value;
    QString type = QStringLiteral("xsd:string");
};

// The envelope of one RPC/encoded call, in UTF-8: the operation element in
// the service's namespace, one element per argument with its xsi:type.
// Values are escaped by the writer, so no text can change the message.
[[nodiscard]] QByteArray soapEnvelope(const QString& ns, const QString& operation, const QList<SoapArgument>& arguments);

// The POST that carries an envelope, with its SOAPAction.
[[nodiscard]] HttpRequest soapRequest(const QString& url, const QString& action, const QByteArray& envelope);

// A fault the service answered, with its code and text.
class SoapFault : public Exception {
public:
    SoapFault(const QString& code, const QString& text)
        : Exception(QStringLiteral("O serviço respondeu com erro: ") + text), m_code(code), m_text(text) {}
    [[nodiscard]] const QString& code() const { return m_code; }
    [[nodiscard]] const QString& text() const { return m_text; }

private:
    QString m_code;
    QString m_text;
};

// A service's answer: the operation's response element inside the Body,
// read by the XML layer's capped reader. Elements are found by their local
// name, whatever prefix the service gave them; a reference (href="#id") to
// a shared element of the Body reads as that element, as SOAP encoding
// allows.
class SoapReply {
public:
    // Raises SoapFault for a fault, and Exception for an answer that is no
    // envelope, one past the reader's caps or another HTTP error.
    SoapReply(const HttpResponse& response, const QString& url);

    [[nodiscard]] xml::XmlNode response() const { return m_response; }
    // The first child element of the response (the "return" part).
    [[nodiscard]] xml::XmlNode result() const;
    // The element itself, or the one its href names.
    [[nodiscard]] xml::XmlNode resolve(const xml::XmlNode& element) const;
    // The child elements of an array (or struct), each resolved.
    [[nodiscard]] std::vector<xml::XmlNode> items(const xml::XmlNode& element) const;
    // The text of the child of that local name; empty when there is none or
    // it is nil.
    [[nodiscard]] QString childText(const xml::XmlNode& element, const QString& localName) const;

private:
    xml::XmlDocument m_document;
    xml::XmlNode m_body;
    xml::XmlNode m_response;
};

}  // namespace zelva::net
