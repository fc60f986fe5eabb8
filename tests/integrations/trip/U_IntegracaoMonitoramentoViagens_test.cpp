#include "integrations/trip/U_IntegracaoMonitoramentoViagens.h"

#include <memory>

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "integrations/trip/LogGerenciador.h"
#include "platform/core/DateTime.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/EnvScope.h"
#include "support/FakeHttpServer.h"
#include "support/RecordingNetLog.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

using Request = test::FakeHttpServer::Request;
using Reply = test::FakeHttpServer::Reply;

constexpr const char* kSenhaTrafegus = "senha-demo-trafegus";

Reply json(int status, const char* corpo)
{
    return {.status = status, .headers = {{"Content-Type", "application/json"}}, .body = QByteArray(corpo)};
}

// Trafegus as the demo list meets it: every record known, the trip taken
// and confirmed; the basic credentials and the application code checked.
Reply trafegus(const Request& r)
{
    if (r.header("Authorization") != "Basic " + QByteArray("demo.trafegus:senha-demo-trafegus").toBase64()
        || r.header("X-App-Trafegus") != "123")
        return json(401, R"({"error":["não autorizado"]})");
    const QByteArray alvo = r.method + ' ' + r.target;
    if (alvo == "GET /ws/veiculo/ABC1D23")
        return json(200, R"({"veiculo":[{"codigo":"V-88"}]})");
    if (alvo == "GET /ws/motorista/52998224725")
        return json(200, R"({"codigo":"M-12"})");
    if (alvo == "GET /ws/ajudante/11144477735")
        return json(200, R"({"ajudante":{"codigo":"A-5"}})");
    if (alvo == "GET /ws/transportador/12345678000195")
        return json(200, R"({"codigo":"T-3"})");
    if (alvo == "POST /ws/viagem")
        return json(200, R"({"viagem":[{"cod_viagem":"998877"}]})");
    if (alvo == "PUT /ws/viagem/998877/status")
        return json(201, R"({"status":"ok"})");
    return json(404, R"({"error":["recurso desconhecido"]})");
}

QStringList alvos(const std::vector<Request>& pedidos)
{
    QStringList lista;
    for (const auto& p : pedidos)
        lista << QString::fromUtf8(p.method + ' ' + p.target);
    return lista;
}

class MonitoramentoViagens : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        executa("UPDATE ZELVA_MAT.INTEGRACAO_API SET URL = :URL WHERE ID_INTEGRACAO_API = 6301", servidor.url("/ws/"));
        executa("UPDATE ZELVA_MAT.INTEGRACAO_API SET URL = :URL WHERE ID_INTEGRACAO_API = 6302", servidor.url("/pf/"));
        executa("UPDATE ZELVA_MAT.INTEGRACAO_API SET URL = :URL WHERE ID_INTEGRACAO_API = 6303", servidor.url("/rx/"));
    }
    void TearDown() override { database.SetHandle(nullptr); }

    void executa(const char* sql, const QString& url = QString())
    {
        TQuery q;
        q.SQL.Add(QString::fromUtf8(sql));
        if (TParam* p = q.FindParam(QStringLiteral("URL")))
            p->SetAsString(url);
        q.ExecSQL();
    }

    std::unique_ptr<TF_IntegracaoMonitoramentoViagens> tela(int empresa = 1, double romaneio = 5001)
    {
        auto t = std::make_unique<TF_IntegracaoMonitoramentoViagens>();
        t->vCodigoEmpresa = empresa;
        t->vSequencialRomaneio = romaneio;
        t->FormShow();
        return t;
    }

    std::string valor(const char* sql) { return tdb.value(QString::fromUtf8(sql)).toStdString(); }

    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    test::FakeHttpServer servidor;
    test::EnvScope codigo{"ZELVA_TRAFEGUS_APP_CODE", "123"};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
    test::RecordingNetLog netLog;
    WorkstationClockScope relogio{EncodeDate(2026, 12, 15) + EncodeTime(9, 30, 0)};
};

TEST_F(MonitoramentoViagens, OpensOnTheListWithTheServiceInTheCaption)
{
    const auto t = tela();
    EXPECT_EQ(t->windowTitle(), QStringLiteral("Integração Monioramento de Viagem - Trafegus"));
    EXPECT_EQ(t->vIdApi, 6301);
    EXPECT_EQ(t->txtRomaneio->text(), QStringLiteral("5001"));
    EXPECT_EQ(t->txtNomeMotorista->text(), QStringLiteral("João Batista Rocha"));
    EXPECT_EQ(t->txtPlaca->text(), QStringLiteral("ABC1D23"));
    EXPECT_TRUE(t->btn_Envia->isVisibleTo(t.get()));
    EXPECT_FALSE(t->btnEnviaCarga->isVisibleTo(t.get()));
    EXPECT_FALSE(t->mmRequest->isVisibleTo(t.get()));
}

TEST_F(MonitoramentoViagens, EnviaRegistersAndConfirmsTheTrip)
{
    servidor.respondWith(trafegus);
    const auto t = tela();
    EXPECT_EQ(valor("SELECT NVL(STATUS_MONITORAMENTO, 0) FROM ZELVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5001"),
              "0");
    t->btn_EnviaClick();

    const auto pedidos = servidor.requests();
    EXPECT_EQ(alvos(pedidos),
              (QStringList{"GET /ws/veiculo/ABC1D23", "GET /ws/motorista/52998224725", "GET /ws/ajudante/11144477735",
                           "GET /ws/transportador/12345678000195", "POST /ws/viagem", "PUT /ws/viagem/998877/status"}))
        << t->memoRetorno->toPlainText().toStdString();
    ASSERT_EQ(pedidos.size(), 6u);

    // The trip as sent, its forecasts apart: they follow the workstation's
    // clock and zone.
    QString enviado = QString::fromUtf8(pedidos[4].body);
    const QRegularExpression previsao(QStringLiteral(R"re("(viag_previsao_(inicio|fim))": "[^"]*")re"));
    EXPECT_EQ(enviado.count(previsao), 2);
    enviado.replace(previsao, QStringLiteral(R"re("\1": "")re"));
    QFile golden(QStringLiteral(ZELVA_FIXTURES_DIR "/integrations/trafegus_viagem_5001.json"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(enviado.toStdString(), QString::fromUtf8(golden.readAll()).trimmed().toStdString());
    EXPECT_EQ(pedidos[4].header("Content-Type"), "application/json");
    EXPECT_EQ(pedidos[5].body, " {\"status_viagem\": {\"id_novo_status\": 1}}");
    EXPECT_TRUE(pedidos[0].header("Content-Type").isEmpty());

    EXPECT_EQ(valor("SELECT STATUS_MONITORAMENTO || '/' || ID_VIAGEM_TRAFEGUS FROM ZELVA_VEN.ROMANEIO "
                    "WHERE SEQUENCIAL_ROMANEIO = 5001"),
              "2/998877");
    EXPECT_EQ(t->vViagemFaturada, 1);
    EXPECT_EQ(valor("SELECT ID_INTEGRACAO_TRAFEGUS FROM ZELVA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = 6301"),
              "V-88");
    EXPECT_EQ(valor("SELECT ID_MOTORISTA_TRAFEGUS FROM ZELVA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 6301"), "M-12");
    EXPECT_EQ(valor("SELECT ID_MOTORISTA_TRAFEGUS FROM ZELVA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 6302"), "A-5");

    // One row per call that ended well; the assistant's search logs before
    // it decides, so it has its own.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_MAT.INTEGRACAO_LOG"), "6");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_MAT.INTEGRACAO_LOG WHERE MENSAGEM_RETORNO = 'Sucesso' "
                    "AND SITUACAO = 'Integração Concluida'"),
              "6");
    EXPECT_EQ(valor("SELECT IDENTIFICADOR FROM ZELVA_MAT.INTEGRACAO_LOG L, ZELVA_MAT.INTEGRACAO_RECURSO R "
                    "WHERE R.ID_INTEGRACAO_RECURSO = L.ID_INTEGRACAO_RECURSO AND R.NOME_RECURSO = 'BuscarVeiculo'"),
              "BuscarVeiculo Placa: ABC1D23 CONSULTA");
    EXPECT_EQ(
        valor("SELECT IDENTIFICADOR || '|' || CHAVE FROM ZELVA_MAT.INTEGRACAO_LOG L, ZELVA_MAT.INTEGRACAO_RECURSO R "
              "WHERE R.ID_INTEGRACAO_RECURSO = L.ID_INTEGRACAO_RECURSO AND R.NOME_RECURSO = 'AtualizarViagem'"),
        "Efetivando viagem INCLUSÃO|5001");
    EXPECT_TRUE(t->memoRetorno->toPlainText().contains(QStringLiteral("Viagem Efetivada com sucesso!")));

    // The password went only in the Authorization header, which no log shows.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_MAT.INTEGRACAO_LOG WHERE JSON_ENVIO LIKE '%senha-demo%' "
                    "OR JSON_RETORNO LIKE '%senha-demo%'"),
              "0");
    ASSERT_FALSE(netLog.lines.isEmpty());
    for (const QString& linha : netLog.lines)
        EXPECT_FALSE(linha.contains(QLatin1String(kSenhaTrafegus))) << linha.toStdString();
}

TEST_F(MonitoramentoViagens, UnknownDriverIsInsertedAndItsIdGoesToEveryRowOfTheEntity)
{
    executa(
        "INSERT INTO ZELVA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE) VALUES (6399, 'João B. Rocha', "
        "631)");
    servidor.respondWith([](const Request& r) {
        const QByteArray alvo = r.method + ' ' + r.target;
        if (alvo == "GET /ws/motorista/52998224725")
            return json(200, R"({"motorista":[]})");
        if (alvo == "POST /ws/motorista")
            return json(200, R"({"motorista":[{"codigo_motorista":"M-77"}]})");
        return trafegus(r);
    });
    const auto t = tela();
    t->btn_EnviaClick();
    const auto pedidos = servidor.requests();
    ASSERT_GE(pedidos.size(), 3u);
    EXPECT_EQ(pedidos[2].target, "/ws/motorista");
    EXPECT_EQ(pedidos[2].body, R"({"motorista":[{"cpf_motorista":"52998224725","nome":"João Batista Rocha"}]})");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_RH.FUNCIONARIO WHERE ID_MOTORISTA_TRAFEGUS = 'M-77'"), "2");
    EXPECT_EQ(valor("SELECT STATUS_MONITORAMENTO FROM ZELVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5001"), "2");
}

TEST_F(MonitoramentoViagens, RefusedInsertStopsTheSend)
{
    servidor.respondWith([](const Request& r) {
        const QByteArray alvo = r.method + ' ' + r.target;
        if (alvo == "GET /ws/veiculo/ABC1D23")
            return json(200, R"({})");
        if (alvo == "POST /ws/veiculo")
            return json(200, R"({"error":["placa inválida"]})");
        return trafegus(r);
    });
    const auto t = tela();
    t->btn_EnviaClick();
    EXPECT_EQ(alvos(servidor.requests()), (QStringList{"GET /ws/veiculo/ABC1D23", "POST /ws/veiculo"}));
    EXPECT_EQ(servidor.requests()[1].body, R"({"veiculo":[{"placa":"ABC1D23","tipo_veiculo":"3"}]})");
    EXPECT_TRUE(t->vErro);
    EXPECT_EQ(t->vMsgRetorno, QStringLiteral("Falha"));
    EXPECT_TRUE(t->memoRetorno->toPlainText().contains(QStringLiteral("Falha! [\"placa inválida\"]")));
    EXPECT_EQ(valor("SELECT NVL(STATUS_MONITORAMENTO, 0) FROM ZELVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5001"),
              "0");
}

TEST_F(MonitoramentoViagens, ListWithOnlyTheSecondAssistantSearchesThatOne)
{
    executa(
        "UPDATE ZELVA_VEN.ROMANEIO SET CODIGO_ENTREGADOR = NULL, CODIGO_ENTREGADOR2 = 6302 WHERE SEQUENCIAL_ROMANEIO = "
        "5001");
    servidor.respondWith(trafegus);
    const auto t = tela();
    t->btn_EnviaClick();
    EXPECT_TRUE(alvos(servidor.requests()).contains(QStringLiteral("GET /ws/ajudante/11144477735")));
    EXPECT_EQ(valor("SELECT ID_MOTORISTA_TRAFEGUS FROM ZELVA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 6302"), "A-5");
    EXPECT_EQ(valor("SELECT STATUS_MONITORAMENTO FROM ZELVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5001"), "2");
}

TEST_F(MonitoramentoViagens, ClientAndServerFailuresOfASearchStopTheSend)
{
    const struct {
        int status;
        const char* linha;
        const char* situacao;
    } cases[] = {
        {404, "Falha de Comunicação, verifique a URL no Cadastro de API", "Integração Pendente (Cliente)"},
        {500, "HTTP 500: {\"erro\":\"fora do ar\"}", "Integração Pendente (Servidor)"},
    };
    for (const auto& c : cases) {
        test::FakeHttpServer falho;
        executa("UPDATE ZELVA_MAT.INTEGRACAO_API SET URL = :URL WHERE ID_INTEGRACAO_API = 6301", falho.url("/ws/"));
        executa("DELETE FROM ZELVA_MAT.INTEGRACAO_LOG");
        const int status = c.status;
        falho.respondWith([status](const Request&) { return json(status, R"({"erro":"fora do ar"})"); });
        const auto t = tela();
        t->btn_EnviaClick();
        EXPECT_EQ(falho.requests().size(), 1u) << c.status;
        const QString log = t->memoRetorno->toPlainText();
        EXPECT_TRUE(log.contains(QStringLiteral("Atenção! Falha na Busca de Veículo - {\"erro\":\"fora do ar\"}")))
            << log.toStdString();
        EXPECT_TRUE(log.contains(QString::fromUtf8(c.linha))) << log.toStdString();
        EXPECT_EQ(tdb.value(QStringLiteral("SELECT SITUACAO || '|' || IDENTIFICADOR FROM ZELVA_MAT.INTEGRACAO_LOG"))
                      .toStdString(),
                  std::string(c.situacao) + "|BuscarVeiculo Placa: ABC1D23 INCLUSÃO")
            << c.status;
    }
}

TEST_F(MonitoramentoViagens, OperationsAfterAFailedEnviaStillRun)
{
    bool recusa = true;
    servidor.respondWith([&recusa](const Request& r) {
        if (recusa && r.target == "/ws/veiculo/ABC1D23")
            return json(200, "{}");
        if (recusa && r.target == "/ws/veiculo")
            return json(200, R"({"error":["placa inválida"]})");
        return trafegus(r);
    });
    const auto t = tela();
    t->btn_EnviaClick();
    ASSERT_TRUE(t->vErro);
    recusa = false;
    executa(
        "UPDATE ZELVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = '1', ID_VIAGEM_TRAFEGUS = 998877 WHERE "
        "SEQUENCIAL_ROMANEIO = 5001");
    t->btnCorrigeClick();
    EXPECT_EQ(alvos(servidor.requests()).last(), QStringLiteral("PUT /ws/viagem/998877/status"))
        << t->memoRetorno->toPlainText().toStdString();
    EXPECT_EQ(valor("SELECT STATUS_MONITORAMENTO FROM ZELVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5001"), "2");
}

TEST_F(MonitoramentoViagens, TrafegusCallsNeedTheApplicationCode)
{
    servidor.respondWith(trafegus);
    const test::EnvScope semCodigo("ZELVA_TRAFEGUS_APP_CODE", "12");
    const auto t = tela();
    t->btn_EnviaClick();
    EXPECT_TRUE(servidor.requests().empty());
    EXPECT_TRUE(t->memoRetorno->toPlainText().contains(QStringLiteral("código de aplicação Trafegus não configurado")));
}

TEST_F(MonitoramentoViagens, StateChecksStopBeforeAnyRequest)
{
    servidor.respondWith(trafegus);
    const struct {
        const char* status;
        const char* linha;
    } cases[] = {
        {"1", "Atenção Viagem Agendada, utilize a opção resolve!"},
        {"2", "Atenção Viagem Enviada!"},
        {"3", "Atenção Viagem Cancelada"},
    };
    for (const auto& c : cases) {
        executa(
            QStringLiteral("UPDATE ZELVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = '%1' WHERE SEQUENCIAL_ROMANEIO = 5001")
                .arg(QLatin1String(c.status))
                .toUtf8()
                .constData());
        const auto t = tela();
        t->btn_EnviaClick();
        EXPECT_TRUE(t->memoRetorno->toPlainText().contains(QString::fromUtf8(c.linha))) << c.status;
        EXPECT_EQ(t->vStatusCode, 999);
    }
    EXPECT_TRUE(servidor.requests().empty());
}

TEST_F(MonitoramentoViagens, RefusedConfirmationLeavesTheListScheduled)
{
    servidor.respondWith([](const Request& r) {
        if (r.method == "PUT")
            return json(200, R"({"mensagem":"status inalterado"})");
        return trafegus(r);
    });
    const auto t = tela();
    t->btn_EnviaClick();
    EXPECT_EQ(valor("SELECT STATUS_MONITORAMENTO FROM ZELVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5001"), "1");
    EXPECT_EQ(t->vViagemFaturada, 1);
    EXPECT_TRUE(t->vErro);
    EXPECT_EQ(valor("SELECT MENSAGEM_RETORNO FROM ZELVA_MAT.INTEGRACAO_LOG L, ZELVA_MAT.INTEGRACAO_RECURSO R "
                    "WHERE R.ID_INTEGRACAO_RECURSO = L.ID_INTEGRACAO_RECURSO AND R.NOME_RECURSO = 'AtualizarViagem'"),
              "Falha");
}

TEST_F(MonitoramentoViagens, ListWithoutNotesSendsNoTrip)
{
    executa("UPDATE ZELVA_MAT.NOTA_SAIDA SET SEQUENCIAL_ROMANEIO = NULL WHERE SEQUENCIAL_ROMANEIO = 5001");
    // Without the trip's row the carrier is searched with no document.
    servidor.respondWith([](const Request& r) {
        if (r.target == "/ws/transportador/")
            return json(200, R"({"codigo":"T-3"})");
        return trafegus(r);
    });
    const auto t = tela();
    t->btn_EnviaClick();
    EXPECT_FALSE(alvos(servidor.requests()).contains(QStringLiteral("POST /ws/viagem")));
    EXPECT_TRUE(t->vErro);
    EXPECT_TRUE(t->memoRetorno->toPlainText().contains(QStringLiteral("sem notas fiscais de saída")));
    EXPECT_EQ(t->vViagemFaturada, 0);
}

TEST_F(MonitoramentoViagens, CompanyWithoutLayoutStopsAtTheSettings)
{
    executa("UPDATE ZELVA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = NULL WHERE CODIGO_EMPRESA = 1");
    const auto t = tela();
    EXPECT_EQ(t->vIdApi, 0);
    EXPECT_EQ(t->windowTitle(), QStringLiteral("Integração Monioramento de Viagem"));
    t->btn_EnviaClick();
    const QString log = t->memoRetorno->toPlainText();
    EXPECT_TRUE(log.contains(QStringLiteral("Atenção, recurso login não parametrizado no Console de Integração")));
    EXPECT_TRUE(log.contains(QStringLiteral(
        "Atenção, recurso Authenticate não parametrizado na API 0, verifique no console de Integração.")));
    EXPECT_TRUE(servidor.requests().empty());
}

TEST_F(MonitoramentoViagens, CancelaAnsweredNoDoesNothing)
{
    responder.expectMessage(QStringLiteral("Atenção! Confirma o cancelamento?!"), mrNo);
    const auto t = tela();
    t->btnCancelaClick();
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
    EXPECT_TRUE(t->memoRetorno->toPlainText().isEmpty());
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_MAT.INTEGRACAO_LOG"), "0");
}

class LogDoGerenciador : public integracao::LogGerenciador {
public:
    [[nodiscard]] bool visivel() const override { return true; }
    void exibirLog(const QString& texto, const QColor& cor) override
    {
        linhas << texto + QLatin1Char('|') + cor.name();
    }
    QStringList linhas;
};

TEST_F(MonitoramentoViagens, LinesGoToTheVisibleManager)
{
    LogDoGerenciador gerenciador;
    const integracao::LogGerenciadorScope escopo(gerenciador);
    const auto t = tela();
    t->exibirLog(QStringLiteral("Enviando Viagem"));
    t->exibirLog(QStringLiteral("falhou"), TF_IntegracaoMonitoramentoViagens::kVermelho);
    EXPECT_EQ(gerenciador.linhas, (QStringList{"Enviando Viagem|#000000", "falhou|#ff0000"}));
    EXPECT_TRUE(t->memoRetorno->toPlainText().isEmpty());
}

// PathFind's and Ravex's bearer tokens: asked once, kept, reused while the
// authentication's pointer is at most 120 minutes old.
class Token : public MonitoramentoViagens {
protected:
    std::unique_ptr<TF_IntegracaoMonitoramentoViagens> pathfind()
    {
        servidor.respondWith([this](const Request& r) {
            ++pedidosToken;
            return json(200, QStringLiteral(R"({"token":"tok-%1"})").arg(pedidosToken).toUtf8().constData());
        });
        return tela(2, 5002);
    }
    int pedidosToken = 0;
};

TEST_F(Token, PathFindTokenIsStoredAndReusedFor120Minutes)
{
    const auto t = pathfind();
    EXPECT_TRUE(t->Autenticacao(QStringLiteral("Authenticate"), 6302));
    ASSERT_EQ(servidor.requests().size(), 1u);
    const Request pedido = servidor.requests()[0];
    EXPECT_EQ(pedido.target, "/pf/auth/token");
    EXPECT_EQ(pedido.body, R"({"operationCode":"OPDEMO","userCode":"demo.pathfind","uuid":"uuid-demo-pathfind"})");
    EXPECT_EQ(t->accessToken, QStringLiteral("tok-1"));
    EXPECT_EQ(valor("SELECT TOKEN FROM ZELVA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = 6302"), "tok-1");
    // Neither the password nor the token is kept in the row of the call.
    EXPECT_EQ(
        valor("SELECT IDENTIFICADOR || '|' || JSON_ENVIO || '|' || JSON_RETORNO FROM ZELVA_MAT.INTEGRACAO_LOG"),
        "Atualização Token INCLUSÃO|{\"operationCode\":\"OPDEMO\",\"userCode\":\"demo.pathfind\",\"uuid\":\"****\"}"
        "|{\"token\":\"****\"}");
    for (const QString& linha : netLog.lines) {
        EXPECT_FALSE(linha.contains(QLatin1String("uuid-demo-pathfind"))) << linha.toStdString();
        EXPECT_FALSE(linha.contains(QLatin1String("tok-1"))) << linha.toStdString();
    }

    {
        WorkstationClockScope depois(EncodeDate(2026, 12, 15) + EncodeTime(11, 30, 0));
        EXPECT_TRUE(t->Autenticacao(QStringLiteral("Authenticate"), 6302));
        EXPECT_EQ(servidor.requests().size(), 1u);
        EXPECT_EQ(t->accessToken, QStringLiteral("tok-1"));
    }
    {
        WorkstationClockScope depois(EncodeDate(2026, 12, 15) + EncodeTime(11, 31, 0));
        EXPECT_TRUE(t->Autenticacao(QStringLiteral("Authenticate"), 6302));
        EXPECT_EQ(servidor.requests().size(), 2u);
        EXPECT_EQ(t->accessToken, QStringLiteral("tok-2"));
    }
}

TEST_F(Token, RavexTokenComesFromFormFields)
{
    executa("UPDATE ZELVA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'X', ID_API_RAVEX = 6303 WHERE CODIGO_EMPRESA = 2");
    servidor.respondWith([](const Request&) { return json(200, R"({"access_token":"rvx-1","token_type":"bearer"})"); });
    const auto t = tela(2, 5002);
    EXPECT_EQ(t->vIdApi, 6303);
    EXPECT_TRUE(t->Autenticacao(QStringLiteral("Authenticate"), 6303));
    EXPECT_TRUE(t->Autenticacao(QStringLiteral("Authenticate"), 6303));
    ASSERT_EQ(servidor.requests().size(), 1u);
    EXPECT_EQ(servidor.requests()[0].header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(servidor.requests()[0].body, "password=senha-demo-ravex&username=demo.ravex&grant_type=password");
    EXPECT_EQ(valor("SELECT TOKEN FROM ZELVA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = 6303"), "rvx-1");
    EXPECT_EQ(valor("SELECT JSON_ENVIO FROM ZELVA_MAT.INTEGRACAO_LOG"),
              "password=****&username=demo.ravex&grant_type=password");
}

TEST_F(Token, RefusedTokenStopsWithItsLineAndLogsTheFailure)
{
    servidor.respondWith([](const Request&) { return json(401, R"({"erro":"credencial"})"); });
    const auto t = tela(2, 5002);
    EXPECT_FALSE(t->Autenticacao(QStringLiteral("Authenticate"), 6302));
    EXPECT_TRUE(t->vErro);
    EXPECT_EQ(t->vIdentificador, QStringLiteral("Validação Token Pendente"));
    EXPECT_TRUE(t->memoRetorno->toPlainText().contains(QStringLiteral("Erro ao executar {\"erro\":\"credencial\"}")));
    EXPECT_EQ(valor("SELECT IDENTIFICADOR || '|' || SITUACAO FROM ZELVA_MAT.INTEGRACAO_LOG"),
              "Atualização Token Falha INCLUSÃO|Integração Pendente (Falha)");
    EXPECT_FALSE(t->vJsonEnvio.contains(QLatin1String("uuid-demo-pathfind")));
}

}  // namespace
}  // namespace zelva
