#pragma once

#include <memory>

#include <gtest/gtest.h>

#include <QString>

#include "platform/database/Database.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

namespace zelva::test {

// The demo database as DEMO sees it in the application's role: the
// instructions of every complement kind (9701 a day, 9702 a text, 9703 a
// value, 9704 none, 9705 a species change, 9801 a number).
class Instrucoes : public ::testing::Test {
protected:
    Instrucoes()
        : tdb(QStringLiteral("ALTER ROLE ZELVA_USER IDENTIFIED BY PAPEL1;\nGRANT ZELVA_USER TO DEMO;\n"), true)
    {
    }

    void SetUp() override
    {
        sessao = tdb.login(QStringLiteral("DEMO"), QStringLiteral("demo"));
        sessao->prepare(QStringLiteral("SET ROLE ZELVA_USER IDENTIFIED BY PAPEL1"))->execute();
        database.SetHandle(sessao.get());
    }
    void TearDown() override
    {
        database.SetHandle(nullptr);
        EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
    }

    TestDatabase tdb;
    std::unique_ptr<embedded::EmbeddedConnection> sessao;
    TDatabase database{QStringLiteral("Data_Base")};
    ScriptedResponder responder;
    DialogResponderScope scope{responder};
};

}  // namespace zelva::test
