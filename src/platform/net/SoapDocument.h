#pragma once

#include <QByteArray>
#include <QString>

#include "platform/net/HttpClient.h"
#include "platform/net/Soap.h"
#include "platform/xml/XmlDocument.h"

namespace zelva::net {

enum class SoapVersion { Soap11, Soap12 };

// One operation of a document/literal service, as its WSDL and manual give
// it: the address, the operation's action, the SOAP version, and the
// charsets it speaks (UTF-8 for the authorities; ISO-8859-1 for some city
// services).
struct SoapService {
    QString url;
    QString action;
    SoapVersion version = SoapVersion::Soap12;
    QByteArray requestCharset = "UTF-8";
    // Empty: the charset the answer's Content-Type names, else what the XML
    // declares, else UTF-8. Named: what the service sends, whatever it says.
    QByteArray answerCharset;
    // How messages name it ("NFeStatusServico4 de SP"); the address's host
    // when empty.
    QString name;
};

// The envelope of a document/literal call: the header element (the
// authorities' nfeCabecMsg, cteCabecMsg) when one is given, and the body
// element, each the root of a document already made, copied as it is so a
// signature inside keeps its bytes; in the service's charset, the
// characters it cannot hold as character references.
[[nodiscard]] QByteArray soapDocumentEnvelope(SoapVersion version, const xml::XmlDocument* header,
                                              const xml::XmlDocument& body, const QByteArray& charset = "UTF-8");

// The POST that carries it: SOAP 1.1 as text/xml with its SOAPAction header,
// SOAP 1.2 as application/soap+xml with the action as a parameter of the
// media type; the charset in either.
[[nodiscard]] HttpRequest soapDocumentRequest(const SoapService& service, const QByteArray& envelope);

// A service's answer, read with the XML layer's caps: the first elements
// of the Header and of the Body. Raises SoapFault for a fault of either
// version, and Exception for an answer that is no envelope or carries
// another HTTP error.
class SoapDocumentReply {
public:
    SoapDocumentReply(const HttpResponse& response, const SoapService& service);

    [[nodiscard]] xml::XmlNode header() const { return m_header; }
    [[nodiscard]] xml::XmlNode body() const { return m_body; }
    [[nodiscard]] const xml::XmlDocument& document() const { return m_document; }

private:
    xml::XmlDocument m_document;
    xml::XmlNode m_header;
    xml::XmlNode m_body;
};

// Envelope, POST through the client (its log, its certificate, its caps)
// and reply, in one.
[[nodiscard]] SoapDocumentReply callSoapDocument(HttpClient& client, const SoapService& service,
                                                 const xml::XmlDocument* header, const xml::XmlDocument& body);

}  // namespace zelva::net
