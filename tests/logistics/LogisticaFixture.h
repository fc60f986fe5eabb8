#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "platform/database/Database.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/SqlValues.h"
#include "support/TestDatabase.h"

namespace zelva::test {

// A local database of the test's rows with, when asked, a master database
// of its own rows reached over the link MASTER, the alias "Data_Base" on
// the local session and the scripted responder, which fails the test on
// any message or form it did not expect.
class LogisticaTeste : public ::testing::Test {
protected:
    explicit LogisticaTeste(const QString& local, const QString& master = QString(), bool demo = false)
        : masterDb(master), tdb(local, demo)
    {
        if (!master.isEmpty())
            tdb.connection().attachLink(QStringLiteral("MASTER"), masterDb.file());
        database.SetHandle(&tdb.connection());
    }
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }

    QString value(const QString& sql) { return firstValue(tdb.connection(), sql); }
    QStringList rows(const QString& sql) { return rowsOf(tdb.connection(), sql); }
    QStringList masterRows(const QString& sql) { return rowsOf(masterDb.connection(), sql); }

    TestDatabase masterDb;
    TestDatabase tdb;
    TDatabase database{QStringLiteral("Data_Base")};
    ScriptedResponder responder;
    DialogResponderScope scope{responder};
};

}  // namespace zelva::test
