#include "bankfiles/payment/CamposQuery.h"

#include <cstdio>

#include <gtest/gtest.h>

#include "PaymentRunFixture.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "support/Utf8.h"

namespace zelva {
namespace {

using test::PaymentRunFixture;
using zelva::test::s;

// A column named in the code is found once, then read on whatever row the
// query stands on; reopened with other columns, the query's names are
// found again, not the places they had before.
TEST(CamposQuery, NamesFoundOnceFollowTheRowAndTheColumns)
{
    PaymentRunFixture t;
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT 1 NUMERO, 'x' TEXTO FROM DUAL UNION ALL SELECT 2, 'y' FROM DUAL"));
    q.Open();
    const remessa::CamposQuery campos(q);
    EXPECT_EQ(s(campos.Texto("TEXTO")), "x");
    EXPECT_EQ(campos.Numero("NUMERO"), 1);
    q.Next();
    EXPECT_EQ(s(campos.Texto("texto")), "y");
    EXPECT_EQ(s(campos.Texto("TEXTO")), "y");
    EXPECT_EQ(campos.Valor("NUMERO"), Currency::fromUnits(2));

    q.Close();
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT 'z' TEXTO, NULL NUMERO FROM DUAL"));
    q.Open();
    EXPECT_EQ(s(campos.Texto("TEXTO")), "z");
    EXPECT_TRUE(campos.Nulo("NUMERO"));
    for (int vez = 0; vez < 2; ++vez)
        EXPECT_THROW((void)campos.Texto("OUTRO"), EDatabaseError) << vez;
}

// A name made at run time in one buffer, then another name in the same
// buffer: the second reads its own column, not the first's.
TEST(CamposQuery, ANameMadeAtRunTimeInTheSameBufferReadsItsOwnColumn)
{
    PaymentRunFixture t;
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT 'a' PRIMEIRO, 'b' SEGUNDO FROM DUAL"));
    q.Open();
    const remessa::CamposQuery campos(q);
    char nome[16] = "PRIMEIRO";
    EXPECT_EQ(s(campos.Texto(nome)), "a");
    std::snprintf(nome, sizeof nome, "SEGUNDO");
    EXPECT_EQ(s(campos.Texto(nome)), "b");
}

}  // namespace
}  // namespace zelva
