/*
 * Checks customer credit figures and the conversion of money into crop units by running the
 * routines in an embedded database. Each case pairs a call, written as SQL text, with its answer
 * as text; dualValue selects the call from DUAL and the strings are compared. Each test builds its
 * own database, so the first one's additional order does not reach the second.
 */
#include <gtest/gtest.h>

#include "platform/embedded/EmbeddedConnection.h"
#include "support/TestDatabase.h"

namespace {

using zelva::test::TestDatabase;

// Customer 802 of the demo: credit limit 60.000, orders 8301 (4.250,80) and
// 8302 (1.749,20) of company 1 pending and 8303 invoiced; soy (culture 11)
// at 128,50 from 02/01/2025 and 135,40 from 05/01/2026.
const char* const kPedidoOutraEmpresa =
    "INSERT INTO ZELVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, TIPO_PEDIDO, VALOR_TOTAL, SITUACAO)"
    " VALUES (8309, 2, 802, 'V', 1000, 'P');";

// The expression is pasted into the statement. NULL comes back as the word null, which keeps a
// missing limit apart from a debit of 0.
QString dualValue(TestDatabase& tdb, const QString& sql)
{
    auto s = tdb.connection().prepare(QStringLiteral("SELECT ") + sql + QStringLiteral(" FROM DUAL"));
    s->execute();
    EXPECT_TRUE(s->next()) << sql.toStdString();
    return s->value(0).isNull() ? QStringLiteral("null") : s->value(0).toString();
}

TEST(CreditRoutines, TheCustomersLimitDebitAndPendingOrders)
{
    TestDatabase tdb(QString::fromLatin1(kPedidoOutraEmpresa), true);
    // Company 0 takes every company: 4250.80 + 1749.20 + 1000 = 7000; company 1 leaves 6000.
    // Naming order 8301 takes it out, leaving 1749.20.
    const struct {
        const char* chamada;
        const char* esperado;
    } casos[] = {
        {"ZELVA_FIN.PKG_CLIENTE.LIMITE_CREDITO(802)", "60000"},
        {"ZELVA_FIN.PKG_CLIENTE.LIMITE_CREDITO(999)", "null"},
        {"ZELVA_FIN.PKG_CLIENTE.VALOR_DEBITO(802)", "60517.2"},
        {"ZELVA_FIN.PKG_CLIENTE.VALOR_DEBITO(999)", "0"},
        {"ZELVA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(802, 0, 0)", "7000"},
        {"ZELVA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(802, 0, 1)", "6000"},
        {"ZELVA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(802, 8301, 1)", "1749.2"},
        {"ZELVA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(999, 0, 0)", "0"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(dualValue(tdb, QString::fromLatin1(c.chamada)), QLatin1String(c.esperado)) << c.chamada;
}

TEST(CreditRoutines, AValueBuysTheCropAtThePriceInForce)
{
    TestDatabase tdb(QString(), true);
    // 13540 / 135.40 and 12850 / 128.50 both give 100, the older price still holding at 23:00 on
    // the eve of the new one.
    const struct {
        const char* chamada;
        const char* esperado;
    } casos[] = {
        {"ROUND(ZELVA_AGR.PKG_CPR.CONVERTE_VALOR_UNIDADE(11, 13540, TO_DATE('05/01/2026', 'DD/MM/YYYY')), 4)", "100"},
        {"ROUND(ZELVA_AGR.PKG_CPR.CONVERTE_VALOR_UNIDADE(11, 12850, TO_DATE('04/01/2026 23:00', 'DD/MM/YYYY HH24:MI')), 4)", "100"},
        {"ZELVA_AGR.PKG_CPR.CONVERTE_VALOR_UNIDADE(11, 12850, TO_DATE('01/01/2025', 'DD/MM/YYYY'))", "null"},
        {"ZELVA_AGR.PKG_CPR.CONVERTE_VALOR_UNIDADE(99, 12850, SYSDATE)", "null"},
        {"ZELVA_AGR.PKG_CPR.CONVERTE_VALOR_UNIDADE(11, NULL, SYSDATE)", "null"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(dualValue(tdb, QString::fromLatin1(c.chamada)), QLatin1String(c.esperado)) << c.chamada;
}

}  // namespace
