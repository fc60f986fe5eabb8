/*
 * Lets eight sessions write to one database file at the same time through writeAtOnce(), then
 * reads the tables back through the owner's connection. The totals reported by the writers have to
 * match what is stored, and SQLite's own integrity check has to pass.
 */
#include "support/ManyWriters.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include "support/TestDatabase.h"

namespace zelva::test {
namespace {

// Returns the first column of the first row, or SQLite's message if the statement cannot be
// prepared, so that a failed comparison shows the reason.
QString pragma(sqlite3* db, const char* sql)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
        return QString::fromUtf8(sqlite3_errmsg(db));
    QString value;
    if (sqlite3_step(stmt) == SQLITE_ROW)
        value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    return value;
}

qint64 count(embedded::EmbeddedConnection& c, const QString& sql)
{
    return detail::runOne(c, sql).toLongLong();
}

// Eight sessions writing at once, each reading before it writes (NEXTVAL):
// a writer waits for another's commit instead of failing, and every write
// of every session is there in the end.
TEST(ManyWriters, EightSessionsWaitTheirTurnAndLoseNoWrite)
{
    TestDatabase db(QString::fromLatin1(kManyWritersSchema));
    constexpr int kSessions = 8;
    constexpr int kRounds = 25;
    const WritersOutcome out = writeAtOnce(db.file(), QStringLiteral("ZELVA"), QString::fromLatin1(TestDatabase::kOwnerPassword),
                                           kSessions, [](int round) { return round < kRounds; });
    EXPECT_EQ(out.failures, 0) << out.firstFailure.toStdString();
    // Each round accounts for three rows, which makes 8 * 25 * 3 = 600. A highest ID of 600 over
    // 600 rows then means that no number was skipped.
    EXPECT_EQ(out.rows, kSessions * kRounds * 3);
    auto& owner = db.connection();
    EXPECT_EQ(count(owner, QStringLiteral("SELECT COUNT(*) FROM ZELVA.CARGA")), out.rows);
    EXPECT_EQ(count(owner, QStringLiteral("SELECT TOTAL FROM ZELVA.CARGA_TOTAL")), out.counted);
    EXPECT_EQ(count(owner, QStringLiteral("SELECT MAX(ID) FROM ZELVA.CARGA")), out.rows) << "no number taken twice or lost";
    EXPECT_EQ(pragma(owner.handle(), "PRAGMA integrity_check"), QStringLiteral("ok"));
    EXPECT_EQ(pragma(owner.handle(), "PRAGMA journal_mode"), QStringLiteral("wal"));
}

}  // namespace
}  // namespace zelva::test
