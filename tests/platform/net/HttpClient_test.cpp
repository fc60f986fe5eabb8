#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>

#include <QJsonObject>

#include "platform/net/Rest.h"
#include "support/EnvScope.h"
#include "support/FakeHttpServer.h"
#include "support/RecordingNetLog.h"

namespace zelva::net {
namespace {

using test::EnvScope;
using test::FakeHttpServer;

// One limit serves for both connecting and the whole exchange. No CA file or service name is set,
// so the tests that need those build their settings another way.
ClientSettings quick(int timeoutMs = 5000)
{
    ClientSettings s;
    s.connectTimeoutMs = timeoutMs;
    s.timeoutMs = timeoutMs;
    return s;
}

TEST(HttpClient, SendsTheRequestAndReturnsTheAnswer)
{
    FakeHttpServer server;
    FakeHttpServer::Reply reply;
    reply.status = 201;
    reply.headers = {{"Content-Type", "application/json"}, {"X-Protocolo", "77"}};
    reply.body = R"({"id":"abc"})";
    server.reply(reply);
    test::RecordingNetLog log;
    HttpClient client(quick());
    const HttpResponse r = client.send(jsonRequest("POST", server.url("/api/boletos?lote=3"),
                                                   QJsonDocument::fromJson(R"({"valor":10.5,"nome":"João"})"),
                                                   {{"cnpj-sh", "01001001000113"}}));
    EXPECT_EQ(r.status, 201);
    EXPECT_TRUE(r.ok());
    // The reply spelled it X-Protocolo; header lookup ignores case.
    EXPECT_EQ(r.header("x-protocolo"), "77");
    // The address passed to jsonBody is there for the error text, which names it when the body is
    // not JSON.
    EXPECT_EQ(jsonBody(r, server.url()).object().value(QStringLiteral("id")).toString(), QStringLiteral("abc"));

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/api/boletos?lote=3");
    EXPECT_EQ(requests[0].header("cnpj-sh"), "01001001000113");
    EXPECT_EQ(requests[0].header("Content-Type"), "application/json; charset=utf-8");
    // QJsonObject keeps its keys sorted, so "nome" comes before "valor" although the request was
    // written the other way round.
    EXPECT_EQ(QString::fromUtf8(requests[0].body), QStringLiteral(R"({"nome":"João","valor":10.5})"));
    ASSERT_EQ(log.lines.size(), 1);
    EXPECT_TRUE(log.lines[0].startsWith(QStringLiteral("HTTP POST ") + server.url("/api/boletos?lote=3") + " -> 201"))
        << log.lines[0].toStdString();
}

// Every status is an answer for the caller to read; only a failed exchange
// raises.
TEST(HttpClient, AnErrorStatusIsAnAnswer)
{
    FakeHttpServer server;
    server.reply(404, "sem boleto");
    HttpClient client(quick());
    const HttpResponse r = client.get(server.url("/boleto/9"));
    EXPECT_EQ(r.status, 404);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.body, "sem boleto");
}

TEST(HttpClient, BasicAuthenticationGoesAsAHeaderAndStaysOutOfTheLog)
{
    FakeHttpServer server;
    server.reply(200, "ok");
    test::RecordingNetLog log;
    HttpClient client(quick());
    HttpRequest request;
    request.url = server.url("/consulta");
    request.auth = BasicAuth{QStringLiteral("integra"), QStringLiteral("s3nh@Forte")};
    (void)client.send(request);
    // Basic authentication is the user, a colon and the password in base64, here of
    // "integra:s3nh@Forte".
    EXPECT_EQ(server.requests().at(0).header("Authorization"), "Basic " + QByteArray("integra:s3nh@Forte").toBase64());
    ASSERT_EQ(log.lines.size(), 1);
    EXPECT_TRUE(log.lines[0].contains(QStringLiteral("Authorization: ****"))) << log.lines[0].toStdString();
    EXPECT_FALSE(log.lines[0].contains(QStringLiteral("s3nh@Forte")));
    // Base64 can be turned back into the password, so the encoded form must be as absent from the
    // log as the plain one.
    EXPECT_FALSE(log.lines[0].contains(QString::fromLatin1(QByteArray("integra:s3nh@Forte").toBase64())));
}

// The line of each exchange names method, address, status and headers, with
// every credential masked: the fixed secret headers, those a setting names,
// those and the texts the caller marks, a password in the address.
TEST(HttpClient, TheLogLineMasksEverySecret)
{
    // The setting is a comma-separated list; the blank after the comma does not become part of the
    // name, as X-Outro is masked too. The scope must outlive the send.
    EnvScope configured("ZELVA_NET_SECRET_HEADERS", "x-api-key, X-Outro");
    FakeHttpServer server;
    server.reply(200, "ok");
    test::RecordingNetLog log;
    HttpClient client(quick());
    // Default headers go out with the client's requests, and the log masks the Cookie value as a
    // whole.
    client.defaultHeaders = {{"Cookie", "ManagerAPIWeb=cnpj=1&usuario=u&senha=segredo1;"}};
    // These are texts, not header names: they are masked wherever they occur in a value, so "conta
    // CLIENTE-SEGREDO ok" is logged as "conta **** ok" and the rest stays readable.
    client.secrets = {QStringLiteral("CLIENTE-SEGREDO")};
    HttpRequest request;
    request.method = "POST";
    // Query values are masked by parameter name: senha and access_token lose theirs, while
    // conta=42 has to remain visible.
    request.url = server.url("/p?senha=abc123&conta=42&access_token=tk99");
    request.headers = {{"token-sh", "TOKEN-DO-SH"},
                       {"x-api-key", "chave-api"},
                       {"X-Outro", "outro"},
                       {"X-Meu", "meu-segredo"},
                       {"X-Conta", "conta CLIENTE-SEGREDO ok"},
                       {"Content-Type", "text/plain"}};
    // Written in lower case while the header is X-Meu, so the match must ignore case.
    request.secretHeaders = {"x-meu"};
    request.body = "abc";
    (void)client.send(request);

    const auto received = server.requests().at(0);
    EXPECT_EQ(received.header("token-sh"), "TOKEN-DO-SH") << "masking is for the log, not the wire";
    EXPECT_EQ(received.header("Cookie"), "ManagerAPIWeb=cnpj=1&usuario=u&senha=segredo1;");
    ASSERT_EQ(log.lines.size(), 1);
    const QString line = log.lines[0];
    for (const char* hidden : {"TOKEN-DO-SH", "chave-api", "outro", "meu-segredo", "segredo1", "CLIENTE-SEGREDO", "abc123", "tk99"})
        EXPECT_FALSE(line.contains(QLatin1String(hidden), Qt::CaseSensitive)) << hidden << " in " << line.toStdString();
    for (const char* shown : {"token-sh: ****", "Cookie: ****", "x-api-key: ****", "X-Outro: ****", "X-Meu: ****",
                              "X-Conta: conta **** ok", "Content-Type: text/plain", "conta=42", "senha=****"})
        EXPECT_TRUE(line.contains(QLatin1String(shown))) << shown << " not in " << line.toStdString();
}

TEST(HttpClient, PlainHttpGoesOnlyTo127001)
{
    test::RecordingNetLog log;
    HttpClient client(quick());
    // The cases are plain HTTP to another host, the loopback by name instead of by number, two
    // schemes other than HTTP, HTTPS without a host, and a text that is no address at all.
    for (const char* address : {"http://cep.example.com/WS", "http://localhost:1/x", "ftp://127.0.0.1/x", "file:///etc/passwd",
                                "https:///semhost", "nada"}) {
        try {
            (void)client.get(QString::fromLatin1(address));
            // ADD_FAILURE does not leave the test, so the remaining addresses are still tried
            // after one was wrongly accepted.
            ADD_FAILURE() << address << " was not refused";
        } catch (const NetError& e) {
            EXPECT_EQ(e.kind(), NetError::Refused) << address;
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Endereço recusado"))) << e.what();
        }
    }
    EXPECT_EQ(log.lines.size(), 6) << "a refusal is logged too";
}

TEST(HttpClient, TheTimeOutComesFromTheSettings)
{
    // The value is in seconds and may have a fraction: 0.3 becomes 300 ms.
    EnvScope timeout("ZELVA_NET_TIMEOUT", "0.3");
    EnvScope connect("ZELVA_CEP_CONNECT_TIMEOUT", "2");
    const ClientSettings s = ClientSettings::fromSettings(QStringLiteral("cep"));
    EXPECT_EQ(s.timeoutMs, 300);
    EXPECT_EQ(s.connectTimeoutMs, 2000) << "the service's own section overrides [net]";
    // Without a service name the ZELVA_CEP_ value does not apply, and the default of 15 s is back.
    EXPECT_EQ(ClientSettings::fromSettings().connectTimeoutMs, 15000);

    FakeHttpServer server;
    FakeHttpServer::Reply stall;
    stall.stall = true;
    server.reply(stall);
    test::RecordingNetLog log;
    // The client uses the settings read above, so the stalled reply is given up after 0.3 s, the
    // figure the message repeats.
    HttpClient client(s);
    try {
        (void)client.get(server.url("/lento"));
        ADD_FAILURE() << "no time-out";
    } catch (const NetError& e) {
        EXPECT_EQ(e.kind(), NetError::Timeout) << e.what();
        EXPECT_EQ(e.Message(), QStringLiteral("Tempo esgotado na comunicação com 127.0.0.1 (0.3 s)."));
    }
    ASSERT_EQ(log.lines.size(), 1);
    EXPECT_TRUE(log.lines[0].contains(QStringLiteral(" falhou após "))) << log.lines[0].toStdString();
}

TEST(HttpClient, ARefusedConnectionOrAHangUpRaises)
{
    // The inner block opens a server only to learn a port and closes it again, so nothing of this
    // test listens there when the client connects.
    int freePort = 0;
    {
        FakeHttpServer gone;
        freePort = gone.port();
    }
    HttpClient client(quick());
    try {
        (void)client.get(QStringLiteral("http://127.0.0.1:%1/").arg(freePort));
        ADD_FAILURE() << "no error";
    } catch (const NetError& e) {
        EXPECT_EQ(e.kind(), NetError::Connect) << e.what();
    }

    FakeHttpServer server;
    FakeHttpServer::Reply hangUp;
    hangUp.hangUp = true;
    server.reply(hangUp);
    // Only the exception type is fixed here; which kind a hang-up gets is left open.
    EXPECT_THROW((void)client.get(server.url()), NetError);
}

// The server's certificate is checked against the system's CA store, which
// does not know the fake's; trusting it by the setting lets the same
// request through.
TEST(HttpClient, TlsIsVerified)
{
    FakeHttpServer server(FakeHttpServer::Tls::On);
    server.reply(200, "seguro");
    // quick sets no CA file, so the fake's certificate meets the system's store.
    HttpClient untrusting(quick());
    try {
        (void)untrusting.get(server.url("/cep"));
        ADD_FAILURE() << "an unknown certificate was accepted";
    } catch (const NetError& e) {
        EXPECT_EQ(e.kind(), NetError::Tls) << e.what();
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("O certificado TLS de 127.0.0.1 não pôde ser verificado")))
            << e.what();
    }
    EXPECT_TRUE(server.requests().empty()) << "nothing was sent before the certificate was checked";

    // A default-constructed HttpClient takes its settings from the configuration, so this scope
    // has to come before it. The first client keeps what it was built with.
    EnvScope ca("ZELVA_NET_CA_FILE", FakeHttpServer::certificateFile().toLocal8Bit());
    HttpClient trusting;
    const HttpResponse r = trusting.get(server.url("/cep"));
    EXPECT_EQ(r.body, "seguro");
    // The count is one because the refused attempt never got as far as sending a request.
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].target, "/cep");
}

TEST(HttpClient, ABodyThatIsNotJsonIsNamed)
{
    // The response is built by hand, as jsonBody needs no server. The token in the address must be
    // masked in the error as it is in the log.
    HttpResponse r;
    r.status = 200;
    r.body = "<html>erro</html>";
    try {
        (void)jsonBody(r, QStringLiteral("https://api.example.com/v1?token=x1y2"));
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("A resposta de https://api.example.com/v1?token=**** (status 200) "
                                                          "não é JSON válido")))
            << e.what();
    }
}

}  // namespace
}  // namespace zelva::net

namespace zelva::net {
namespace {

// An answer is cut off once it passes the service's cap, whether it says
// its length or streams without end, and the refusal names the service;
// what the fake got out before the client left shows it was not read whole.
TEST(HttpClient, AnAnswerOverTheServicesCapIsCutOffNamingTheService)
{
    // The setting counts in units of 1024 * 1024 bytes, so "1" gives a cap of 1048576.
    test::EnvScope cap("ZELVA_PLUGBOLETO_MAX_ANSWER_SIZE", "1");
    const ClientSettings settings = ClientSettings::fromSettings(QStringLiteral("plugboleto"));
    EXPECT_EQ(settings.maxAnswerBytes, 1024 * 1024);
    EXPECT_EQ(settings.service, QStringLiteral("plugboleto"));
    // The message names the section and key to change, so it must follow the service's name in the
    // settings.
    const QString expected = QStringLiteral("A resposta de 127.0.0.1 passou de 1,00 MB, o limite do serviço plugboleto "
                                            "([plugboleto] max_answer_size): a comunicação foi interrompida.");

    FakeHttpServer server;
    FakeHttpServer::Reply endless;
    endless.streamBytes = qint64(256) * 1024 * 1024;
    server.reply(endless);
    test::RecordingNetLog log;
    HttpClient client(settings);
    try {
        (void)client.get(server.url("/boletos/pdf"));
        FAIL() << "the answer was taken";
    } catch (const NetError& e) {
        EXPECT_EQ(e.kind(), NetError::TooLarge);
        EXPECT_EQ(e.Message(), expected);
    }
    // The bound is a quarter of the 256 MB on offer, far above the 1 MB cap, because the server
    // can write ahead into socket buffers before it notices that the client has left.
    EXPECT_LT(server.streamedBytes(), endless.streamBytes / 4);
    ASSERT_EQ(log.lines.size(), 1);
    EXPECT_TRUE(log.lines[0].contains(QStringLiteral("passou de 1,00 MB"))) << log.lines[0].toStdString();

    // Here the whole body has a known size, twice the cap, and the refusal must read the same as
    // for the endless stream.
    server.reply(200, QByteArray(2 * 1024 * 1024, 'x'));
    try {
        (void)client.get(server.url("/boletos/pdf"));
        FAIL() << "the answer was taken";
    } catch (const NetError& e) {
        EXPECT_EQ(e.Message(), expected);
    }
    // An answer of exactly the cap is accepted, so the limit is inclusive. It also shows that the
    // client still works after two interrupted exchanges.
    server.reply(200, QByteArray(1024 * 1024, 'x'));
    EXPECT_EQ(client.get(server.url("/boletos/pdf")).body.size(), 1024 * 1024);
}

}  // namespace
}  // namespace zelva::net
