/*
 * Runs SOAP document calls through HttpClient against a FakeAuthority that demands a client
 * certificate. The tests take their settings from authorityClient, their target from statusService
 * and their payload from consulta, with cabecalho where a header is sent; statusOf then reduces
 * the answer to one comparable text. What the fake recorded is compared with what the caller saw,
 * so a refusal can also be shown to have sent no request. Log and message recorders have to exist
 * before the call whose lines they keep.
 */
#include <gtest/gtest.h>

#include <QtGlobal>

#include "platform/net/SoapDocument.h"
#include "platform/xml/XmlBuilder.h"
#include "support/FakeAuthority.h"
#include "support/QtPrinters.h"
#include "support/RecordingNetLog.h"
#include "support/TestCertificates.h"

namespace zelva::net {
namespace {

using test::FakeAuthority;
using test::TestCertificates;

// Every message the program writes in the scope, whatever its category.
class CapturedMessages {
public:
    // qInstallMessageHandler returns the handler it replaces, which is kept for the destructor.
    // Since s_lines is static, only one capture may be alive at a time: a second would take over
    // the pointer, and its end would clear it for the first as well.
    CapturedMessages() : m_previous(qInstallMessageHandler(keep)) { s_lines = &lines; }
    ~CapturedMessages()
    {
        // Both steps run before the member lines is destroyed, so no later message can reach a
        // dead list.
        qInstallMessageHandler(m_previous);
        s_lines = nullptr;
    }
    QStringList lines;

private:
    // Qt takes a plain function pointer, hence a static function that finds the live object's list
    // through s_lines. Messages are kept and not passed on to the previous handler.
    static void keep(QtMsgType, const QMessageLogContext&, const QString& text)
    {
        // The handler is already installed by the initializer list while s_lines is still null; a
        // message in that gap is dropped.
        if (s_lines)
            s_lines->append(text);
    }
    static inline QStringList* s_lines = nullptr;
    QtMessageHandler m_previous;
};

// An empty path leaves the client certificate unset, which is how a test gets a client that can't
// identify itself. The authority's PEM goes into caFile so that the fake's own certificate can be
// verified.
ClientSettings authorityClient(const QString& pfx = TestCertificates::get().clientPfx)
{
    ClientSettings s;
    s.connectTimeoutMs = 5000;
    s.timeoutMs = 5000;
    s.caFile = TestCertificates::get().authorityPem;
    s.service = QStringLiteral("sefaz");
    if (!pfx.isEmpty())
        s.clientCertificate = sign::Certificate::load(pfx, TestCertificates::get().password);
    return s;
}

// The action is the service namespace followed by the operation, and the version decides where
// that action travels in the request.
SoapService statusService(const FakeAuthority& authority, SoapVersion version = SoapVersion::Soap12)
{
    SoapService s;
    s.url = authority.statusUrl();
    s.action = QLatin1String(FakeAuthority::kServiceNs) + QStringLiteral("/nfeStatusServicoNF");
    s.version = version;
    s.name = QStringLiteral("NFeStatusServico4 de SP");
    return s;
}

xml::XmlDocument cabecalho()
{
    xml::XmlBuilder b({false, "UTF-8", xml::EmptyElement::Omit});
    b.start("nfeCabecMsg", FakeAuthority::kServiceNs).element("cUF", 35).element("versaoDados", u"4.00").end();
    return b.document();
}

// Two namespaces are nested here: the wrapper belongs to the service, the query inside it to
// kNfeNs. The first end closes consStatServ, the second nfeDadosMsg.
xml::XmlDocument consulta()
{
    xml::XmlBuilder b({false, "UTF-8", xml::EmptyElement::Omit});
    b.start("nfeDadosMsg", FakeAuthority::kServiceNs)
        .start("consStatServ", FakeAuthority::kNfeNs)
        .attribute("versao", u"4.00")
        .element("tpAmb", 2)
        .element("cUF", 35)
        .element("xServ", u"STATUS")
        .end()
        .end();
    return b.document();
}

// Joins code and reason with a blank, so cStat 107 with its reason reads "107 Serviço em
// Operação". The paths start below the body element.
QString statusOf(const SoapDocumentReply& reply)
{
    return reply.body().text(QStringLiteral("retConsStatServ/cStat")) + u' ' + reply.body().text(QStringLiteral("retConsStatServ/xMotivo"));
}

TEST(FiscalAuthority, RefusesACallWithoutTheClientCertificate)
{
    FakeAuthority authority;
    HttpClient client(authorityClient(QString()));
    const xml::XmlDocument header = cabecalho();
    try {
        (void)callSoapDocument(client, statusService(authority), &header, consulta());
        // FAIL returns from the test at once, so the checks on the fake after the try block run
        // only when the call raised.
        FAIL() << "the authority answered without a client certificate";
    } catch (const NetError& e) {
        EXPECT_EQ(e.kind(), NetError::Tls) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("certificado digital do cliente"))) << e.Message().toStdString();
    }
    // The refusal has to come from the TLS handshake: the fake saw it fail, and no HTTP request
    // got through.
    EXPECT_TRUE(authority.server().sawFailedHandshake());
    EXPECT_TRUE(authority.requests().empty());
}

// The status service through our client with the A1 certificate: the
// envelope reaches the authority with its header and the client's
// certificate, and the answer's code and reason come back; the password
// is in no line the program wrote.
TEST(FiscalAuthority, AnswersTheStatusServiceThroughTheClientCertificate)
{
    const TestCertificates& t = TestCertificates::get();
    CapturedMessages messages;
    test::RecordingNetLog log;
    FakeAuthority authority;
    // Three answers are queued for four calls. The last call is expected to give 107 again, the
    // same answer the SOAP 1.1 test gets with nothing queued.
    authority.answerStatus(107, QStringLiteral("Serviço em Operação"));
    authority.answerStatus(108, QStringLiteral("Serviço Paralisado Momentaneamente (curto prazo)"));
    authority.answerStatus(109, QStringLiteral("Serviço Paralisado sem Previsão"));
    HttpClient client(authorityClient());
    const xml::XmlDocument header = cabecalho();
    const char* const expected[] = {"107 Serviço em Operação", "108 Serviço Paralisado Momentaneamente (curto prazo)",
                                    "109 Serviço Paralisado sem Previsão", "107 Serviço em Operação"};
    for (const char* e : expected)
        EXPECT_EQ(statusOf(callSoapDocument(client, statusService(authority), &header, consulta())), QString::fromUtf8(e));

    const auto requests = authority.requests();
    // An assertion rather than an expectation, because requests[0] is read below.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_TRUE(requests[0].clientSubject.contains(t.cnpj)) << requests[0].clientSubject.toStdString();
    EXPECT_EQ(requests[0].target, QByteArray(FakeAuthority::kStatusPath));
    // SOAP 1.2 carries the action as a parameter of Content-Type; the SOAP 1.1 test looks for it
    // in the SOAPAction header instead.
    EXPECT_TRUE(requests[0].header("Content-Type").startsWith("application/soap+xml; charset=utf-8; action=\""));
    const xml::XmlDocument sent = xml::XmlDocument::parse(requests[0].body);
    EXPECT_EQ(sent.root().text(QStringLiteral("Header/nfeCabecMsg/cUF")), QStringLiteral("35"));
    EXPECT_EQ(sent.root().text(QStringLiteral("Body/nfeDadosMsg/consStatServ/xServ")), QStringLiteral("STATUS"));

    ASSERT_EQ(log.lines.size(), 4);
    EXPECT_TRUE(log.lines[0].contains(QStringLiteral("(certificado do cliente: ") + t.companyName + u')')) << log.lines[0].toStdString();
    // Both sinks are searched: the lines of the net log and whatever went through Qt's message
    // handler.
    for (const QStringList& lines : {log.lines, messages.lines})
        for (const QString& line : lines)
            EXPECT_FALSE(line.contains(t.password)) << line.toStdString();
}

TEST(FiscalAuthority, SpeaksSoap11AndTheServicesCharsets)
{
    FakeAuthority authority;
    HttpClient client(authorityClient());
    SoapService soap11 = statusService(authority, SoapVersion::Soap11);
    EXPECT_EQ(statusOf(callSoapDocument(client, soap11, nullptr, consulta())), QStringLiteral("107 Serviço em Operação"));
    EXPECT_EQ(authority.requests().back().header("SOAPAction"), '"' + soap11.action.toUtf8() + '"');

    // A request in ISO-8859-1, and answers in it declared or not.
    soap11.requestCharset = "ISO-8859-1";
    authority.answerIn("ISO-8859-1", true);
    EXPECT_EQ(statusOf(callSoapDocument(client, soap11, nullptr, consulta())), QStringLiteral("107 Serviço em Operação"));
    EXPECT_TRUE(authority.requests().back().body.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"));
    // In ISO-8859-1 the ç of "Serviço" is the single byte E7, which is not valid UTF-8 before an
    // "o". With no declaration to go by the call raises, until answerCharset names the encoding
    // for the service.
    authority.answerIn("ISO-8859-1", false);
    EXPECT_THROW((void)callSoapDocument(client, soap11, nullptr, consulta()), Exception);
    soap11.answerCharset = "ISO-8859-1";
    EXPECT_EQ(statusOf(callSoapDocument(client, soap11, nullptr, consulta())), QStringLiteral("107 Serviço em Operação"));
}

TEST(FiscalAuthority, AnExpiredClientCertificateIsRefusedBeforeConnecting)
{
    const TestCertificates& t = TestCertificates::get();
    FakeAuthority authority;
    test::RecordingNetLog log;
    // The expired file still loads, as this line stands outside the try block; the expiry is found
    // only when a call is made.
    HttpClient client(authorityClient(t.expiredPfx));
    try {
        (void)callSoapDocument(client, statusService(authority), nullptr, consulta());
        FAIL() << "an expired certificate was used";
    } catch (const sign::CertificateError& e) {
        EXPECT_EQ(e.reason(), sign::CertificateError::Expired);
        EXPECT_TRUE(e.Message().contains(t.expiredPfx));
    }
    // No failed handshake and no request together show that the fake was never asked. The refusal
    // still leaves one line in the log.
    EXPECT_EQ(authority.server().failedHandshakes(), 0);
    EXPECT_TRUE(authority.requests().empty());
    ASSERT_EQ(log.lines.size(), 1);
    EXPECT_TRUE(log.lines[0].contains(QStringLiteral("recusado: O certificado digital"))) << log.lines[0].toStdString();
}

// The authority's own certificate is checked against the bundle the
// settings name; without it, the call fails as any unknown server does.
TEST(FiscalAuthority, TheServerIsVerifiedAgainstTheCaBundleOfTheSettings)
{
    FakeAuthority authority;
    ClientSettings s = authorityClient();
    // Only the bundle is taken away. The client certificate stays, so the Tls error comes from
    // checking the server and not from a missing identity.
    s.caFile.clear();
    HttpClient client(s);
    try {
        (void)callSoapDocument(client, statusService(authority), nullptr, consulta());
        FAIL() << "an unknown server was trusted";
    } catch (const NetError& e) {
        EXPECT_EQ(e.kind(), NetError::Tls);
    }
}

}  // namespace
}  // namespace zelva::net
