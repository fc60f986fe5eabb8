/*
 * Checks the SOAP client code from both ends: the envelope and HTTP request it builds, and the
 * reply object that takes an HTTP answer apart. Most of the reply cases hand a made-up
 * HttpResponse straight to SoapReply, so they need no network; the last test sends a call through
 * HttpClient to a fake server and looks at both sides of it. Refusals arrive as exceptions: a
 * SoapFault when the server sent a fault, another Exception when the answer is no usable envelope.
 */
#include "platform/net/Soap.h"

#include <gtest/gtest.h>

#include "support/FakeHttpServer.h"

namespace zelva::net {
namespace {

// The status defaults to 200, so a case names one when it matters. No headers are set, which means
// SoapReply has to judge an answer by its status and body.
HttpResponse answer(const QByteArray& body, int status = 200)
{
    HttpResponse r;
    r.status = status;
    r.body = body;
    return r;
}

TEST(Soap, TheEnvelopeIsRpcEncodedWithEscapedValues)
{
    // The third member of a parameter is its type. The first parameter leaves it out and comes out
    // as xsd:string; the second one's xsd:int is carried through as given.
    const QByteArray envelope = soapEnvelope(QStringLiteral("urn:U_MVX-IMVXCep"), QStringLiteral("ConsultaEndereco"),
                                             {{QStringLiteral("endereco"), QStringLiteral("RUA <A> & \"B\" SÃO")},
                                              {QStringLiteral("limit"), QStringLiteral("30"), QStringLiteral("xsd:int")}});
    // The whole text is compared, so the order of the attributes, the NS1 prefix and the closing
    // newline are all pinned.
    EXPECT_EQ(QString::fromUtf8(envelope).toStdString(),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                             "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                             "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                             "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">"
                             "<SOAP-ENV:Body SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\" "
                             "xmlns:NS1=\"urn:U_MVX-IMVXCep\">"
                             "<NS1:ConsultaEndereco>"
                             "<endereco xsi:type=\"xsd:string\">RUA &lt;A&gt; &amp; &quot;B&quot; SÃO</endereco>"
                             "<limit xsi:type=\"xsd:int\">30</limit>"
                             "</NS1:ConsultaEndereco></SOAP-ENV:Body></SOAP-ENV:Envelope>\n").toStdString());
    const HttpRequest r = soapRequest(QStringLiteral("https://h/soap"), QStringLiteral("urn:x#Op"), envelope);
    EXPECT_EQ(r.method, "POST");
    // The double quotes are part of the header's value: SOAP 1.1 sends the action as a quoted URI.
    EXPECT_EQ(headerValue(r.headers, "SOAPAction"), "\"urn:x#Op\"");
    EXPECT_EQ(headerValue(r.headers, "content-type"), "text/xml; charset=utf-8");
}

TEST(Soap, AnArrayAnswerIsReadByLocalNamesAndReferences)
{
    // The result takes two hops to reach: return points to #lista, and the second item of that
    // array points on to #dois. Both targets lie beside the response element in the Body, not
    // inside it. The prefixes (env, n1, n2) differ from those the request uses, so a lookup by
    // prefixed name would miss.
    const QByteArray body = R"(<?xml version="1.0" encoding="UTF-8"?>
<env:Envelope xmlns:env="http://schemas.xmlsoap.org/soap/envelope/" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
              xmlns:n1="urn:ActionWebService">
  <env:Body>
    <n2:ConsultaCepResponse xmlns:n2="urn:U_MVX-IMVXCep">
      <return href="#lista"/>
    </n2:ConsultaCepResponse>
    <n1:CepStructArray id="lista">
      <item><cep>01310100</cep><uf>SP</uf><bairro xsi:nil="true"/></item>
      <item href="#dois"/>
    </n1:CepStructArray>
    <n1:CepStruct id="dois"><cep>13010000</cep><nome_munic>Campinas</nome_munic></n1:CepStruct>
  </env:Body>
</env:Envelope>)";
    const SoapReply reply(answer(body), QStringLiteral("https://h/soap"));
    EXPECT_EQ(reply.response().localName(), QStringLiteral("ConsultaCepResponse"));
    const auto items = reply.items(reply.result());
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(reply.childText(items[0], QStringLiteral("cep")), QStringLiteral("01310100"));
    // A nil element and a missing one read alike. QString compares null and empty as equal, so
    // these checks accept either.
    EXPECT_EQ(reply.childText(items[0], QStringLiteral("bairro")), QString()) << "nil";
    EXPECT_EQ(reply.childText(items[0], QStringLiteral("nome_munic")), QString()) << "missing";
    EXPECT_EQ(reply.childText(items[1], QStringLiteral("nome_munic")), QStringLiteral("Campinas"));
}

TEST(Soap, FaultsAndOtherAnswersRaise)
{
    const QByteArray fault = R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body><s:Fault>
<faultcode>s:Server</faultcode><faultstring>CEP inexistente na base</faultstring></s:Fault></s:Body></s:Envelope>)";
    try {
        // The parsing happens in the constructor, so building a temporary is enough to raise. The
        // fault wins over the status 500 here, while the 503 case below, whose body holds no
        // fault, is reported by its status.
        SoapReply(answer(fault, 500), QStringLiteral("https://h/soap"));
        ADD_FAILURE() << "no fault";
    } catch (const SoapFault& f) {
        EXPECT_EQ(f.code(), QStringLiteral("s:Server"));
        EXPECT_EQ(f.text(), QStringLiteral("CEP inexistente na base"));
        EXPECT_EQ(f.Message(), QStringLiteral("O serviço respondeu com erro: CEP inexistente na base"));
    }
    // Each expected text is a beginning, which leaves the tail of a message, such as the detail of
    // an XML error, free to vary. The 502 page happens to be well-formed XML, so it is refused for
    // not being an envelope rather than for its syntax.
    const struct {
        QByteArray body;
        int status;
        const char* start;
    } casos[] = {
        {"<html>502 Bad Gateway</html>", 502,
         "A resposta de https://h/soap (status 502) não é um envelope SOAP: <html>502"},
        {"não é xml", 200, "O XML da resposta de https://h/soap não é válido (linha 1): "},
        {"<!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><r>&e;</r>", 200,
         "O XML da resposta de https://h/soap traz uma declaração DOCTYPE (linha 1)"},
        {R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body><r/></s:Body></s:Envelope>)", 503,
         "A resposta de https://h/soap foi o status 503"},
        {R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body/></s:Envelope>)", 200,
         "A resposta de https://h/soap não traz resultado."},
    };
    for (const auto& c : casos) {
        try {
            SoapReply(answer(c.body, c.status), QStringLiteral("https://h/soap"));
            ADD_FAILURE() << c.start;
        } catch (const SoapFault& f) {
            // Handlers are tried in order, so a SoapFault ends here as a failure and never reaches
            // the message check below.
            ADD_FAILURE() << "a fault for " << c.start;
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(c.start))) << e.what();
        }
    }
}

// The whole round trip against the fake, as a service client makes it.
TEST(Soap, ACallReachesTheServerWithItsAction)
{
    test::FakeHttpServer server;
    server.reply(200,
                 R"(<e:Envelope xmlns:e="http://schemas.xmlsoap.org/soap/envelope/"><e:Body><R><return>ok</return></R></e:Body></e:Envelope>)",
                 "text/xml");
    HttpClient client;
    const QString url = server.url("/WS/soap");
    const HttpResponse r = client.send(soapRequest(
        url, QStringLiteral("urn:s#Ping"), soapEnvelope(QStringLiteral("urn:s"), QStringLiteral("Ping"), {})));
    // The response element is called R although the operation was Ping: the result is found by its
    // place, not by the operation's name.
    EXPECT_EQ(SoapReply(r, url).result().text(), QStringLiteral("ok"));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].header("SOAPAction"), "\"urn:s#Ping\"");
    // The searched text stops before the end of the tag, so it matches whether an operation
    // without parameters is written as a pair of tags or as one empty element.
    EXPECT_TRUE(requests[0].body.contains("<NS1:Ping"));
}

}  // namespace
}  // namespace zelva::net
