#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "platform/core/DateTime.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "support/TestDatabase.h"

namespace zelva::test {

// DEMO's session on a fresh demo database under the application's role, its
// script run first and the server's clock at the given moment: the stand-ins
// are called as the screens call them.
class SessaoRotinas : public ::testing::Test {
protected:
    SessaoRotinas(QString script, TDateTime agora) : script_(std::move(script)), agora_(agora) {}

    void SetUp() override
    {
        sessao = tdb.login(QStringLiteral("DEMO"), QStringLiteral("demo"));
        sessao->runScript(QStringLiteral("SET ROLE ZELVA_USER IDENTIFIED BY papel1;\n") + script_);
        sessao->state().clock = [agora = agora_] { return agora; };
        database.SetHandle(sessao.get());
    }
    void TearDown() override { database.SetHandle(nullptr); }

    // The value of the expression, or "<null>".
    QString valor(const QString& expressao)
    {
        TQuery q(database);
        q.SQL.Add(QStringLiteral("SELECT ") + expressao + QStringLiteral(" FROM DUAL"));
        q.Open();
        return q.Fields(0).IsNull() ? QStringLiteral("<null>") : q.Fields(0).AsString();
    }

    TestDatabase tdb{QStringLiteral("ALTER ROLE ZELVA_USER IDENTIFIED BY papel1;\nGRANT ZELVA_USER TO DEMO;\n"), true};
    std::unique_ptr<embedded::EmbeddedConnection> sessao;
    TDatabase database{QStringLiteral("Data_Base")};

private:
    QString script_;
    TDateTime agora_;
};

}  // namespace zelva::test
