/*
 * Checks the conversion of open titles into new ones: the value proposed for the next new title,
 * and the writing of the conversion to the database. The first test is pure arithmetic over a
 * table of cases. The second logs in to a test database and makes the write fail, to prove that it
 * is undone whole.
 */
#include "receivables/settlement/ConversaoTitulos.h"

#include <gtest/gtest.h>

#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "receivables/settlement/BaixaTitulos.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

TEST(ValorNovoTitulo, WhatTheOriginsStillLack)
{
    const struct {
        // Sum of the origins, then the values of the new titles so far, then the value expected
        // for the next one.
        double total;
        std::vector<double> destinos;
        double proposto;
    } casos[] = {
        {500.00, {}, 500.00},
        {500.00, {250.00}, 250.00},
        {500.00, {250.00, 250.00}, 0.00},
        {500.00, {300.00, 300.00}, 0.00},  // never below 0
        {0.30, {0.10, 0.20}, 0.00},        // no binary remainder
        {0.00, {}, 0.00},
    };
    for (const auto& c : casos) {
        std::vector<Currency> destinos;
        for (const double d : c.destinos)
            destinos.push_back(Currency::fromDouble(d));
        EXPECT_EQ(ValorNovoTitulo(Currency::fromDouble(c.total), destinos), Currency::fromDouble(c.proposto))
            << c.total << " less " << c.destinos.size();
    }
}

// Everything of a conversion goes in one transaction: an origin without
// its work row (nothing to settle it with) leaves no conversion, no item.
TEST(GravaConversao, AFailureLeavesNothingWritten)
{
    test::TestDatabase tdb{QStringLiteral("ALTER ROLE ZELVA_USER IDENTIFIED BY PAPEL1;\nGRANT ZELVA_USER TO DEMO;\n"), true};
    auto sessao = tdb.login(QStringLiteral("DEMO"), QStringLiteral("demo"));
    sessao->prepare(QStringLiteral("SET ROLE ZELVA_USER IDENTIFIED BY PAPEL1"))->execute();
    TDatabase database{QStringLiteral("Data_Base")};
    database.SetHandle(sessao.get());
    {
        // Left empty on purpose: origin 7004 then has no work row, which is what makes the write
        // fail.
        WorkRecebimento work;
        ConversaoTitulos c;
        c.data = EncodeDate(2026, 12, 17);
        c.cliente = 803;
        c.origens = {7004};
        c.destinos = {7009};
        EXPECT_THROW(GravaConversao(work, c), Exception);
        EXPECT_FALSE(database.InTransaction());
    }
    // Looked up by customer, as the failed write hands back no conversion number.
    EXPECT_EQ(tdb.value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.CONVERSAO_TITULO_RECEBER WHERE CODIGO_CLIENTE = 803")),
              QStringLiteral("0"));
    EXPECT_EQ(tdb.value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.ITEM_CONVERSAO_RECEBER WHERE SEQUENCIAL_TITULO_ORIGEM = 7004")),
              QStringLiteral("0"));
    // The database was given a plain pointer to the session, so it lets go of it before the
    // session ends.
    database.SetHandle(nullptr);
}

}  // namespace
}  // namespace zelva
