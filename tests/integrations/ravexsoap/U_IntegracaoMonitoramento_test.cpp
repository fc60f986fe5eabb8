/*
 * Runs the sending and cancelling of a trip end to end, against a test database and a fake HTTP
 * server in the service's place. SetUp writes the server's address, a user and a password into the
 * parameters of company 3. A test queues an answer, calls EnviarViagemRavex or
 * CancelarViagemRavex, then checks the returned message, id and XML copies, the request received
 * and the monitoring columns of list 5004. The id tells the outcomes apart: positive when
 * accepted, 0 when the service refuses, -1 when nothing was sent or no usable answer came. The
 * log's colours are tested last, on their own.
 */
#include "integrations/ravexsoap/U_IntegracaoMonitoramento.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QTextEdit>

#include "platform/core/DateTime.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/xml/XmlDocument.h"
#include "support/FakeHttpServer.h"
#include "support/TestDatabase.h"

namespace zelva::ravex {
namespace {

using Request = test::FakeHttpServer::Request;
using Reply = test::FakeHttpServer::Reply;

// Holds &, < and >, which XML escapes, so the tests show that the password survives the trip
// through a request and is still recognised when an answer echoes it in escaped form.
constexpr const char* kSenha = "s3nh@&<ravex>";

// mensagem goes into the XML as it is, so it must be UTF-8 with its markup characters already
// escaped. operacao names both wrapper elements and must be that of the call under test. The
// answer's namespace differs from the requests', which is the service address.
Reply resposta(const QByteArray& operacao, int id, const QByteArray& mensagem)
{
    return {.status = 200,
            .headers = {{"Content-Type", "text/xml; charset=utf-8"}},
            .body = "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
                    "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><"
                    + operacao + "Response xmlns=\"http://ravex.invalid/\"><" + operacao + "Result><Id>"
                    + QByteArray::number(id) + "</Id><Mensagem>" + mensagem + "</Mensagem><Identificador>5004"
                    "</Identificador></" + operacao + "Result></" + operacao + "Response></soap:Body></soap:Envelope>"};
}

class IntegracaoRavex : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        TQuery q;
        q.SQL.Add(
            QStringLiteral("UPDATE ZELVA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'R', WEB_SERVICE_URL = :URL, "
                           "WEB_SERVICE_USUARIO = 'demo.ravex', WEB_SERVICE_SENHA = :SENHA WHERE CODIGO_EMPRESA = 3"));
        q.ParamByName(QStringLiteral("URL")).SetAsString(url);
        q.ParamByName(QStringLiteral("SENHA")).SetAsString(QString::fromUtf8(kSenha));
        q.ExecSQL();
    }
    void TearDown() override { database.SetHandle(nullptr); }

    void executa(const QString& sql)
    {
        TQuery q;
        q.SQL.Add(sql);
        q.ExecSQL();
    }
    std::string valor(const char* sql) { return tdb.value(QString::fromUtf8(sql)).toStdString(); }
    // The columns come in a fixed order: status, protocol, sending user and date, cancelling user
    // and date, with "-" for NULL. The demo row reads 0|-|-|-|-|-. Dates are cut to the day, so
    // the time of the run does not matter.
    std::string romaneio()
    {
        return valor(
            "SELECT NVL(STATUS_MONITORAMENTO, '-') || '|' || NVL(TO_CHAR(PROTOCOLO_ENVIO_MONI), '-') || '|' "
            "|| NVL(USUARIO_ENVIO_MONITORAMENTO, '-') || '|' || NVL(TO_CHAR(DATA_ENVIO_MONITORAMENTO, "
            "'DD/MM/YYYY'), '-') || '|' || NVL(USUARIO_CANCELAMENTO_MONI, '-') || '|' || "
            "NVL(TO_CHAR(DATA_CANCELAMENTO_MONI, 'DD/MM/YYYY'), '-') FROM ZELVA_VEN.ROMANEIO WHERE "
            "SEQUENCIAL_ROMANEIO = 5004");
    }

    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    test::FakeHttpServer servidor;
    // Initialised from servidor, which must stay declared above it: members are built in
    // declaration order.
    QString url = servidor.url(QStringLiteral("/sivirafull/Service.asmx"));
    WorkstationClockScope relogio{EncodeDate(2026, 12, 15) + EncodeTime(9, 30, 0)};
};

TEST_F(IntegracaoRavex, AnAcceptedSendRecordsTheTripOnTheList)
{
    servidor.reply(resposta("ImportarViagem", 4471, "Viagem importada"));
    // Whatever the workstation's numbers look like, the wire's have a point.
    const QLocale antes;
    // A default locale with a decimal comma, in force during the call; the check on decimalPoint
    // confirms it was still there when the call came back. The default belongs to the whole
    // process, so the old one is put back for the other tests.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const RetornoEnvioRavex r = EnviarViagemRavex(5004, 3, true);
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    QLocale::setDefault(antes);

    EXPECT_EQ(r.Mensagem, QStringLiteral("4471 - Viagem importada"));
    EXPECT_EQ(r.IdRetorno, 4471);
    ASSERT_EQ(servidor.requests().size(), 1u);
    const Request pedido = servidor.requests()[0];
    EXPECT_EQ(pedido.target, "/sivirafull/Service.asmx");
    // The action is the service address, a slash and the operation, inside double quotes.
    EXPECT_EQ(pedido.header("SOAPAction"), "\"" + url.toUtf8() + "/ImportarViagem\"");
    const auto enviado = xml::XmlDocument::parse(pedido.body);
    const xml::XmlNode importa = enviado.root().at(QStringLiteral("Body/ImportarViagem"));
    EXPECT_EQ(importa.text(QStringLiteral("Login")), QStringLiteral("demo.ravex"));
    EXPECT_EQ(importa.text(QStringLiteral("Senha")), QString::fromUtf8(kSenha));
    EXPECT_EQ(importa.text(QStringLiteral("Viagem/Valor")), QStringLiteral("9928.9"));
    EXPECT_EQ(importa.text(QStringLiteral("Viagem/Entregas/Entrega/Peso")), QStringLiteral("512.4"));
    EXPECT_EQ(importa.text(QStringLiteral("Viagem/Peso")), QStringLiteral("38420.500"));
    // The trip's moments are the company's wall clock, with their offset.
    const QString estimativa = importa.text(QStringLiteral("Viagem/EstimativaInicio"));
    // QDateTime compares instants, so the offset in the text counts and not just the digits of the
    // hour.
    EXPECT_EQ(QDateTime::fromString(estimativa, Qt::ISODate), QDateTime(QDate(2026, 12, 17), QTime(14, 0)))
        << estimativa.toStdString();
    EXPECT_EQ(importa.all(QStringLiteral("Viagem/Entregas/Entrega/NotasFiscais/NotaFiscal/Itens/Item")).size(), 3u);

    // User and date are compared with the database's own USER and SYSDATE. The workstation clock
    // stands at 15/12/2026, so a date taken from it would not match on another day.
    EXPECT_EQ(romaneio(), "A|4471|" + valor("SELECT USER FROM DUAL") + "|"
                              + valor("SELECT TO_CHAR(SYSDATE, "
                                      "'DD/MM/YYYY') FROM DUAL")
                              + "|-|-");
    const QString envio = tdb.value(
        QStringLiteral("SELECT XML_ENVIO_MONITORAMENTO FROM ZELVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5004"));
    const QString retorno = tdb.value(
        QStringLiteral("SELECT XML_RETORNO_MONITORAMENTO FROM ZELVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5004"));
    EXPECT_EQ(envio, r.XMLEnvio);
    EXPECT_EQ(retorno, r.XMLRetorno);
}

// The copies are a second writing of the trip, in forms that differ from the wire's: moments
// without an offset, 38420.5 for 38420.500, False for false, and unset fields present but empty.
// They are filled in the returned value with the third argument false as well.
TEST_F(IntegracaoRavex, TheRecordCopiesKeepNoPassword)
{
    servidor.reply(resposta("ImportarViagem", 4471, "Viagem importada"));
    const RetornoEnvioRavex r = EnviarViagemRavex(5004, 3, false);
    EXPECT_TRUE(r.XMLEnvio.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>")));
    const auto envio = xml::XmlDocument::parse(r.XMLEnvio.toUtf8());
    EXPECT_EQ(envio.root().localName() + u' ' + envio.root().namespaceUri(),
              QStringLiteral("Envelope http://schemas.xmlsoap.org/soap/envelope/"));
    const xml::XmlNode importa = envio.root().at(QStringLiteral("Body/ImportarViagem"));
    EXPECT_EQ(importa.namespaceUri(), url);
    EXPECT_EQ(importa.text(QStringLiteral("Login")), QStringLiteral("demo.ravex"));
    ASSERT_FALSE(importa.child(QStringLiteral("Senha")).isNull());
    EXPECT_EQ(importa.text(QStringLiteral("Senha")), QString());
    // Every field of the trip, set or not, in the copy's forms.
    const xml::XmlNode viagem = importa.child(QStringLiteral("Viagem"));
    EXPECT_EQ(viagem.children().size(), 32u);
    EXPECT_EQ(viagem.text(QStringLiteral("EstimativaInicio")), QStringLiteral("2026-12-17 14:00:00"));
    EXPECT_EQ(viagem.text(QStringLiteral("Peso")), QStringLiteral("38420.5"));
    EXPECT_EQ(viagem.text(QStringLiteral("PossuiOrdemEspecial")), QStringLiteral("False"));
    EXPECT_EQ(viagem.text(QStringLiteral("InicioPreFrio")) + viagem.text(QStringLiteral("NumeroOrdemCarregamento")),
              QString());
    EXPECT_EQ(viagem.text(QStringLiteral("Entregas/Entrega/NotasFiscais/NotaFiscal/Itens/Item/ValorUnitario")),
              QStringLiteral("2.571875"));

    // The answer's copy nests the response in an element of its own name.
    const auto retorno = xml::XmlDocument::parse(r.XMLRetorno.toUtf8());
    const xml::XmlNode externo = retorno.root().at(QStringLiteral("Body/ImportarViagemResponse"));
    const xml::XmlNode interno = externo.child(QStringLiteral("ImportarViagemResponse"));
    ASSERT_FALSE(interno.isNull());
    EXPECT_EQ(interno.text(QStringLiteral("Id")) + u'|' + interno.text(QStringLiteral("Mensagem")) + u'|'
                  + interno.text(QStringLiteral("Identificador")),
              QStringLiteral("4471|Viagem importada|5004"));
    // The prefix s3nh@ has no character that XML escapes, so the search would find the password in
    // raw and in escaped form alike.
    for (const QString& copia : {r.XMLEnvio, r.XMLRetorno})
        EXPECT_FALSE(copia.contains(QStringLiteral("s3nh@"))) << copia.toStdString();
}

TEST_F(IntegracaoRavex, ARefusedSendLeavesTheListPending)
{
    // An old protocol and no status to begin with, so the expected P|- shows both that a refusal
    // writes the pending status and that it clears the 12.
    executa(
        QStringLiteral("UPDATE ZELVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = NULL, PROTOCOLO_ENVIO_MONI = 12 "
                       "WHERE SEQUENCIAL_ROMANEIO = 5004"));
    servidor.reply(resposta("ImportarViagem", 0, "Placa não cadastrada"));
    const RetornoEnvioRavex r = EnviarViagemRavex(5004, 3, true);
    EXPECT_EQ(r.Mensagem, QStringLiteral("0 - Placa não cadastrada"));
    EXPECT_EQ(r.IdRetorno, 0);
    EXPECT_EQ(romaneio(), "P|-|-|-|-|-");
    // A refusal is still recorded: the row must hold the trip that was sent and the answer with
    // its reason.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5004 "
                    "AND XML_ENVIO_MONITORAMENTO LIKE '%<Viagem>%' AND XML_RETORNO_MONITORAMENTO LIKE '%Placa não%'"),
              "1");
}

// There are two kinds of stop. Another layout, or monitoring switched off, is no error and the
// message is empty; a missing address, user or password gets a message of its own. A user of one
// blank counts as missing. Both calls stop alike with -1, which a caller can tell from the
// service's refusal, 0.
TEST_F(IntegracaoRavex, NothingIsSentWithoutTheLayoutOrItsSettings)
{
    const struct {
        const char* mudanca;
        const char* mensagem;
    } cases[] = {
        {"UPDATE ZELVA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'A' WHERE CODIGO_EMPRESA = 3", ""},
        {"UPDATE ZELVA_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 0 WHERE CODIGO_EMPRESA = 3", ""},
        {"UPDATE ZELVA_VEN.PARAMETROS SET WEB_SERVICE_URL = NULL WHERE CODIGO_EMPRESA = 3",
         "URL do webservice não está parametrizado!"},
        {"UPDATE ZELVA_VEN.PARAMETROS SET WEB_SERVICE_USUARIO = ' ' WHERE CODIGO_EMPRESA = 3",
         "O Usuário do webservice não está parametrizado!"},
        {"UPDATE ZELVA_VEN.PARAMETROS SET WEB_SERVICE_SENHA = NULL WHERE CODIGO_EMPRESA = 3",
         "A Senha do webservice não está parametrizado!"},
    };
    for (const auto& c : cases) {
        // Undone at the end of each pass. If layout 'A' stayed, the later cases would stop there
        // with an empty message and not reach their own.
        TTransaction desfaz(database);
        executa(QString::fromUtf8(c.mudanca));
        const RetornoEnvioRavex envio = EnviarViagemRavex(5004, 3, true);
        EXPECT_EQ(envio.Mensagem, QString::fromUtf8(c.mensagem)) << c.mudanca;
        EXPECT_EQ(envio.IdRetorno, -1);
        EXPECT_TRUE(envio.XMLEnvio.isEmpty() && envio.XMLRetorno.isEmpty());
        const RetornoCancelamentoRavex cancela = CancelarViagemRavex(4471, QStringLiteral("5004"), QString(), 3, true);
        EXPECT_EQ(cancela.Mensagem, QString::fromUtf8(c.mensagem)) << c.mudanca;
        EXPECT_EQ(cancela.IdRetorno, -1);
    }
    EXPECT_TRUE(servidor.requests().empty());
    EXPECT_EQ(romaneio(), "0|-|-|-|-|-");
}

// The fault carries the password with its characters escaped, and the expected text has it masked
// as ****, so the masking has to work on the decoded text. The page shows that status 200 is not
// enough: what is not a SOAP envelope fails, with the status and the body quoted in the message.
TEST_F(IntegracaoRavex, FailuresAreTheMessageAndWriteNothing)
{
    const struct {
        const char* quando;
        Reply resposta;
        const char* mensagem;
    } cases[] = {
        {"fault that echoes the password",
         {.status = 500,
          .headers = {{"Content-Type", "text/xml; charset=utf-8"}},
          .body = "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault>"
                  "<faultcode>soap:Server</faultcode><faultstring>Senha s3nh@&amp;&lt;ravex&gt; recusada</faultstring>"
                  "</soap:Fault></soap:Body></soap:Envelope>"},
         "Falha no envio do XML. Erro: O serviço respondeu com erro: Senha **** recusada"},
        {"a page",
         {.status = 200, .headers = {{"Content-Type", "text/html"}}, .body = "<html>manutenção</html>"},
         "Falha no envio do XML. Erro: A resposta de Ravex (status 200) não é um envelope SOAP: "
         "<html>manutenção</html>"},
    };
    for (const auto& c : cases) {
        servidor.reply(c.resposta);
        const RetornoEnvioRavex r = EnviarViagemRavex(5004, 3, true);
        EXPECT_EQ(r.Mensagem, QString::fromUtf8(c.mensagem)) << c.quando;
        EXPECT_EQ(r.IdRetorno, -1);
        EXPECT_TRUE(r.XMLRetorno.isEmpty());
    }
    // Unlike a refusal, which sets P, a failure leaves the row as it was, still 0.
    EXPECT_EQ(romaneio(), "0|-|-|-|-|-");
}

// A list without its header would be an empty trip: it is not sent.
TEST_F(IntegracaoRavex, AListWithoutItsRegionIsNotSent)
{
    executa(QStringLiteral(
        "UPDATE ZELVA_VEN.ROMANEIO SET SEQUENCIAL_REGIAO_VENDA = NULL WHERE SEQUENCIAL_ROMANEIO = 5004"));
    const RetornoEnvioRavex r = EnviarViagemRavex(5004, 3, true);
    EXPECT_EQ(r.Mensagem, QStringLiteral("Falha no envio do XML. Erro: O romaneio 5004 não tem região de venda, ou a "
                                         "empresa não tem CEP com cidade ou parâmetros comerciais: a viagem não foi "
                                         "enviada."));
    // The stop comes before the request, though the message has the same prefix as a failed
    // sending.
    EXPECT_TRUE(servidor.requests().empty());
    EXPECT_EQ(romaneio(), "0|-|-|-|-|-");
}

TEST_F(IntegracaoRavex, ATripWithoutDeliveriesHasAnEmptyListInItsCopy)
{
    // With its notes at 'C' the list keeps its header, so the trip is still built and sent,
    // without deliveries. A list without its region loses the header itself and is not sent.
    executa(QStringLiteral("UPDATE ZELVA_MAT.NOTA_SAIDA SET SITUACAO = 'C' WHERE SEQUENCIAL_ROMANEIO = 5004"));
    servidor.reply(resposta("ImportarViagem", 4472, "ok"));
    const RetornoEnvioRavex r = EnviarViagemRavex(5004, 3, false);
    const auto envio = xml::XmlDocument::parse(r.XMLEnvio.toUtf8());
    const xml::XmlNode entregas = envio.root().at(QStringLiteral("Body/ImportarViagem/Viagem/Entregas"));
    ASSERT_FALSE(entregas.isNull());
    EXPECT_TRUE(entregas.children().empty());
}

TEST_F(IntegracaoRavex, ACancelledTripLeavesTheListCancelledAndARefusalLeavesItSent)
{
    executa(QStringLiteral("UPDATE ZELVA_VEN.PARAMETROS SET CODIGO_CANCELAMENTO = '12' WHERE CODIGO_EMPRESA = 3"));
    // The list starts as sent under protocol 4471. Its sending user and date are empty and
    // cancelling does not fill them, hence the "-" in both expected texts.
    executa(
        QStringLiteral("UPDATE ZELVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 'A', PROTOCOLO_ENVIO_MONI = 4471 "
                       "WHERE SEQUENCIAL_ROMANEIO = 5004"));
    // Id 0 is the refusal: status and protocol stay and no cancelling user or date is written, so
    // the second call below can still cancel the trip.
    servidor.reply(resposta("CancelarViagem", 0, "Viagem em andamento"));
    const RetornoCancelamentoRavex recusa = CancelarViagemRavex(4471, QStringLiteral("5004"), QString(), 3, true);
    EXPECT_EQ(recusa.Mensagem, QStringLiteral("0 - Viagem em andamento"));
    EXPECT_EQ(recusa.IdRetorno, 0);
    EXPECT_EQ(romaneio(), "A|4471|-|-|-|-");

    servidor.reply(resposta("CancelarViagem", 4471, "Viagem cancelada"));
    const RetornoCancelamentoRavex r = CancelarViagemRavex(4471, QStringLiteral("5004"), QString(), 3, true);
    EXPECT_EQ(r.Mensagem, QStringLiteral("4471 - Viagem cancelada"));
    EXPECT_EQ(romaneio(), "C|4471|-|-|" + valor("SELECT USER FROM DUAL") + "|"
                              + valor("SELECT TO_CHAR(SYSDATE, 'DD/MM/YYYY') FROM DUAL"));
    const auto retorno = xml::XmlDocument::parse(r.XMLRetorno.toUtf8());
    EXPECT_EQ(retorno.root().text(QStringLiteral("Body/CancelarViagemResponse/CancelarViagemResponse/Id")),
              QStringLiteral("4471"));

    ASSERT_EQ(servidor.requests().size(), 2u);
    const auto pedido = xml::XmlDocument::parse(servidor.requests()[1].body);
    const xml::XmlNode cancela = pedido.root().at(QStringLiteral("Body/CancelarViagem"));
    // Anomalia is the company's CODIGO_CANCELAMENTO, set to 12 above. The third argument of the
    // call was an empty text, so Cnpj leaves nothing between its two bars.
    EXPECT_EQ(cancela.text(QStringLiteral("IdViagem")) + u'|' + cancela.text(QStringLiteral("Identificador")) + u'|'
                  + cancela.text(QStringLiteral("Cnpj")) + u'|' + cancela.text(QStringLiteral("Anomalia")),
              QStringLiteral("4471|5004||12"));
    EXPECT_EQ(servidor.requests()[1].header("SOAPAction"), "\"" + url.toUtf8() + "/CancelarViagem\"");
}

// A QTextEdit is a widget, so a QApplication must exist when this runs; no database or server is
// needed.
TEST(ExibirLogRavex, EachLineInItsColourBoldButInBlack)
{
    QTextEdit log;
    ExibirLogRavex(&log, QStringLiteral("Enviando"), Qt::black);
    ExibirLogRavex(&log, QStringLiteral("4471 - Viagem importada"), QColor(0, 128, 0));
    // The line break stands between the two lines, with none before the first or after the last.
    EXPECT_EQ(log.toPlainText(), QStringLiteral("Enviando\n4471 - Viagem importada"));
    QTextCursor cursor(log.document()->findBlockByNumber(1));
    // charFormat gives the format of the character before the cursor, so at the very start of the
    // line it would not speak of that line's text. One step forward puts the first character
    // behind the cursor.
    cursor.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(0, 128, 0));
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
    QTextCursor primeira(log.document()->findBlockByNumber(0));
    primeira.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(primeira.charFormat().fontWeight(), QFont::Normal);
}

}  // namespace
}  // namespace zelva::ravex
