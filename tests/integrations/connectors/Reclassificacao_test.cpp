/*
 * Follows one loading list from its database rows to the JSON document posted to a webhook, and on
 * to the rows that the call leaves in the integration log. The fixture seeds the list, starts a
 * fake server and writes its address into the API row, which is where the posting code finds it.
 * Each test sets a reply, calls posta and compares the returned text with the log folded into one
 * string. A test that replaces the server must also write the new address, or the call goes to the
 * old one.
 */
#include "integrations/connectors/Reclassificacao.h"

#include <gtest/gtest.h>

#include <memory>

#include <QJsonDocument>
#include <QJsonObject>

#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "support/FakeHttpServer.h"
#include "support/TestDatabase.h"

namespace zelva::integracao {
namespace {

// Loading list 9601: one box of product P1 taken from the stock of P2, and
// one of P1 from P1's own stock, which is no reclassification.
constexpr const char* kRomaneio = R"(
INSERT INTO ZELVA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, TIPO_ITEM_EFD) VALUES (9601, 'Dianteiro', '04');
INSERT INTO ZELVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, DESCRICAO, CODIGO_MATERIAL, CODIGO_PRODUTO) VALUES (9601, 'Acém', 9601, 'P1');
INSERT INTO ZELVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, DESCRICAO, CODIGO_MATERIAL, CODIGO_PRODUTO) VALUES (9602, 'Dianteiro', 9601, 'P2');
INSERT INTO ZELVA_VEN.CONTA_CORRENTE_PRODUTO (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_PRODUTO, TIPO_MOVIMENTO) VALUES (9601, 9602, 'E');
INSERT INTO ZELVA_VEN.CONTA_CORRENTE_PRODUTO (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_PRODUTO, TIPO_MOVIMENTO) VALUES (9602, 9601, 'E');
INSERT INTO ZELVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, SITUACAO, DATA_EMISSAO)
VALUES (9601, 1, 9601, 'F', TO_DATE('14/12/2026 08:30:00', 'DD/MM/YYYY HH24:MI:SS'));
INSERT INTO ZELVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO) VALUES (9601, 9601, 9601);
INSERT INTO ZELVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, PESO, NUMERO_CAIXA,
       CODIGO_ALMOXARIFADO, SEQ_CONTA_CORRENTE_ENTRADA) VALUES (9601, 9601, 9601, 18.25, 960001, 3, 9601);
INSERT INTO ZELVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, PESO, NUMERO_CAIXA,
       CODIGO_ALMOXARIFADO, SEQ_CONTA_CORRENTE_ENTRADA) VALUES (9602, 9601, 9601, 20, 960002, 3, 9602);
INSERT INTO ZELVA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, USUARIO, SENHA) VALUES (9601, 'MorvenixWebhooks', 'hook', 'h00k-s3nha');
INSERT INTO ZELVA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE)
VALUES (9601, 9601, 'Reclassificacao', 'webhooks/reclassificacao');
)";

class Webhooks : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        // This runs an UPDATE through TQuery, which is given no connection of its own, so the
        // handle must be set first.
        apontaPara(servidor->url(QStringLiteral("/api")));
        parametros.Add(QStringLiteral("SERVER NAME=") + tdb.file());
        parametros.Add(QStringLiteral("USER NAME=ZELVA"));
        parametros.Add(QStringLiteral("PASSWORD=") + QString::fromLatin1(test::TestDatabase::kOwnerPassword));
    }
    void TearDown() override { database.SetHandle(nullptr); }

    void executa(const QString& sql)
    {
        TQuery q;
        q.SQL.Add(sql);
        q.ExecSQL();
    }
    void apontaPara(const QString& url)
    {
        // The WHERE keeps the change to the row seeded here; other API rows in the test database
        // keep their address.
        executa(QStringLiteral("UPDATE ZELVA_MAT.INTEGRACAO_API SET URL = '") + url
                + QStringLiteral("' WHERE ID_INTEGRACAO_API = 9601"));
    }
    // By default this posts a deletion and asks for the message text. With "S" as retorno the
    // caller gets the service's answer unchanged, as one of the cases below shows.
    QString posta(const char* operacao = "D", const char* retorno = "N")
    {
        return TReclassificacao(parametros)
            .Post_Reclassificacao(QStringLiteral("9601"), QString::fromLatin1(operacao), QStringLiteral("FAT"),
                                  QString::fromLatin1(retorno));
    }
    // Each log row: status word, pending flag, resolved by; in order.
    std::string log()
    {
        // Ordering by id puts the rows in the order of the calls. A row reads like "Integração
        // Concluida/0/-": finished, not pending, resolved by no other row. With no rows the
        // aggregate is null, which arrives here as the text "null".
        return tdb
            .value(QStringLiteral(
                "SELECT LISTAGG(SITUACAO || '/' || RESOLVE_INTEGRACAO || '/' || NVL(TO_CHAR(ID_RESOLVE_INTEGRACAO), "
                "'-'), ';') WITHIN GROUP (ORDER BY ID_INTEGRACAO_LOG) FROM ZELVA_MAT.INTEGRACAO_LOG WHERE "
                "ID_INTEGRACAO_RECURSO = 9601"))
            .toStdString();
    }
    std::string valor(const char* sql) { return tdb.value(QString::fromUtf8(sql)).toStdString(); }

    test::TestDatabase tdb{QString::fromUtf8(kRomaneio)};
    TDatabase database{QStringLiteral("Data_Base")};
    // Held by pointer so that a test can destroy the server halfway and later put another in its
    // place.
    std::unique_ptr<test::FakeHttpServer> servidor = std::make_unique<test::FakeHttpServer>();
    TStrings parametros;
};

TEST_F(Webhooks, TheReclassificationGoesAsOnePostOfTheListsDocument)
{
    servidor->reply(200, R"({"status":"OK","message":"recebido"})", "application/json");
    EXPECT_EQ(posta().toStdString(), "OK");
    ASSERT_EQ(servidor->requests().size(), 1u);
    const auto pedido = servidor->requests()[0];
    EXPECT_EQ(pedido.method, "POST");
    EXPECT_EQ(pedido.target, "/api/webhooks/reclassificacao");
    // The credentials come from the USUARIO and SENHA columns of the seeded API row, joined by a
    // colon and encoded in Base64.
    EXPECT_EQ(pedido.header("Authorization"), "Basic " + QByteArray("hook:h00k-s3nha").toBase64());
    // The body is compared as text, so the order of the keys counts too. Only the 18.25 box
    // appears: its stock entry 9601 belongs to P2 while the item is P1. The 20 box has entry 9602,
    // which is P1's own, and is left out. For this deletion P1 is the origin and P2 the
    // destination. The document number is "ROM" plus the list number, and the two address ids go
    // as a single space.
    EXPECT_EQ(pedido.body.toStdString(),
              R"({"documento":"Reclassificacao","operacao":"delete","id_integracao":9601,"dados":{"codigo_empresa":1,)"
              R"("data":"2026-12-14 08:30:00","documento":"ROM9601","itens":[{"codigo_produto_origem":"P1",)"
              R"("codigo_almoxarifado_origem":3,"id_endereco_origem":" ","codigo_produto_destino":"P2",)"
              R"("codigo_almoxarifado_destino":3,"id_endereco_destino":" ","quantidade":1,"peso":18.25}]}})");
    EXPECT_EQ(log(), "Integração Concluida/0/-");
    // The letter D gives the log word EXCLUSÃO, while the document says "delete"; the key is the
    // loading list's number.
    EXPECT_EQ(valor("SELECT IDENTIFICADOR || '|' || CHAVE FROM ZELVA_MAT.INTEGRACAO_LOG"), "EXCLUSÃO|9601");
    EXPECT_EQ(valor("SELECT ULTIMA_MENSAGEM FROM ZELVA_MAT.INTEGRACAO_RECURSO WHERE ID_INTEGRACAO_RECURSO = 9601"),
              "Integração OK");
}

TEST_F(Webhooks, TheAnswerIsJudgedAndLoggedAsTheServiceGaveIt)
{
    struct Caso {
        int status;
        const char* corpo;
        const char* retorno;  // the caller's jsonRetorno
        const char* resultado;
        const char* log;
    };
    // A refusal inside a 200 leaves two rows with "N", one for the finished exchange and one
    // pending for the client, but a single finished row with "S". The first case also shows that
    // "mensagem" is read as well as "message". A 403 counts as the client's problem and a 500 as
    // the server's. The empty 403 gets a built error whose errorCode is 404 although its message
    // says 403.
    const Caso casos[] = {
        {200, R"({"status":"ERRO","mensagem":"Produto sem cadastro"})", "N", "Produto sem cadastro",
         "Integração Concluida/0/-;Integração Pendente (Cliente)/1/-"},
        {200, R"({"resultado":1})", "N",
         "Atenção Json fora do padrão esperado pelo Morvenix ERP! Campos esperados: status e message, por favor "
         "verifique!",
         "Integração Pendente (Cliente)/1/-"},
        {200, R"({"status":"ERRO","message":"recusado"})", "S", R"({"status":"ERRO","message":"recusado"})",
         "Integração Concluida/0/-"},
        {403, "", "N", R"({"errorCode":"404","status":"Erro","message":"403 : Permissão negada"})",
         "Integração Pendente (Cliente)/1/-"},
        {500, "falhou", "N", "falhou", "Integração Pendente (Servidor)/1/-"}};
    for (const Caso& c : casos) {
        // Clearing the log lets the comparison below see this round's rows alone.
        executa(QStringLiteral("DELETE FROM ZELVA_MAT.INTEGRACAO_LOG"));
        servidor->reply(c.status, c.corpo, "application/json");
        EXPECT_EQ(posta("D", c.retorno).toStdString(), c.resultado) << c.corpo;
        EXPECT_EQ(log(), c.log) << c.corpo;
    }
    // An HTTP error's row keeps no returned text (an empty text is null).
    EXPECT_EQ(valor("SELECT JSON_RETORNO FROM ZELVA_MAT.INTEGRACAO_LOG"), "null");
}

TEST_F(Webhooks, AStoppedServerIsARefusedConnectionAndOnlySuccessResolvesEarlierRows)
{
    // The API row still holds the stopped server's address, so the next calls meet a port where
    // nobody listens.
    servidor.reset();
    const std::string recusa = posta().toStdString();
    // 10061 is the Winsock number for a refused connection.
    EXPECT_NE(recusa.find("Socket Error # 10061"), std::string::npos) << recusa;
    EXPECT_TRUE(posta().startsWith(QStringLiteral("Socket Error # 10061")));
    // The second failure leaves the first row as it was: both are still pending and neither has a
    // resolver.
    EXPECT_EQ(log(), "Conexão Recusada (Servidor não está online)/1/-;Conexão Recusada (Servidor não está online)/1/-");
    EXPECT_EQ(valor("SELECT ULTIMA_MENSAGEM FROM ZELVA_MAT.INTEGRACAO_RECURSO WHERE ID_INTEGRACAO_RECURSO = 9601"),
              "Não Houve Integração");

    servidor = std::make_unique<test::FakeHttpServer>();
    // The new server has its own address, which must reach the API row before the next call.
    apontaPara(servidor->url(QStringLiteral("/api")));
    servidor->reply(200, R"({"status":"OK","message":"recebido"})", "application/json");
    EXPECT_EQ(posta().toStdString(), "OK");
    const std::string novo = valor("SELECT MAX(ID_INTEGRACAO_LOG) FROM ZELVA_MAT.INTEGRACAO_LOG");
    // The success clears the pending flag of both earlier rows and writes its own id into them as
    // the resolver. Its own row names no resolver.
    EXPECT_EQ(log(), "Conexão Recusada (Servidor não está online)/0/" + novo
                         + ";Conexão Recusada (Servidor não está online)/0/" + novo + ";Integração Concluida/0/-");
}

TEST_F(Webhooks, NothingIsSentWithoutTheResourceOrTheDocument)
{
    struct Caso {
        const char* preparo;
        const char* resultado;
    };
    // The changes pile up, because nothing is restored between rounds, so the order of the rows
    // matters. The first moves the box to P1's own stock entry, which leaves nothing to reclassify
    // and gives the message. The list is still in that state in the second round, yet without an
    // item type the answer becomes "OK".
    const Caso casos[] = {
        {"UPDATE ZELVA_VEN.ITEM_PEDIDO_LOTE SET SEQ_CONTA_CORRENTE_ENTRADA = 9602 WHERE ID_ITEM_PEDIDO_LOTE = 9601",
         "Não foi encontrado o item para a Reclassificacao informada: 9601"},
        {"UPDATE ZELVA_MAT.MATERIAL SET TIPO_ITEM_EFD = NULL", "OK"},
        {"UPDATE ZELVA_MAT.INTEGRACAO_API SET URL = NULL", "OK"},
        {"DELETE FROM ZELVA_MAT.INTEGRACAO_RECURSO", "OK"}};
    for (const Caso& c : casos) {
        executa(QString::fromLatin1(c.preparo));
        EXPECT_EQ(posta().toStdString(), c.resultado) << c.preparo;
    }
    // A list number that is not a number ends in "OK" too, without an exception; the resource row
    // is already gone by now.
    EXPECT_EQ(TReclassificacao(parametros)
                  .Post_Reclassificacao(QStringLiteral("nove"), QStringLiteral("D"), QStringLiteral("FAT"),
                                        QStringLiteral("N"))
                  .toStdString(),
              "OK");
    // Covers all five calls above: no request went out, and the "null" below means that no log row
    // was written.
    EXPECT_TRUE(servidor->requests().empty());
    EXPECT_EQ(log(), "null");
}

TEST_F(Webhooks, TheCallLogStaysWhenTheHostRollsBack)
{
    // The transaction is opened before the call, so a log row written inside it would vanish with
    // the Rollback. The row read afterwards shows that logging does not take part in the host's
    // transaction.
    database.StartReadTransaction();
    servidor->reply(200, R"({"status":"OK","message":"recebido"})", "application/json");
    EXPECT_EQ(posta("X").toStdString(), "OK");
    database.Rollback();
    EXPECT_EQ(valor("SELECT IDENTIFICADOR FROM ZELVA_MAT.INTEGRACAO_LOG"), "PATCH");
    // The letter X is "PATCH" in the log but "update" in the document: the two words are chosen
    // separately.
    EXPECT_EQ(QJsonDocument::fromJson(servidor->requests()[0].body)["operacao"].toString(), QStringLiteral("update"));
}

}  // namespace
}  // namespace zelva::integracao
