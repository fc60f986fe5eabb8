/*
 * Drives the trip screen through its buttons and its Autenticacao method against a scripted local
 * server, then checks what was requested, what the screen says and what the database holds. The
 * MonitoramentoViagens fixture points the service rows of the demo database at the server, and
 * each test that talks to it installs a handler before pressing, many of them bending one answer
 * and passing the rest to trafegus(). The Token fixture builds on it for the bearer tokens, whose
 * age is measured against the frozen workstation clock. Rows, clock and environment are shared by
 * the form and the test, so they have to be prepared before the action under test.
 */
#include "integrations/trip/U_IntegracaoMonitoramentoViagens.h"

#include <memory>

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>
#include <QRegularExpression>

#include "integrations/trip/LogGerenciador.h"
#include "integrations/trip/TelaMonitoramento.h"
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

// Must stay equal to the password inside the credentials that trafegus() checks; otherwise the
// searches for a leaked password would look for a text that is never in play.
constexpr const char* kSenhaTrafegus = "senha-demo-trafegus";

// Takes a C string, so callers that hold a QByteArray pass constData(), and the body ends at the
// first zero byte.
Reply json(int status, const char* corpo)
{
    return {.status = status, .headers = {{"Content-Type", "application/json"}}, .body = QByteArray(corpo)};
}

// Trafegus as the demo list meets it: every record known, the trip taken
// and confirmed; the basic credentials and the application code checked.
Reply trafegus(const Request& r)
{
    // Checked before the path, so a call with wrong credentials or application code gets a 401
    // whatever it asks for.
    if (r.header("Authorization") != "Basic " + QByteArray("demo.trafegus:senha-demo-trafegus").toBase64()
        || r.header("X-App-Trafegus") != "123")
        return json(401, R"({"error":["não autorizado"]})");
    const QByteArray alvo = r.method + ' ' + r.target;
    // The searches answer in three shapes: a list under the record's name, the id at the top
    // level, and an object under the record's name. The screen has to find "codigo" in all three,
    // so keep them different.
    if (alvo == "GET /ws/veiculo/ABC1D23")
        return json(200, R"({"veiculo":[{"codigo":"V-88"}]})");
    if (alvo == "GET /ws/motorista/52998224725")
        return json(200, R"({"codigo":"M-12"})");
    if (alvo == "GET /ws/ajudante/11144477735")
        return json(200, R"({"ajudante":{"codigo":"A-5"}})");
    if (alvo == "GET /ws/transportador/12345678000195")
        return json(200, R"({"codigo":"T-3"})");
    // The id given here comes back in the path of the status call below, which ties the
    // confirmation to this very trip.
    if (alvo == "POST /ws/viagem")
        return json(200, R"({"viagem":[{"cod_viagem":"998877"}]})");
    // Answers 201 and not 200, so the confirmation also covers a success status other than 200.
    if (alvo == "PUT /ws/viagem/998877/status")
        return json(201, R"({"status":"ok"})");
    return json(404, R"({"error":["recurso desconhecido"]})");
}

// Uses company 1 and list 5001 unless told otherwise, and installs no handler of its own: what the
// server answers is up to each test.
class MonitoramentoViagens : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to precede the updates, which go through this handle.
        database.SetHandle(&tdb.connection());
        // The three services share one server; the prefix left in the path is what tells them
        // apart in the recorded requests.
        executa("UPDATE ZELVA_MAT.INTEGRACAO_API SET URL = :URL WHERE ID_INTEGRACAO_API = 6301", servidor.url("/ws/"));
        executa("UPDATE ZELVA_MAT.INTEGRACAO_API SET URL = :URL WHERE ID_INTEGRACAO_API = 6302", servidor.url("/pf/"));
        executa("UPDATE ZELVA_MAT.INTEGRACAO_API SET URL = :URL WHERE ID_INTEGRACAO_API = 6303", servidor.url("/rx/"));
    }
    // The connection belongs to tdb, so the handle is dropped before the members are torn down.
    void TearDown() override { database.SetHandle(nullptr); }

    void executa(const char* sql, const QString& url = QString())
    {
        TQuery q;
        q.SQL.Add(QString::fromUtf8(sql));
        if (TParam* p = q.FindParam(QStringLiteral("URL")))
            p->SetAsString(url);
        q.ExecSQL();
    }

    // FormShow reads the company and the list, so both are assigned before it is called. A test
    // that changes rows the form loads on opening must do so before calling this.
    std::unique_ptr<TF_IntegracaoMonitoramentoViagens> tela(int empresa = 1, double romaneio = 5001)
    {
        auto t = std::make_unique<TF_IntegracaoMonitoramentoViagens>();
        t->vCodigoEmpresa = empresa;
        t->vSequencialRomaneio = romaneio;
        t->FormShow();
        return t;
    }

    std::string valor(const char* sql) { return tdb.value(QString::fromUtf8(sql)).toStdString(); }

    // The password is bound as a parameter, so quotes, backslashes and tabs reach the row exactly
    // as typed.
    void defineSenha(int api, const QString& senha)
    {
        TQuery q;
        q.SQL.Add(QStringLiteral("UPDATE ZELVA_MAT.INTEGRACAO_API SET SENHA = :SENHA WHERE ID_INTEGRACAO_API = :API"));
        q.ParamByName(QStringLiteral("SENHA")).SetAsString(senha);
        q.ParamByName(QStringLiteral("API")).SetAsInteger(api);
        q.ExecSQL();
    }

    // What the screen and the call log hold of the press: the log lines and
    // every row's sent and answered texts.
    QString tudoGuardado(const TF_IntegracaoMonitoramentoViagens& t)
    {
        QString texto = t.memoRetorno->toPlainText() + u'\n' + t.vJsonRetorno + u'\n' + t.vJsonEnvio;
        TQuery q;
        q.SQL.Add(QStringLiteral(
            "SELECT IDENTIFICADOR, JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO FROM ZELVA_MAT.INTEGRACAO_LOG"));
        q.Open();
        for (; !q.Eof(); q.Next())
            for (int c = 0; c < 4; ++c)
                texto += u'\n' + q.Fields(c).AsString();
        return texto;
    }

    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    test::FakeHttpServer servidor;
    // Has to be in the environment when a call is made; a test replaces it by opening a scope of
    // its own.
    test::EnvScope codigo{"ZELVA_TRAFEGUS_APP_CODE", "123"};
    ScriptedResponder responder;
    // Routes dialogs to responder, so it is declared after it and is gone before it.
    DialogResponderScope respostas{responder};
    test::RecordingNetLog netLog;
    // The token tests count their 120 minutes from this 09:30.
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
    // isVisibleTo asks whether the button would show if the form did, so it works without a window
    // on the screen, where isVisible() would be false.
    EXPECT_TRUE(t->btn_Envia->isVisibleTo(t.get()));
    EXPECT_FALSE(t->btnEnviaCarga->isVisibleTo(t.get()));
    EXPECT_FALSE(t->mmRequest->isVisibleTo(t.get()));
}

TEST_F(MonitoramentoViagens, EnviaRegistersAndConfirmsTheTrip)
{
    servidor.respondWith(trafegus);
    const auto t = tela();
    // The state of an unsent list is null or 0; NVL makes both read as "0".
    EXPECT_EQ(valor("SELECT NVL(STATUS_MONITORAMENTO, 0) FROM ZELVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5001"),
              "0");
    t->btn_EnviaClick();

    const auto pedidos = servidor.requests();
    // Four searches come first, then the trip, then the confirmation with the id from the trip's
    // answer. alvos is found through the namespace of its argument type, zelva::test, without
    // being qualified.
    EXPECT_EQ(alvos(pedidos),
              (QStringList{"GET /ws/veiculo/ABC1D23", "GET /ws/motorista/52998224725", "GET /ws/ajudante/11144477735",
                           "GET /ws/transportador/12345678000195", "POST /ws/viagem", "PUT /ws/viagem/998877/status"}))
        << t->memoRetorno->toPlainText().toStdString();
    // Stops the test here if a request is absent, since the checks below index up to pedidos[5].
    ASSERT_EQ(pedidos.size(), 6u);

    // The trip as sent, its forecasts apart: they follow the workstation's
    // clock and zone.
    QString enviado = QString::fromUtf8(pedidos[4].body);
    // Group 1 keeps the key, so the replacement turns "viag_previsao_inicio": "..." into
    // "viag_previsao_inicio": "" and leaves the layout alone. Counting two matches first shows
    // that both forecasts were sent. The re delimiter is needed because the pattern itself
    // contains a parenthesis followed by a quote.
    const QRegularExpression previsao(QStringLiteral(R"re("(viag_previsao_(inicio|fim))": "[^"]*")re"));
    EXPECT_EQ(enviado.count(previsao), 2);
    enviado.replace(previsao, QStringLiteral(R"re("\1": "")re"));
    QFile golden(QStringLiteral(ZELVA_FIXTURES_DIR "/integrations/trafegus_viagem_5001.json"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    // Only the fixture is trimmed, so its final line break does not matter but blanks around the
    // text sent do.
    EXPECT_EQ(enviado.toStdString(), QString::fromUtf8(golden.readAll()).trimmed().toStdString());
    EXPECT_EQ(pedidos[4].header("Content-Type"), "application/json");
    // Compared byte for byte, the leading blank included.
    EXPECT_EQ(pedidos[5].body, " {\"status_viagem\": {\"id_novo_status\": 1}}");
    // A search has no body and so must not announce a content type.
    EXPECT_TRUE(pedidos[0].header("Content-Type").isEmpty());

    // State 2 is a trip taken and confirmed; a trip taken but not confirmed stays at 1, as
    // RefusedConfirmationLeavesTheListScheduled shows.
    EXPECT_EQ(valor("SELECT STATUS_MONITORAMENTO || '/' || ID_VIAGEM_TRAFEGUS FROM ZELVA_VEN.ROMANEIO "
                    "WHERE SEQUENCIAL_ROMANEIO = 5001"),
              "2/998877");
    EXPECT_EQ(t->vViagemFaturada, 1);
    EXPECT_EQ(valor("SELECT ID_INTEGRACAO_TRAFEGUS FROM ZELVA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = 6301"),
              "V-88");
    EXPECT_EQ(valor("SELECT ID_MOTORISTA_TRAFEGUS FROM ZELVA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 6301"), "M-12");
    // The assistant's id goes into the same column as the driver's, on the assistant's own
    // employee row.
    EXPECT_EQ(valor("SELECT ID_MOTORISTA_TRAFEGUS FROM ZELVA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 6302"), "A-5");

    // One row per call that ended well; the assistant's search logs before
    // it decides, so it has its own.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_MAT.INTEGRACAO_LOG"), "6");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_MAT.INTEGRACAO_LOG WHERE MENSAGEM_RETORNO = 'Sucesso' "
                    "AND SITUACAO = 'Integração Concluida'"),
              "6");
    // A search that finds its record is logged with CONSULTA. One that fails ends in INCLUSÃO, as
    // ClientAndServerFailuresOfASearchStopTheSend expects.
    EXPECT_EQ(valor("SELECT IDENTIFICADOR FROM ZELVA_MAT.INTEGRACAO_LOG L, ZELVA_MAT.INTEGRACAO_RECURSO R "
                    "WHERE R.ID_INTEGRACAO_RECURSO = L.ID_INTEGRACAO_RECURSO AND R.NOME_RECURSO = 'BuscarVeiculo'"),
              "BuscarVeiculo Placa: ABC1D23 CONSULTA");
    EXPECT_EQ(
        valor("SELECT IDENTIFICADOR || '|' || CHAVE FROM ZELVA_MAT.INTEGRACAO_LOG L, ZELVA_MAT.INTEGRACAO_RECURSO R "
              "WHERE R.ID_INTEGRACAO_RECURSO = L.ID_INTEGRACAO_RECURSO AND R.NOME_RECURSO = 'AtualizarViagem'"),
        "Efetivando viagem INCLUSÃO|5001");
    // The key logged for the trip's confirmation is the number of the list, not the id given by
    // the service.
    EXPECT_TRUE(t->memoRetorno->toPlainText().contains(QStringLiteral("Viagem Efetivada com sucesso!")));

    // The password went only in the Authorization header, which no log shows.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_MAT.INTEGRACAO_LOG WHERE JSON_ENVIO LIKE '%senha-demo%' "
                    "OR JSON_RETORNO LIKE '%senha-demo%'"),
              "0");
    // With no lines recorded the loop below would pass without having checked anything.
    ASSERT_FALSE(netLog.lines.isEmpty());
    for (const QString& linha : netLog.lines)
        EXPECT_FALSE(linha.contains(QLatin1String(kSenhaTrafegus))) << linha.toStdString();
}

TEST_F(MonitoramentoViagens, UnknownDriverIsInsertedAndItsIdGoesToEveryRowOfTheEntity)
{
    // Adds a second employee row for the entity of the demo driver, so that storing the id by
    // entity touches two rows and storing it by employee only one.
    executa(
        "INSERT INTO ZELVA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE) VALUES (6399, 'João B. Rocha', "
        "631)");
    // Replaces just the driver's two calls. An empty list under "motorista" means the driver is
    // unknown, which leads to the insert; its answer names the id codigo_motorista, unlike the
    // searches.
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
    // Index 2 is the insert: the vehicle's search, the driver's search, then the POST.
    ASSERT_GE(pedidos.size(), 3u);
    EXPECT_EQ(pedidos[2].target, "/ws/motorista");
    EXPECT_EQ(pedidos[2].body, R"({"motorista":[{"cpf_motorista":"52998224725","nome":"João Batista Rocha"}]})");
    // Two rows: the demo driver's and the 6399 inserted above.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_RH.FUNCIONARIO WHERE ID_MOTORISTA_TRAFEGUS = 'M-77'"), "2");
    EXPECT_EQ(valor("SELECT STATUS_MONITORAMENTO FROM ZELVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5001"), "2");
}

TEST_F(MonitoramentoViagens, RefusedInsertStopsTheSend)
{
    servidor.respondWith([](const Request& r) {
        const QByteArray alvo = r.method + ' ' + r.target;
        // An empty object is a valid answer that holds no vehicle, so the screen goes on to insert
        // it.
        if (alvo == "GET /ws/veiculo/ABC1D23")
            return json(200, R"({})");
        // The refusal arrives with HTTP 200, so it can be recognised only by the "error" member in
        // the body.
        if (alvo == "POST /ws/veiculo")
            return json(200, R"({"error":["placa inválida"]})");
        return trafegus(r);
    });
    const auto t = tela();
    t->btn_EnviaClick();
    // Nothing follows the refused insert: no driver is searched and no trip is posted.
    EXPECT_EQ(alvos(servidor.requests()), (QStringList{"GET /ws/veiculo/ABC1D23", "POST /ws/veiculo"}));
    EXPECT_EQ(servidor.requests()[1].body, R"({"veiculo":[{"placa":"ABC1D23","tipo_veiculo":"3"}]})");
    EXPECT_TRUE(t->vErro);
    EXPECT_EQ(t->vMsgRetorno, QStringLiteral("Falha"));
    EXPECT_TRUE(t->memoRetorno->toPlainText().contains(QStringLiteral("Falha! [\"placa inválida\"]")));
    EXPECT_EQ(valor("SELECT NVL(STATUS_MONITORAMENTO, 0) FROM ZELVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5001"),
              "0");
    // The refused insert is a call like any other: it leaves its row.
    EXPECT_EQ(valor("SELECT IDENTIFICADOR || '|' || JSON_RETORNO FROM ZELVA_MAT.INTEGRACAO_LOG L, "
                    "ZELVA_MAT.INTEGRACAO_RECURSO R WHERE R.ID_INTEGRACAO_RECURSO = L.ID_INTEGRACAO_RECURSO "
                    "AND R.NOME_RECURSO = 'EnviarVeiculo'"),
              "EnviarVeiculo Placa: ABC1D23 INCLUSÃO|{\"error\":[\"placa inválida\"]}");
}

TEST_F(MonitoramentoViagens, ListWithOnlyTheSecondAssistantSearchesThatOne)
{
    // Moves the list's assistant to the second slot and empties the first. With 6302 in that slot
    // the document searched and the id stored are those of the main test.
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
    // Each row pairs a status with the hint on the screen and the state in the log. A 404 points
    // the user to the configured URL, while a 500 shows the status and the body received.
    const struct {
        int status;
        const char* linha;
        const char* situacao;
    } cases[] = {
        {404, "Falha de Comunicação, verifique a URL no Cadastro de API", "Integração Pendente (Cliente)"},
        {500, "HTTP 500: {\"erro\":\"fora do ar\"}", "Integração Pendente (Servidor)"},
    };
    for (const auto& c : cases) {
        // A server for each case makes requests() start from zero, and the service's row has to
        // follow it before the form sends.
        test::FakeHttpServer falho;
        executa("UPDATE ZELVA_MAT.INTEGRACAO_API SET URL = :URL WHERE ID_INTEGRACAO_API = 6301", falho.url("/ws/"));
        // Leaves the log with just this case's row, which the SELECT without a WHERE below relies
        // on.
        executa("DELETE FROM ZELVA_MAT.INTEGRACAO_LOG");
        const int status = c.status;
        falho.respondWith([status](const Request&) { return json(status, R"({"erro":"fora do ar"})"); });
        const auto t = tela();
        t->btn_EnviaClick();
        // One request means there was neither a retry nor an insert after the failed search.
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

// A user whose rights do not cover what a button writes (the call log, the
// list, the ids and the token it keeps) is refused before anything goes to
// the service, with the right the database would refuse.
TEST_F(MonitoramentoViagens, AUserWithoutTheWritesRightsSendsNothing)
{
    // MEIO sits between the read-only user and one with full rights: it may write the log and the
    // list, but neither the vehicle's id nor the stored token. This shows that the check goes
    // beyond the log.
    executa("CREATE USER MEIO IDENTIFIED BY senha");
    for (const char* grant :
         {"GRANT ZELVA_CONSULTA TO MEIO", "GRANT INSERT ON ZELVA_MAT.INTEGRACAO_LOG TO MEIO",
          "GRANT SELECT ON ZELVA_MAT.SQ_INTEGRACAO_LOG TO MEIO", "GRANT UPDATE ON ZELVA_MAT.INTEGRACAO_RECURSO TO MEIO",
          "GRANT UPDATE ON ZELVA_VEN.ROMANEIO TO MEIO"})
        executa(grant);
    // The server would accept whatever came, so a refusal can only come from the screen's own
    // check.
    servidor.respondWith([](const Request&) { return json(200, R"({"codigo":"X"})"); });
    const struct {
        const char* user;
        const char* password;
        int empresa;
        double romaneio;
        // A pointer to member lets one table drive all three buttons.
        void (TF_IntegracaoMonitoramentoViagens::*botao)();
        const char* falta;
    } cases[] = {
        {"CONSULTA", "consulta", 1, 5001, &TF_IntegracaoMonitoramentoViagens::btn_EnviaClick,
         "INSERT em ZELVA_MAT.INTEGRACAO_LOG"},
        {"CONSULTA", "consulta", 1, 5001, &TF_IntegracaoMonitoramentoViagens::btnCorrigeClick,
         "INSERT em ZELVA_MAT.INTEGRACAO_LOG"},
        {"CONSULTA", "consulta", 1, 5001, &TF_IntegracaoMonitoramentoViagens::btnCancelaClick,
         "INSERT em ZELVA_MAT.INTEGRACAO_LOG"},
        {"CONSULTA", "consulta", 2, 5002, &TF_IntegracaoMonitoramentoViagens::btn_EnviaClick,
         "INSERT em ZELVA_MAT.INTEGRACAO_LOG"},
        // the log's rights, without Trafegus' ids or PathFind's token
        {"MEIO", "senha", 1, 5001, &TF_IntegracaoMonitoramentoViagens::btn_EnviaClick,
         "UPDATE em ZELVA_FRO.EQUIPAMENTO"},
        {"MEIO", "senha", 2, 5002, &TF_IntegracaoMonitoramentoViagens::btn_EnviaClick,
         "UPDATE em ZELVA_MAT.INTEGRACAO_API"},
    };
    for (const auto& c : cases) {
        const auto sessao = tdb.login(QString::fromLatin1(c.user), QString::fromLatin1(c.password));
        // The form is created and pressed under the restricted session, so the rights examined are
        // that user's.
        database.SetHandle(sessao.get());
        const auto t = tela(c.empresa, c.romaneio);
        (t.get()->*c.botao)();
        // Goes back to the main connection before sessao is destroyed at the end of the iteration,
        // so the handle never points at a closed session.
        database.SetHandle(&tdb.connection());
        EXPECT_TRUE(servidor.requests().empty()) << c.user << " " << c.falta;
        EXPECT_TRUE(t->vErro) << c.user << " " << c.falta;
        EXPECT_EQ(t->memoRetorno->toPlainText().trimmed(),
                  QStringLiteral("Seu usuário não tem permissão para esta operação no banco de dados: falta-lhe o "
                                 "direito %1.")
                      .arg(QLatin1String(c.falta)))
            << c.user;
        EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_MAT.INTEGRACAO_LOG"), "0") << c.user << " " << c.falta;
    }
    // No dialog is scripted, although Cancela asks for confirmation in
    // CancelaAnsweredNoDoesNothing: the rights are checked before the question is put.
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
}

// A search that is not answered with the JSON it reads (a page, a text cut
// off, a redirect) is an error of that search, naming the service and the
// status: nothing is inserted after it, and the call leaves its row.
TEST_F(MonitoramentoViagens, ASearchNotAnsweredInJsonStopsTheSend)
{
    // Three of the rows carry status 200, so the status alone does not make an answer usable. An
    // empty body is reported as empty rather than quoted, and a redirect is told with its
    // destination.
    const struct {
        const char* label;
        Reply reply;
        const char* line;
    } cases[] = {
        {"a page",
         {.status = 200, .headers = {{"Content-Type", "text/html"}}, .body = "<html><body>Manutenção</body></html>"},
         "A resposta de Trafegus (HTTP 200) não é o JSON esperado: <html><body>Manutenção</body></html>"},
        {"cut off", json(200, R"({"veiculo":[{"cod)"),
         "A resposta de Trafegus (HTTP 200) não é o JSON esperado: {\"veiculo\":[{\"cod"},
        {"empty", json(200, ""), "A resposta de Trafegus (HTTP 200) não é o JSON esperado: veio vazia."},
        {"a redirect",
         {.status = 302, .headers = {{"Location", "https://login.exemplo/entrar"}}, .body = {}},
         "A resposta de Trafegus (HTTP 302) é um redirecionamento para \"https://login.exemplo/entrar\", que não é "
         "seguido."},
    };
    for (const auto& c : cases) {
        executa("DELETE FROM ZELVA_MAT.INTEGRACAO_LOG");
        test::FakeHttpServer outro;
        executa("UPDATE ZELVA_MAT.INTEGRACAO_API SET URL = :URL WHERE ID_INTEGRACAO_API = 6301", outro.url("/ws/"));
        // The handler captures a copy of its own and so does not depend on the table.
        const Reply resposta = c.reply;
        // The other calls would succeed, so a send that wrongly went on would show up as extra
        // requests.
        outro.respondWith(
            [resposta](const Request& r) { return r.target == "/ws/veiculo/ABC1D23" ? resposta : trafegus(r); });
        const auto t = tela();
        t->btn_EnviaClick();
        // A single request proves that no insert was tried on the strength of an unreadable
        // answer.
        EXPECT_EQ(alvos(outro.requests()), QStringList{QStringLiteral("GET /ws/veiculo/ABC1D23")}) << c.label;
        const QString log = t->memoRetorno->toPlainText();
        EXPECT_TRUE(log.contains(QString::fromUtf8(c.line))) << c.label << ": " << log.toStdString();
        // An answer that cannot be read must not pass for "vehicle unknown", since that is the
        // case that triggers an insert.
        EXPECT_FALSE(log.contains(QStringLiteral("não encontrado"))) << c.label << ": " << log.toStdString();
        EXPECT_EQ(t->vMsgRetorno, QStringLiteral("Falha")) << c.label;
        EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_MAT.INTEGRACAO_LOG WHERE IDENTIFICADOR LIKE 'BuscarVeiculo%'"), "1")
            << c.label;
        EXPECT_EQ(valor("SELECT NVL(STATUS_MONITORAMENTO, 0) FROM ZELVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5001"),
                  "0")
            << c.label;
    }
}

// An insert answered with a text cut off says what went wrong, in no empty
// red line, and leaves its row.
TEST_F(MonitoramentoViagens, AnInsertAnsweredWithATextCutOffIsToldAndLogged)
{
    servidor.respondWith([](const Request& r) {
        const QByteArray alvo = r.method + ' ' + r.target;
        // The search has to succeed with no vehicle in it, or the insert under test would never be
        // reached.
        if (alvo == "GET /ws/veiculo/ABC1D23")
            return json(200, R"({})");
        if (alvo == "POST /ws/veiculo")
            return json(200, R"({"veiculo":[{"codigo_vei)");
        return trafegus(r);
    });
    const auto t = tela();
    t->btn_EnviaClick();
    EXPECT_EQ(alvos(servidor.requests()), (QStringList{"GET /ws/veiculo/ABC1D23", "POST /ws/veiculo"}));
    const QString log = t->memoRetorno->toPlainText();
    EXPECT_TRUE(
        log.contains(QStringLiteral("Atenção! Falha no Envio de Veículo - A resposta de Trafegus (HTTP 200) não é "
                                    "o JSON esperado: {\"veiculo\":[{\"codigo_vei")))
        << log.toStdString();
    // Two line breaks in a row, or one at the very start, would be an empty line in the screen's
    // log.
    EXPECT_FALSE(log.contains(QStringLiteral("\n\n")) || log.startsWith(u'\n')) << log.toStdString();
    EXPECT_NE(valor("SELECT COUNT(*) FROM ZELVA_MAT.INTEGRACAO_LOG"), "0");
    EXPECT_EQ(valor("SELECT NVL(STATUS_MONITORAMENTO, 0) FROM ZELVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5001"),
              "0");
}

// A server error that echoes the request brings the Basic header back: it
// reaches neither the screen nor the call log.
TEST_F(MonitoramentoViagens, AnEchoedAuthorizationIsMaskedOnTheScreenAndInTheLog)
{
    // The encoded credentials do not contain the password as plain text, so both forms are echoed
    // and both are looked for.
    const QByteArray basic = QByteArray("demo.trafegus:senha-demo-trafegus").toBase64();
    servidor.respondWith([basic](const Request&) {
        return json(500, ("{\"erro\":\"pedido recusado\",\"Authorization\":\"Basic " + basic
                          + "\",\"senha\":\"senha-demo-trafegus\"}")
                             .constData());
    });
    const auto t = tela();
    t->btn_EnviaClick();
    ASSERT_EQ(servidor.requests().size(), 1u);
    const QString guardado = tudoGuardado(*t);
    // Checked before the absences: it shows that the answer was really kept, so the secrets are
    // gone because they were masked and not because nothing was stored.
    EXPECT_TRUE(guardado.contains(QStringLiteral("pedido recusado"))) << guardado.toStdString();
    EXPECT_FALSE(guardado.contains(QString::fromLatin1(basic))) << guardado.toStdString();
    EXPECT_FALSE(guardado.contains(QLatin1String(kSenhaTrafegus))) << guardado.toStdString();
    EXPECT_NE(valor("SELECT COUNT(*) FROM ZELVA_MAT.INTEGRACAO_LOG"), "0");
}

TEST_F(MonitoramentoViagens, OperationsAfterAFailedEnviaStillRun)
{
    // Captured by reference, so turning it off below makes the same handler accept everything from
    // then on.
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
    // The first press has to leave vErro set, or the second would not show that an old error does
    // not block a new operation.
    ASSERT_TRUE(t->vErro);
    recusa = false;
    // Puts the list by hand in the state of a trip taken but not confirmed, with the id that
    // trafegus() knows.
    executa(
        "UPDATE ZELVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = '1', ID_VIAGEM_TRAFEGUS = 998877 WHERE "
        "SEQUENCIAL_ROMANEIO = 5001");
    t->btnCorrigeClick();
    // Only the last request is compared, because the failed first press left its own in the same
    // list.
    EXPECT_EQ(alvos(servidor.requests()).last(), QStringLiteral("PUT /ws/viagem/998877/status"))
        << t->memoRetorno->toPlainText().toStdString();
    EXPECT_EQ(valor("SELECT STATUS_MONITORAMENTO FROM ZELVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5001"), "2");
}

TEST_F(MonitoramentoViagens, TrafegusCallsNeedTheApplicationCode)
{
    servidor.respondWith(trafegus);
    // Overrides the fixture's "123" until the test ends. The variable is set but two characters
    // long, and the screen treats that as not configured.
    const test::EnvScope semCodigo("ZELVA_TRAFEGUS_APP_CODE", "12");
    const auto t = tela();
    t->btn_EnviaClick();
    EXPECT_TRUE(servidor.requests().empty());
    EXPECT_TRUE(t->memoRetorno->toPlainText().contains(QStringLiteral("código de aplicação Trafegus não configurado")));
}

TEST_F(MonitoramentoViagens, StateChecksStopBeforeAnyRequest)
{
    servidor.respondWith(trafegus);
    // Each state has a line of its own: 1 sends the user to the resolve option, 2 is already sent
    // and 3 is cancelled.
    const struct {
        const char* status;
        const char* linha;
    } cases[] = {
        {"1", "Atenção Viagem Agendada, utilize a opção resolve!"},
        {"2", "Atenção Viagem Enviada!"},
        {"3", "Atenção Viagem Cancelada"},
    };
    for (const auto& c : cases) {
        // The temporary from toUtf8() lives until the whole statement ends, so the pointer is
        // valid throughout executa.
        executa(
            QStringLiteral("UPDATE ZELVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = '%1' WHERE SEQUENCIAL_ROMANEIO = 5001")
                .arg(QLatin1String(c.status))
                .toUtf8()
                .constData());
        const auto t = tela();
        t->btn_EnviaClick();
        EXPECT_TRUE(t->memoRetorno->toPlainText().contains(QString::fromUtf8(c.linha))) << c.status;
        // No request was made, so 999 is the screen's own mark and not a status from the service.
        EXPECT_EQ(t->vStatusCode, 999);
    }
    // Checked once after the loop, because the server is shared and its record covers all three
    // presses.
    EXPECT_TRUE(servidor.requests().empty());
}

TEST_F(MonitoramentoViagens, RefusedConfirmationLeavesTheListScheduled)
{
    // The status is 200 but the body lacks the "status":"ok" of trafegus(), so the outcome is
    // judged by the content.
    servidor.respondWith([](const Request& r) {
        if (r.method == "PUT")
            return json(200, R"({"mensagem":"status inalterado"})");
        return trafegus(r);
    });
    const auto t = tela();
    t->btn_EnviaClick();
    EXPECT_EQ(valor("SELECT STATUS_MONITORAMENTO FROM ZELVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5001"), "1");
    // The trip itself was accepted, so it still counts as billed although the confirmation failed.
    // The list stays at 1, from where btnCorrigeClick can confirm it.
    EXPECT_EQ(t->vViagemFaturada, 1);
    EXPECT_TRUE(t->vErro);
    EXPECT_EQ(valor("SELECT MENSAGEM_RETORNO FROM ZELVA_MAT.INTEGRACAO_LOG L, ZELVA_MAT.INTEGRACAO_RECURSO R "
                    "WHERE R.ID_INTEGRACAO_RECURSO = L.ID_INTEGRACAO_RECURSO AND R.NOME_RECURSO = 'AtualizarViagem'"),
              "Falha");
}

TEST_F(MonitoramentoViagens, ListWithoutNotesSendsNoTrip)
{
    // Detaches the outgoing notes from the list, which leaves the trip's query without a row.
    executa("UPDATE ZELVA_MAT.NOTA_SAIDA SET SEQUENCIAL_ROMANEIO = NULL WHERE SEQUENCIAL_ROMANEIO = 5001");
    // Without the trip's row the carrier is searched with no document.
    servidor.respondWith([](const Request& r) {
        // With no document to append, the path ends at the slash.
        if (r.target == "/ws/transportador/")
            return json(200, R"({"codigo":"T-3"})");
        return trafegus(r);
    });
    const auto t = tela();
    t->btn_EnviaClick();
    // The searches still run; the lack of notes is noticed only when the trip is to be built.
    EXPECT_FALSE(alvos(servidor.requests()).contains(QStringLiteral("POST /ws/viagem")));
    EXPECT_TRUE(t->vErro);
    EXPECT_TRUE(t->memoRetorno->toPlainText().contains(QStringLiteral("sem notas fiscais de saída")));
    EXPECT_EQ(t->vViagemFaturada, 0);
}

TEST_F(MonitoramentoViagens, CompanyWithoutLayoutStopsAtTheSettings)
{
    // Without a layout no service is chosen: the id stays 0, the caption names none and the
    // message below speaks of "API 0".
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
    // Has to be scripted before the click, which does not return until the question is answered.
    responder.expectMessage(QStringLiteral("Atenção! Confirma o cancelamento?!"), mrNo);
    const auto t = tela();
    t->btnCancelaClick();
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
    EXPECT_TRUE(t->memoRetorno->toPlainText().isEmpty());
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_MAT.INTEGRACAO_LOG"), "0");
}

// Records what the form hands to a log manager. Reporting itself visible is what makes the form
// send lines here instead of to its own memo.
class LogDoGerenciador : public integracao::LogGerenciador {
public:
    [[nodiscard]] bool visivel() const override { return true; }
    void exibirLog(const QString& texto, const QColor& cor) override
    {
        // QColor::name() gives lower-case #rrggbb, so a red line is stored as "falhou|#ff0000".
        linhas << texto + QLatin1Char('|') + cor.name();
    }
    QStringList linhas;
};

TEST_F(MonitoramentoViagens, LinesGoToTheVisibleManager)
{
    LogDoGerenciador gerenciador;
    // Declared after gerenciador, so the registration ends before the object it refers to is
    // destroyed.
    const integracao::LogGerenciadorScope escopo(gerenciador);
    const auto t = tela();
    // Called without a colour, a line is black, hence the #000000 below.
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
        // Numbers the tokens in the order they are asked for, so "tok-2" on the form proves that a
        // second request was made and its answer used.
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
    // For this service the stored password travels as "uuid", which is why that member is masked
    // in the log below.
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
        // 11:30 is exactly 120 minutes after the fixture's 09:30, still within the limit: no new
        // request, the same token. The block ends this clock before the next one starts.
        WorkstationClockScope depois(EncodeDate(2026, 12, 15) + EncodeTime(11, 30, 0));
        EXPECT_TRUE(t->Autenticacao(QStringLiteral("Authenticate"), 6302));
        EXPECT_EQ(servidor.requests().size(), 1u);
        EXPECT_EQ(t->accessToken, QStringLiteral("tok-1"));
    }
    {
        // One minute more makes 121, so the token is asked for again.
        WorkstationClockScope depois(EncodeDate(2026, 12, 15) + EncodeTime(11, 31, 0));
        EXPECT_TRUE(t->Autenticacao(QStringLiteral("Authenticate"), 6302));
        EXPECT_EQ(servidor.requests().size(), 2u);
        EXPECT_EQ(t->accessToken, QStringLiteral("tok-2"));
    }
}

TEST_F(Token, RavexTokenComesFromFormFields)
{
    // Gives company 2 a layout of 'X' and an id in ID_API_RAVEX, which makes the form choose
    // service 6303.
    executa("UPDATE ZELVA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'X', ID_API_RAVEX = 6303 WHERE CODIGO_EMPRESA = 2");
    servidor.respondWith([](const Request&) { return json(200, R"({"access_token":"rvx-1","token_type":"bearer"})"); });
    const auto t = tela(2, 5002);
    EXPECT_EQ(t->vIdApi, 6303);
    EXPECT_TRUE(t->Autenticacao(QStringLiteral("Authenticate"), 6303));
    // The second call finds the stored token still fresh, so the server sees a single request.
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
    // The request text kept on the form is masked after a failure too, not only after a success.
    EXPECT_FALSE(t->vJsonEnvio.contains(QLatin1String("uuid-demo-pathfind")));
}

// A password that JSON escapes (a quote, a backslash, a tab) and a token
// the service answers with an escaped slash are masked as they stand in the
// texts of the call, not only as typed.
TEST_F(Token, CredentialsAreMaskedInTheirJsonForm)
{
    const QString senha = QStringLiteral("uu\"i\\d\tx-pathfind");
    defineSenha(6302, senha);
    // The raw string sends \/ as two characters, which JSON reads as a plain slash. The form
    // therefore keeps "tok/segredo-pathfind" while the answer's text holds the escaped spelling,
    // and both have to be masked.
    servidor.respondWith([](const Request&) { return json(200, R"({"token":"tok\/segredo-pathfind"})"); });
    const auto t = tela(2, 5002);
    EXPECT_TRUE(t->Autenticacao(QStringLiteral("Authenticate"), 6302));
    ASSERT_EQ(servidor.requests().size(), 1u);
    // Parsing the body shows that the service got the real password: the mask applies to the
    // stored copies, not to what is sent.
    EXPECT_EQ(QJsonDocument::fromJson(servidor.requests()[0].body).object().value(QStringLiteral("uuid")).toString(),
              senha);
    EXPECT_EQ(t->accessToken, QStringLiteral("tok/segredo-pathfind"));
    EXPECT_EQ(valor("SELECT JSON_ENVIO || '|' || JSON_RETORNO FROM ZELVA_MAT.INTEGRACAO_LOG"),
              "{\"operationCode\":\"OPDEMO\",\"userCode\":\"demo.pathfind\",\"uuid\":\"****\"}|{\"token\":\"****\"}");
    for (const QString& linha : netLog.lines)
        EXPECT_FALSE(linha.contains(QLatin1String("segredo-pathfind"))) << linha.toStdString();
}

// The form of the Ravex token carries each value percent-encoded whole, so
// the service reads the password as it was typed.
TEST_F(Token, RavexFormValuesArePercentEncoded)
{
    executa("UPDATE ZELVA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'X', ID_API_RAVEX = 6303 WHERE CODIGO_EMPRESA = 2");
    // A bare + would be read as a blank by a form decoder and %41 as the letter A, so "a+b%41c"
    // has to go out as a%2Bb%2541c. In the second row an unencoded & would open another grant_type
    // field. The third row shows that letters beyond ASCII are encoded as their UTF-8 bytes.
    const struct {
        QString senha;
        const char* body;
    } cases[] = {
        {QStringLiteral("a+b%41c"), "password=a%2Bb%2541c&username=demo.ravex&grant_type=password"},
        {QStringLiteral("x&grant_type=client y"),
         "password=x%26grant_type%3Dclient%20y&username=demo.ravex&grant_type=password"},
        {QStringLiteral("ção"), "password=%C3%A7%C3%A3o&username=demo.ravex&grant_type=password"},
    };
    servidor.respondWith([](const Request&) { return json(200, R"({"access_token":"rvx-1"})"); });
    for (const auto& c : cases) {
        executa("DELETE FROM ZELVA_MAT.INTEGRACAO_LOG");
        // Token and pointer are both cleared, so that the form asks again in each case instead of
        // reusing the last token.
        executa("UPDATE ZELVA_MAT.INTEGRACAO_API SET TOKEN = NULL WHERE ID_INTEGRACAO_API = 6303");
        executa("UPDATE ZELVA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = NULL WHERE ID_INTEGRACAO_API = 6303");
        defineSenha(6303, c.senha);
        const auto t = tela(2, 5002);
        // The server is shared by the cases and keeps its requests, so the count is compared with
        // the one before the call.
        const std::size_t antes = servidor.requests().size();
        EXPECT_TRUE(t->Autenticacao(QStringLiteral("Authenticate"), 6303));
        ASSERT_EQ(servidor.requests().size(), antes + 1);
        const QByteArray corpo = servidor.requests().back().body;
        EXPECT_EQ(corpo, c.body) << c.body;
        // Decodes the body as the service would, which proves the round trip independently of the
        // spelling expected above.
        EXPECT_EQ(QUrlQuery(QString::fromLatin1(corpo)).queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded),
                  c.senha);
        EXPECT_EQ(valor("SELECT JSON_ENVIO FROM ZELVA_MAT.INTEGRACAO_LOG"),
                  "password=****&username=demo.ravex&grant_type=password")
            << c.body;
    }
}

// A token answered with a page is the authentication's error, told with the
// service and the status.
TEST_F(Token, ATokenAnsweredWithAPageIsTheAuthenticationsError)
{
    servidor.respondWith([](const Request&) {
        return Reply{.status = 200, .headers = {{"Content-Type", "text/html"}}, .body = "<html>login</html>"};
    });
    const auto t = tela(2, 5002);
    // Status 200 is not enough: a page holds no token, so the authentication fails and the failure
    // is logged under its own identifier.
    EXPECT_FALSE(t->Autenticacao(QStringLiteral("Authenticate"), 6302));
    EXPECT_TRUE(t->vErro);
    EXPECT_TRUE(t->memoRetorno->toPlainText().contains(
        QStringLiteral("Erro ao executar A resposta de PathFind (HTTP 200) não é o JSON esperado: <html>login</html>")))
        << t->memoRetorno->toPlainText().toStdString();
    EXPECT_EQ(valor("SELECT IDENTIFICADOR FROM ZELVA_MAT.INTEGRACAO_LOG"), "Atualização Token Falha INCLUSÃO");
}

}  // namespace
}  // namespace zelva
