/*
 * Checks that notes paid by card are held to the amount authorised at the checkout, both when the
 * payment is consulted and when it is captured. A fake checkout answers in sequence, while a test
 * database holds two card notes and one paid by boleto. Each run reads its notes from selection
 * list 1, and its result shows in the notes' statuses, the coloured log and the requests received.
 * The last test feeds the refusal rule directly with fixed times, statuses and amounts.
 */
#include "edoc/server/CartaoEdoc.h"

#include <gtest/gtest.h>

#include "frame/SqlRoutines.h"
#include "integrations/connectors/CieloCheckout.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "support/FakeCieloCheckout.h"
#include "support/RecordingNetLog.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

// Notes 9821 (95,50) and 9822 (95,51), authorised, of orders 98201 and
// 98202 paid by card through the fake checkout; note 9823 of an order paid
// by boleto, left alone.
constexpr const char* kVendas = R"(
INSERT INTO ZELVA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, UF) VALUES (9820, 'Açougue Cartão Teste', 'SP');
INSERT INTO ZELVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, TIPO_INTEGRACAO_API)
VALUES (9820, 'Boleto', 'BO', 0);
INSERT INTO ZELVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, VALOR_TOTAL, SITUACAO, NUMERO_PEDIDO,
       ID_ESPECIE_COBRANCA, ORDER_NUMBER_LINK, ID_LINK, CARTAO_SITUACAO)
VALUES (98201, 1, 9820, 100, 'E', 821, 9500, 'ord-821', 'lnk-821', 'A');
INSERT INTO ZELVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, VALOR_TOTAL, SITUACAO, NUMERO_PEDIDO,
       ID_ESPECIE_COBRANCA, ORDER_NUMBER_LINK, ID_LINK, CARTAO_SITUACAO)
VALUES (98202, 1, 9820, 100, 'E', 822, 9500, 'ord-822', 'lnk-822', 'A');
INSERT INTO ZELVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, VALOR_TOTAL, SITUACAO, NUMERO_PEDIDO,
       ID_ESPECIE_COBRANCA) VALUES (98203, 1, 9820, 100, 'E', 823, 9820);
INSERT INTO ZELVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SERIE, ESPECIE, SITUACAO, CODIGO_EMPRESA,
       VALOR_TOTAL, SEQUENCIAL_NOTA_SAIDA) VALUES (9821, 39821, '1', 'NFE', 'A', 1, 95.50, 9821);
INSERT INTO ZELVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SERIE, ESPECIE, SITUACAO, CODIGO_EMPRESA,
       VALOR_TOTAL, SEQUENCIAL_NOTA_SAIDA) VALUES (9822, 39822, '1', 'NFE', 'A', 1, 95.51, 9822);
INSERT INTO ZELVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SERIE, ESPECIE, SITUACAO, CODIGO_EMPRESA,
       VALOR_TOTAL, SEQUENCIAL_NOTA_SAIDA) VALUES (9823, 39823, '1', 'NFE', 'A', 1, 10, 9823);
INSERT INTO ZELVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, ID_NOTA_FISCAL, SEQUENCIAL_PEDIDO)
    VALUES (9821, 1, 39821, 9821, 98201);
INSERT INTO ZELVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, ID_NOTA_FISCAL, SEQUENCIAL_PEDIDO)
    VALUES (9822, 1, 39822, 9822, 98202);
INSERT INTO ZELVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, ID_NOTA_FISCAL, SEQUENCIAL_PEDIDO)
    VALUES (9823, 1, 39823, 9823, 98203);
INSERT INTO ZELVA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO, SEQUENCIAL_PEDIDO, DATA_TRANSACAO, OPERACAO,
       VALOR, STATUS, VIGENCIA_AUTORIZACAO)
VALUES (98201, 98201, TO_DATE('01/12/2026', 'DD/MM/YYYY'), 'F', 100, 7, TO_DATE('20/12/2026', 'DD/MM/YYYY'));
INSERT INTO ZELVA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO, SEQUENCIAL_PEDIDO, DATA_TRANSACAO, OPERACAO,
       VALOR, STATUS, VIGENCIA_AUTORIZACAO)
VALUES (98202, 98202, TO_DATE('01/12/2026', 'DD/MM/YYYY'), 'F', 100, 7, TO_DATE('20/12/2026', 'DD/MM/YYYY'));
INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, VALOR) VALUES (98201, 1, 95.50);
INSERT INTO ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) VALUES (98201, 98201);
INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, VALOR) VALUES (98202, 1, 95.51);
INSERT INTO ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) VALUES (98202, 98202);
)";

// Puts the colour into the text, "!" for red, "+" for green and nothing for the others, so that
// one list comparison checks message, order and colour together.
struct LogCartao : TLogManager {
    void exibirLog(const QString& texto, CorLog cor) override
    {
        linhas << (cor == CorLog::Vermelho ? QStringLiteral("!")
                   : cor == CorLog::Verde  ? QStringLiteral("+")
                                           : QString())
                      + texto;
    }
    QStringList linhas;
};

// The checkout's answer of an authorised payment of 95,50, valid long after
// the test runs.
const char* const kAutorizado =
    R"({"cart":{"items":[{"unitPrice":"9550"}]},"payment":{"status":"AUTHORIZED","createdDate":"2099-12-10T12:00:00Z",)"
    R"("finishedDate":"2099-12-10T13:00:00Z","authorizationCode":"A82","brand":"Visa"}})";

// Replaces the way the checkout client is made, so that the class under test gets one whose
// connection settings lead to the test database.
class Cartao : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        parametros.Add(QStringLiteral("SERVER NAME=") + tdb.file());
        parametros.Add(QStringLiteral("USER NAME=ZELVA"));
        parametros.Add(QStringLiteral("PASSWORD=") + QString::fromLatin1(test::TestDatabase::kOwnerPassword));
        // The lambda reads the parameters when it is called and not when it is assigned. It holds
        // a pointer to the fixture, which also owns the object storing it.
        cartao.criarCheckout = [this] { return std::make_unique<integracao::TCieloCheckout>(parametros); };
        LimpaClausulaIn(1);
        // The boleto note 9823 is put in the list on purpose: the tests can then show that it is
        // skipped by the code and was not simply left out of the selection.
        for (int nota : {9821, 9822, 9823})
            InsereClausulaIn(1, nota);
    }
    void TearDown() override { database.SetHandle(nullptr); }
    // Joins the three statuses in order of note id, so "APA" means 9821 in A, 9822 in P and 9823
    // in A.
    [[nodiscard]] QString situacoes()
    {
        return tdb.value(
            QStringLiteral("SELECT LISTAGG(SITUACAO, '') WITHIN GROUP (ORDER BY ID_NOTA_FISCAL) FROM "
                           "ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL IN (9821, 9822, 9823)"));
    }
    // Fails on a line containing either of the two credential texts, and prints the offending
    // line.
    void semCredencial(const QStringList& linhas)
    {
        for (const QString& linha : linhas) {
            EXPECT_FALSE(linha.contains(QStringLiteral("s3gr3do-checkout"))) << linha.toStdString();
            EXPECT_FALSE(linha.contains(QStringLiteral("tok-guardado"))) << linha.toStdString();
        }
    }

    // The order of these members matters: the database is created from the checkout's script, so
    // the checkout must exist first. Likewise the log comes before the object that is built on it.
    test::FakeCieloCheckout checkout;
    test::TestDatabase tdb{checkout.script() + QString::fromUtf8(kVendas)};
    TDatabase database{QStringLiteral("Data_Base")};
    TStrings parametros;
    LogCartao log;
    TCartaoEdoc cartao{log};
};

// Both answers authorise 9550 cents. Note 9821 totals 95,50 and passes, as an equal amount is
// enough; note 9822 totals 95,51 and is refused. The stored history says 100 for both orders, so
// the limit applied is the one in the checkout's answer.
TEST_F(Cartao, APreAuthorisationAtTheNoteTotalPassesAndOneCentLessIsRefused)
{
    // Created before the calls, so that the requests made below are recorded from the first one
    // on.
    const test::RecordingNetLog rede;
    // One reply for each card note; a third request would mean that the boleto note had been
    // consulted too.
    checkout.server().reply(200, kAutorizado, "application/json");
    checkout.server().reply(200, kAutorizado, "application/json");
    cartao.consultarPagamentosCartao();

    const auto pedidos = checkout.server().requests();
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[0].target, "/api/public/v1/ConsultarPagamentoCheckoutOrderNumber/ord-821");
    EXPECT_EQ(pedidos[1].target, "/api/public/v1/ConsultarPagamentoCheckoutOrderNumber/ord-822");
    EXPECT_EQ(situacoes(), QStringLiteral("APA"));
    EXPECT_EQ(log.linhas,
              (QStringList{QStringLiteral("Integração Vendas Cartão - Consultando Pagamento ...NFE 39821"),
                           QStringLiteral("Integração Vendas Cartão - Consultando Pagamento ...NFE 39822"),
                           QStringLiteral("!O Valor da Nota Fiscal (95,51) ultrapassa o valor Pré Autorizado no "
                                          "Cartão de Crédito (95,50)")}));
    // Without this check, an empty recording would let the credential search below pass without
    // having looked at anything.
    EXPECT_FALSE(rede.lines.isEmpty());
    semCredencial(rede.lines);
}

// The first capture is answered with status 3 and the second with 2. Note 9821 therefore goes to
// P, 9822 stays in A, and the second request proves that the refusal did not end the loop.
TEST_F(Cartao, TheCaptureGoesOnAfterARefusalAndPutsThatNoteBackInProcessing)
{
    const test::RecordingNetLog rede;
    checkout.server().reply(200, R"({"status":3})", "application/json");
    checkout.server().reply(200, R"({"status":2})", "application/json");
    cartao.capturarTransacoesCartao();

    const auto pedidos = checkout.server().requests();
    ASSERT_EQ(pedidos.size(), 2u) << log.linhas.join(u'\n').toStdString();
    // The amount is the note's total in cents, so 95,50 is sent as 9550 and not as the order's
    // 100.
    EXPECT_EQ(pedidos[0].target, "/api/public/v1/CapturarTransacao/ord-821/capture?amount=9550");
    EXPECT_EQ(pedidos[1].target, "/api/public/v1/CapturarTransacao/ord-822/capture?amount=9551");
    EXPECT_EQ(situacoes(), QStringLiteral("PAA"));
    ASSERT_EQ(log.linhas.size(), 4);
    EXPECT_TRUE(log.linhas[1].startsWith(u'!')) << log.linhas[1].toStdString();
    EXPECT_EQ(log.linhas[3], QStringLiteral("+Integração Vendas Cartão - Transação OK"));
    semCredencial(rede.lines);
    semCredencial(log.linhas);
}

TEST(PreAutorizacaoCartao, RefusesExpiredOtherStatusesAndSmallerAmounts)
{
    // The current time is passed in as a fixed value, so the expiry cases give the same result on
    // whatever day the test runs.
    const TDateTime agora = EncodeDate(2026, 12, 15) + EncodeTime(10, 0, 0);
    struct Caso {
        TDateTime vigencia;
        int status;
        qint64 centavos;
        const char* recusa;
    };
    // The rows sit on the edges of the rule. A validity equal to the current time still passes,
    // while one second less (1/86400 of a day, as TDateTime counts in days) has expired. Statuses
    // 7 and 2 are accepted, 1 and 8 refused. An authorisation of 9549 cents fails against a note
    // of 9550.
    const Caso casos[] = {
        {agora, 7, 9550, ""},
        {agora + 1, 2, 9550, ""},
        {agora - 1.0 / 86400, 7, 9550, "A Pré Autorização do Cartão de Crédito do Pedido 77 expirou!"},
        {agora + 1, 1, 9550, "A Pré Autorização do Cartão de Crédito do Pedido 77 está com status (Pendente)"},
        {agora + 1, 8, 9550, "A Pré Autorização do Cartão de Crédito do Pedido 77 está com status (Chargeback)"},
        {agora + 1, 7, 9549,
         "O Valor da Nota Fiscal (95,50) ultrapassa o valor Pré Autorizado no Cartão de Crédito (95,49)"},
    };
    for (const Caso& c : casos) {
        // The description is taken from the real lookup, so the status names expected in the
        // messages check that function as well.
        const PreAutorizacaoCartao a{.vigencia = c.vigencia,
                                     .status = c.status,
                                     .descricaoStatus = descricaoStatusCartao(c.status),
                                     .valor = Currency::fromCents(c.centavos)};
        EXPECT_EQ(recusaPreAutorizacao(QStringLiteral("77"), a, Currency::fromCents(9550), agora).toStdString(),
                  c.recusa)
            << c.status << " " << c.centavos;
    }
}

}  // namespace
}  // namespace zelva::edoc
