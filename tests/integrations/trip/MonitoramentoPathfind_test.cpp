/*
 * Takes list 5002 through PathFind and list 5001 through a cancellation at Trafegus, clicking the
 * form's buttons against a local HTTP server. The Pathfind fixture answers by method and path from
 * four replies, which a test replaces before the click they are meant for; the Trafegus tests use
 * the base fixture and install handlers of their own. A PathFind list has status 1 once the
 * loading is confirmed, 2 once the release is taken, 3 once it is done, and 0 again after a
 * reversal. The checks read this status, the memo and the call log.
 */
#include <gtest/gtest.h>

#include "integrations/trip/TelaMonitoramento.h"

namespace zelva {
namespace {

using namespace test;

// PathFind as list 5002 meets it: the loading confirmed, the release taken
// (202) and, when asked, in the state the test sets; the reversal done.
class Pathfind : public TelaMonitoramento {
protected:
    void SetUp() override
    {
        TelaMonitoramento::SetUp();
        // The handler captures the fixture and reads the reply members when a request arrives, so
        // a test can change one between two clicks without installing a new handler.
        servidor.respondWith([this](const Request& r) {
            const QByteArray alvo = r.method + ' ' + r.target;
            if (alvo == "POST /pf/auth/token")
                return json(200, R"({"token":"pf-token-segredo"})");
            // Beyond this point the token handed out above is required. A form that skipped the
            // login would get 401 in place of the prepared reply.
            if (r.header("Authorization") != "Bearer pf-token-segredo")
                return json(401, R"({"erro":"token"})");
            if (alvo == "POST /pf/carregamento/confirmar")
                return confirmacao;
            if (alvo == "POST /pf/rotas/R-77/liberar")
                return liberacao;
            if (alvo == "GET /pf/rotas/R-77/liberacao")
                return consulta;
            if (alvo == "POST /pf/rotas/R-77/reverter")
                return reversao;
            // A wrong path or method ends here, so it cannot pass for the prepared answer.
            return json(404, R"({"erro":"recurso"})");
        });
    }

    std::unique_ptr<TF_IntegracaoMonitoramentoViagens> tela5002() { return tela(2, 5002); }
    std::string estado()
    {
        // An unset status reads as "0", the same as one that was reset.
        return valor("SELECT NVL(STATUS_MONITORAMENTO, '0') FROM ZELVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5002");
    }
    void defineEstado(const char* estado)
    {
        // Lets a test start in the middle of the sequence without the calls that lead there. The
        // pointer from constData() stays valid for the call because the temporary byte array lives
        // until the end of the statement.
        executa(
            QStringLiteral("UPDATE ZELVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = '%1' WHERE SEQUENCIAL_ROMANEIO = 5002")
                .arg(QLatin1String(estado))
                .toUtf8()
                .constData());
    }

    // The defaults let each step succeed; a test replaces just the reply it is about. Only the
    // release needs 202.
    Reply confirmacao = json(200, R"({"mensagem":"carregamento confirmado"})");
    Reply liberacao = json(202, R"({"status":"PROCESSING"})");
    Reply consulta = json(200, R"({"status":"DONE"})");
    Reply reversao = json(200, R"({"status":"REVERTED"})");
};

TEST_F(Pathfind, TheListGoesFromSentToReleasedAndBack)
{
    const auto t = tela5002();
    t->btn_EnviaClick();
    // The confirmation must come before the release. The token request is missing from the list
    // although the server insists on a login, so pedidos() leaves it out.
    EXPECT_EQ(alvos(pedidos()), (QStringList{"POST /pf/carregamento/confirmar", "POST /pf/rotas/R-77/liberar"}))
        << t->memoRetorno->toPlainText().toStdString();
    EXPECT_EQ(pedidos().front().body, R"([{"idRoute":"R-77","pois":["POI-1","POI-2","POI-3"]}])");
    // The route is named in the path and the body is an empty object, which is why the log keeps
    // the url as what was sent.
    EXPECT_EQ(pedidos().back().body, "{}");
    EXPECT_EQ(estado(), "2");
    EXPECT_TRUE(t->memoRetorno->toPlainText().contains(QStringLiteral("Carregamento de Pedidos confirmado")));
    EXPECT_EQ(valor("SELECT JSON_ENVIO FROM ZELVA_MAT.INTEGRACAO_LOG WHERE IDENTIFICADOR LIKE 'Liberação de Viagem%'"),
              servidor.url(QStringLiteral("/pf/rotas/R-77/liberar")).toStdString());

    // What this button does depends on the status: at 2 it asks how the release stands, at 1 it
    // requests the release again.
    t->btnCorrigeClick();
    EXPECT_EQ(alvos(pedidos()).last(), QStringLiteral("GET /pf/rotas/R-77/liberacao"));
    EXPECT_EQ(estado(), "3");
    EXPECT_TRUE(t->memoRetorno->toPlainText().contains(QStringLiteral("Processo de Liberação de Viagem Concluído")));

    responder.expectMessage(QStringLiteral("Atenção! Confirma o cancelamento?!"), mrYes);
    t->btnCancelaClick();
    EXPECT_EQ(alvos(pedidos()).last(), QStringLiteral("POST /pf/rotas/R-77/reverter"));
    EXPECT_EQ(estado(), "0");
    EXPECT_TRUE(t->memoRetorno->toPlainText().contains(QStringLiteral("Liberação de Viagem Cancelada")));
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
}

// The points of two routes go each under its own route.
TEST_F(Pathfind, EachRouteIsConfirmedWithItsOwnPoints)
{
    // Moves one order of the list, and with it POI-3, from R-77 to R-78.
    executa("UPDATE ZELVA_VEN.PEDIDO SET ROTA_MONITORAMENTO_ID = 'R-78' WHERE SEQUENCIAL_PEDIDO = 500203");
    const auto t = tela5002();
    t->btn_EnviaClick();
    // Only the confirmation is looked at. The fixture knows no release path for R-78, so such a
    // call would get 404.
    ASSERT_FALSE(pedidos().empty());
    EXPECT_EQ(pedidos().front().body,
              R"([{"idRoute":"R-77","pois":["POI-1","POI-2"]},{"idRoute":"R-78","pois":["POI-3"]}])");
}

// A release answered with 200 is no release: the list stays confirmed, and
// the button's row says why.
TEST_F(Pathfind, AReleaseAnsweredWith200IsAFailure)
{
    // The body is the same as in the default reply; the status code alone turns it into a failure.
    liberacao = json(200, R"({"status":"PROCESSING"})");
    const auto t = tela5002();
    t->btn_EnviaClick();
    EXPECT_EQ(estado(), "1");
    EXPECT_TRUE(t->memoRetorno->toPlainText().contains(
        QStringLiteral(R"(Atenção! Falha na Liberação da Viagem - {"status":"PROCESSING"})")));
    // A failed release is stored with "Apenas url: " before the address, while the row of a
    // successful one holds the bare address.
    EXPECT_EQ(valor("SELECT IDENTIFICADOR || '|' || JSON_ENVIO || '|' || SITUACAO FROM ZELVA_MAT.INTEGRACAO_LOG"
                    " WHERE IDENTIFICADOR LIKE 'Liberação%'"),
              "Liberação de Viagem Pendente INCLUSÃO|Apenas url: "
                  + servidor.url(QStringLiteral("/pf/rotas/R-77/liberar")).toStdString()
                  + "|Integração Pendente (Falha)");

    // "Resolve" asks the release again.
    liberacao = json(202, R"({"status":"PROCESSING"})");
    t->btnCorrigeClick();
    EXPECT_EQ(alvos(pedidos()).last(), QStringLiteral("POST /pf/rotas/R-77/liberar"));
    EXPECT_EQ(estado(), "2");
}

TEST_F(Pathfind, OnlyDoneReleasesTheTrip)
{
    // The text in the body decides, not the HTTP code: 404 with "DONE" completes the release, 200
    // with "done" counts as pending because the comparison minds capitals. A body without a status
    // is reported as a failure, yet the list stays at 2 and can be queried again.
    const struct {
        Reply resposta;
        const char* estado;
        const char* linha;
    } cases[] = {
        {json(200, R"({"status":"done"})"), "2", "Processo de Liberação Viagem pendente no Pathfind"},
        {json(200, R"({"status":"PROCESSING"})"), "2", "Processo de Liberação Viagem pendente no Pathfind"},
        {json(200, R"({"mensagem":"sem status"})"), "2", "Atenção! Falha na Liberação da Viagem - "},
        {json(404, R"({"status":"DONE"})"), "3", "Processo de Liberação de Viagem Concluído"},
    };
    for (const auto& c : cases) {
        // Puts the list back to a release in progress, so no case depends on the one before it.
        defineEstado("2");
        consulta = c.resposta;
        const auto t = tela5002();
        t->btnCorrigeClick();
        EXPECT_EQ(estado(), c.estado) << c.resposta.body.toStdString();
        EXPECT_TRUE(t->memoRetorno->toPlainText().contains(QString::fromUtf8(c.linha)))
            << c.resposta.body.toStdString() << "\n"
            << t->memoRetorno->toPlainText().toStdString();
    }
}

// A reversal PathFind does not confirm leaves the list released, shows the
// answer and logs the refusal as pending.
TEST_F(Pathfind, ARefusedReversalKeepsTheRelease)
{
    defineEstado("3");
    // The code is 200 as in a good reversal; only the word differs, since "REVERTED" is what
    // confirms it.
    reversao = json(200, R"({"status":"DONE"})");
    responder.expectMessage(QStringLiteral("Atenção! Confirma o cancelamento?!"), mrYes);
    const auto t = tela5002();
    t->btnCancelaClick();
    EXPECT_EQ(estado(), "3");
    EXPECT_TRUE(t->memoRetorno->toPlainText().contains(QStringLiteral(R"(statuscode: 200 error: {"status":"DONE"})")))
        << t->memoRetorno->toPlainText().toStdString();
    EXPECT_EQ(
        valor("SELECT SITUACAO FROM ZELVA_MAT.INTEGRACAO_LOG WHERE IDENTIFICADOR LIKE 'Processo de Cancelamento%'"),
        "Integração Pendente (Falha)");
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
}

// A Trafegus list without a trip id at Trafegus is cancelled under the id 0.
TEST_F(TelaMonitoramento, ATrafegusTripWithoutIdIsCancelledUnderZero)
{
    servidor.respondWith([](const Request& r) {
        // Both the Basic credentials and the application header must be right on the request, or
        // the answer is 401 and the trip stays as it was.
        if (r.header("Authorization") != "Basic " + QByteArray("demo.trafegus:senha-demo-trafegus").toBase64()
            || r.header("X-App-Trafegus") != "123")
            return json(401, R"({"error":["não autorizado"]})");
        // Only the path with id 0 is known here, so a call under another id ends in 404. The 201
        // counts as success.
        if (r.method == "PUT" && r.target == "/ws/viagem/0/status")
            return json(201, R"({"status":"ok"})");
        return json(404, R"({"error":["recurso desconhecido"]})");
    });
    executa(
        "UPDATE ZELVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = '1', ID_VIAGEM_TRAFEGUS = NULL"
        " WHERE SEQUENCIAL_ROMANEIO = 5001");
    responder.expectMessage(QStringLiteral("Atenção! Confirma o cancelamento?!"), mrYes);
    const auto t = tela(1, 5001);
    t->btnCancelaClick();
    ASSERT_EQ(servidor.requests().size(), 1u) << t->memoRetorno->toPlainText().toStdString();
    // The body is compared character by character, including the space before the first brace.
    EXPECT_EQ(servidor.requests()[0].body, R"( {"status_viagem": {"id_novo_status": 2}})");
    // Status 3 means a cancelled trip on a Trafegus list, whereas on a PathFind list it means a
    // released one.
    EXPECT_EQ(valor("SELECT STATUS_MONITORAMENTO FROM ZELVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5001"), "3");
    EXPECT_TRUE(t->memoRetorno->toPlainText().contains(QStringLiteral("Viagem Cancelada com sucesso!")));
    EXPECT_EQ(valor("SELECT IDENTIFICADOR || '|' || MENSAGEM_RETORNO FROM ZELVA_MAT.INTEGRACAO_LOG"),
              "Cancelamento viagem INCLUSÃO|Sucesso");
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
}

// A cancellation Trafegus refuses, or that fails on its side, leaves the
// trip scheduled: the refusal is shown and logged as pending, the failure
// shown with its reply.
TEST_F(TelaMonitoramento, ATrafegusCancellationNotTakenKeepsTheTrip)
{
    // A 400 shows the reply as received and leaves a pending row in the log. A 503 shows it inside
    // a sentence of the form and leaves no row, for which "-" stands.
    const struct {
        int status;
        QByteArray resposta;
        QString linha;
        const char* registro;
    } cases[] = {
        {400, R"({"error":["viagem em trânsito"]})", QStringLiteral(R"({"error":["viagem em trânsito"]})"),
         "Integração Pendente (Cliente)|Cancelamento viagem Pendente INCLUSÃO|Falha"},
        {503, R"({"error":["fora do ar"]})",
         QStringLiteral("Atenção! Falha no cancelamento da viagem - ") + R"({"error":["fora do ar"]})"
             + QStringLiteral(", verique no console de integração"),
         "-"},
    };
    for (const auto& c : cases) {
        executa("DELETE FROM ZELVA_MAT.INTEGRACAO_LOG");
        // Here the list has a trip id, so 4471 must appear in the path instead of 0.
        executa(
            "UPDATE ZELVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = '1', ID_VIAGEM_TRAFEGUS = 4471"
            " WHERE SEQUENCIAL_ROMANEIO = 5001");
        const Reply resposta = json(c.status, c.resposta);
        // The reply is captured by value, so the handler does not refer to variables that end with
        // the loop's pass.
        servidor.respondWith([resposta](const Request& r) {
            if (r.method == "PUT" && r.target == "/ws/viagem/4471/status")
                return resposta;
            return json(404, R"({"error":["recurso desconhecido"]})");
        });
        responder.expectMessage(QStringLiteral("Atenção! Confirma o cancelamento?!"), mrYes);
        const auto t = tela(1, 5001);
        t->btnCancelaClick();
        const QString log = t->memoRetorno->toPlainText();
        EXPECT_TRUE(log.contains(c.linha)) << c.status << "\n" << log.toStdString();
        EXPECT_FALSE(log.contains(QStringLiteral("Viagem Cancelada com sucesso!"))) << c.status;
        EXPECT_EQ(valor("SELECT STATUS_MONITORAMENTO FROM ZELVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 5001"), "1")
            << c.status;
        // MAX over an empty table gives NULL and so "-". As the log was emptied above, a value
        // found here was written by this cancellation.
        EXPECT_EQ(valor("SELECT NVL(MAX(SITUACAO || '|' || IDENTIFICADOR || '|' || MENSAGEM_RETORNO), '-')"
                        " FROM ZELVA_MAT.INTEGRACAO_LOG"),
                  c.registro)
            << c.status;
    }
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
}

}  // namespace
}  // namespace zelva
