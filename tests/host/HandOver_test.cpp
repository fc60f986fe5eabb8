/*
 * Checks the session rows that a HandOver writes for the library and the transaction that holds
 * them. handOverRows is tested on its own, without a database; the other tests build a HandOver on
 * a test database, read the table through the same session and in some cases through a second one,
 * and then commit or let the object go. A row visible to the second session would be a committed
 * one, which is what these tests rule out.
 */
#include "host/HandOver.h"

#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "support/TestDatabase.h"

namespace zelva::host {
namespace {

// Language 3 and company 2 differ, so a swap of the two would show.
const HandOverFacts kFacts{"DEMO", "/tmp/zelva.db", "segredo", 3, 2};

TEST(HandOver, RowsInTheOrderTheLibraryReadsThem)
{
    struct Row {
        const char* name;
        int order;
        const char* value;
    } expected[] = {
        {"*BDE*USER NAME", 1, "DEMO"},
        {"*BDE*SERVER NAME", 2, "/tmp/zelva.db"},
        {"*BDE*PASSWORD", 3, "segredo"},
        {"*BDE*LANGUAGE", 4, "3"},
        {"*BDE*DEFAULT COMPANY", 5, "2"},
    };
    const auto rows = handOverRows(kFacts);
    // The loop uses the same index on both arrays, so unequal sizes must stop the test before it.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].name, expected[i].name) << i;
        EXPECT_EQ(rows[i].order, expected[i].order) << expected[i].name;
        EXPECT_EQ(rows[i].value, expected[i].value) << expected[i].name;
    }
}

struct HandOverDatabase : ::testing::Test {
    test::TestDatabase db;
    TDatabase database{QStringLiteral("Teste_HandOver")};
    HandOverDatabase() { database.SetHandle(&db.connection()); }
    // The connection belongs to db and is just lent to database, so it is taken back before the
    // members are destroyed.
    ~HandOverDatabase() override { database.SetHandle(nullptr); }

    // Rows as a session sees them, "NAME=C_VALUE" in N_VALUE order.
    static QStringList rowsSeenBy(TDatabase& on)
    {
        TQuery q(on);
        q.SQL.Add("select NAME, N_VALUE, C_VALUE from ZELVA.ZELVA_SESSION order by N_VALUE");
        q.Open();
        QStringList rows;
        for (q.First(); !q.Eof(); q.Next())
            rows.append(q.FieldByName("N_VALUE").AsString() + " " + q.FieldByName("NAME").AsString() + "="
                        + q.FieldByName("C_VALUE").AsString());
        return rows;
    }

    QStringList rowsSeenByAnotherSession() const
    {
        // A second login has a transaction of its own and sees committed rows alone.
        auto other = db.login("ZELVA", test::TestDatabase::kOwnerPassword);
        TDatabase otherDatabase(QStringLiteral("Teste_HandOver_Outra"));
        otherDatabase.SetHandle(other.get());
        const QStringList rows = rowsSeenBy(otherDatabase);
        // Taken back while the login is still alive, as in the destructor above.
        otherDatabase.SetHandle(nullptr);
        return rows;
    }
};

TEST_F(HandOverDatabase, WritesTheRowsInOneOpenTransaction)
{
    HandOver handOver(database, kFacts);
    EXPECT_TRUE(database.InTransaction());
    EXPECT_EQ(rowsSeenBy(database), QStringList({"1 *BDE*USER NAME=DEMO", "2 *BDE*SERVER NAME=/tmp/zelva.db",
                                                 "3 *BDE*PASSWORD=segredo", "4 *BDE*LANGUAGE=3",
                                                 "5 *BDE*DEFAULT COMPANY=2"}));
    EXPECT_EQ(rowsSeenByAnotherSession(), QStringList());
}

TEST_F(HandOverDatabase, LeavingWithoutCommitTakesEveryRowBack)
{
    {
        // The end of this block destroys the HandOver without a Commit, which must roll the rows
        // back.
        HandOver handOver(database, kFacts);
    }
    EXPECT_FALSE(database.InTransaction());
    EXPECT_EQ(rowsSeenBy(database), QStringList());
}

// What the library's DBSync does between the two: read and delete.
TEST_F(HandOverDatabase, ThePasswordIsNeverCommitted)
{
    HandOver handOver(database, kFacts);
    TQuery remove(database);
    // In LIKE the asterisk is an ordinary character, so the pattern takes the names that start
    // with *BDE*.
    remove.SQL.Add("delete zelva.zelva_session where name like '*BDE*%'");
    remove.ExecSQL();
    handOver.Commit();
    EXPECT_FALSE(database.InTransaction());
    EXPECT_EQ(rowsSeenByAnotherSession(), QStringList());
}

// A library that did not take the rows must not make the host store them.
TEST_F(HandOverDatabase, RowsLeftBehindAreNotCommitted)
{
    {
        HandOver handOver(database, kFacts);
        // The rows are still in the table, so Commit has to throw; leaving the block then closes
        // the transaction.
        EXPECT_THROW(handOver.Commit(), Exception);
    }
    EXPECT_FALSE(database.InTransaction());
    EXPECT_EQ(rowsSeenByAnotherSession(), QStringList());
    EXPECT_EQ(rowsSeenBy(database), QStringList());
}

TEST_F(HandOverDatabase, AnEmptyPasswordIsARowLikeTheOthers)
{
    HandOverFacts facts = kFacts;
    facts.password.clear();
    HandOver handOver(database, facts);
    // Index 2 is the third row. An empty value must keep its place rather than drop the row and
    // move the others up.
    EXPECT_EQ(rowsSeenBy(database).at(2), "3 *BDE*PASSWORD=");
}

}  // namespace
}  // namespace zelva::host
