/*
 * Drives the client of the document manager against a fake server on this machine and compares
 * what goes over the wire with what comes back. Setting up a company reads its host, port, user
 * and delimiter from the parameter table; sending, querying and printing then rely on that state,
 * so the set-up has to come before them in each test. Answers are delimited lines that are turned
 * into a TRetornoManager, or into an exception when the server reports a failure. Dialogs are
 * scripted beforehand, and both the client's and the server's logs are searched for credentials.
 */
#include "edoc/server/ConexaoManager.h"

#include <gtest/gtest.h>

#include <QUrl>

#include "edoc/server/Tx2.h"
#include "edoc/server/Tx2NFe.h"
#include "frame/SqlRoutines.h"
#include "frame/text/UrlText.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/EnvScope.h"
#include "support/FakeDocumentServer.h"
#include "support/QtPrinters.h"
#include "support/RecordingNetLog.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

using test::FakeDocumentServer;

// Company 1's settings as the Cookie header must carry them, compared byte for byte with the
// requests the server received.
const QByteArray kCookie = "ManagerAPIWeb=cnpj=11222333000181&grupo=matriz&usuario=demo&senha=demo-edoc;";
// Names the fields of an answer line in their order. The contingency lines further down follow it:
// an empty nprotenvio, then chave, cstat, xmotivo and situacao.
const QString kCampos = QStringLiteral("Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,"
                                       "nnf,serie,nprotcanc,xmldestinatario");

// The demo's company 1 on the test's document server, over HTTPS.
class Conexao : public ::testing::Test {
protected:
    // The fake server's port is known only at run time, so it is written into company 1's
    // parameters before a test sets the connection up.
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        run(QStringLiteral("UPDATE ZELVA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = %1 WHERE CODIGO_EMPRESA = 1;")
                .arg(servidor.porta()));
    }
    // A dialog that departs from the script, or a scripted one that never came, fails the test
    // here even when its own checks passed.
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }
    void run(const QString& script) { tdb.connection().runScript(script); }
    // Builds the sendable text of one note: MontarTX2NFe fills n.NFe from the note's id, and the
    // result is wrapped as lot 77, the number that is queried afterwards.
    QString nfe(int id)
    {
        TNFe n;
        n.id_nota = id;
        TTx2NFe(ContextoTx2NFe{QStringLiteral("Homologação"), {}, &LogSemTela(), {}}).MontarTX2NFe(n);
        return TextoTX2(LoteTX2(77, n.NFe));
    }

    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    FakeDocumentServer servidor;
    // Lets the client accept the fake server's certificate over HTTPS. It is declared ahead of
    // conexao, so the variable is set before the connection is built and outlives it.
    test::EnvScope ca{"ZELVA_NET_CA_FILE", test::FakeHttpServer::certificateFile().toLocal8Bit()};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
    test::RecordingNetLog log;
    TConexaoManager conexao;
};

TEST_F(Conexao, TheLotGoesPercentEncodedAndItsAnswersAreRead)
{
    // A null CNPJ means the company's own, as the cookie comparison at the end of the requests
    // shows.
    conexao.ConfigurarConexaoManager(QVariant(), 1);
    EXPECT_EQ(conexao.ServerURL(), QStringLiteral("https://127.0.0.1:%1").arg(servidor.porta()));
    EXPECT_EQ(conexao.delimitador(), QStringLiteral("|"));
    const QString texto = nfe(9001);
    EXPECT_EQ(conexao.enviarLoteNFe(texto), QStringLiteral("OK"));
    // The query has to follow the sending: the server answers only for lots it knows, and a query
    // for lot 78 raises in a later test.
    const QStringList linhas = conexao.consultarLoteNFe(77);
    ASSERT_EQ(linhas.size(), 1);

    const auto pedidos = servidor.pedidos();
    ASSERT_EQ(pedidos.size(), 2U);
    const auto& envio = pedidos[0];
    EXPECT_EQ(envio.metodo, "POST");
    EXPECT_EQ(envio.caminho, QStringLiteral("/ManagerAPIWeb/nfe/envia"));
    // The raw body and the decoded field are both compared. The text has line breaks and "=" signs
    // of its own, which must travel as %0D%0A and %3D to stay inside the one form field "arquivo".
    EXPECT_EQ(envio.corpo, (QStringLiteral("arquivo=") + CodificaURL(texto)).toUtf8());
    EXPECT_TRUE(envio.corpo.contains("%0D%0A") && envio.corpo.contains("versao_A02%3D4.00")) << "percent-encoded";
    EXPECT_EQ(envio.campos.value(QStringLiteral("arquivo")), texto);
    EXPECT_EQ(envio.tipoConteudo, "application/x-www-form-urlencoded; charset=UTF-8");
    EXPECT_TRUE(envio.cabecalho("Content-Encoding").isEmpty());
    EXPECT_EQ(envio.cabecalho("Content-Language"), "pt-br");
    EXPECT_EQ(envio.cabecalho("Accept"), "*/*");
    EXPECT_EQ(pedidos[1].metodo, "GET");
    EXPECT_EQ(pedidos[1].alvo, ("/ManagerAPIWeb/nfe/consulta?" + kCampos + QStringLiteral("&Visao=TspdNFe&Filtro=lote=77")).toUtf8());
    for (const auto& p : pedidos)
        EXPECT_EQ(p.cookie, kCookie) << p.alvo.toStdString();

    ASSERT_EQ(log.lines.size(), 2);
    // One log line for each of the two requests, and neither the password nor the start of the
    // cookie may appear in them.
    for (const QString& l : log.lines) {
        EXPECT_FALSE(l.contains(QStringLiteral("demo-edoc"))) << l.toStdString();
        EXPECT_FALSE(l.contains(QStringLiteral("ManagerAPIWeb=cnpj"))) << l.toStdString();
    }
    EXPECT_EQ(servidor.registro().first(), QStringLiteral("POST /ManagerAPIWeb/nfe/envia Cookie: ***"));

    const TRetornoManager r = conexao.LerRetornoManager(linhas.first(), 9001);
    // The document number can be checked against the key: its digits 26 to 34 are 000019001, which
    // is the 19001 expected below.
    EXPECT_EQ(r.chaveAcesso, QStringLiteral("35261211222333000181550010000190011482137057"));
    EXPECT_EQ(r.situacao, QStringLiteral("A"));
    EXPECT_EQ(r.descricaoSituacao, QStringLiteral("Autorizada"));
    EXPECT_EQ(r.numero_documento, QStringLiteral("19001"));

    TRetornoManager consultado;
    // Called with an empty answer and true, the method asks the server itself, filtering by the
    // access key; the last request recorded proves it. The contingency test passes false and hands
    // it a ready line instead.
    conexao.TratarRetornoManager(9001, r.chaveAcesso, QString(), QStringLiteral("NORMAL"), true, consultado);
    EXPECT_EQ(consultado.protocolo, r.protocolo);
    EXPECT_EQ(consultado.situacao, QStringLiteral("A"));
    EXPECT_TRUE(servidor.pedidos().back().consulta.endsWith(QStringLiteral("&Filtro=chave=") + r.chaveAcesso));
    EXPECT_TRUE(servidor.pedidos().back().consulta.startsWith(QStringLiteral("limite=1&Campos=nprotenvio,chave,cstat,motivo,")));
}

TEST_F(Conexao, TheCnpjGivenGoesInTheCookie)
{
    // The CNPJ passed in replaces the company's own in the cookie, while group and the rest still
    // come from company 1's parameters.
    conexao.ConfigurarConexaoManager(QStringLiteral("99888777000166"), 1);
    (void)conexao.get(conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/nfe/modo?GetConfig=1"));
    EXPECT_TRUE(servidor.pedidos().back().cookie.startsWith("ManagerAPIWeb=cnpj=99888777000166&grupo=matriz"));
}

// A setting missing is shown, and nothing of the company set up before
// goes anywhere: no address, no cookie, no host for a path alone.
TEST_F(Conexao, AFailedSetUpForgetsTheCompanyBefore)
{
    const struct {
        const char* coluna;
        const char* mensagem;
    } casos[] = {
        {"EDOC_HOST", "Atenção! Host não configurado!"},     {"EDOC_PORTA", "Atenção! Porta não configurada!"},
        {"EDOC_GRUPO", "Atenção! Grupo não configurado!"},   {"EDOC_USUARIO", "Atenção! Usuario não configurado!"},
        {"EDOC_SENHA", "Atenção! Senha não configurada!"},   {"EDOC_DELIMITADOR", "Atenção! Delimitador não configurado!"},
    };
    for (const auto& c : casos) {
        // A fresh database for each case, so that the column blanked for one setting does not stay
        // blank for the next.
        test::TestDatabase outra{QString(), true};
        database.SetHandle(&outra.connection());
        // Company 1 is left complete and company 2 loses one setting. The last UPDATE points
        // company 2 to this machine too, but its IS NOT NULL condition keeps it from filling in
        // the host again when the host is the setting under test.
        outra.connection().runScript(
            QStringLiteral("UPDATE ZELVA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = %1 WHERE CODIGO_EMPRESA = 1;"
                           "UPDATE ZELVA_NFE.PARAMETROS SET %2 = NULL WHERE CODIGO_EMPRESA = 2;"
                           "UPDATE ZELVA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1' WHERE CODIGO_EMPRESA = 2 AND EDOC_HOST IS NOT NULL;")
                .arg(servidor.porta())
                .arg(QLatin1String(c.coluna)));
        // The text given to the constructor comes back as the title of the error dialog; the
        // object built without one shows "Gerenciador eDoc".
        TConexaoManager propria(QStringLiteral("Gerenciador de Documentos"));
        propria.ConfigurarConexaoManager(QVariant(), 1);
        (void)propria.get(propria.ServerURL() + QStringLiteral("/ManagerAPIWeb/nfe/modo?GetConfig=1"));
        // Counted after company 1's request went through, so an equal count at the end shows that
        // nothing was sent once the set-up had failed.
        const auto antes = servidor.pedidos().size();

        // Scripted before the call, because the set-up shows its message while it runs and needs
        // the answer at once.
        responder.expectMessage(QStringLiteral("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro "
                                               "retornado.\r")
                                    + QString::fromUtf8(c.mensagem),
                                mrOk, QStringLiteral("Gerenciador de Documentos"));
        propria.ConfigurarConexaoManager(QVariant(), 2);
        EXPECT_TRUE(propria.ServerURL().isEmpty()) << c.coluna;
        EXPECT_TRUE(propria.http().defaultHeaders.isEmpty()) << c.coluna;
        // This call uses the host of the previous request. Company 1 had made one, so it could
        // still reach the server if the failed set-up had not dropped that host.
        EXPECT_THROW(propria.configurarImpressaoUnidadeTributada(), Exception) << c.coluna;
        EXPECT_THROW((void)propria.get(propria.ServerURL() + QStringLiteral("/ManagerAPIWeb/nfe/status")), Exception) << c.coluna;
        EXPECT_EQ(servidor.pedidos().size(), antes) << c.coluna;
    }
    // The database still points to the connection of the last outra, which ended with the loop, so
    // it is given a living one before the next set-up.
    database.SetHandle(&tdb.connection());
    responder.expectMessage(QStringLiteral("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\r"
                                           "Atenção! Host não configurado!"),
                            mrOk, QStringLiteral("Gerenciador eDoc"));
    // With no row at all the host is the first setting found missing, so the message is the same
    // as for a blank EDOC_HOST.
    conexao.ConfigurarConexaoManager(QVariant(), 77);  // no parameter row
}

// Told on the host of the previous request: 9001 has an item sold in boxes
// and taxed by the kilo, 9002 none.
TEST_F(Conexao, ThePrintOfTheTaxableUnitGoesToThePreviousHost)
{
    conexao.ConfigurarConexaoManager(QVariant(), 1);
    (void)conexao.get(conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/nfe/modo?GetConfig=1"));
    // The note decides the flag in the first two cases. The third keeps note 9002 and still
    // expects 1, so the installation's NAME can switch the flag on by itself.
    const struct {
        int nota;
        const char* nome;
        const char* flag;
    } casos[] = {{9001, "demonstracao", "1"}, {9002, "demonstracao", "0"}, {9002, "huldane", "1"}};
    for (const auto& c : casos) {
        run(QStringLiteral("UPDATE ZELVA.PARAMETERS SET NAME = '%1';").arg(QLatin1String(c.nome)));
        // The call takes no note: it reads the notes under key 1, which must hold the current
        // case's note alone.
        LimpaClausulaIn(1);
        InsereClausulaIn(1, c.nota);
        conexao.configurarImpressaoUnidadeTributada();
        EXPECT_EQ(servidor.pedidos().back().alvo, QByteArray("/ManagerAPIWeb/nfe/modo?ImprimirUnidadeTributada=") + c.flag)
            << c.nota << " " << c.nome;
        EXPECT_EQ(servidor.pedidos().back().cookie, kCookie);
    }
}

TEST_F(Conexao, ServerExceptionsAndErrorStatusesRaise)
{
    conexao.ConfigurarConexaoManager(QVariant(), 1);
    // From here on the server gives this fixed answer for the path. The leading word EXCEPTION
    // marks a failure, and the two parts after it become the message, joined by a space: class
    // name first, then the text.
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/envia"),
                      "EXCEPTION|EspdManNFeHandleNotFoundException|Lote 77 rejeitado pelo servidor");
    // A try block in place of EXPECT_THROW, so that the message can be compared; ADD_FAILURE
    // catches the case where nothing is thrown.
    try {
        (void)conexao.enviarLoteNFe(QStringLiteral("NumLote=77"));
        ADD_FAILURE() << "an exception answer";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("EspdManNFeHandleNotFoundException Lote 77 rejeitado pelo servidor"));
    }
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/status"), "falha interna", 500);
    try {
        (void)conexao.get(conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/nfe/status"));
        ADD_FAILURE() << "a 500";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("500"))) << e.Message().toStdString();
    }
    EXPECT_THROW((void)conexao.consultarLoteNFe(78), Exception) << "the server knows no lot 78";
}

TEST_F(Conexao, ContingencyAnswersAreTakenAsInProcessing)
{
    conexao.ConfigurarConexaoManager(QVariant(), 1);
    const QString chave = QStringLiteral("35261211222333000181550010000190014482137058");
    // Each line says REGISTRADA, yet the result must be "P", in processing, because the document
    // was issued in contingency. The return code is kept from the line, 124 or 999, while its text
    // gives way to a fixed one chosen by the mode: "EPEC ENVIADO para a SEFAZ" becomes "NFe
    // emitida em Contingência EPEC".
    const struct {
        const char* modo;
        const char* linha;
        const char* codigo;
        const char* motivo;
    } casos[] = {
        {"EPEC", "|%1|124|EPEC ENVIADO para a SEFAZ|REGISTRADA||||||1|", "124", "NFe emitida em Contingência EPEC"},
        {"FS-DA", "|%1|999|Emitida em FS-DA|REGISTRADA||||||1|", "999", "NFe emitida em Contingência FS-DA"},
        {"CONTINGENCIA", "|%1|999|ok|REGISTRADA||||||1|", "999", "MDFe emitido em Contingência"},
        {"DPEC", "|%1|124|DPEC recebido|REGISTRADA||||||1|", "124", "NFe emitida em Contingência DPEC"},
    };
    for (const auto& c : casos) {
        TRetornoManager r;
        conexao.TratarRetornoManager(9001, chave, QString::fromUtf8(c.linha).arg(chave), QLatin1String(c.modo), false, r);
        EXPECT_EQ(r.codigoRetorno, QLatin1String(c.codigo)) << c.modo;
        EXPECT_EQ(r.situacao, QStringLiteral("P")) << c.modo;
        EXPECT_EQ(r.descricaoSituacao, QStringLiteral("Processamento")) << c.modo;
        EXPECT_EQ(r.descricaoRetorno, QString::fromUtf8(c.motivo)) << c.modo;
        EXPECT_EQ(r.descricaoFormaEmissao, QLatin1String(c.modo)) << c.modo;
        EXPECT_EQ(r.id_documento, 9001);
    }
    // In mode NORMAL a rejection with 468 that awaits the EPEC also ends as "P", not as rejected.
    // The EPEC flag tells it apart, and the server's text is kept, with advice to wait and send
    // again added after a carriage return.
    TRetornoManager normal;
    conexao.TratarRetornoManager(9001, chave, QStringLiteral("|%1|468|Rejeição: aguardando EPEC|REJEITADA||||||1|").arg(chave),
                                 QStringLiteral("NORMAL"), false, normal);
    EXPECT_TRUE(normal.EPEC);
    EXPECT_EQ(normal.situacao, QStringLiteral("P"));
    EXPECT_EQ(normal.descricaoRetorno, QStringLiteral("Rejeição: aguardando EPEC\rPor Favor Aguarde o Compartilhamento do Evento "
                                                      "EPEC pela Sefaz Nacional e Realize a Trasmissão da NFe Novamente."));
}

// Plain HTTP only where the installation says so, and the net layer takes
// it to this machine alone.
TEST(ConexaoHttp, ThePlainSchemeIsASettingForThisMachine)
{
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    database.SetHandle(&tdb.connection());
    FakeDocumentServer servidor{test::FakeHttpServer::Tls::Off};
    test::EnvScope esquema{"ZELVA_EDOC_ESQUEMA", "http"};
    tdb.connection().runScript(
        QStringLiteral("UPDATE ZELVA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = %1 WHERE CODIGO_EMPRESA = 1;")
            .arg(servidor.porta()));
    TConexaoManager conexao;
    conexao.ConfigurarConexaoManager(QVariant(), 1);
    EXPECT_EQ(conexao.ServerURL(), QStringLiteral("http://127.0.0.1:%1").arg(servidor.porta()));
    EXPECT_EQ(conexao.get(conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/nfe/modo?GetConfig=1")), QStringLiteral("OK"));

    // Setting up company 2 raises nothing although its host is not this machine; the refusal comes
    // with the first request. The server's count stays at the one request made for company 1.
    conexao.ConfigurarConexaoManager(QVariant(), 2);  // edoc.serra-azul.invalid
    EXPECT_THROW((void)conexao.get(conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/nfe/status")), net::NetError);
    EXPECT_EQ(servidor.pedidos().size(), 1U);
}

}  // namespace
}  // namespace zelva::edoc
