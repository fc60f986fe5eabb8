/*
 * Drives the CEP look-up form, its search and the service helpers against a local HTTPS server and
 * a test database. A test queues the server's replies first, then calls Consulta or Pesquisa, and
 * reads the returned code, the address in Dados, the rows kept in ZELVA_FIN.CEP and the requests
 * that arrived. The codes seen here are 0 for an address found, -1 for no such CEP, 9 for a failed
 * exchange and -2 for a search that was left. Environment variables point the client at the server
 * and at its certificate.
 */
#include <gtest/gtest.h>

#include <memory>

#include <QByteArray>
#include <QLineEdit>
#include <QSpinBox>
#include <QString>

#include "entities/EntidadeFixture.h"
#include "entities/registry/RespostaCep.h"
#include "entities/registry/CepServico.h"
#include "entities/registry/U_CEP.h"
#include "platform/database/Database.h"
#include "platform/net/HttpClient.h"
#include "support/EnvScope.h"
#include "support/FakeHttpServer.h"
#include "support/RecordingNetLog.h"
#include "support/TestDatabase.h"

namespace zelva::test {
namespace {

// The service's form of a CEP is eight digits without a hyphen. Callers and the database use the
// one with it, so 01310100 here is 01310-100 in the assertions.
const Endereco kPaulista{"3550308", "01310100", "Avenida Paulista", "SP", "São Paulo", "Bela Vista"};
const Endereco kSumare{"3552403", "13170000", "Rua Dom Barreto", "SP", "Sumaré", "Centro"};
const Endereco kSemIbge{nullptr, "78890000", "Avenida Principal", "MT", "Sorriso", "Centro"};

class CepLookup : public EntidadeTeste {
protected:
    // Created in the constructor's body, when the server is running and both environment variables
    // are set. As the last member, the form is also destroyed before them.
    CepLookup() { cep = std::make_unique<TF_CEP>(); }

    void responde(const QByteArray& corpo) { server.reply(200, corpo, "text/xml; charset=utf-8"); }

    FakeHttpServer server{FakeHttpServer::Tls::On};
    // Takes its value from the server, so it must be declared after it.
    EnvScope host{"ZELVA_CEP_HOST", server.url(QString()).toUtf8()};
    // Makes the server's certificate acceptable to the client. The CepLookupTls test leaves this
    // variable alone and gets 9 for the same kind of server.
    EnvScope ca{"ZELVA_NET_CA_FILE", FakeHttpServer::certificateFile().toLocal8Bit()};
    std::unique_ptr<TF_CEP> cep;
};

TEST_F(CepLookup, AKnownCepAnswersItsAddressAndIsCopiedTheFirstTimeOnly)
{
    responde(resposta("ConsultaCep", {kPaulista}));
    // Two replies for two look-ups: the second call asks the service again, as the two requests
    // counted below show, but must not add a second row to the table.
    responde(resposta("ConsultaCep", {kPaulista}));
    ASSERT_EQ(cep->Consulta(QStringLiteral("01310-100")), 0);
    EXPECT_EQ(cep->Dados.CEP, QStringLiteral("01310-100"));
    EXPECT_EQ(cep->Dados.Endereco, QStringLiteral("Avenida Paulista"));
    EXPECT_EQ(cep->Dados.Municipio, QStringLiteral("São Paulo"));
    EXPECT_EQ(cep->Dados.CodigoMunicipio, QStringLiteral("3550308"));
    EXPECT_EQ(cep->Dados.IDCidade, 4) << "the demo's São Paulo";
    EXPECT_EQ(value("SELECT LOGRADOURO || '/' || CODIGO_CIDADE || '/' || BAIRRO FROM ZELVA_FIN.CEP WHERE CEP = '01310-100'"),
              QStringLiteral("Avenida Paulista/4/Bela Vista"));
    ASSERT_EQ(cep->Consulta(QStringLiteral("01310-100")), 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM ZELVA_FIN.CEP WHERE CEP = '01310-100'"), QStringLiteral("1"));

    const auto pedidos = server.requests();
    ASSERT_EQ(pedidos.size(), 2U);
    EXPECT_EQ(pedidos[0].target, "/WS/ConsultaCepWS.dll/soap/IMVXCep");
    EXPECT_EQ(pedidos[0].header("SOAPAction"), "\"urn:U_MVX-IMVXCep#ConsultaCep\"");
    // The hyphen of 01310-100 is taken out before sending.
    EXPECT_TRUE(pedidos[0].body.contains("<cep xsi:type=\"xsd:string\">01310100</cep>")) << pedidos[0].body.toStdString();
}

TEST_F(CepLookup, ATextThatIsNoCepWithItsHyphenIsNotSentToTheService)
{
    // Each text misses the form of five digits, hyphen, three digits in its own way: no hyphen,
    // hyphen one place early, a digit short, empty, and six digits in front.
    for (const char* texto : {"01310100", "0131-0100", "01310-10", "", "013100-100"})
        EXPECT_EQ(cep->Consulta(QString::fromLatin1(texto)), -1) << texto;
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(CepLookup, ACepTheServiceDoesNotKnowAnswersMinusOne)
{
    responde(resposta("ConsultaCep", {}));
    EXPECT_EQ(cep->Consulta(QStringLiteral("99999-999")), -1);
    EXPECT_EQ(value("SELECT COUNT(*) FROM ZELVA_FIN.CEP WHERE CEP = '99999-999'"), QStringLiteral("0"));
}

TEST_F(CepLookup, AMissingCityIsCreatedWithItsKeyAsCode)
{
    responde(resposta("ConsultaCep", {kSumare}));
    ASSERT_EQ(cep->Consulta(QStringLiteral("13170-000")), 0);
    const QString id = value("SELECT ID_CIDADE FROM ZELVA_FIN.CIDADE WHERE DESCRICAO = 'Sumaré' AND UF = 'SP'");
    EXPECT_EQ(id, QString::number(qint64(cep->Dados.IDCidade)));
    // The new city's code is its own key, so with key 50 the text would read 50/3552403.
    EXPECT_EQ(value("SELECT CODIGO || '/' || CODIGO_MUNICIPIO_IBGE FROM ZELVA_FIN.CIDADE WHERE ID_CIDADE = " + id),
              id + QStringLiteral("/3552403"));
    EXPECT_EQ(value("SELECT CODIGO_CIDADE FROM ZELVA_FIN.CEP WHERE CEP = '13170-000'"), id);
}

// The service knows the CEP but not its municipality's IBGE code: the CEP is
// still an answer, and its city is kept without the code.
TEST_F(CepLookup, AnAnswerWithoutIbgeCodeIsKeptWithoutTheCode)
{
    responde(resposta("ConsultaCep", {kSemIbge}));
    ASSERT_EQ(cep->Consulta(QStringLiteral("78890-000")), 0);
    // value() gives a database null back as the text "null", which keeps it apart from an empty
    // string.
    EXPECT_EQ(value("SELECT CODIGO_MUNICIPIO_IBGE FROM ZELVA_FIN.CIDADE WHERE DESCRICAO = 'Sorriso'"), QStringLiteral("null"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM ZELVA_FIN.CEP WHERE CEP = '78890-000'"), QStringLiteral("1"));
}

TEST_F(CepLookup, AFailedExchangeAnswersNine)
{
    FakeHttpServer::Reply desliga;
    // Two kinds of failure, a connection dropped without a reply and a status 500 with an HTML
    // body, must give the same code and leave no row behind.
    desliga.hangUp = true;
    server.reply(desliga);
    EXPECT_EQ(cep->Consulta(QStringLiteral("01310-100")), 9);
    server.reply(500, "<html>erro</html>", "text/html");
    EXPECT_EQ(cep->Consulta(QStringLiteral("01310-100")), 9);
    EXPECT_EQ(value("SELECT COUNT(*) FROM ZELVA_FIN.CEP WHERE CEP = '01310-100'"), QStringLiteral("0"));
}

// The service's certificate is verified: one the system does not trust is a
// failure like any other, and nothing is sent.
TEST(CepLookupTls, AnUntrustedCertificateAnswersNine)
{
    FakeHttpServer server{FakeHttpServer::Tls::On};
    EnvScope host{"ZELVA_CEP_HOST", server.url(QString()).toUtf8()};
    // The database is set up by hand because the CepLookup fixture would bring its certificate
    // setting along. The handle is assigned before the form is created.
    TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    database.SetHandle(&tdb.connection());
    auto cep = std::make_unique<TF_CEP>();
    EXPECT_EQ(cep->Consulta(QStringLiteral("01310-100")), 9);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(CepLookup, TheSearchFillsTheListAndTheChosenRowIsLookedUp)
{
    // Replies are used up in the order queued: the first answers the search, the second the
    // look-up of the row chosen from it.
    responde(resposta("ConsultaEndereco", {kPaulista, kSumare}));
    responde(resposta("ConsultaCep", {kSumare}));
    // Registered before Pesquisa() is called, since the lambda plays the user while the form is
    // open and its result closes it.
    responder.expectForm(QStringLiteral("F_CEP"), [&](QDialog&) {
        cep->edtEnd->setText(QStringLiteral("dom barreto"));
        cep->edtUf->setText(QStringLiteral("sp"));
        cep->spnLimite->setValue(5);
        cep->B_LocalizarClick();
        EXPECT_EQ(cep->cdsResultado.RecordCount(), 2);
        // Moves from Avenida Paulista to the second row. That 13170-000 is then looked up proves
        // the current row is used and not simply the first.
        cep->cdsResultado.Next();
        cep->B_OKClick();
        return mrOk;
    });
    EXPECT_EQ(cep->Pesquisa(), 0);
    EXPECT_EQ(cep->Dados.CEP, QStringLiteral("13170-000"));
    const auto pedidos = server.requests();
    ASSERT_EQ(pedidos.size(), 2U);
    // Typed in lower case above, sent in capitals, and the same for the state.
    EXPECT_TRUE(pedidos[0].body.contains("<endereco xsi:type=\"xsd:string\">DOM BARRETO</endereco>"));
    EXPECT_TRUE(pedidos[0].body.contains("<uf xsi:type=\"xsd:string\">SP</uf>"));
    EXPECT_TRUE(pedidos[0].body.contains("<limit xsi:type=\"xsd:int\">5</limit>"));
    EXPECT_TRUE(pedidos[1].body.contains("13170000"));
}

TEST_F(CepLookup, LeavingTheSearchAnswersMinusTwo)
{
    responder.expectForm(QStringLiteral("F_CEP"), [&](QDialog&) {
        cep->B_CancelaClick();
        return mrCancel;
    });
    EXPECT_EQ(cep->Pesquisa(), -2);
    responder.expectForm(QStringLiteral("F_CEP"), mrNone);
    EXPECT_EQ(cep->Pesquisa(), -2) << "closed by Esc or the window's button";
    EXPECT_TRUE(server.requests().empty());
}

TEST(CepServico, TheHostIsASettingAndHttpsIsAssumed)
{
    {
        EnvScope host{"ZELVA_CEP_HOST", "cep.empresa.com.br/"};
        EXPECT_EQ(EnderecoPadraoCep(false), QStringLiteral("https://cep.empresa.com.br/WS/ConsultaCepWS.dll/soap/IMVXCep"));
        EXPECT_EQ(EnderecoPadraoCep(true), QStringLiteral("https://cep.empresa.com.br/WS/ConsultaCepWS.dll/wsdl/IMVXCep"));
        // The flag selects the wsdl address in EnderecoPadraoCep, but the service object ends up
        // with the soap one in either case it is checked here: calls go there.
        EXPECT_EQ(GetIMVXCep(true)->Endereco(), QStringLiteral("https://cep.empresa.com.br/WS/ConsultaCepWS.dll/soap/IMVXCep"));
    }
    // The setting ended with the block above, and with no host there is no default to fall back
    // on. The test therefore needs ZELVA_CEP_HOST to be unset in the environment it runs in.
    EXPECT_THROW((void)EnderecoPadraoCep(false), std::exception);
}

// The e-document server's session cookie carries the account's password: it
// travels over HTTPS to the server and reaches no log line.
TEST_F(CepLookup, TheEdocCookieGoesOverHttpsAndIsMaskedInTheLog)
{
    // Company 1's row is deleted first so that the inserted one is the only one. The port is
    // filled in at run time because it is the running server's.
    tdb.connection().runScript(QStringLiteral(
        "DELETE FROM ZELVA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 1;"
        "INSERT INTO ZELVA_NFE.PARAMETROS (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, EDOC_USUARIO, EDOC_SENHA)"
        " VALUES (1, '127.0.0.1', %1, 'matriz', 'edoc', 'S3nh@Forte');").arg(server.port()));
    net::HttpClient http(net::ClientSettings::fromSettings(QStringLiteral("edoc")));
    QString base;
    // Gives back the base address and leaves the cookie in this client, so the request below has
    // to go through the same http object.
    ConfiguraCookieManagerEdoc(1, base, http);
    EXPECT_EQ(base, QStringLiteral("https://127.0.0.1:%1").arg(server.port()));

    // Starts recording just before the request, so that exactly one line is expected.
    RecordingNetLog log;
    server.reply(200, "{}", "application/json");
    EXPECT_EQ(http.get(base + QStringLiteral("/api/status")).status, 200);
    const auto pedidos = server.requests();
    ASSERT_EQ(pedidos.size(), 1U);
    EXPECT_EQ(pedidos[0].header("Cookie"),
              "ManagerAPIWeb=cnpj=11222333000181&grupo=matriz&usuario=edoc&senha=S3nh@Forte;");
    ASSERT_EQ(log.lines.size(), 1);
    // Looks for the password and for the start of the cookie separately: a line that hid only the
    // password would still fail.
    EXPECT_FALSE(log.lines[0].contains(QStringLiteral("S3nh@Forte"))) << log.lines[0].toStdString();
    EXPECT_FALSE(log.lines[0].contains(QStringLiteral("ManagerAPIWeb=cnpj"))) << log.lines[0].toStdString();
}

TEST_F(CepLookup, AnUnconfiguredEdocServerRaises)
{
    net::HttpClient http;
    QString base;
    EXPECT_THROW(ConfiguraCookieManagerEdoc(3, base, http), std::exception) << "a company without a parameter row";
}

}  // namespace
}  // namespace zelva::test
