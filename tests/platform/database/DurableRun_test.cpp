#include "platform/database/DurableRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

// SQLite's safety level on the session: 2 waits for the disk at every
// commit, 1 commits into the WAL and leaves it for later.
int safety(test::TestDatabase& db)
{
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db.connection().handle(), "PRAGMA synchronous", -1, &stmt, nullptr);
    const int level = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
    sqlite3_finalize(stmt);
    return level;
}

class DurableRun : public ::testing::Test {
protected:
    DurableRun() { alias.SetHandle(&db.connection()); }

    void insere(int id)
    {
        TTransaction tx(alias);
        TQuery q(alias);
        q.SQL.Add(QStringLiteral("INSERT INTO ZELVA.NOTA (ID) VALUES (:ID)"));
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(id);
        q.ExecSQL();
        tx.Commit();
    }

    test::TestDatabase db{QStringLiteral("CREATE TABLE ZELVA.NOTA (ID NUMBER(9));")};
    TDatabase alias;
};

// Inside a run, commits do not wait for the disk; once it is done, or left
// by a failure, they wait again. A run inside another leaves the outer one
// deferring.
TEST_F(DurableRun, CommitsWaitForTheDiskAgainWhenTheRunEnds)
{
    EXPECT_EQ(safety(db), 2);
    {
        TDurableRun run(alias);
        EXPECT_EQ(safety(db), 1);
        insere(1);
        {
            TDurableRun inner(alias);
            insere(2);
            inner.Done();
            EXPECT_EQ(safety(db), 1) << "the outer run still defers";
        }
        run.Durable();
        EXPECT_EQ(safety(db), 1);
        run.Done();
        EXPECT_EQ(safety(db), 2);
        run.Done();
        EXPECT_EQ(safety(db), 2);
    }
    EXPECT_EQ(safety(db), 2);
    try {
        TDurableRun run(alias);
        insere(3);
        throw Exception(QStringLiteral("a run that fails"));
    } catch (const Exception&) {
    }
    EXPECT_EQ(safety(db), 2);
    EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM ZELVA.NOTA")), QStringLiteral("3"));
}

// A run begun inside the caller's transaction leaves the session as it is:
// its commit is the caller's, and waits for the disk as always.
TEST_F(DurableRun, InsideATransactionNothingIsDeferred)
{
    TTransaction tx(alias);
    {
        TDurableRun run(alias);
        EXPECT_EQ(safety(db), 2);
        run.Done();
    }
    tx.Commit();
    EXPECT_EQ(safety(db), 2);
}

// The run's files are a batch while it lasts; what is written after it is
// done waits for the disk by itself.
TEST_F(DurableRun, TheFilesAreABatchUntilTheRunIsDone)
{
    TDurableRun run(alias);
    EXPECT_NE(FileBatch::current(), nullptr);
    run.Done();
    EXPECT_EQ(FileBatch::current(), nullptr);
}

}  // namespace
}  // namespace zelva
