/*
 * Runs the geo service client against a fake HTTP server and a test database, and checks what is
 * sent, what the result structures hold and what is left in the integration log. The fixture loads
 * the setup rows, points the service's URL at the fake server and answers from a map of routes. A
 * test sets its routes and announces the dialogs it expects before it calls the client. The log is
 * then read back in id order, since the login row comes before the row of the operation that
 * needed it.
 */
#include "integrations/geo/U_NicePlanetAPI.h"

#include <functional>
#include <map>

#include <gtest/gtest.h>

#include <QDir>

#include "platform/core/DateTime.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/EnvScope.h"
#include "support/FakeHttpServer.h"
#include "support/RecordingNetLog.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

using Request = test::FakeHttpServer::Request;
using Reply = test::FakeHttpServer::Reply;

// Both texts are unusual enough for a plain search to show whether they reached a log. The
// password comes from the environment, as the SENHA column is NULL in the setup rows; the token is
// what the login answers and what later requests must carry.
constexpr const char* kSenha = "senha-geo-secreta";
constexpr const char* kToken = "tok-7f3a9";

// The service's row and resources, company 1 pointing at it, a rancher the
// service knows (entity 7001, id 555) with a property it knows (id 321),
// and a rancher it does not know with a property it knows (id 322).
constexpr const char* kCadastro = R"(
INSERT INTO ZELVA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA, DOMINIO)
    VALUES (9001, 'SMGEO', 'https://geo.invalid/', 'geo@fazenda.com.br', NULL, 'zelva');
INSERT INTO ZELVA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE) VALUES (900101, 9001, 'autenticacao', 'auth');
INSERT INTO ZELVA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE) VALUES (900102, 9001, ' Solicitacao ', 'solicitacao');
INSERT INTO ZELVA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE) VALUES (900103, 9001, 'solicitacao_consulta', 'solicitacao/consulta');
INSERT INTO ZELVA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE) VALUES (900104, 9001, 'monitoramento', 'monitoramento');
INSERT INTO ZELVA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE) VALUES (900105, 9001, 'pecuarista_novo', 'pecuarista');
INSERT INTO ZELVA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE) VALUES (900106, 9001, 'gta_nova', 'gta');
INSERT INTO ZELVA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE) VALUES (900107, 9001, 'propriedade_files_novo', 'propriedade/files');
INSERT INTO ZELVA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE) VALUES (900108, 9001, 'vinculo_editar', 'vinculo');
INSERT INTO ZELVA_PEC.PARAMETRO_ORDEM_COMPRA_GADO (CODIGO_EMPRESA, UTILIZA_INTEGRACAO_NICEPLANET, NICEPLANET_ID_API, NICEPLANET_CODIGO_UNIDADE)
    VALUES (1, 1, 9001, 'UN01');
INSERT INTO ZELVA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES (7001, 7001, 'Rancho Geo');
INSERT INTO ZELVA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES (7002, 7002, 'Rancho Novo');
INSERT INTO ZELVA_PEC.PECUARISTA (ID_PECUARISTA, ID_ENTIDADE, ID_INTEGRACAO) VALUES (1, 7001, 555);
INSERT INTO ZELVA_PEC.PECUARISTA (ID_PECUARISTA, ID_ENTIDADE) VALUES (2, 7002);
INSERT INTO ZELVA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, DESCRICAO, NUMERO_CAR, CODIGO_FAZENDA_INTEGRACAO)
    VALUES (8001, 7001, 'Fazenda Boa Vista', 'MT-5100250-ABC', 321);
INSERT INTO ZELVA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, DESCRICAO, NUMERO_CAR, CODIGO_FAZENDA_INTEGRACAO)
    VALUES (8002, 7002, 'Fazenda Nova', 'MT-999', 322);
)";

// Builds a JSON answer that succeeds unless a status is given, so the tests name a status only
// where the HTTP code itself matters.
Reply json(const QByteArray& corpo, int status = 200)
{
    return {.status = status, .headers = {{"Content-Type", "application/json"}}, .body = corpo};
}

// Each test gets a new fixture, so routes, rows and requests do not pass from one test to another.
// Inside a test they do add up, which is why the loops below count the requests made so far or
// empty the log between cases.
class NicePlanet : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        // The address is written here and not in the setup script because it is known only once
        // the fake server exists. The connection has to be attached before this update and before
        // the client uses the database.
        executa("UPDATE ZELVA_MAT.INTEGRACAO_API SET URL = :URL WHERE ID_INTEGRACAO_API = 9001",
                servidor.url(QStringLiteral("/api/")));
        respostas["POST /api/auth"] = json(QByteArray(R"({"X-Token":")") + kToken + R"("})");
        // The map is read when a request arrives, so a test can change an answer between two
        // calls. The key is the method, a space and the target, as in "POST /api/auth". A route
        // that was not set answers 404 with a JSON error, so a wrong path shows up as a failed
        // call.
        servidor.respondWith([this](const Request& r) {
            const auto it = respostas.find(r.method + ' ' + r.target);
            return it == respostas.end() ? json(R"({"error":true,"message":"rota desconhecida"})", 404) : it->second;
        });
    }
    // The handle is cleared while the connection still exists, because the fixture's members are
    // destroyed only after this returns.
    void TearDown() override { database.SetHandle(nullptr); }

    void executa(const char* sql, const QString& url = QString())
    {
        TQuery q;
        q.SQL.Add(QString::fromUtf8(sql));
        // Only the update of the address has a URL parameter. Other statements, such as the
        // deletes, pass through the same helper without one, and the url argument is then ignored.
        if (TParam* p = q.FindParam(QStringLiteral("URL")))
            p->SetAsString(url);
        q.ExecSQL();
    }

    // Several queries below match more than one log row and rely on getting the first. Ascending
    // order therefore gives the oldest row, the login, and descending order gives the newest one.
    std::string valor(const QString& sql) { return tdb.value(sql).toStdString(); }
    int linhasLog() { return tdb.value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_MAT.INTEGRACAO_LOG")).toInt(); }

    // Lists the requests in the order they arrived, written like the keys of the route map. The
    // list starts with the test's first request, so a loop takes mid(antes) to see only the
    // requests of its own case.
    QStringList alvos() const
    {
        QStringList lista;
        for (const Request& p : servidor.requests())
            lista << QString::fromUtf8(p.method + ' ' + p.target);
        return lista;
    }

    // Every text of the log rows, one line each, for what must never be in them.
    QString textoDoLog()
    {
        TQuery q;
        q.SQL.Add(
            QStringLiteral("SELECT IDENTIFICADOR || '|' || CHAVE || '|' || JSON_ENVIO || '|' || JSON_RETORNO"
                           " || '|' || MENSAGEM_RETORNO LINHA FROM ZELVA_MAT.INTEGRACAO_LOG"));
        q.Open();
        QString texto;
        for (; !q.Eof(); q.Next())
            texto += q.FieldByName(QStringLiteral("LINHA")).AsString() + QLatin1Char('\n');
        return texto;
    }

    // The empty fourth argument, the request id, makes the client open a new request. The true
    // after it goes with a dialog, so callers announce a message first; the tests that pass false
    // announce none. The client object lives for one call, so each call logs in again. The quotes
    // in the remark make the sent JSON depend on correct escaping.
    TMonitoramento novaSolicitacao(const char* car = "MT-5100250-ABC", const char* propriedade = "8001")
    {
        tNicePlanetAPI api(database);
        return api.obterMonitoramento(QString::fromLatin1(car), QStringLiteral("UN01"), QStringLiteral("0"), QString(),
                                      true, QStringLiteral("1"), QStringLiteral("gado \"nelore\""),
                                      QString::fromLatin1(propriedade));
    }

    // A request id in the fourth argument makes the client read an existing request and then its
    // monitoring, with nothing new created. As above, the true argument calls for an announced
    // message.
    TMonitoramento consulta(const char* idSolicitacao = "4321")
    {
        tNicePlanetAPI api(database);
        return api.obterMonitoramento(QStringLiteral("MT-5100250-ABC"), QStringLiteral("UN01"), QStringLiteral("0"),
                                      QString::fromLatin1(idSolicitacao), true, QStringLiteral("0"),
                                      QStringLiteral(" "), QStringLiteral("8001"));
    }

    test::EnvScope senha{"ZELVA_SMGEO_SENHA", kSenha};
    test::TestDatabase tdb{QString::fromUtf8(kCadastro)};
    TDatabase database{QStringLiteral("Data_Base")};
    test::FakeHttpServer servidor;
    std::map<QByteArray, Reply> respostas;
    ScriptedResponder responder;
    // Built from the responder, so it must be declared after it: members are initialised in the
    // order of declaration.
    DialogResponderScope dialogos{responder};
    test::RecordingNetLog netLog;
};

TEST_F(NicePlanet, NewRequestSendsThePropertyAndReturnsTheServiceId)
{
    // The status here is the service's own word and ends in status_servico. The numeric state
    // would come as status_solicitacao, which this answer does not have.
    respostas["POST /api/solicitacao"] =
        json(R"({"error":false,"insert_id":4321,"data_solicitacao":"2024-03-05 14:30:00","status":"recebida"})");
    responder.expectMessage(QStringLiteral("Operação realizada com sucesso!"));

    const TMonitoramento m = novaSolicitacao();

    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
    EXPECT_EQ(alvos(), (QStringList{"POST /api/auth", "POST /api/solicitacao"}));
    const auto pedidos = servidor.requests();
    ASSERT_EQ(pedidos.size(), 2u);
    // The body is compared byte for byte, so the order of the fields counts as well as their
    // values. The user and the domain come from the service's row in the setup.
    EXPECT_EQ(pedidos[0].body,
              QByteArray(R"({"email":"geo@fazenda.com.br","senha":")") + kSenha + R"(","dominio":"zelva"})");
    // The login cannot carry a token, as it is the call that obtains one. An absent header reads
    // as an empty value here.
    EXPECT_EQ(pedidos[0].header("X-Token"), QByteArray());
    EXPECT_EQ(pedidos[1].header("X-Token"), kToken);
    EXPECT_EQ(pedidos[1].header("Content-Type"), "application/json");
    // The service receives its own ids and not the local ones. Property 8001 belongs to entity
    // 7001, whose rancher has id 555 at the service, and the property itself is 321 there.
    EXPECT_EQ(pedidos[1].body, QByteArrayLiteral(R"({"pecuarista":"555","propriedade":"321","unidade_origem":"UN01",)"
                                                 R"("prioridade":"1","observacoes":"gado \"nelore\""})"));

    EXPECT_EQ(m.idSolicitacao, QStringLiteral("4321"));
    // No state in the answer: the request is open.
    EXPECT_EQ(m.status_solicitacao, QStringLiteral("0"));
    EXPECT_EQ(m.status_solicitacao_descricao, QStringLiteral("Em Aberto"));
    EXPECT_EQ(m.status_servico, QStringLiteral("recebida"));
    EXPECT_DOUBLE_EQ(m.data_solicitacao, EncodeDate(2024, 3, 5) + EncodeTime(14, 30, 0));
    EXPECT_EQ(m.data_conclusao, 0);

    // One row a call: the login and the request.
    EXPECT_EQ(linhasLog(), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT ID_INTEGRACAO_RECURSO || '|' || IDENTIFICADOR || '|' || CHAVE || '|' || "
                                   "SITUACAO || '|' || MENSAGEM_RETORNO || '|' || RESOLVE_INTEGRACAO FROM "
                                   "ZELVA_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG")),
              "900101|OC - 0|OC 0|Executada|Operação realizada com sucesso!|0");
    // The newest row is the request's. Its key is the id the service returned, 4321, while the
    // login's row is keyed by the order number, as no service id exists at that point.
    EXPECT_EQ(valor(QStringLiteral("SELECT ID_INTEGRACAO_RECURSO || '|' || IDENTIFICADOR || '|' || CHAVE || '|' || "
                                   "SITUACAO FROM ZELVA_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG DESC")),
              "900102|Ordem Compra Gado - 0|idSolicitacao: 4321|Executada");
}

TEST_F(NicePlanet, PasswordAndTokenNeverReachTheLogs)
{
    // The answer repeats the token in its body, so masking has to cover the text received as well
    // as the headers and the text sent.
    respostas["POST /api/solicitacao"] = json(R"({"insert_id":1,"eco":"tok-7f3a9"})");
    responder.expectMessage(QStringLiteral("Operação realizada com sucesso!"));
    (void)novaSolicitacao();

    const QString log = textoDoLog();
    // The row count matters here: with an empty log the searches below would find nothing and pass
    // without proving anything. The masked password field shows in the same way that the login
    // body was logged.
    EXPECT_EQ(linhasLog(), 2);
    EXPECT_FALSE(log.contains(QLatin1String(kSenha))) << log.toStdString();
    EXPECT_FALSE(log.contains(QLatin1String(kToken))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral(R"("senha":"****")"))) << log.toStdString();
    const QString rede = netLog.lines.join(QLatin1Char('\n'));
    EXPECT_FALSE(rede.contains(QLatin1String(kSenha))) << rede.toStdString();
    EXPECT_FALSE(rede.contains(QLatin1String(kToken))) << rede.toStdString();
}

TEST_F(NicePlanet, ExistingRequestReadsItsMonitoringResult)
{
    // Both answers are lists with one object, and the result is put together from the two. The
    // request gives its state and the date of conclusion; the monitoring gives the rest of what is
    // checked.
    respostas["GET /api/solicitacao/consulta/4321"] = json(
        R"([{"status":"concluida","status_solicitacao":"2","parecer":"prévio","data_conclusao":"2024-03-06 10:00:00"}])");
    // In a raw literal both backslashes are part of the JSON, so parsing leaves one backslash
    // before each slash. The expected address has none, which means the client must remove them.
    // The numbers 2 and 98 are expected back as text.
    respostas["GET /api/monitoramento/4321"] = json(
        R"([{"id":"M77","situacao":2,"biomas":"Cerrado","latitude":"-15.6","longitude":"-56.1","parecer":"área com alerta",)"
        R"("anotacoes":"embargo parcial","data_monitoramento":"2024-03-06 09:15:00","PDF":"https:\\/\\/geo.invalid\\/r\\/77.pdf",)"
        R"("id_smba":98,"blockChainHash":"0xabc"}])");
    responder.expectMessage(QStringLiteral("Operação realizada com sucesso!"));

    const TMonitoramento m = consulta();

    EXPECT_EQ(alvos(),
              (QStringList{"POST /api/auth", "GET /api/solicitacao/consulta/4321", "GET /api/monitoramento/4321"}));
    EXPECT_EQ(servidor.requests()[1].body, QByteArray());
    EXPECT_EQ(m.idSolicitacao, QStringLiteral("4321"));
    EXPECT_EQ(m.status_solicitacao_descricao, QStringLiteral("Respondida"));
    EXPECT_EQ(m.status_monitoramento, QStringLiteral("2"));
    EXPECT_EQ(m.status_monitoramento_descricao, QStringLiteral("Alerta"));
    EXPECT_EQ(m.monitoramento, QStringLiteral("M77"));
    EXPECT_EQ(m.pdf, QStringLiteral("https://geo.invalid/r/77.pdf"));
    EXPECT_EQ(m.anotacoes, QStringLiteral("embargo parcial"));
    // Both answers carry an opinion, and the one from the monitoring replaces the one read first.
    EXPECT_EQ(m.parecer, QStringLiteral("área com alerta"));
    EXPECT_EQ(m.id_smba, QStringLiteral("98"));
    EXPECT_DOUBLE_EQ(m.data_conclusao, EncodeDate(2024, 3, 6) + EncodeTime(10, 0, 0));
    EXPECT_DOUBLE_EQ(m.data_monitoramento, EncodeDate(2024, 3, 6) + EncodeTime(9, 15, 0));
    EXPECT_EQ(m.data_cadastro_partida, 0);
    // One row for each of the three calls. A GET has no body, so the column for the sent text
    // holds the same key as CHAVE.
    EXPECT_EQ(linhasLog(), 3);
    EXPECT_EQ(valor(QStringLiteral("SELECT ID_INTEGRACAO_RECURSO || '|' || CHAVE || '|' || JSON_ENVIO FROM "
                                   "ZELVA_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG DESC")),
              "900104|idSolicitacao: 4321|idSolicitacao: 4321");
}

TEST_F(NicePlanet, EmptyMonitoringListFailsWithTheOpinionOrNotFound)
{
    // In both cases the request has an opinion but no monitoring. With state 3 the opinion
    // explains the failure and becomes the message; with state 1 the opinion is passed over and
    // the fixed text for a monitoring that was not found is used.
    const struct {
        const char* estado;
        const char* situacao;
        const char* mensagem;
    } cases[] = {
        {R"([{"status_solicitacao":"3","parecer":"CAR cancelado no SICAR"}])", "3", "CAR cancelado no SICAR"},
        {R"([{"status_solicitacao":"1","parecer":"em análise"}])", "1", "Monitoramento não localizado!"},
    };
    for (const auto& c : cases) {
        respostas["GET /api/solicitacao/consulta/4321"] = json(c.estado);
        // An empty list is valid JSON in an answer with status 200, so the failure has to come
        // from the missing item and not from the transport or the parser.
        respostas["GET /api/monitoramento/4321"] = json("[]");
        responder.expectMessage(QString::fromUtf8(c.mensagem));
        const TMonitoramento m = consulta();
        EXPECT_EQ(m.smessage, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(m.status_monitoramento, QStringLiteral("0"));
        // The request read keeps its id and its state.
        EXPECT_EQ(m.idSolicitacao, QStringLiteral("4321"));
        EXPECT_EQ(m.status_solicitacao, QString::fromLatin1(c.situacao));
        EXPECT_EQ(valor(QStringLiteral("SELECT SITUACAO || '|' || MENSAGEM_RETORNO FROM ZELVA_MAT.INTEGRACAO_LOG "
                                       "ORDER BY ID_INTEGRACAO_LOG DESC")),
                  "Falha|" + std::string(c.mensagem));
    }
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
}

// New requests that fail: what is sent, the text, and the state that
// records the failure.
TEST_F(NicePlanet, FailedNewRequestsAreInsufficientData)
{
    // A null resposta marks a case that must stop before the request is sent. Without a CAR the
    // client stops even before the login, hence no requests and no rows. The rancher of property
    // 8002 has no service id and property 9999 does not exist; both are found out after the login,
    // so they leave two rows.
    const struct {
        const char* nome;
        const char* car;
        const char* propriedade;
        const char* resposta;  // of the request, when it is sent
        QStringList alvos;
        const char* mensagem;
        int linhas;  // the login's row and the failure's
    } cases[] = {
        {"sem CAR", "", "8001", nullptr, {}, "Monitoramento Propriedade Rural - CAR não Informado", 0},
        {"pecuarista desconhecido",
         "MT-999",
         "8002",
         nullptr,
         {"POST /api/auth"},
         "Vínculo não localizado para a propriedade CAR MT-999",
         2},
        {"propriedade desconhecida",
         "MT-1",
         "9999",
         nullptr,
         {"POST /api/auth"},
         "Propriedade Rural não encontrado para este domínio!",
         2},
        {"recusada",
         "MT-5100250-ABC",
         "8001",
         R"({"error":true,"message":"Propriedade sem geometria"})",
         {"POST /api/auth", "POST /api/solicitacao"},
         "Propriedade sem geometria",
         2},
        {"erro HTTP",
         "MT-5100250-ABC",
         "8001",
         R"({"message":"unidade UN01 inativa"})",
         {"POST /api/auth", "POST /api/solicitacao"},
         "unidade UN01 inativa",
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nome);
        // Emptying the log lets linhas count the rows of this case alone.
        executa("DELETE FROM ZELVA_MAT.INTEGRACAO_LOG");
        // A refusal can come as status 200 with an error flag or as an HTTP error, here 422. Both
        // must end in the same state and show the service's own message.
        if (c.resposta)
            respostas["POST /api/solicitacao"] = json(c.resposta, QByteArray(c.nome) == "erro HTTP" ? 422 : 200);
        // The server keeps its requests across the cases, so the count before the call marks where
        // this case begins.
        const int antes = int(servidor.requests().size());
        responder.expectMessage(QString::fromUtf8(c.mensagem));
        const TMonitoramento m = novaSolicitacao(c.car, c.propriedade);
        QStringList feitos = alvos().mid(antes);
        EXPECT_EQ(feitos, c.alvos);
        EXPECT_EQ(m.smessage, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(m.status_servico, QString::fromUtf8(c.mensagem));
        // The failure is recorded as state 3, the one described as insufficient data, and the id
        // stays empty because the service created no request.
        EXPECT_EQ(m.status_solicitacao, QStringLiteral("3"));
        EXPECT_EQ(m.status_monitoramento, QStringLiteral("0"));
        EXPECT_EQ(m.idSolicitacao, QString());
        EXPECT_EQ(linhasLog(), c.linhas);
        // The case without a CAR writes no row, so there is none to read. In the others the
        // failure is keyed by the order number, as there is no service id to use.
        if (c.linhas > 0) {
            EXPECT_EQ(valor(QStringLiteral("SELECT SITUACAO || '|' || CHAVE FROM ZELVA_MAT.INTEGRACAO_LOG "
                                           "ORDER BY ID_INTEGRACAO_LOG DESC")),
                      "Falha|OC 0");
        }
    }
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
}

TEST_F(NicePlanet, TransportFailureIsLoggedAsAFailure)
{
    // The connection is dropped in place of an answer. The Reply is built in a lambda called on
    // the spot, because json() has no way to set this flag.
    respostas["POST /api/solicitacao"] = [] {
        Reply r;
        r.hangUp = true;
        return r;
    }();
    tNicePlanetAPI api(database);
    const TMonitoramento m =
        api.obterMonitoramento(QStringLiteral("MT-5100250-ABC"), QStringLiteral("UN01"), QStringLiteral("0"), QString(),
                               false, QStringLiteral("0"), QStringLiteral(" "), QStringLiteral("8001"));
    // The wording comes from the network failure, so the test asks only that there is a text and
    // that the log row holds the same one.
    EXPECT_FALSE(m.smessage.isEmpty());
    EXPECT_EQ(m.status_solicitacao, QStringLiteral("3"));
    EXPECT_EQ(valor(QStringLiteral("SELECT SITUACAO || '|' || MENSAGEM_RETORNO FROM ZELVA_MAT.INTEGRACAO_LOG "
                                   "ORDER BY ID_INTEGRACAO_LOG DESC")),
              "Falha|" + m.smessage.toStdString());
    // No body came from the service, so the JSON kept in the row is one the client wrote itself to
    // describe the error.
    EXPECT_TRUE(valor(QStringLiteral("SELECT JSON_RETORNO FROM ZELVA_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG "
                                     "DESC"))
                    .find("\"status\":\"error\"")
                != std::string::npos);
}

TEST_F(NicePlanet, SilentServiceEndsInTheTimeOut)
{
    // Set before the client is created, so the short limit applies wherever the client reads it,
    // and kept until the test ends.
    const test::EnvScope prazo("ZELVA_SMGEO_TIMEOUT", "1");
    respostas["POST /api/solicitacao"] = [] {
        Reply r;
        // The server takes the request and stays silent, so only the time limit can end the call.
        // The outcome must match that of a dropped connection: state 3, a message and a failed
        // row.
        r.stall = true;
        return r;
    }();
    tNicePlanetAPI api(database);
    const TMonitoramento m =
        api.obterMonitoramento(QStringLiteral("MT-5100250-ABC"), QStringLiteral("UN01"), QStringLiteral("0"), QString(),
                               false, QStringLiteral("0"), QStringLiteral(" "), QStringLiteral("8001"));
    EXPECT_EQ(m.status_solicitacao, QStringLiteral("3"));
    EXPECT_FALSE(m.smessage.isEmpty());
    EXPECT_EQ(valor(QStringLiteral("SELECT SITUACAO FROM ZELVA_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG DESC")),
              "Falha");
}

// A resource that is not set up is refused by name, whether the service's
// API row is there or not, and nothing goes to the address loaded before.
TEST_F(NicePlanet, MissingResourceIsNamedAndNothingIsSent)
{
    // Only the resource of the request is removed. The login's resource stays, so the client still
    // logs in and fails at the next step.
    executa("DELETE FROM ZELVA_MAT.INTEGRACAO_RECURSO WHERE ID_INTEGRACAO_RECURSO = 900102");
    for (const char* nome : {"SMGEO", "GEO-ANTIGO"}) {
        SCOPED_TRACE(nome);
        // The name is bound here by hand because executa() fills only a parameter called URL.
        TQuery renomeia;
        renomeia.SQL.Add(
            QStringLiteral("UPDATE ZELVA_MAT.INTEGRACAO_API SET NOME = :NOME WHERE ID_INTEGRACAO_API = 9001"));
        renomeia.ParamByName(QStringLiteral("NOME")).SetAsString(QString::fromLatin1(nome));
        renomeia.ExecSQL();
        const int antes = int(servidor.requests().size());
        tNicePlanetAPI api(database);
        const TMonitoramento m =
            api.obterMonitoramento(QStringLiteral("MT-5100250-ABC"), QStringLiteral("UN01"), QStringLiteral("0"),
                                   QString(), false, QStringLiteral("0"), QStringLiteral(" "), QStringLiteral("8001"));
        EXPECT_EQ(m.smessage,
                  QStringLiteral("Recurso solicitacao não parametrizado na MorvenixAPI! Por farvor verifique"));
        // The login is the one request in both rounds, so it does not depend on the service's row
        // being called SMGEO.
        EXPECT_EQ(alvos().mid(antes), QStringList{"POST /api/auth"});
    }
}

TEST_F(NicePlanet, RefusedLoginStopsTheOperation)
{
    // The 401 carries a JSON message, and that text, not the HTTP status, is what the dialog, the
    // result and the log show.
    respostas["POST /api/auth"] = json(R"({"message":"Usuário ou senha inválidos"})", 401);
    responder.expectMessage(QStringLiteral("Usuário ou senha inválidos"));
    const TMonitoramento m = novaSolicitacao();
    EXPECT_EQ(alvos(), QStringList{"POST /api/auth"});
    EXPECT_EQ(m.smessage, QStringLiteral("Usuário ou senha inválidos"));
    // The login marks its failed row "Falha na Execução", while the failed operations in the other
    // tests are marked "Falha". A query that looks for failures has to know both texts.
    EXPECT_EQ(valor(QStringLiteral("SELECT SITUACAO || '|' || MENSAGEM_RETORNO FROM ZELVA_MAT.INTEGRACAO_LOG ORDER "
                                   "BY ID_INTEGRACAO_LOG")),
              "Falha na Execução|Usuário ou senha inválidos");
}

// The insert and alter family: what each reads of the service's answer.
TEST_F(NicePlanet, InsertsAndAltersReadTheirAnswers)
{
    // A real file is needed, since the client reads it from this path and sends its contents.
    const QString pdf = QDir(QString::fromLatin1(ZELVA_FIXTURES_DIR)).filePath(QStringLiteral("geo/car.pdf"));
    // The calls return different types, so chama reduces each result to two texts that a single
    // loop can compare: the id, and either the status or the address.
    struct Caso {
        const char* nome;
        const char* alvo;
        QByteArray resposta;
        std::function<std::pair<QString, QString>(tNicePlanetAPI&, QString&)> chama;  // id, status or url
        const char* id;
        const char* segundo;
    };
    const Caso cases[] = {
        {"pecuarista novo", "POST /api/pecuarista", R"({"error":false,"insert_id":901})",
         [](tNicePlanetAPI& a, QString& r) {
             const TPecuarista p = a.inserirPecuarista(QStringLiteral("7001"), QStringLiteral(R"({"nome":"x"})"), r);
             return std::pair{p.idPecuarista, p.status};
         },
         "901", ""},
        {"pecuarista já cadastrado", "POST /api/pecuarista",
         R"({"error":true,"message":"já existe","dados":[{"id":555,"status":"ativo"}]})",
         [](tNicePlanetAPI& a, QString& r) {
             // The service flags an error because the record already exists, but it also returns
             // that record. The client takes 555 and its status from dados, and the log counts the
             // call as carried out.
             const TPecuarista p = a.inserirPecuarista(QStringLiteral("7001"), QStringLiteral(R"({"nome":"x"})"), r);
             return std::pair{p.idPecuarista, p.status};
         },
         "555", "ativo"},
        {"GTA com texto depois do objeto", "POST /api/gta", R"({"error":false,"insert_id":77}<!-- cache -->)",
         [](tNicePlanetAPI& a, QString& r) {
             // The text after the object would make the whole answer invalid JSON. The client has
             // to cut it after the last brace before it can read 77.
             const TGTA g = a.inserirGTA(QStringLiteral("12"), QStringLiteral(R"({"numero":"1"})"), r);
             return std::pair{g.idGTA, g.status};
         },
         "77", ""},
        {"arquivo da propriedade", "POST /api/propriedade/files",
         R"({"dados":{"insert_id":31,"url":"https:\\/\\/geo.invalid\\/f\\/31"}})",
         [pdf](tNicePlanetAPI& a, QString& r) {
             // The file field carries a local path, which is pasted into the JSON as it is and so
             // must hold no quotes or backslashes. In this answer the id sits inside dados and not
             // at the top level.
             const TArquivo f = a.inserirArquivoPropriedade(
                 QStringLiteral("4"), QStringLiteral(R"({"propriedade":"321","file":")") + pdf + QStringLiteral("\"}"),
                 r);
             return std::pair{f.idArquivo, f.url};
         },
         "31", "https://geo.invalid/f/31"},
        {"vínculo alterado", "PUT /api/vinculo", R"({"error":false})",
         [](tNicePlanetAPI& a, QString& r) {
             // The answer has no id, so the result keeps the key the caller passed, 88.
             const TVinculo v = a.alterarVinculo(QStringLiteral("88"), QStringLiteral(R"({"status":"1"})"), r);
             return std::pair{v.idVinculo, v.status};
         },
         "88", ""},
    };
    for (const Caso& c : cases) {
        SCOPED_TRACE(c.nome);
        const QByteArray alvo(c.alvo);
        // Two cases share the rancher's route, so the answer has to be replaced before each call.
        respostas[alvo] = json(c.resposta);
        tNicePlanetAPI api(database);
        QString retorno;
        const auto [id, segundo] = c.chama(api, retorno);
        EXPECT_EQ(id, QString::fromLatin1(c.id));
        EXPECT_EQ(segundo, QString::fromLatin1(c.segundo));
        // The caller gets the answer as it arrived, including any text after the object that was
        // cut off for parsing.
        EXPECT_EQ(retorno, QString::fromUtf8(c.resposta));
        EXPECT_EQ(alvos().last(), QString::fromLatin1(c.alvo));
        EXPECT_EQ(valor(QStringLiteral("SELECT SITUACAO || '|' || MENSAGEM_RETORNO FROM ZELVA_MAT.INTEGRACAO_LOG "
                                       "ORDER BY ID_INTEGRACAO_LOG DESC")),
                  "Executada|Operação realizada com sucesso!");
    }
    // The file went as a part of its own beside the other fields.
    const auto pedidos = servidor.requests();
    // The request with the file is not the last one, as the change of the link follows it, so it
    // is picked out by its target.
    for (const Request& p : pedidos) {
        if (p.target != "/api/propriedade/files")
            continue;
        // Only the start of the header is compared because the boundary is chosen by the sender.
        EXPECT_TRUE(p.header("Content-Type").startsWith("multipart/form-data; boundary="));
        EXPECT_TRUE(p.body.contains("name=\"propriedade\"\r\n\r\n321\r\n"));
        // The part gives the bare file name and not the local path, and its type follows from the
        // file being a PDF. The signature checked next shows that the contents were sent and not
        // just the name.
        EXPECT_TRUE(p.body.contains("name=\"file\"; filename=\"car.pdf\"\r\nContent-Type: application/pdf"));
        EXPECT_TRUE(p.body.contains("%PDF"));
    }
}

TEST_F(NicePlanet, InsertWithoutKeyOrJsonSendsNothingAndFails)
{
    tNicePlanetAPI api(database);
    QString retorno;
    // The same text goes to three places: the status of the result, the Erro field of the JSON
    // handed back, and a failed row in the log. The failure is therefore recorded even though the
    // insert never went out.
    const TPecuarista semChave = api.inserirPecuarista(QString(), QStringLiteral(R"({"nome":"x"})"), retorno);
    EXPECT_EQ(semChave.idPecuarista, QString());
    EXPECT_EQ(semChave.status, QStringLiteral("Pecuarista - chave não informada; nada foi enviado."));
    EXPECT_EQ(retorno, QStringLiteral(R"({"Erro":"Pecuarista - chave não informada; nada foi enviado."})"));
    EXPECT_FALSE(alvos().contains(QStringLiteral("POST /api/pecuarista")));
    EXPECT_EQ(valor(QStringLiteral("SELECT SITUACAO || '|' || MENSAGEM_RETORNO FROM ZELVA_MAT.INTEGRACAO_LOG ORDER "
                                   "BY ID_INTEGRACAO_LOG DESC")),
              "Falha|Pecuarista - chave não informada; nada foi enviado.");

    // The count takes in every route, so it also shows that empty JSON causes no other request.
    const int antes = int(servidor.requests().size());
    const TGTA semJson = api.inserirGTA(QStringLiteral("12"), QString(), retorno);
    EXPECT_EQ(semJson.status, QStringLiteral("JSON de Envio está vazio."));
    EXPECT_EQ(int(servidor.requests().size()), antes);
}

// The log row joins the caller's transaction, and a long answer is kept
// cut as every writer of the log cuts it.
TEST_F(NicePlanet, LogRowsJoinTheCallersTransaction)
{
    // The 3000 letters make both the answer and the message taken from it longer than their limit.
    // Each must be kept at 2000 characters, so the stored JSON ends in the middle of its text. The
    // 401 makes the client treat the text as an error message.
    respostas["POST /api/auth"] = json(QByteArray(R"({"message":")") + QByteArray(3000, 'x') + R"("})", 401);
    // The transaction is opened by the caller before the client exists, so the row can only be
    // undone later if the client writes on the same connection and does not commit.
    database.StartTransaction();
    {
        tNicePlanetAPI api(database);
        (void)api.autenticacao(QStringLiteral("1"), QStringLiteral("OC"));
    }
    EXPECT_EQ(linhasLog(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT LENGTH(JSON_RETORNO) || '/' || LENGTH(MENSAGEM_RETORNO) FROM "
                                   "ZELVA_MAT.INTEGRACAO_LOG")),
              "2000/2000");
    // The row could be read inside the transaction and must be gone after the rollback. A caller
    // that rolls back its own work loses the log rows written meanwhile.
    database.Rollback();
    EXPECT_EQ(linhasLog(), 0);
}

}  // namespace
}  // namespace zelva
