#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "platform/core/DateTime.h"
#include "platform/database/Database.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/TestDatabase.h"

namespace zelva::test {

// DEMO's session on a fresh demo database (with the test's own script),
// under the application's role, on 17/12/2026 at the server and at the
// workstation, its dialogs answered by the script of the test.
class SessaoPagar : public ::testing::Test {
protected:
    explicit SessaoPagar(const QString& script = QString())
        : tdb{QStringLiteral("ALTER ROLE ZELVA_USER IDENTIFIED BY papel1;\nGRANT ZELVA_USER TO DEMO;\n") + script, true}
    {
    }

    void SetUp() override
    {
        sessao = tdb.login(QStringLiteral("DEMO"), QStringLiteral("demo"));
        sessao->runScript(QStringLiteral("SET ROLE ZELVA_USER IDENTIFIED BY papel1;\n"));
        sessao->state().clock = [] { return EncodeDate(2026, 12, 17) + 0.4; };
        database.SetHandle(sessao.get());
    }
    void TearDown() override
    {
        database.SetHandle(nullptr);
        EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
    }

    WorkstationClockScope estacao{EncodeDate(2026, 12, 17) + 0.4};
    TestDatabase tdb;
    std::unique_ptr<embedded::EmbeddedConnection> sessao;
    TDatabase database{QStringLiteral("Data_Base")};
    ScriptedResponder responder;
    DialogResponderScope scope{responder};
};

}  // namespace zelva::test
