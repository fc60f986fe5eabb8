/*
 * Drives the Apisul side of the trip monitoring form from button click to stored result, with a
 * local HTTP server in place of the service. The outcome is read back from the requests the server
 * took, the list's row, the memo on the form and the call log. Answers and expected dialogs have
 * to be set up before the click that uses them. The fixture is rebuilt for each test but not for
 * each row of a table, so the table-driven tests reset list 5004 and empty the log themselves at
 * the start of every case.
 */
#include <memory>

#include <gtest/gtest.h>

#include "integrations/trip/U_IntegracaoMonitoramentoViagens.h"
#include "platform/core/DateTime.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScriptedResponder.h"
#include "platform/xml/XmlDocument.h"
#include "support/EnvScope.h"
#include "support/FakeHttpServer.h"
#include "support/RecordingNetLog.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

using Request = test::FakeHttpServer::Request;
using Reply = test::FakeHttpServer::Reply;

constexpr const char* kRetornoModelo = "http://schemas.datacontract.org/2004/07/ApisulLog.Modelo.Retorno";
constexpr const char* kRetornoIntegracao =
    "http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Retorno";
// Needed in both directions: the fields of the sent smp must lie in this namespace, and the
// query's answer carries its Status in it.
constexpr const char* kModelo = "http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo";

// The service's answer to an operation, as WCF writes it: the result's own
// fields with the prefix "b", its ancestors' with "a".
Reply resposta(const QByteArray& operacao, const QByteArray& conteudo)
{
    // The operation name builds both wrappers: "BuscaSMP" gives BuscaSMPResponse around
    // BuscaSMPResult. The content goes in as it is, without escaping, so a caller passes
    // well-formed XML and may use the prefixes "a" and "b" declared on the result element; any
    // further prefix it has to declare itself.
    const QByteArray corpo = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><" + operacao
                             + "Response xmlns=\"http://tempuri.org/\"><" + operacao + "Result xmlns:a=\""
                             + kRetornoModelo + "\" xmlns:b=\"" + kRetornoIntegracao
                             + "\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">" + conteudo + "</" + operacao
                             + "Result></" + operacao + "Response></s:Body></s:Envelope>";
    return {.status = 200, .headers = {{"Content-Type", "text/xml; charset=utf-8"}}, .body = corpo};
}

Reply falha()
{
    // A failed call, in contrast to a refusal: a refusal comes with 200 and TransacaoOk false,
    // this one with 500 and a SOAP fault. The faultstring is the text the form must show after its
    // own introduction.
    return {.status = 500,
            .headers = {{"Content-Type", "text/xml; charset=utf-8"}},
            .body =
                "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault>"
                "<faultcode>s:Server</faultcode><faultstring>Serviço indisponível</faultstring>"
                "</s:Fault></s:Body></s:Envelope>"};
}

// Carries an empty error list, one warning and one success message, so a send that accepts it has
// both kinds of message to show. The identity to be kept comes from NumeroSMP and AnoSMP, giving
// 1234/2024; IdSMP holds a different number, so taking the wrong field would show.
const QByteArray kInseridoComSucesso =
    "<a:MensagensErro/><a:TransacaoOk>true</a:TransacaoOk><a:MensagensAviso><a:RetornoMensagem><a:Codigo>31</a:Codigo>"
    "<a:Mensagem>Rota sem janela de entrega</a:Mensagem></a:RetornoMensagem></a:MensagensAviso><a:MensagensSucesso>"
    "<a:RetornoMensagem><a:Codigo>1</a:Codigo><a:Mensagem>SMP cadastrada</a:Mensagem></a:RetornoMensagem>"
    "</a:MensagensSucesso><b:AnoSMP>2024</b:AnoSMP><b:IdSMP>889900</b:IdSMP><b:NumeroSMP>1234</b:NumeroSMP>";

class MonitoramentoApisul : public ::testing::Test {
protected:
    // The connection belongs to tdb and is only lent to the database object; TearDown detaches it
    // while both still exist.
    void SetUp() override { database.SetHandle(&tdb.connection()); }
    void TearDown() override { database.SetHandle(nullptr); }

    // Used to change the seeded rows. The tests call it before tela(), so the form opens on the
    // changed list.
    void executa(const QString& sql)
    {
        TQuery q;
        q.SQL.Add(sql);
        q.ExecSQL();
    }

    // Stands in for the caller of the form: the company and the list have to be set before
    // FormShow, which is invoked directly. With company 3 and list 5004 the form comes up for
    // ApisulLog, as its title shows in the first test.
    std::unique_ptr<TF_IntegracaoMonitoramentoViagens> tela()
    {
        auto t = std::make_unique<TF_IntegracaoMonitoramentoViagens>();
        t->vCodigoEmpresa = 3;
        t->vSequencialRomaneio = 5004;
        t->FormShow();
        return t;
    }

    std::string valor(const char* sql) { return tdb.value(QString::fromUtf8(sql)).toStdString(); }
    // Joins status and identity into one text, with "-" for NULL. "0|-" is a list free to be sent,
    // "7|1234/2024" one registered under that SMP.
    std::string romaneio()
    {
        return valor(
            "SELECT NVL(STATUS_MONITORAMENTO, '-') || '|' || NVL(ID_INTEGRACAO_APISUL, '-') "
            "FROM ZELVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5004");
    }
    // The call-log rows, oldest first: identifier, situation.
    std::string linhasLog()
    {
        // LISTAGG over no rows yields NULL, which NVL turns into "nenhuma"; a test can thus
        // require that nothing was logged. Several rows come out as one text joined by "; ", so an
        // unexpected extra row also breaks the comparison.
        return valor(
            "SELECT NVL(LISTAGG(IDENTIFICADOR || ' ' || SITUACAO, '; ') WITHIN GROUP "
            "(ORDER BY ID_INTEGRACAO_LOG), 'nenhuma') FROM ZELVA_MAT.INTEGRACAO_LOG");
    }

    // The order of these members matters, since they are built from top to bottom and destroyed in
    // reverse. The server has to exist before base asks for its url, and the responder before the
    // scope that is given it; on the way out each scope ends before the object it refers to.
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    test::FakeHttpServer servidor;
    // Points the form's service address at the local server for the length of one test. The path
    // checked in the request, /smp/ApisulLog.Integracao.SMP.svc, starts with the /smp given here.
    test::EnvScope base{"ZELVA_APISUL_BASE_URL", servidor.url(QStringLiteral("/smp")).toUtf8()};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
    test::RecordingNetLog netLog;
    // Fixes the workstation's clock at 09:30 on the day before the departure the tests expect, so
    // the results do not depend on the day of the run.
    WorkstationClockScope relogio{EncodeDate(2026, 12, 15) + EncodeTime(9, 30, 0)};
};

TEST_F(MonitoramentoApisul, SendRegistersTheListAsAnSmpAndKeepsItsIdentity)
{
    servidor.reply(resposta("InsereSMP", kInseridoComSucesso));
    const auto t = tela();
    EXPECT_EQ(t->windowTitle(), QStringLiteral("Integração Monioramento de Viagem - ApisulLog"));
    t->btn_EnviaClick();

    // ASSERT, because the next line takes the first request. The memo is printed on failure, as it
    // is where an error before the call would appear.
    ASSERT_EQ(servidor.requests().size(), 1u) << t->memoRetorno->toPlainText().toStdString();
    const Request pedido = servidor.requests()[0];
    EXPECT_EQ(pedido.target, "/smp/ApisulLog.Integracao.SMP.svc");
    // The quotation marks are part of the header's value, as SOAP 1.1 writes it.
    EXPECT_EQ(pedido.header("SOAPAction"), "\"http://tempuri.org/ISMP/InsereSMP\"");
    const auto documento = xml::XmlDocument::parse(pedido.body);
    const xml::XmlNode insere = documento.root().at(QStringLiteral("Body/InsereSMP"));
    EXPECT_EQ(insere.text(QStringLiteral("token")), QStringLiteral("731904"));
    const xml::XmlNode smp = insere.child(QStringLiteral("smp"));
    // The paths used for the other fields name elements without a namespace, so this check is the
    // one that ties the smp's content to kModelo.
    EXPECT_EQ(smp.child(QStringLiteral("CNPJEmbarcador")).namespaceUri(), QLatin1String(kModelo));
    EXPECT_EQ(smp.text(QStringLiteral("CNPJEmbarcador")), QStringLiteral("77888999000181"));
    EXPECT_EQ(smp.text(QStringLiteral("CNPJTransportadora")), QStringLiteral("12345678000195"));
    EXPECT_EQ(smp.text(QStringLiteral("IdTipoOperacao")), QStringLiteral("3"));
    EXPECT_EQ(smp.text(QStringLiteral("Observacao")), QStringLiteral("Carga congelada: manter a -18 °C"));
    // The departure at the zone of the company's state.
    EXPECT_EQ(smp.text(QStringLiteral("DataInicioViagem")), QStringLiteral("2026-12-16T07:30:00-03:00"));
    // A new SMP has no year yet, and the element is then left out instead of being sent empty.
    // Trackers are likewise absent at this level: they belong under the vehicle.
    EXPECT_TRUE(smp.child(QStringLiteral("AnoSMP")).isNull());
    EXPECT_TRUE(smp.child(QStringLiteral("Rastreadores")).isNull());

    // The tractor and its two trailers, all of the tractor's fleet type; the
    // tracker on the tractor alone.
    const auto veiculos = smp.all(QStringLiteral("Veiculos/VeiculoModeloIntegracao"));
    ASSERT_EQ(veiculos.size(), 3u);
    // Class 1 marks the tractor and class 2 both trailers, the same split ClassificacaoVeiculoSMP
    // makes by the name of the plate's column. The order of the rows is the order the vehicles
    // must have in the request.
    const struct {
        const char* placa;
        const char* classificacao;
        bool rastreador;
    } esperados[] = {{"IJK5F67", "1", true}, {"LMN8G90", "2", false}, {"OPQ1H23", "2", false}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(veiculos[i].text(QStringLiteral("Placa")), QLatin1String(esperados[i].placa));
        EXPECT_EQ(veiculos[i].text(QStringLiteral("IdTipoClassificacao")), QLatin1String(esperados[i].classificacao));
        EXPECT_EQ(veiculos[i].text(QStringLiteral("TipoVeiculo")), QStringLiteral("CAVALO MECANICO"));
        EXPECT_EQ(veiculos[i].text(QStringLiteral("EmitenteCNPJ")), QStringLiteral("12345678000195"));
        EXPECT_EQ(veiculos[i].text(QStringLiteral("Autonomo")), QStringLiteral("true"));
        // Two fields are joined to be compared at once: profile 1 and billing type 2 read "12". A
        // missing one would shorten the text and fail.
        EXPECT_EQ(veiculos[i].text(QStringLiteral("IdPerfil")) + veiculos[i].text(QStringLiteral("IdTipoFaturamento")),
                  QStringLiteral("12"));
        EXPECT_EQ(!veiculos[i].child(QStringLiteral("Rastreadores")).isNull(), esperados[i].rastreador) << i;
    }
    const xml::XmlNode rastreador = veiculos[0].at(QStringLiteral("Rastreadores/RastreadorModeloIntegracao"));
    EXPECT_EQ(rastreador.text(QStringLiteral("Numero")) + u'|' + rastreador.text(QStringLiteral("IdFabricante")) + u'|'
                  + rastreador.text(QStringLiteral("IdTipoComunicacao")),
              QStringLiteral("880045123|12|2"));

    const xml::XmlNode motorista = smp.at(QStringLiteral("Motoristas/MotoristaModeloIntegracao"));
    EXPECT_EQ(motorista.text(QStringLiteral("Nome")), QStringLiteral("Carlos Mendes Prado"));
    EXPECT_EQ(motorista.text(QStringLiteral("NumeroDocumento")), QStringLiteral("39053344705"));
    EXPECT_EQ(motorista.text(QStringLiteral("IdTipoDocumento")) + motorista.text(QStringLiteral("IdTipoMotorista")),
              QStringLiteral("11"));

    // The company as the origin, then the places by descending loading order.
    const auto pontos = smp.all(QStringLiteral("Pontos/SMPPontoModeloIntegracao"));
    ASSERT_EQ(pontos.size(), 3u);
    // The first row is the origin, with point type 1 and a null value because it delivers nothing;
    // the deliveries have type 2. Identifier and address are joined texts, code and name with " -
    // ", street and number with a bare comma. The CEP is passed on as stored: the company's keeps
    // its hyphen, those of the customers are plain digits.
    const struct {
        const char* identificador;
        const char* endereco;
        const char* cidade;
        const char* cep;
        const char* tipo;
        const char* valor;
    } pontosEsperados[] = {
        {"3 - Frigorífico Serra Gaúcha Ltda", "Rodovia BR-116,km 52", "Caxias do Sul", "95100-000", "1", nullptr},
        {"6302 - Açougue União Paraná Ltda", "Rodovia do Café,4100", "Curitiba", "81200000", "2", "8694.36"},
        {"6301 - Supermercado Conceição Ltda", "Avenida São João,1500", "Jundiaí", "13201000", "2", "1234.5"},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& e = pontosEsperados[i];
        EXPECT_EQ(pontos[i].text(QStringLiteral("Identificador")), QString::fromUtf8(e.identificador));
        EXPECT_EQ(pontos[i].text(QStringLiteral("Endereco")), QString::fromUtf8(e.endereco));
        EXPECT_EQ(pontos[i].text(QStringLiteral("Cidade")), QString::fromUtf8(e.cidade));
        EXPECT_EQ(pontos[i].text(QStringLiteral("CEP")), QLatin1String(e.cep));
        EXPECT_EQ(pontos[i].text(QStringLiteral("IdTipoPontoSMP")), QLatin1String(e.tipo));
        EXPECT_EQ(pontos[i].text(QStringLiteral("Pais")) + pontos[i].text(QStringLiteral("TempoPermanencia")),
                  QStringLiteral("BR1"));
        const auto cargas = pontos[i].all(QStringLiteral("Cargas/SMPPontoCargaModeloIntegracao"));
        // A point without cargo must have no Cargas element at all. The continue also keeps the
        // code below from taking the first entry of an empty list.
        if (!e.valor) {
            EXPECT_TRUE(pontos[i].child(QStringLiteral("Cargas")).isNull());
            continue;
        }
        ASSERT_EQ(cargas.size(), 1u);
        EXPECT_EQ(cargas[0].text(QStringLiteral("ValorCarga")), QLatin1String(e.valor));
        EXPECT_EQ(cargas[0].text(QStringLiteral("Projeto")) + u'|' + cargas[0].text(QStringLiteral("TipoCarga")),
                  QStringLiteral("DEMAIS PERCURSOS|DIVERSOS"));
    }

    // Status 7 marks the registered list; the identity is number and year from the answer, joined
    // by a slash.
    EXPECT_EQ(romaneio(), "7|1234/2024");
    EXPECT_EQ(t->vViagemFaturada, 1);
    const QString log = t->memoRetorno->toPlainText();
    // The warning, code 31, is written in the same form as the success message, without the
    // "Mensagem: " that an error gets.
    for (const char* linha : {"Enviando Romaneio:5004", "Código: 1 - SMP cadastrada",
                              "Código: 31 - Rota sem janela de entrega", "SMP Inserido"})
        EXPECT_TRUE(log.contains(QString::fromUtf8(linha))) << linha << "\n" << log.toStdString();
    EXPECT_EQ(linhasLog(), "InsereSMP INCLUSÃO Integração Concluida");

    // The request kept on the screen and in the call log names no token.
    const QString guardado = t->mmRequest->toPlainText();
    EXPECT_TRUE(guardado.contains(QStringLiteral("<token>****</token>"))) << guardado.toStdString();
    EXPECT_FALSE(guardado.contains(QStringLiteral("731904")));
    // One count covers three conditions: the stored request has the masked token, the real one
    // appears nowhere in it, and the stored return holds the text shown on the form.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_MAT.INTEGRACAO_LOG WHERE JSON_ENVIO LIKE '%<token>****</token>%' "
                    "AND JSON_ENVIO NOT LIKE '%731904%' AND JSON_RETORNO LIKE '%SMP Inserido%'"),
              "1");

    // Sent once: a second send finds the SMP on the list.
    t->btn_EnviaClick();
    // The count stays at 1, so the second click is turned away before any call is made.
    EXPECT_EQ(servidor.requests().size(), 1u);
    EXPECT_TRUE(t->memoRetorno->toPlainText().endsWith(QStringLiteral("Romaneio já possui SMP\n")));
}

TEST_F(MonitoramentoApisul, TheAnswersOfTheSendAreLoggedByTheirOutcome)
{
    // Acceptance, refusal and failed call. Only the first touches the list; the other two leave it
    // free for another send and differ in the log, where "Cliente" marks the refusal by the
    // service and "Servidor" the call that failed.
    const struct {
        Reply resposta;
        const char* linha;
        const char* romaneio;
        const char* log;
    } cases[] = {
        // Accepted without a success message: the number is kept all the same.
        {resposta("InsereSMP",
                  "<a:TransacaoOk>true</a:TransacaoOk><b:AnoSMP>2024</b:AnoSMP>"
                  "<b:NumeroSMP>1234</b:NumeroSMP>"),
         "SMP Inserido", "7|1234/2024", "InsereSMP INCLUSÃO Integração Concluida"},
        {resposta("InsereSMP",
                  "<a:MensagensErro><a:RetornoMensagem><a:Codigo>12</a:Codigo><a:Mensagem>Placa inválida"
                  "</a:Mensagem></a:RetornoMensagem></a:MensagensErro><a:TransacaoOk>false</a:TransacaoOk>"),
         "Código: 12 - Mensagem: Placa inválida", "0|-", "InsereSMP INCLUSÃO Integração Pendente (Cliente)"},
        {falha(), "Erro: O serviço respondeu com erro: Serviço indisponível", "0|-",
         "InsereSMP INCLUSÃO Integração Pendente (Servidor)"},
    };
    for (const auto& c : cases) {
        // Without this the rows of earlier cases would show up in linhasLog().
        executa(QStringLiteral("DELETE FROM ZELVA_MAT.INTEGRACAO_LOG"));
        // The first case leaves an SMP on the list, and a list with an SMP is not sent again, so
        // it has to be freed before each case.
        executa(QStringLiteral(
            "UPDATE ZELVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = '0', ID_INTEGRACAO_APISUL = NULL WHERE "
            "SEQUENCIAL_ROMANEIO = 5004"));
        servidor.reply(c.resposta);
        // A new form per case starts with a memo of its own, so a line found there comes from this
        // case.
        const auto t = tela();
        t->btn_EnviaClick();
        EXPECT_TRUE(t->memoRetorno->toPlainText().contains(QString::fromUtf8(c.linha)))
            << t->memoRetorno->toPlainText().toStdString();
        EXPECT_EQ(romaneio(), c.romaneio) << c.linha;
        EXPECT_EQ(linhasLog(), c.log) << c.linha;
    }
}

TEST_F(MonitoramentoApisul, ATokenThatIsNoNumberFailsTheSendAndIsNotShown)
{
    // The text keeps the digits of the usual token behind letters, so the check below can tell
    // whether any part of it leaks into the memo.
    executa(QStringLiteral("UPDATE ZELVA_MAT.INTEGRACAO_API SET TOKEN = 'abc-731904' WHERE ID_INTEGRACAO_API = 6304"));
    const auto t = tela();
    t->btn_EnviaClick();
    // The token is converted before the request goes out, so a bad one never reaches the server.
    // The attempt is still logged, as pending with "Servidor", and the list stays free.
    EXPECT_TRUE(servidor.requests().empty());
    const QString log = t->memoRetorno->toPlainText();
    EXPECT_TRUE(log.contains(QStringLiteral("Erro: O token da API da Apisul não é um número inteiro.")))
        << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("731904")));
    EXPECT_EQ(linhasLog(), "InsereSMP INCLUSÃO Integração Pendente (Servidor)");
    EXPECT_EQ(romaneio(), "0|-");
}

TEST_F(MonitoramentoApisul, AListWithoutPlatesOrDriverSendsNeither)
{
    // All three plate columns are cleared: a single plate left would be enough to bring the
    // vehicle list back.
    executa(
        QStringLiteral("UPDATE ZELVA_VEN.ROMANEIO SET PLACA_VEICULO = NULL, PLACA_REBOQUE = NULL, "
                       "PLACA_CARRETA2 = NULL, CODIGO_MOTORISTA = NULL WHERE SEQUENCIAL_ROMANEIO = 5004"));
    servidor.reply(resposta("InsereSMP", kInseridoComSucesso));
    const auto t = tela();
    t->btn_EnviaClick();
    ASSERT_EQ(servidor.requests().size(), 1u);
    const auto documento = xml::XmlDocument::parse(servidor.requests()[0].body);
    const xml::XmlNode smp = documento.root().at(QStringLiteral("Body/InsereSMP/smp"));
    // With nothing to put in them both parent elements are missing, not empty. The points do not
    // depend on plates or driver and are still three.
    EXPECT_TRUE(smp.child(QStringLiteral("Veiculos")).isNull());
    EXPECT_TRUE(smp.child(QStringLiteral("Motoristas")).isNull());
    EXPECT_EQ(smp.all(QStringLiteral("Pontos/SMPPontoModeloIntegracao")).size(), 3u);
}

// The list's SMP is split at its "/": a text without one has a year but no
// number, so the send takes it for an SMP while the query and the cancel
// find none.
TEST_F(MonitoramentoApisul, AnIdentityWithoutItsSlashIsAnSmpForTheSendOnly)
{
    executa(QStringLiteral(
        "UPDATE ZELVA_VEN.ROMANEIO SET ID_INTEGRACAO_APISUL = 'SMP1234' WHERE SEQUENCIAL_ROMANEIO = 5004"));
    // The cancel asks for confirmation even on a list where it then finds no SMP, so the answer
    // has to be ready.
    responder.expectMessage(QStringLiteral("Atenção! Confirma o cancelamento?!"), mrYes);
    const auto t = tela();
    t->btn_EnviaClick();
    t->btnCorrigeClick();
    t->btnCancelaClick();
    EXPECT_TRUE(servidor.requests().empty());
    const QString log = t->memoRetorno->toPlainText();
    // The three clicks write to one memo, and the counts tell them apart: one refusal from the
    // send, two from the query and the cancel. As no call was made, the log has no row either.
    EXPECT_EQ(log.count(QStringLiteral("Romaneio já possui SMP")), 1) << log.toStdString();
    EXPECT_EQ(log.count(QStringLiteral("Romaneio não possui SMP, necessita ser enviado")), 2) << log.toStdString();
    EXPECT_EQ(linhasLog(), "nenhuma");
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
}

TEST_F(MonitoramentoApisul, QueryFreesTheListOnlyForTheExactStatuses)
{
    // The comparison is exact, capitals and accents included: "Cancelada" frees the list while
    // "cancelada" leaves it as it was, just like a trip under way.
    const struct {
        const char* status;
        const char* romaneio;
    } cases[] = {{"Cancelada", "0|-"},
                 {"Não aprovada", "0|-"},
                 {"Recusada", "0|-"},
                 {"cancelada", "7|1234/2024"},
                 {"Em viagem", "7|1234/2024"}};
    for (const auto& c : cases) {
        // The query needs an SMP on the list, otherwise it stops before the call; a case that
        // freed the list would block the next one.
        executa(
            QStringLiteral("UPDATE ZELVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = '7', "
                           "ID_INTEGRACAO_APISUL = '1234/2024' WHERE SEQUENCIAL_ROMANEIO = 5004"));
        executa(QStringLiteral("DELETE FROM ZELVA_MAT.INTEGRACAO_LOG"));
        // Status lies in kModelo, for which resposta() declares no prefix, so the content brings
        // its own "m".
        servidor.reply(resposta("BuscaSMP", "<a:TransacaoOk>true</a:TransacaoOk><b:SMP xmlns:m=\"" + QByteArray(kModelo)
                                                + "\"><m:Status>" + QByteArray(c.status) + "</m:Status></b:SMP>"));
        // The server keeps the requests of all cases, so the count is compared with the one before
        // the click, and back() is the request of this case.
        const std::size_t antes = servidor.requests().size();
        const auto t = tela();
        t->btnCorrigeClick();
        ASSERT_EQ(servidor.requests().size(), antes + 1);
        const auto documento = xml::XmlDocument::parse(servidor.requests().back().body);
        const xml::XmlNode busca = documento.root().at(QStringLiteral("Body/BuscaSMP/buscaSMPModeloIntegracao"));
        // The stored text is taken apart at the slash: 1234 goes out as NumeroSMP and 2024 as
        // AnoSMP. IdSMP is left out, as the list keeps no such number.
        EXPECT_EQ(busca.text(QStringLiteral("NumeroSMP")) + u'/' + busca.text(QStringLiteral("AnoSMP")),
                  QStringLiteral("1234/2024"));
        EXPECT_TRUE(busca.child(QStringLiteral("IdSMP")).isNull());
        EXPECT_EQ(romaneio(), c.romaneio) << c.status;
        const QString log = t->memoRetorno->toPlainText();
        // The status must stand directly below the start line, so the two are checked as one text
        // with the line break between them.
        EXPECT_TRUE(log.contains(QStringLiteral("Iniciando Busca Romaneio:5004\n") + QString::fromUtf8(c.status)))
            << log.toStdString();
        // Holds both ways: the update line must appear for a freed list and must not for the
        // others. The std::string is needed because comparing two char pointers would compare
        // addresses.
        EXPECT_EQ(log.contains(QStringLiteral("Update concluído")), std::string(c.romaneio) == "0|-") << c.status;
        // The log records the call, not the fate of the trip: it is concluded for every status.
        EXPECT_EQ(linhasLog(), "BuscaSMP INCLUSÃO Integração Concluida") << c.status;
    }
}

TEST_F(MonitoramentoApisul, CancelResetsTheListOnlyWhenTheServiceCancelled)
{
    // TransacaoOk says that the service took the request, SMPCancelada that the trip is really
    // cancelled; both must be true for the list to be reset. The log names the operation
    // "CancelamentoSMP", although the message sent is CancelaSMP. A null line stands for the case
    // that adds nothing to the memo.
    const struct {
        Reply resposta;
        const char* romaneio;
        const char* linha;
        const char* log;
    } cases[] = {
        {resposta("CancelaSMP", "<a:TransacaoOk>true</a:TransacaoOk><b:SMPCancelada>true</b:SMPCancelada>"), "0|-",
         "Cancelamento SMP Concluído", "CancelamentoSMP INCLUSÃO Integração Concluida"},
        // Not cancelled: nothing after the start, no row.
        {resposta("CancelaSMP", "<a:TransacaoOk>true</a:TransacaoOk><b:SMPCancelada>false</b:SMPCancelada>"),
         "7|1234/2024", nullptr, "nenhuma"},
        {resposta("CancelaSMP",
                  "<a:MensagensErro><a:RetornoMensagem><a:Codigo>40</a:Codigo><a:Mensagem>SMP em viagem"
                  "</a:Mensagem></a:RetornoMensagem></a:MensagensErro><a:TransacaoOk>false</a:TransacaoOk>"),
         "7|1234/2024", "Código: 40 - Mensagem: SMP em viagem",
         "CancelamentoSMP INCLUSÃO Integração Pendente (Cliente)"},
    };
    for (const auto& c : cases) {
        executa(
            QStringLiteral("UPDATE ZELVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = '7', "
                           "ID_INTEGRACAO_APISUL = '1234/2024' WHERE SEQUENCIAL_ROMANEIO = 5004"));
        executa(QStringLiteral("DELETE FROM ZELVA_MAT.INTEGRACAO_LOG"));
        servidor.reply(c.resposta);
        // One confirmation is announced per case, before the click; verify() after the loop checks
        // them together.
        responder.expectMessage(QStringLiteral("Atenção! Confirma o cancelamento?!"), mrYes);
        const auto t = tela();
        t->btnCancelaClick();
        EXPECT_EQ(romaneio(), c.romaneio);
        const QString log = t->memoRetorno->toPlainText();
        if (c.linha)
            EXPECT_TRUE(log.contains(QString::fromUtf8(c.linha))) << log.toStdString();
        else
            EXPECT_TRUE(log.endsWith(QStringLiteral("Cancelando Romaneio:5004\n"))) << log.toStdString();
        EXPECT_EQ(linhasLog(), c.log);
    }
    // Reading the last request is enough, as each case starts from the same identity and so asks
    // to cancel the same number.
    const auto documento = xml::XmlDocument::parse(servidor.requests().back().body);
    EXPECT_EQ(documento.root().text(QStringLiteral("Body/CancelaSMP/cancelaSMPModeloIntegracao/NumeroSMP")),
              QStringLiteral("1234"));
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
}

// A failed call of the query or the cancel is logged by the step (500 and
// 400) and stops with a silent abort, which the dispatch logs in turn.
TEST_F(MonitoramentoApisul, FailedCallsOfQueryAndCancelStopTheOperation)
{
    executa(
        QStringLiteral("UPDATE ZELVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = '7', "
                       "ID_INTEGRACAO_APISUL = '1234/2024' WHERE SEQUENCIAL_ROMANEIO = 5004"));
    // One handler answers both calls with the fault, so any difference between the log rows of
    // query and cancel comes from the form and not from the answer.
    servidor.respondWith([](const Request&) { return falha(); });
    responder.expectMessage(QStringLiteral("Atenção! Confirma o cancelamento?!"), mrYes);
    const auto t = tela();
    t->btnCorrigeClick();
    t->btnCancelaClick();
    // The abort of the query ends that click only: the cancel on the same form still makes its own
    // call.
    EXPECT_EQ(servidor.requests().size(), 2u);
    // Five characters of the stored return are enough to tell the two rows of each operation
    // apart: "Erro:" is written by the step, "Opera" by the dispatch after the abort.
    EXPECT_EQ(valor("SELECT LISTAGG(IDENTIFICADOR || ' ' || SUBSTR(JSON_RETORNO, 1, 5), '; ') WITHIN GROUP "
                    "(ORDER BY ID_INTEGRACAO_LOG) FROM ZELVA_MAT.INTEGRACAO_LOG"),
              "BuscaSMP INCLUSÃO Erro:; BuscaSMP INCLUSÃO Opera; CancelamentoSMP INCLUSÃO Erro:; "
              "CancelamentoSMP INCLUSÃO Opera");
    // The side named in the log follows the operation: the same fault gives "Servidor" for both
    // rows of the query and "Cliente" for both rows of the cancel.
    EXPECT_EQ(linhasLog(),
              "BuscaSMP INCLUSÃO Integração Pendente (Servidor); BuscaSMP INCLUSÃO Integração Pendente "
              "(Servidor); CancelamentoSMP INCLUSÃO Integração Pendente (Cliente); CancelamentoSMP "
              "INCLUSÃO Integração Pendente (Cliente)");
    EXPECT_EQ(romaneio(), "7|1234/2024");
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
}

TEST_F(MonitoramentoApisul, TheStateZoneIsReadByItsCode)
{
    const auto t = tela();
    // Gives the zone in the hh:mm form that InicioViagemSMP takes as an offset. A state code that
    // is not found yields an empty text and raises nothing.
    EXPECT_EQ(t->ObtemFusoHorarioUF(QStringLiteral("RS")), QStringLiteral("-03:00"));
    EXPECT_EQ(t->ObtemFusoHorarioUF(QStringLiteral("XX")), QString());
}

}  // namespace
}  // namespace zelva
