#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "payables/U_Titulo_Pagar.h"
#include "platform/core/DateTime.h"
#include "platform/database/Database.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/TestDatabase.h"

namespace zelva::test {

// The title list on the demo titles as DEMO sees them on 17/12/2026, with
// the dialogs answered by the test.
class SessaoTitulosPagar : public ::testing::Test {
protected:
    void SetUp() override
    {
        sessao = tdb.login(QStringLiteral("DEMO"), QStringLiteral("demo"));
        sessao->runScript(QStringLiteral("SET ROLE ZELVA_USER IDENTIFIED BY papel1;\n"));
        sessao->state().clock = [] { return EncodeDate(2026, 12, 17) + 0.4; };
        database.SetHandle(sessao.get());
        lista = std::make_unique<TF_Titulo_Pagar>();
    }
    void TearDown() override
    {
        lista.reset();
        database.SetHandle(nullptr);
        EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
    }

    TestDatabase tdb{QStringLiteral("ALTER ROLE ZELVA_USER IDENTIFIED BY papel1;\nGRANT ZELVA_USER TO DEMO;\n"), true};
    std::unique_ptr<embedded::EmbeddedConnection> sessao;
    TDatabase database{QStringLiteral("Data_Base")};
    ScriptedResponder responder;
    DialogResponderScope scope{responder};
    std::unique_ptr<TF_Titulo_Pagar> lista;
};

}  // namespace zelva::test
