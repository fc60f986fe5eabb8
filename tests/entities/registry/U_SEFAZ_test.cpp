/*
 * Checks the company-registry lookup, from the HTTP request to the confirmed address, with a local
 * server answering for the registry and the postal-code service. The fixture points the parameters
 * and the environment at that server, empties the answer cache and builds the form; each test then
 * changes the served body, the cache or the parameters and asks. An ask ends in a number (0
 * active, 1 inactive, -1 no usable answer, 3 postal code unknown) and in the fields of
 * XMLCadastro. An answer kept the same day hides a change of the served body, so a test that asks
 * again for the same CNPJ and state has to clear the cache first, unless the earlier answer was
 * not kept.
 */
#include "entities/registry/U_SEFAZ.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "entities/EntidadeFixture.h"
#include "entities/registry/RespostaCep.h"
#include "entities/registry/ConsultaCadastroManager.h"
#include "entities/registry/U_CEP.h"
#include "support/EnvScope.h"
#include "support/FakeHttpServer.h"
#include "support/RecordingNetLog.h"

namespace zelva::test {
namespace {

const char* const kSenha = "S3nh@Edoc!";

// Builds a registry answer with one registration; only status, situation and postal code vary, so
// cadastro("225") still carries full company data and differs by its status alone. Accented
// letters are numeric character references, which keeps the bytes ASCII while the tests expect the
// decoded letters.
QByteArray cadastro(const char* status, const char* situacao = "1", const char* cep = "13010111")
{
    return QByteArray("<retConsCad><infCons><cStat>") + status
           + "</cStat><xMotivo>Consulta cadastro com uma ocorr&#234;ncia</xMotivo><UF>SP</UF>"
             "<infCad><IE>244123456119</IE><CNPJ>11444777000161</CNPJ><UF>SP</UF><cSit>"
           + situacao
           + "</cSit><xNome>LATIC&#205;NIOS SERRA VERDE LTDA</xNome><xFant>SERRA VERDE</xFant>"
             "<xRegApur>SIMPLES NACIONAL</xRegApur><CNAE>1052000</CNAE><ender><xLgr>AVENIDA GLIC&#201;RIO</xLgr>"
             "<nro>77</nro><xBairro>CENTRO</xBairro><xMun>CAMPINAS</xMun><CEP>"
           + cep + "</CEP></ender></infCad></infCons></retConsCad>";
}

// The demo company's e-document server is the test's own, over HTTPS; the
// postal-code service answers on the same server by its path.
class Sefaz : public EntidadeTeste {
protected:
    Sefaz()
    {
        // The port is known only once the server member exists, so the parameters are written
        // here, in the constructor body, after the members are initialised.
        run(QStringLiteral("UPDATE ZELVA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = %1, EDOC_GRUPO = 'matriz',"
                           " EDOC_USUARIO = 'edoc', EDOC_SENHA = '%2' WHERE CODIGO_EMPRESA = 1;")
                .arg(server.port())
                .arg(QString::fromLatin1(kSenha)));
        // A row left for the same CNPJ and state would answer in place of the server and upset the
        // request counts.
        run(QStringLiteral("DELETE FROM ZELVA.CACHE_CADASTRO;"));
        // The handler reads registro and cepConhecido through this at each request, so a test can
        // change the next answer by assigning to them, even while the form is open.
        server.respondWith([this](const FakeHttpServer::Request& r) {
            FakeHttpServer::Reply reply;
            if (r.target.startsWith("/WS/")) {
                reply.body = cepConhecido ? resposta("ConsultaCep", {{"3509502", "13010111", "Rua do Cep", "SP", "Campinas", "Cambuí"}})
                                          : resposta("ConsultaCep", {});
                reply.headers = {{"Content-Type", "text/xml; charset=utf-8"}};
            } else {
                reply.body = registro;
            }
            return reply;
        });
        sefaz = std::make_unique<TF_SEFAZ>();
    }

    // Keeps only the registry requests. Postal-code requests reach the same server under "/WS/"
    // and would otherwise be counted with them.
    std::vector<FakeHttpServer::Request> pedidosCadastro() const
    {
        std::vector<FakeHttpServer::Request> r;
        for (const auto& p : server.requests())
            if (p.target.startsWith("/ManagerAPIWeb/"))
                r.push_back(p);
        return r;
    }

    // Must stay ahead of the two environment settings: members are initialised in declaration
    // order, and the postal-code host is taken from this server's URL.
    FakeHttpServer server{FakeHttpServer::Tls::On};
    EnvScope ca{"ZELVA_NET_CA_FILE", FakeHttpServer::certificateFile().toLocal8Bit()};
    EnvScope cep{"ZELVA_CEP_HOST", server.url(QString()).toUtf8()};
    QByteArray registro = cadastro("111");
    bool cepConhecido = true;
    // Declared last, so the form is destroyed before the server and the answers it uses.
    std::unique_ptr<TF_SEFAZ> sefaz;
};

TEST_F(Sefaz, TheAskGoesToTheServerOnceADayWithItsAccountMasked)
{
    // Starts recording before the first ask, so that the request carrying the account is among the
    // lines checked at the end.
    RecordingNetLog log;
    ASSERT_EQ(sefaz->ConsultaCNPJ(1, QStringLiteral("11.444.777/0001-61"), QStringLiteral("SP")), 0);
    EXPECT_EQ(sefaz->XMLCadastro.Nome, QStringLiteral("LATICÍNIOS SERRA VERDE LTDA"));
    // The registry sends the postal code as eight digits, 13010111; the form keeps it masked.
    EXPECT_EQ(sefaz->XMLCadastro.CEP, QStringLiteral("13010-111"));
    EXPECT_EQ(sefaz->L_nome->text(), QStringLiteral("LATICÍNIOS SERRA VERDE LTDA"));
    EXPECT_EQ(sefaz->R_endereco1->text(), QStringLiteral("AVENIDA GLICÉRIO 77 CENTRO CAMPINAS-SP"));
    EXPECT_EQ(sefaz->L_Progresso->text(), QStringLiteral("Retorno: 111 - Consulta cadastro com uma ocorrência"));

    auto pedidos = pedidosCadastro();
    // Stops the test here if the count is wrong, since the checks below index the first request.
    ASSERT_EQ(pedidos.size(), 1U);
    EXPECT_EQ(pedidos[0].method, "GET");
    // Two different CNPJs travel: cnpj is the asking company's, repeated in a header, and
    // CNPJConsCad is the one asked about.
    EXPECT_EQ(pedidos[0].target, "/ManagerAPIWeb/nfe/conscad?grupo=matriz&cnpj=11.222.333/0001-81"
                                 "&CNPJConsCad=11.444.777/0001-61&UF=SP");
    EXPECT_EQ(pedidos[0].header("encode"), "true");
    EXPECT_EQ(pedidos[0].header("cnpj"), "11.222.333/0001-81");
    EXPECT_EQ(pedidos[0].header("grupo"), "matriz");
    EXPECT_EQ(pedidos[0].header("Authorization"), "Basic " + QByteArray("edoc:").append(kSenha).toBase64());

    // The same CNPJ and state within the day: from the cache, no request.
    ASSERT_EQ(sefaz->ConsultaCNPJ(1, QStringLiteral("11.444.777/0001-61"), QStringLiteral("SP")), 0);
    EXPECT_EQ(pedidosCadastro().size(), 1U);
    EXPECT_EQ(value("SELECT COUNT(*) FROM ZELVA.CACHE_CADASTRO WHERE CNPJ = '11.444.777/0001-61' AND UF = 'SP'"),
              QStringLiteral("1"));
    // Another state is another answer.
    ASSERT_EQ(sefaz->ConsultaCNPJ(1, QStringLiteral("11.444.777/0001-61"), QStringLiteral("MG")), 0);
    // The server gives the same body for MG; the second request shows that the state is part of
    // the cache key.
    EXPECT_EQ(pedidosCadastro().size(), 2U);

    // Without this, an empty log would pass the loop below with nothing checked.
    ASSERT_FALSE(log.lines.isEmpty());
    for (const QString& linha : log.lines) {
        EXPECT_FALSE(linha.contains(QString::fromLatin1(kSenha))) << linha.toStdString();
        // Base64 is an encoding that anyone can reverse, so the encoded account must stay out of
        // the log just as the plain password must.
        EXPECT_FALSE(linha.contains(QString::fromLatin1(QByteArray("edoc:").append(kSenha).toBase64()))) << linha.toStdString();
    }
}

// A server without TLS is reached only when the installation says so, and
// the net layer lets that go no farther than this machine (a local tunnel).
TEST_F(Sefaz, APlainHttpServerNeedsTheInstallationsScheme)
{
    FakeHttpServer plano;
    plano.reply(200, cadastro("111"), "text/xml");
    // Port and scheme change after the fixture has built the form, so the ask has to read both
    // when it runs, not when the form is constructed.
    run(QStringLiteral("UPDATE ZELVA_NFE.PARAMETROS SET EDOC_PORTA = %1;").arg(plano.port()));
    EnvScope esquema{"ZELVA_EDOC_ESQUEMA", "http"};
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, QStringLiteral("11.444.777/0001-61"), QStringLiteral("SP")), 0);
    ASSERT_EQ(plano.requests().size(), 1U);
    EXPECT_TRUE(pedidosCadastro().empty()) << "nothing went to the HTTPS server";
}

TEST_F(Sefaz, OldCacheRowsAreNotUsedAndGoWhenTheNextAnswerIsKept)
{
    // The first row is 26 hours 24 minutes old and says inactive, so using it would give 1 instead
    // of 0. The other two sit around the deletion limit: TRUNC(SYSDATE) - 2 is midnight at the
    // start of the day before yesterday and goes, while 1.9 days is 02:24 on that day and stays.
    run(QStringLiteral("INSERT INTO ZELVA.CACHE_CADASTRO (CNPJ, UF, XML, DATA) VALUES"
                       " ('11.444.777/0001-61', 'SP', '<cStat>111</cStat><infCad><cSit>0</cSit></infCad>', SYSDATE - 1.1);"
                       "INSERT INTO ZELVA.CACHE_CADASTRO (CNPJ, UF, XML, DATA) VALUES ('1', 'SP', '<cStat>111</cStat>', TRUNC(SYSDATE) - 2);"
                       "INSERT INTO ZELVA.CACHE_CADASTRO (CNPJ, UF, XML, DATA) VALUES ('2', 'SP', '<cStat>111</cStat>', TRUNC(SYSDATE) - 1.9);"));
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, QStringLiteral("11.444.777/0001-61"), QStringLiteral("SP")), 0)
        << "the row of yesterday's yesterday said inactive";
    EXPECT_EQ(pedidosCadastro().size(), 1U);
    // The old row of this CNPJ is younger than the deletion limit, so age alone would leave it;
    // its single appearance here shows that the new answer took its place.
    EXPECT_EQ(values("SELECT CNPJ FROM ZELVA.CACHE_CADASTRO ORDER BY CNPJ"),
              (QStringList{QStringLiteral("11.444.777/0001-61"), QStringLiteral("2")}))
        << "the rows up to the start of the day before yesterday go; this CNPJ's is replaced";
}

TEST_F(Sefaz, AnswersThatAreNoRegistryAnswerFailAndAreNotKept)
{
    // Each case has its own CNPJ, so no case can be answered from another's cached row. Failing
    // and being kept are separate matters: status 225 gives -1 yet is cached, while the last case
    // gives a valid 1 but, padded beyond 4000 characters, is not.
    struct Case {
        const char* cnpj;
        QByteArray corpo;
        const char* motivo;  // part of the reason
        int resposta;
    } cases[] = {
        {"1", "EXCEPTION|Certificado vencido;", "Certificado vencido", -1},
        {"2", "<html>erro</html>", "", -1},
        {"3", cadastro("225"), "Consulta cadastro", -1},
        {"4", cadastro("111", "0") + QByteArray(4000, ' '), "Consulta cadastro", 1},
    };
    for (const Case& c : cases) {
        registro = c.corpo;
        EXPECT_EQ(sefaz->ConsultaCNPJ(1, QString::fromLatin1(c.cnpj), QStringLiteral("SP")), c.resposta) << c.cnpj;
        EXPECT_TRUE(sefaz->XMLCadastro.MotivoRetorno.contains(QString::fromUtf8(c.motivo))) << sefaz->XMLCadastro.MotivoRetorno.toStdString();
    }
    // Reads what the last ask left behind, so the long answer must remain the final case.
    EXPECT_EQ(sefaz->XMLCadastro.SituacaoRetorno, QStringLiteral("111")) << "a long answer is used";
    EXPECT_EQ(values("SELECT CNPJ FROM ZELVA.CACHE_CADASTRO"), QStringList{QStringLiteral("3")})
        << "only the status 225 answer was kept";
    registro = "EspdManNFeException: |tempo esgotado;";
    TXMLCadastro r;
    // Calls the request step directly with a result of its own, to see the bare reason: the
    // exception's name, the bar and the closing semicolon are gone, and the colon that followed
    // the name remains.
    sefaz->ConsultaCadastroManager(QStringLiteral("99.999.999/0001-91"), QStringLiteral("SP"), r);
    EXPECT_EQ(r.SituacaoRetorno, QString());
    EXPECT_EQ(r.MotivoRetorno, QStringLiteral(": tempo esgotado"));
}

TEST_F(Sefaz, WithoutParametersOrThroughTheKitNothingIsAsked)
{
    // The row still exists here and only its messenger setting changes, which gives a different
    // reason from the missing row tested next; the DELETE therefore has to come second.
    run(QStringLiteral("UPDATE ZELVA_NFE.PARAMETROS SET MENSAGEIRO = 'N' WHERE CODIGO_EMPRESA = 1;"));
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, QStringLiteral("11.444.777/0001-61"), QStringLiteral("SP")), -1);
    EXPECT_TRUE(sefaz->XMLCadastro.MotivoRetorno.contains(QStringLiteral("não está disponível nesta plataforma")))
        << sefaz->XMLCadastro.MotivoRetorno.toStdString();
    run(QStringLiteral("DELETE FROM ZELVA_NFE.PARAMETROS;"));
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, QStringLiteral("11.444.777/0001-61"), QStringLiteral("SP")), -1);
    EXPECT_EQ(sefaz->XMLCadastro.MotivoRetorno, QStringLiteral("Parametros NFE não configurado para a empresa"));
    // Looks at all requests, postal-code ones included. The fixture emptied the cache, so the
    // silence does not come from a stored answer.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(Sefaz, ACityCodeWithoutNameTakesTheOwnCityTable)
{
    // The city comes as "-" with the code 3550308, so the name expected below can only come from
    // the lookup by code.
    registro = "<cStat>111</cStat><infCad><UF>SP</UF><cSit>1</cSit><ender><xLgr>R</xLgr><cMun>3550308</cMun>"
               "<xMun>-</xMun><CEP>01310100</CEP></ender></infCad>";
    ASSERT_EQ(sefaz->ConsultaCNPJ(1, QStringLiteral("11.444.777/0001-61"), QStringLiteral("SP")), 0);
    EXPECT_EQ(sefaz->XMLCadastro.Cidade, QStringLiteral("São Paulo"));
}

// The customer table holds the second registration: the walk no longer
// stops at the active first one.
TEST_F(Sefaz, SeveralRegistrationsTakeTheCustomersOwn)
{
    // The customer's registration is stored with dots while the answer has bare digits, so the
    // match must ignore the punctuation.
    run(QStringLiteral("UPDATE ZELVA_FIN.CLIENTE SET CNPJ_CPF = '11.444.777/0001-61', INSCRICAO_ESTADUAL = '244.123.456.119'"
                       " WHERE CODIGO_CLIENTE = (SELECT MIN(CODIGO_CLIENTE) FROM ZELVA_FIN.CLIENTE);"));
    const auto elemento = [](const char* ie, const char* sit, const char* nome) {
        return QByteArray("<infCad><IE>") + ie + "</IE><UF>SP</UF><cSit>" + sit + "</cSit><xNome>" + nome
               + "</xNome><ender><xLgr>Rua</xLgr><CEP>13010111</CEP></ender></infCad>";
    };
    // The customer's registration is in the middle and inactive, between two active ones. Taking
    // the first or the last would give 0 and another name; the right choice gives 1 and SEGUNDA.
    registro = "<cStat>112</cStat><xMotivo>Varias</xMotivo>" + elemento("110042490114", "1", "PRIMEIRA")
               + elemento("244123456119", "0", "SEGUNDA") + elemento("335000111222", "1", "TERCEIRA");
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, QStringLiteral("11.444.777/0001-61"), QStringLiteral("SP")), 1);
    EXPECT_EQ(sefaz->XMLCadastro.Nome, QStringLiteral("SEGUNDA"));
    EXPECT_EQ(sefaz->XMLCadastro.IE, QStringLiteral("244123456119"));
    EXPECT_EQ(sefaz->XMLCadastro.CEP, QStringLiteral("13010-111"));
    EXPECT_EQ(sefaz->XMLCadastro.SituacaoRetorno, QStringLiteral("112"));
    EXPECT_EQ(sefaz->L_nome->text(), QStringLiteral("SEGUNDA"));
}

// The form: the state is chosen, the postal code checked, the address
// chosen and confirmed.
TEST_F(Sefaz, TheFormOffersThePostalCodesAddressOrSaysItIsUnknown)
{
    // The handler runs while ConsultaNovoCNPJ has the form open, so it has to be registered before
    // that call. The visibility checks belong inside it, because a Qt widget is visible only while
    // its window is shown.
    responder.expectForm(QStringLiteral("F_SEFAZ"), [this](QDialog&) {
        EXPECT_EQ(sefaz->L_Documento->text(), QStringLiteral("CNPJ"));
        EXPECT_FALSE(sefaz->Panel_Resultado->isVisible());
        EXPECT_FALSE(sefaz->B_Confirmar->isEnabled());
        EXPECT_EQ(sefaz->CB_UF->count(), 27);
        EXPECT_FALSE(sefaz->CB_UF->isEditable());
        sefaz->CB_UF->setCurrentText(QStringLiteral("SP"));
        sefaz->B_Prosseguir->click();
        EXPECT_TRUE(sefaz->Panel_Resultado->isVisible());
        EXPECT_TRUE(sefaz->B_Confirmar->isEnabled());
        EXPECT_EQ(sefaz->R_endereco2->text(), QStringLiteral("Rua do Cep Cambuí Campinas-SP"));
        sefaz->R_endereco2->setChecked(true);
        sefaz->B_Confirmar->click();
        return mrOk;
    });
    EXPECT_EQ(sefaz->ConsultaNovoCNPJ(0, QStringLiteral("11.444.777/0001-61")), 0);
    EXPECT_EQ(sefaz->XMLCadastro.Endereco, QStringLiteral("Rua do Cep"));
    // The postal-code address has no number, so the registry's 77 must not be carried over to a
    // different street; the company's name still comes from the registry.
    EXPECT_EQ(sefaz->XMLCadastro.Numero, QString());
    EXPECT_EQ(sefaz->XMLCadastro.Bairro, QStringLiteral("Cambuí"));
    EXPECT_EQ(sefaz->XMLCadastro.Nome, QStringLiteral("LATICÍNIOS SERRA VERDE LTDA"));

    cepConhecido = false;
    // Drops the answer kept by the first round, so this one asks the registry again.
    run(QStringLiteral("DELETE FROM ZELVA.CACHE_CADASTRO;"));
    responder.expectForm(QStringLiteral("F_SEFAZ"), [this](QDialog&) {
        sefaz->B_Prosseguir->click();
        EXPECT_EQ(sefaz->R_endereco2->text(), QStringLiteral("CEP não encontrado!"));
        EXPECT_FALSE(sefaz->R_endereco2->isEnabled());
        EXPECT_TRUE(sefaz->B_Confirmar->isEnabled()) << "the registry's address can still be confirmed";
        sefaz->B_Confirmar->click();
        return mrOk;
    });
    // The company is active, yet the result is 3 rather than 0: the caller learns that the postal
    // code was not found even though the registry's address was confirmed.
    EXPECT_EQ(sefaz->ConsultaNovoCNPJ(0, QStringLiteral("11.444.777/0001-61")), 3);
    EXPECT_EQ(sefaz->XMLCadastro.Endereco, QStringLiteral("AVENIDA GLICÉRIO"));
}

TEST_F(Sefaz, AFailedAskOffersAnotherAndLeavingWithoutConfirmingAnswersMinusOne)
{
    registro = "<html>fora do ar</html>";
    responder.expectForm(QStringLiteral("F_SEFAZ"), [this](QDialog&) {
        // Expected inside the handler, just before the click that raises it. Answering yes keeps
        // the form open for the second attempt.
        responder.expectMessage(QStringLiteral("Deseja efetuar nova consulta?"), mrYes);
        sefaz->B_Prosseguir->click();
        EXPECT_EQ(sefaz->_Resultado, -1);
        // The failed answer was not kept, so the next click goes to the server and meets this new
        // body.
        registro = cadastro("111");
        sefaz->B_Prosseguir->click();
        EXPECT_EQ(sefaz->_Resultado, 0);
        return mrCancel;  // the title bar
    });
    // The last ask had succeeded with 0, but closing without confirming overrides it, so a caller
    // cannot take 0 for an address nobody accepted.
    EXPECT_EQ(sefaz->ConsultaNovoCNPJ(0, QStringLiteral("11.444.777/0001-61")), -1);

    registro = "<html>fora do ar</html>";
    // The first half ended with a good answer for this CNPJ, which was kept; left in place, it
    // could answer the next ask and the failure would not occur.
    run(QStringLiteral("DELETE FROM ZELVA.CACHE_CADASTRO;"));
    responder.expectForm(QStringLiteral("F_SEFAZ"), [this](QDialog&) {
        responder.expectMessage(QStringLiteral("Deseja efetuar nova consulta?"), mrNo);
        sefaz->B_Prosseguir->click();
        // Answering no makes the form set its own modal result, and the handler passes that on
        // instead of choosing one.
        return sefaz->ModalResult();
    });
    EXPECT_EQ(sefaz->ConsultaNovoCNPJ(0, QStringLiteral("11.444.777/0001-61")), -1);
}

}  // namespace
}  // namespace zelva::test
