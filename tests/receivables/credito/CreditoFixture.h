#pragma once

#include <memory>

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/database/Database.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

namespace zelva::test {

// The demo database as DEMO sees it in the application's role: credit
// analysis controlled for company 1 and DEMO allowed to ask for credit,
// the shared customer search in place.
class Credito : public ::testing::Test {
protected:
    explicit Credito(const QString& script = QString())
        : tdb(QStringLiteral("ALTER ROLE ZELVA_USER IDENTIFIED BY PAPEL1;\nGRANT ZELVA_USER TO DEMO;\n") + script, true)
    {
    }

    void SetUp() override
    {
        sessao = tdb.login(QStringLiteral("DEMO"), QStringLiteral("demo"));
        sessao->prepare(QStringLiteral("SET ROLE ZELVA_USER IDENTIFIED BY PAPEL1"))->execute();
        database.SetHandle(sessao.get());
        F_PesquisaGlobal5 = &pesquisa;
    }
    void TearDown() override
    {
        F_PesquisaGlobal5 = nullptr;
        database.SetHandle(nullptr);
        EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
    }

    // As the owner, beside DEMO's session.
    void run(const QString& script) { tdb.connection().runScript(script); }
    QString value(const QString& sql) { return tdb.value(sql); }

    TestDatabase tdb;
    std::unique_ptr<embedded::EmbeddedConnection> sessao;
    TDatabase database{QStringLiteral("Data_Base")};
    ScriptedResponder responder;
    DialogResponderScope scope{responder};
    TF_PesquisaGlobal5 pesquisa;
};

}  // namespace zelva::test
