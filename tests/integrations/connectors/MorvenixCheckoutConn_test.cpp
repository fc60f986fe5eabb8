/*
 * Runs the checkout connector against a fake HTTP service and a test database, then checks what
 * went over the wire, what came back to the caller and what was left in the integration log. The
 * helper chama builds a new connector for each call, so the cases differ only in letter, resource,
 * parameter and the two link flags. The fake's reply has to be set before the call that will
 * receive it. The functions that build the JSON head and the JSON error are tested last, without
 * the fixture.
 */
#include "integrations/connectors/MorvenixCheckoutConn.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "support/FakeCieloCheckout.h"
#include "support/TestDatabase.h"

namespace zelva::integracao {
namespace {

class ConectorCheckout : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The handle points at the connection of tdb, so TearDown clears it before the members are
        // destroyed.
        database.SetHandle(&tdb.connection());
        parametros.Add(QStringLiteral("SERVER NAME=") + tdb.file());
        parametros.Add(QStringLiteral("USER NAME=ZELVA"));
        parametros.Add(QStringLiteral("PASSWORD=") + QString::fromLatin1(test::TestDatabase::kOwnerPassword));
    }
    void TearDown() override { database.SetHandle(nullptr); }
    std::string valor(const char* sql) { return tdb.value(QString::fromUtf8(sql)).toStdString(); }

    struct Chamada {
        QString resultado;
        QString retorno;
        int status = 0;
    };
    // The letter goes in twice, as the operation and again near the end of the argument list.
    // RequestJson fills status and retorno through its arguments, and resultado is its return
    // value. The defaults leave the expired-link check off.
    Chamada chama(const char* letra, const char* recurso, const char* parametro, bool verifica = false,
                  bool vigente = true)
    {
        TMorvenixCheckoutConn conexao(parametros);
        Chamada c;
        c.resultado = conexao.RequestJson(
            QStringLiteral("9500"), QString::fromLatin1(letra), QStringLiteral("ConsultarLinkPagamento"),
            QString::fromLatin1(recurso), QStringLiteral("77"), JsonOrdenado::objeto(), QString::fromLatin1(parametro),
            c.status, c.retorno, QString::fromLatin1(letra), TAutenticacao::OAUTH2, verifica, vigente);
        return c;
    }

    // Declared before tdb because the initializer of tdb takes this object's script; members are
    // built in declaration order.
    test::FakeCieloCheckout checkout;
    test::TestDatabase tdb{checkout.script()};
    TDatabase database{QStringLiteral("Data_Base")};
    TStrings parametros;
};

TEST_F(ConectorCheckout, LettersChooseTheMethodAndTheLogWord)
{
    struct Caso {
        const char* letra;
        const char* metodo;
        const char* palavra;
    };
    // X has no verb of its own and gets PATCH for both the method and the log word, just as P
    // does.
    const Caso casos[] = {{"I", "POST", "INCLUSÃO"},   {"U", "PUT", "ALTERAÇÃO"}, {"G", "GET", "CONSULTA"},
                          {"D", "DELETE", "EXCLUSÃO"}, {"P", "PATCH", "PATCH"},   {"X", "PATCH", "PATCH"}};
    for (const Caso& c : casos) {
        checkout.server().reply(200, R"({"ok":true})", "application/json");
        const Chamada ch = chama(c.letra, "ConsultarLinkPagamento", "lnk-1");
        EXPECT_EQ(ch.resultado, QStringLiteral("OK")) << c.letra;
        // The request list grows through the loop, so only its last entry belongs to this round.
        EXPECT_EQ(checkout.server().requests().back().method, QByteArray(c.metodo)) << c.letra;
        EXPECT_EQ(checkout.server().requests().back().target, "/api/public/v1/ConsultarLinkPagamento/lnk-1");
        // Rows pile up as well; the highest id is the row this round wrote.
        EXPECT_EQ(valor("SELECT IDENTIFICADOR FROM ZELVA_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_LOG = "
                        "(SELECT MAX(ID_INTEGRACAO_LOG) FROM ZELVA_MAT.INTEGRACAO_LOG)"),
                  c.palavra);
    }
}

TEST_F(ConectorCheckout, AnEmptyNotFoundIsAnExpiredLinkOnlyWhenAskedAndNotValid)
{
    struct Caso {
        const char* corpo;
        bool verifica;
        bool vigente;
        bool expirado;
    };
    // Only the first row meets all the conditions: empty body, check asked for, link no longer
    // valid. Each other row breaks exactly one of them and stays an error.
    const Caso casos[] = {{"", true, false, true},
                          {"", true, true, false},
                          {"", false, false, false},
                          {"nao existe", true, false, false}};
    for (const Caso& c : casos) {
        checkout.server().reply(404, c.corpo);
        const Chamada ch = chama("G", "ConsultarLinkPagamento", "lnk-1", c.verifica, c.vigente);
        EXPECT_EQ(ch.status, 404);
        if (c.expirado) {
            EXPECT_EQ(ch.resultado, QStringLiteral("OK"));
            // The connector builds this document itself, since the service sent no body; the
            // caller finds the status at orders[0].payment.status.
            EXPECT_EQ(QJsonDocument::fromJson(ch.retorno.toUtf8())["orders"][0]["payment"]["status"].toString(),
                      QStringLiteral("EXPIRED"));
            // The built document is not logged: the column stays null, which NVL turns into a dash
            // that can be compared.
            EXPECT_EQ(valor("SELECT NVL(JSON_RETORNO, '-') FROM ZELVA_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_LOG = "
                            "(SELECT MAX(ID_INTEGRACAO_LOG) FROM ZELVA_MAT.INTEGRACAO_LOG)"),
                      "-");
        } else {
            // The body is appended to the fixed text, so an empty one leaves the message ending in
            // a space.
            EXPECT_EQ(
                ch.resultado.toStdString(),
                RetornaJsonErro(QStringLiteral("Erro ao executar ") + QString::fromLatin1(c.corpo)).toStdString());
        }
    }
}

TEST_F(ConectorCheckout, WithoutAResourceNameNothingIsLoggedAndWithoutAUrlNothingSent)
{
    checkout.server().reply(200, R"({"ok":true})", "application/json");
    EXPECT_EQ(chama("G", "", "x").resultado, QStringLiteral("OK"));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELVA_MAT.INTEGRACAO_LOG"), "0");

    TQuery q;
    q.SQL.Add(QStringLiteral("UPDATE ZELVA_MAT.INTEGRACAO_API SET URL = NULL"));
    q.ExecSQL();
    const Chamada ch = chama("G", "ConsultarLinkPagamento", "x");
    EXPECT_EQ(ch.status, 500);
    EXPECT_EQ(ch.resultado, RetornaJsonErro(QStringLiteral("URL API não informado.")));
    EXPECT_EQ(ch.retorno, ch.resultado);
    // The one request is the first call's; the call without a URL never reached the server.
    EXPECT_EQ(checkout.server().requests().size(), 1u);
    // No WHERE is needed: the first call logged nothing, so this is the only row.
    EXPECT_EQ(valor("SELECT SITUACAO FROM ZELVA_MAT.INTEGRACAO_LOG"), "Integração Pendente (Servidor)");
}

TEST(ConectorRest, HeadOfADocumentTakesDigitsOnly)
{
    EXPECT_EQ(
        RetornaHeadJson(QStringLiteral("Reclassificacao"), QStringLiteral("delete"), QStringLiteral("42")).texto(),
        QStringLiteral(R"({"documento":"Reclassificacao","operacao":"delete","id_integracao":42})"));
    // The id stands unquoted in the JSON, so a sign, a space, a comma or no digits at all must
    // raise instead of ending up in the document.
    for (const char* id : {"", "4 2", "42,5", "1);DROP", "-1"})
        EXPECT_THROW((void)RetornaHeadJson(QStringLiteral("d"), QStringLiteral("insert"), QString::fromLatin1(id)),
                     Exception)
            << id;
    // The errorCode is 404 here without any status being passed in, and quotes inside the message
    // are escaped.
    EXPECT_EQ(RetornaJsonErro(QStringLiteral("falhou \"x\"")),
              QStringLiteral(R"({"errorCode":"404","status":"Erro","message":"falhou \"x\""})"));
}

}  // namespace
}  // namespace zelva::integracao
