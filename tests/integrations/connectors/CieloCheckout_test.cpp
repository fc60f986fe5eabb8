/*
 * Tests the checkout connector against a fake HTTP server and a test database, without the real
 * service. A test queues server replies, calls one operation with order number 9501 or another,
 * then checks the returned text, the request received and the rows written. The operations return
 * "OK" or a message, so refusals are compared as text. The workstation clock is fixed, which makes
 * token and authorisation dates exact. A final test covers status words and cent formatting
 * without the fixture.
 */
#include "integrations/connectors/CieloCheckout.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonDocument>
#include <QTimeZone>
#include <QJsonObject>

#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "support/FakeCieloCheckout.h"
#include "support/RecordingNetLog.h"
#include "support/TestDatabase.h"

namespace zelva::integracao {
namespace {

using Reply = test::FakeHttpServer::Reply;

// Order 9501 paid by card through the fake checkout: 100,00 sent, its
// title of 95,50 invoiced; order 9502 of a collection kind outside the
// checkout.
constexpr const char* kPedidos = R"(
INSERT INTO ZELVA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, UF) VALUES (9501, 'Casa de Carnes Teste', 'SP');
INSERT INTO ZELVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, TIPO_INTEGRACAO_API)
VALUES (9501, 'Boleto', 'BO', 0);
INSERT INTO ZELVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, VALOR_TOTAL, SITUACAO, NUMERO_PEDIDO,
       ID_ESPECIE_COBRANCA, ORDER_NUMBER_LINK, ID_LINK, CARTAO_SITUACAO)
VALUES (9501, 1, 9501, 100, 'E', 123, 9500, 'ord-77', 'lnk-9501', 'A');
INSERT INTO ZELVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, VALOR_TOTAL, SITUACAO, NUMERO_PEDIDO,
       ID_ESPECIE_COBRANCA)
VALUES (9502, 1, 9501, 50, 'P', 124, 9501);
INSERT INTO ZELVA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO, SEQUENCIAL_PEDIDO, DATA_TRANSACAO, OPERACAO,
       VALOR, STATUS, VIGENCIA_AUTORIZACAO)
VALUES (9501, 9501, TO_DATE('01/12/2026', 'DD/MM/YYYY'), 'F', 100, 7, TO_DATE('20/12/2026', 'DD/MM/YYYY'));
INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, VALOR) VALUES (9501, 1, 95.5);
INSERT INTO ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) VALUES (9501, 9501);
)";

// Holds one seeded database that is reached in two ways: through the database alias, as the host
// does, and through parametros, from which each TCieloCheckout is constructed. Changes made by
// executa must therefore be in place before the connector is called.
class Checkout : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        parametros.Add(QStringLiteral("SERVER NAME=") + tdb.file());
        parametros.Add(QStringLiteral("USER NAME=ZELVA"));
        parametros.Add(QStringLiteral("PASSWORD=") + QString::fromLatin1(test::TestDatabase::kOwnerPassword));
    }
    // Detaches the alias while tdb, the owner of the connection, still exists.
    void TearDown() override { database.SetHandle(nullptr); }

    void executa(const QString& sql)
    {
        TQuery q;
        q.SQL.Add(sql);
        q.ExecSQL();
    }
    std::string valor(const char* sql) { return tdb.value(QString::fromUtf8(sql)).toStdString(); }
    // Looks only at rows added after the seeded history row 9501 and gives "-" when there are
    // none. MAX compares the joined text, not the age of the rows, so the result is clear only
    // while at most one new row exists.
    std::string historico()
    {
        return valor(
            "SELECT NVL(MAX(OPERACAO || '|' || STATUS || '|' || TO_CHAR(VALOR, 'FM9990.00')), '-') "
            "FROM ZELVA_VEN.HISTORICO_TRANSACAO_CARTAO WHERE SEQUENCIAL_PEDIDO = 9501 "
            "AND ID_HISTORICO_TRANSACAO > 9501");
    }
    // Joins the order's situation and its card situation; a null shows as "-", so the seeded order
    // reads "E|A".
    std::string cartao()
    {
        return valor(
            "SELECT NVL(SITUACAO, '-') || '|' || NVL(CARTAO_SITUACAO, '-') FROM ZELVA_VEN.PEDIDO "
            "WHERE SEQUENCIAL_PEDIDO = 9501");
    }

    // Must stay above tdb, whose initialiser reads this object's script and appends the orders to
    // it.
    test::FakeCieloCheckout checkout;
    test::TestDatabase tdb{checkout.script() + QString::fromLatin1(kPedidos)};
    TDatabase database{QStringLiteral("Data_Base")};
    TStrings parametros;
    // Now is 15/12/2026 10:00 throughout a test. The expected dates are counted from here: a token
    // good for 3600 seconds ends at 11:00, and a new link is valid until 30/12/2026 10:00.
    WorkstationClockScope relogio{EncodeDate(2026, 12, 15) + EncodeTime(10, 0, 0)};
};

TEST_F(Checkout, TheCaptureTakesTheInvoicedAmountInCents)
{
    struct Caso {
        const char* titulo;  // the invoiced amount
        const char* alvo;
        const char* historico;
    };
    // The order was sent with 100.00. An invoiced 95.5 is lower, so the capture names the amount
    // in cents, 9550; an invoiced 100 equals it and the request carries no amount at all.
    const Caso casos[] = {{"95.5", "/api/public/v1/CapturarTransacao/ord-77/capture?amount=9550", "V|2|95.50"},
                          {"100", "/api/public/v1/CapturarTransacao/ord-77/capture", "V|2|100.00"}};
    for (const Caso& c : casos) {
        executa(QStringLiteral("UPDATE ZELVA_FIN.TITULO_RECEBER SET VALOR = ") + QString::fromLatin1(c.titulo)
                + QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = 9501"));
        // Without this the second case would still read the first one's row: as text, "V|2|95.50"
        // sorts above "V|2|100.00".
        executa(QStringLiteral("DELETE FROM ZELVA_VEN.HISTORICO_TRANSACAO_CARTAO WHERE ID_HISTORICO_TRANSACAO > 9501"));
        checkout.server().reply(200, R"({"status":2})", "application/json");
        QString retorno;
        EXPECT_EQ(TCieloCheckout(parametros).CapturarTransacao(QStringLiteral("9501"), retorno), QStringLiteral("OK"))
            << c.titulo;
        const auto pedidos = checkout.server().requests();
        // Stops the test here if nothing was sent, since back() on an empty list is undefined.
        ASSERT_FALSE(pedidos.empty());
        EXPECT_EQ(pedidos.back().method, "PUT");
        EXPECT_EQ(pedidos.back().target.toStdString(), c.alvo);
        EXPECT_EQ(pedidos.back().header("Authorization"), "Bearer tok-guardado");
        EXPECT_EQ(historico(), c.historico) << c.titulo;
        // A capture adds a history row but leaves both situation columns of the order as they
        // were.
        EXPECT_EQ(cartao(), "E|A");
    }
}

TEST_F(Checkout, ARefusedOrUnknownCaptureWritesNothing)
{
    struct Caso {
        const char* resposta;
        const char* resultado;
    };
    // The HTTP status is 200 in every case, so the outcome hangs on the body alone: a known status
    // other than captured, an unknown number, a word where a number belongs, and no body. Since
    // none of them may write, the cases need no clean-up in between.
    const Caso casos[] = {
        {R"({"status":3})", "Erro ao capturar a transação: Transação não autorizada"},
        {R"({"status":6})", "Erro ao capturar a transação: Transação em processamento"},
        {R"({"status":9})", "O Checkout Cielo respondeu com o status 9, que não é conhecido: nada foi gravado."},
        {R"({"status":"dois"})", "'dois' não é um valor inteiro válido"},
        {"", "Retorno da API vazio. Por favor verifique."}};
    for (const Caso& c : casos) {
        checkout.server().reply(200, c.resposta, "application/json");
        QString retorno;
        EXPECT_EQ(TCieloCheckout(parametros).CapturarTransacao(QStringLiteral("9501"), retorno).toStdString(),
                  c.resultado);
        EXPECT_EQ(historico(), "-") << c.resposta;
        EXPECT_EQ(cartao(), "E|A") << c.resposta;
    }
}

TEST_F(Checkout, ChecksBeforeSendingRefuseWithTheirMessages)
{
    struct Caso {
        const char* preparo;
        const char* pedido;
        const char* resultado;
    };
    // The first case exceeds the 100 sent by one cent. The second uses order 9502, whose
    // collection kind has TIPO_INTEGRACAO_API 0. The third passes an order that is not a number
    // and gets the not-found message. The last sets the token's end to 09:00, an hour before the
    // fixed clock, and stays last because nothing restores the token.
    const Caso casos[] = {
        {"UPDATE ZELVA_FIN.TITULO_RECEBER SET VALOR = 100.01", "9501",
         "O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique."},
        {"UPDATE ZELVA_VEN.PEDIDO SET CARTAO_SITUACAO = 'A'", "9502",
         "Espécie de Cobrança não configurada para Checkout Cielo, Verifique."},
        {"UPDATE ZELVA_VEN.PEDIDO SET CARTAO_SITUACAO = 'A'", "abc", "Pedido não foi encontrado, Verifique."},
        {"UPDATE ZELVA_MAT.INTEGRACAO_API SET VALIDADE_TOKEN = TO_DATE('15/12/2026 09:00', 'DD/MM/YYYY HH24:MI')",
         "9501", "Falha ao gerar novo token."}};
    // With the Token resource gone, an expired token cannot be renewed, which is what the last
    // case relies on.
    executa(QStringLiteral("DELETE FROM ZELVA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = 'Token'"));
    for (const Caso& c : casos) {
        executa(QString::fromUtf8(c.preparo));
        QString retorno;
        EXPECT_EQ(TCieloCheckout(parametros).CapturarTransacao(QString::fromLatin1(c.pedido), retorno).toStdString(),
                  c.resultado);
        // Puts the invoiced amount back under the 100 sent; otherwise the last case, again on
        // order 9501, would still carry the excess of the first.
        executa(QStringLiteral("UPDATE ZELVA_FIN.TITULO_RECEBER SET VALOR = 95.5"));
    }
    // The server is shared by the whole loop, so this one check covers the four refusals together.
    EXPECT_TRUE(checkout.server().requests().empty());
    EXPECT_EQ(historico(), "-");
    // Without the host session's parameters there is no session to work on.
    QString retorno;
    EXPECT_EQ(TCieloCheckout(TStrings()).CapturarTransacao(QStringLiteral("9501"), retorno),
              QStringLiteral("Não foi possível conectar ao banco de dados."));
}

TEST_F(Checkout, AnExpiredTokenIsRenewedWithTheClientCredentialsFirst)
{
    const test::RecordingNetLog log;
    // A token without an end date counts as expired.
    executa(QStringLiteral("UPDATE ZELVA_MAT.INTEGRACAO_API SET VALIDADE_TOKEN = NULL"));
    // Replies are used in the order they are queued: the renewal takes this one and the capture
    // takes the next.
    checkout.server().reply(201, R"({"access_token":"tok-novo","token_type":"Bearer","expires_in":3600})",
                            "application/json");
    checkout.server().reply(200, R"({"status":2})", "application/json");
    QString retorno;
    EXPECT_EQ(TCieloCheckout(parametros).CapturarTransacao(QStringLiteral("9501"), retorno), QStringLiteral("OK"));
    const auto pedidos = checkout.server().requests();
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[0].target, "/api/public/v1/Token");
    // The renewal identifies itself with the client's id and secret, joined by a colon and Base64
    // encoded; the capture after it already carries the new token.
    EXPECT_EQ(pedidos[0].header("Authorization"), "Basic " + QByteArray("cliente-teste:s3gr3do-checkout").toBase64());
    EXPECT_EQ(pedidos[1].header("Authorization"), "Bearer tok-novo");
    // The new token is also stored for later calls, ending at 10:00 plus 3600 seconds, which is
    // 11:00.
    EXPECT_EQ(
        valor("SELECT TOKEN || '|' || TO_CHAR(VALIDADE_TOKEN, 'DD/MM/YYYY HH24:MI') FROM ZELVA_MAT.INTEGRACAO_API "
              "WHERE ID_INTEGRACAO_API = 9500"),
        "tok-novo|15/12/2026 11:00");
}

TEST_F(Checkout, TheOrderNumberQueryRecordsAnAuthorisationValidForFifteenDays)
{
    // The odd casing of the status shows that case is ignored. The price arrives as text in cents,
    // so "9550" is recorded as 95.50. The two dates lie an hour apart, which lets the check below
    // tell that the finishing date is the one used.
    checkout.server().reply(
        200,
        R"({"cart":{"items":[{"unitPrice":"9550"}]},"payment":{"status":"AuThOrIzEd","createdDate":"2026-12-10T12:00:00Z",)"
        R"("finishedDate":"2026-12-10T13:00:00Z","authorizationCode":"A77","brand":"Visa"}})",
        "application/json");
    QString retorno;
    EXPECT_EQ(TCieloCheckout(parametros).ConsultarPagamentoCheckoutOrderNumber(QStringLiteral("9501"), retorno),
              QStringLiteral("OK"));
    EXPECT_EQ(checkout.server().requests().back().target,
              "/api/public/v1/ConsultarPagamentoCheckoutOrderNumber/ord-77");
    EXPECT_EQ(historico(), "F|7|95.50");
    // Fifteen days after the payment finished, on the workstation's clock.
    const QString vigencia = QDateTime(QDate(2026, 12, 25), QTime(13, 0), QTimeZone::utc())
                                 .toLocalTime()
                                 .toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    EXPECT_EQ(valor("SELECT TO_CHAR(VIGENCIA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI') || '|' || BANDEIRA || '|' || "
                    "CODIGO_AUTORIZACAO FROM ZELVA_VEN.HISTORICO_TRANSACAO_CARTAO WHERE ID_HISTORICO_TRANSACAO > 9501"),
              (vigencia + QStringLiteral("|Visa|A77")).toStdString());
    EXPECT_EQ(cartao(), "E|A");

    // A pending payment is a successful query with nothing to record: the count stays at 2, the
    // seeded row and the authorisation from the first query.
    checkout.server().reply(200, R"({"cart":{"items":[]},"payment":{"status":"PENDING"}})", "application/json");
    EXPECT_EQ(TCieloCheckout(parametros).ConsultarPagamentoCheckoutOrderNumber(QStringLiteral("9501"), retorno),
              QStringLiteral("OK"));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_VEN.HISTORICO_TRANSACAO_CARTAO WHERE SEQUENCIAL_PEDIDO = 9501"), "2");
}

TEST_F(Checkout, AnEmptyNotFoundOfAnExpiredLinkCancelsTheOrder)
{
    // The 404 has no body. The connector takes that as an expired link and still returns "OK",
    // with the order and its card situation both set to C.
    checkout.server().reply(404, QByteArray());
    QString retorno;
    EXPECT_EQ(TCieloCheckout(parametros).ConsultarPagamentoIDLink(QStringLiteral("9501"), retorno).toStdString(), "OK");
    EXPECT_EQ(checkout.server().requests().back().target, "/api/public/v1/ConsultarPagamentoIDLink/lnk-9501/payments");
    EXPECT_EQ(historico(), "C|4|0.00");
    EXPECT_EQ(cartao(), "C|C");
    // The server sent nothing, so this JSON was built by the connector; a caller can read the
    // status from retorno as it would from a real answer.
    EXPECT_EQ(QJsonDocument::fromJson(retorno.toUtf8())["orders"][0]["payment"]["status"].toString(),
              QStringLiteral("EXPIRED"));
}

TEST_F(Checkout, ANewLinkCarriesTheOrderAndIsRecorded)
{
    // Starts from an order without a link. The new total differs from the title's 95.50, so the
    // price sent shows that the link is made for the order's total.
    executa(QStringLiteral(
        "UPDATE ZELVA_VEN.PEDIDO SET ID_LINK = NULL, VALOR_TOTAL = 1234.56 WHERE SEQUENCIAL_PEDIDO = 9501"));
    checkout.server().reply(201, R"({"id":"lnk-novo","shortUrl":"https://pague.invalid/x","price":123456})",
                            "application/json");
    QString retorno;
    EXPECT_EQ(TCieloCheckout(parametros).CriarLinkPagamento(QStringLiteral("9501"), retorno), QStringLiteral("OK"));
    const auto corpo = QJsonDocument::fromJson(checkout.server().requests().back().body).object();
    // Name and descriptor use NUMERO_PEDIDO, 123, and not the key 9501. toString() gives an empty
    // string for a JSON number or boolean, so the checks on price and showDescription also fix
    // that both are sent as strings.
    EXPECT_EQ(corpo.value(QLatin1String("name")).toString(), QStringLiteral("Pedido (123)"));
    EXPECT_EQ(corpo.value(QLatin1String("SoftDescriptor")).toString(), QStringLiteral("Pedido123"));
    EXPECT_EQ(corpo.value(QLatin1String("price")).toString(), QStringLiteral("123456"));
    EXPECT_EQ(corpo.value(QLatin1String("showDescription")).toString(), QStringLiteral("true"));
    EXPECT_EQ(historico(), "A|1|1234.56");
    EXPECT_EQ(cartao(), "E|P");
    // The validity is fifteen days from the fixed clock, 15/12 to 30/12 at the same hour, and the
    // short address from the reply is kept with it.
    EXPECT_EQ(valor("SELECT TO_CHAR(VIGENCIA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI') || '|' || LINK_PREAUTORIZACAO FROM "
                    "ZELVA_VEN.HISTORICO_TRANSACAO_CARTAO WHERE ID_HISTORICO_TRANSACAO > 9501"),
              "30/12/2026 10:00|https://pague.invalid/x");
}

TEST_F(Checkout, ADeletionWithoutItsResourceWritesNothingAndSaysSo)
{
    executa(QStringLiteral("DELETE FROM ZELVA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = 'ExcluirLinkPagamento'"));
    QString retorno;
    EXPECT_EQ(TCieloCheckout(parametros).ExcluirLinkPagamento(QStringLiteral("9501"), retorno),
              QStringLiteral("O recurso \"ExcluirLinkPagamento\" não está habilitado para o Checkout Cielo: nada foi "
                             "enviado nem gravado."));
    EXPECT_TRUE(checkout.server().requests().empty());
    EXPECT_EQ(historico(), "-");
    // The order must keep its link, because the deletion never reached the server.
    EXPECT_EQ(valor("SELECT ID_LINK FROM ZELVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 9501"), "lnk-9501");
}

TEST_F(Checkout, WhatTheCheckoutWritesSurvivesTheHostsRollback)
{
    // The host's transaction is open before the capture and rolled back after it. The history and
    // log rows can remain only if the connector writes outside that transaction, on the session it
    // opens from parametros.
    database.StartReadTransaction();
    checkout.server().reply(200, R"({"status":2})", "application/json");
    QString retorno;
    EXPECT_EQ(TCieloCheckout(parametros).CapturarTransacao(QStringLiteral("9501"), retorno), QStringLiteral("OK"));
    database.Rollback();
    EXPECT_EQ(historico(), "V|2|95.50");
    // Joins the log to its resource by name, so exactly one finished entry must belong to the
    // capture.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_MAT.INTEGRACAO_LOG L, ZELVA_MAT.INTEGRACAO_RECURSO R WHERE "
                    "R.ID_INTEGRACAO_RECURSO = L.ID_INTEGRACAO_RECURSO AND R.NOME_RECURSO = 'CapturarTransacao' AND "
                    "L.SITUACAO = 'Integração Concluida' AND L.IDENTIFICADOR = 'ALTERAÇÃO'"),
              "1");
}

TEST(CheckoutStatus, WordsAreUpperCasedInTheLettersAToZOnly)
{
    struct Caso {
        const char* palavra;
        int status;
    };
    // Only A to Z are folded: "não finalizado" keeps its small ã, does not match "NÃO FINALIZADO"
    // and gives 0, the result for an unknown word. Spaces are not trimmed, so " PAID" is unknown
    // too.
    const Caso casos[] = {{"paid", 2},   {"Authorized", 7}, {"NÃO FINALIZADO", 6}, {"não finalizado", 0},
                          {"voided", 5}, {"chargeback", 8}, {" PAID", 0},          {"", 0}};
    for (const Caso& c : casos)
        EXPECT_EQ(TraduzStatus(QString::fromUtf8(c.palavra)), c.status) << c.palavra;
    // The cents are written as plain digits with no separator: 1234.56 becomes 123456.
    EXPECT_EQ(CentavosTexto(Currency::fromString(QStringLiteral("1234.56"))), QStringLiteral("123456"));
}

}  // namespace
}  // namespace zelva::integracao
