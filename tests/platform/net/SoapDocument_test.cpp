/*
 * Checks the SOAP document layer without a network: the bytes of the envelope, the headers of the
 * request, and how SoapDocumentReply sorts a response into a fault or another error. The helpers
 * element and answer build the inputs, a one-child XML document and an HTTP response. Across the
 * tests the SOAP version decides the envelope's namespace and prefix and where the action goes,
 * while the service's name is what an error calls it.
 */
#include "platform/net/SoapDocument.h"

#include <gtest/gtest.h>

#include "platform/xml/XmlBuilder.h"
#include "support/QtPrinters.h"

namespace zelva::net {
namespace {

// The namespace is declared as the default one on the outer element, so the child falls under it
// without a declaration of its own.
xml::XmlDocument element(const char* name, const char* ns, const char* child, const QString& text)
{
    xml::XmlBuilder b({false, "UTF-8", xml::EmptyElement::Omit});
    b.start(name, ns).element(child, text).end();
    return b.document();
}

TEST(SoapDocument, TheEnvelopeCarriesTheHeaderAndBodyElementsAsTheyAre)
{
    const xml::XmlDocument header = element("nfeCabecMsg", "urn:ws", "cUF", QStringLiteral("35"));
    const xml::XmlDocument body = element("nfeDadosMsg", "urn:ws", "xServ", QStringLiteral("STATUS"));
    // The comparison is byte for byte, down to the line breaks after the declaration and at the
    // end. The header and body elements keep their own xmlns and take no prefix from the envelope.
    EXPECT_EQ(soapDocumentEnvelope(SoapVersion::Soap12, &header, body),
              QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<soap12:Envelope xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"><soap12:Header>"
                         "<nfeCabecMsg xmlns=\"urn:ws\"><cUF>35</cUF></nfeCabecMsg></soap12:Header><soap12:Body>"
                         "<nfeDadosMsg xmlns=\"urn:ws\"><xServ>STATUS</xServ></nfeDadosMsg></soap12:Body></soap12:Envelope>\n"));
    // A null header leaves out the Header element altogether instead of writing an empty one.
    EXPECT_EQ(soapDocumentEnvelope(SoapVersion::Soap11, nullptr, body),
              QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                         "<nfeDadosMsg xmlns=\"urn:ws\"><xServ>STATUS</xServ></nfeDadosMsg></soap:Body></soap:Envelope>\n"));

    // The text mixes a character ISO-8859-1 has with one it lacks: ç becomes the byte E7, while €,
    // U+20AC, must survive as the character reference &#8364;.
    const xml::XmlDocument service = element("EnviarLoteRpsEnvio", "urn:abrasf", "Discriminacao", QStringLiteral("Serviço de 10 €"));
    const QByteArray latin1 = soapDocumentEnvelope(SoapVersion::Soap11, nullptr, service, "ISO-8859-1");
    EXPECT_TRUE(latin1.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"));
    EXPECT_TRUE(latin1.contains("Servi\xE7o de 10 &#8364;"));
}

TEST(SoapDocument, TheRequestSaysItsVersionActionAndCharset)
{
    // Version and request charset are left at their defaults, which the first request shows to be
    // SOAP 1.2 and UTF-8.
    SoapService s;
    s.url = QStringLiteral("https://nfe.fazenda.sp.gov.br/ws/nfestatusservico4.asmx");
    s.action = QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4/nfeStatusServicoNF");
    const HttpRequest r12 = soapDocumentRequest(s, "<x/>");
    EXPECT_EQ(r12.method, "POST");
    EXPECT_EQ(headerValue(r12.headers, "Content-Type"),
              "application/soap+xml; charset=utf-8; action=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4/nfeStatusServicoNF\"");
    // The action already stands in Content-Type, so SOAP 1.2 sends no SOAPAction header.
    EXPECT_TRUE(headerValue(r12.headers, "SOAPAction").isEmpty());
    s.version = SoapVersion::Soap11;
    s.requestCharset = "ISO-8859-1";
    const HttpRequest r11 = soapDocumentRequest(s, "<x/>");
    // The charset is in lower case in the header, although the service gives it in capitals.
    EXPECT_EQ(headerValue(r11.headers, "Content-Type"), "text/xml; charset=iso-8859-1");
    EXPECT_EQ(headerValue(r11.headers, "SOAPAction"), '"' + s.action.toUtf8() + '"');
}

// The default type is that of SOAP 1.2. The 1.1 fault below is sent with it too, so that fault
// must be recognised without a matching Content-Type.
HttpResponse answer(int status, const QByteArray& body, const QByteArray& type = "application/soap+xml; charset=utf-8")
{
    HttpResponse r;
    r.status = status;
    r.headers.append({"Content-Type", type});
    r.body = body;
    return r;
}

TEST(SoapDocument, FaultsOfEitherVersionAndOtherAnswersRaise)
{
    SoapService s;
    s.name = QStringLiteral("NFeStatusServico4 de SP");
    struct Case {
        const char* name;
        QByteArray body;
        const char* code;
        const char* text;
    };
    // SOAP 1.2 nests code and reason in qualified elements, while 1.1 has flat faultcode and
    // faultstring without a namespace. Codes are expected with their prefix, as in "e:Receiver".
    const Case faults[] = {
        {"1.2", "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\"><e:Body><e:Fault><e:Code><e:Value>e:Receiver"
                "</e:Value></e:Code><e:Reason><e:Text xml:lang=\"pt\">Servidor indisponível</e:Text></e:Reason></e:Fault>"
                "</e:Body></e:Envelope>",
         "e:Receiver", "Servidor indisponível"},
        {"1.1", "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault><faultcode>s:Client"
                "</faultcode><faultstring>Certificado não informado</faultstring></s:Fault></s:Body></s:Envelope>",
         "s:Client", "Certificado não informado"},
    };
    for (const Case& c : faults) {
        try {
            // The constructor itself raises. With status 500 and a fault in the body, the fault
            // must win, since only SoapFault is caught here.
            SoapDocumentReply reply(answer(500, c.body), s);
            ADD_FAILURE() << c.name;
        } catch (const SoapFault& e) {
            EXPECT_EQ(e.code(), QString::fromUtf8(c.code)) << c.name;
            EXPECT_EQ(e.text(), QString::fromUtf8(c.text)) << c.name;
        }
    }
    // HTML, a text that is no XML, and an envelope without a Body.
    const QByteArray notEnvelope[] = {"<html><body>Bad gateway</body></html>", "não é XML",
                                      "<Envelope xmlns=\"http://www.w3.org/2003/05/soap-envelope\"/>"};
    for (const QByteArray& body : notEnvelope)
        EXPECT_THROW(SoapDocumentReply(answer(502, body), s), Exception) << body.toStdString();
    try {
        // A well-formed envelope without a fault is still refused when the status is 503, and the
        // error names the service and the status.
        SoapDocumentReply reply(answer(503, "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\"><e:Body><r/></e:Body></e:Envelope>"), s);
        ADD_FAILURE() << "503 taken";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("A resposta de NFeStatusServico4 de SP foi o status 503"))) << e.Message().toStdString();
    }
}

}  // namespace
}  // namespace zelva::net
