/*
 * Drives a pass-through database session through TDatabase and TQuery: binds, rollback, error text
 * and the reading of large results in steps. One fixture opens a database file in a temporary
 * directory, lends the connection to m_db and creates NOTA; a second, built on it, adds 600 rows
 * and opens a query watched by an observer that notes arriving rows. The step tests compare those
 * notes with row counts and cursor positions to pin down which calls read one more step and which
 * read to the end. The last two tests cover the embedded session and a driver that cannot be
 * opened.
 */
#include "platform/database/QtSqlConnection.h"

#include <functional>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/database/ConnectionFactory.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

// The pass-through session runs whatever the server speaks. Qt's Oracle
// driver is not on this machine, so its SQLite driver stands in here, with
// statements in SQLite's own dialect.
class QtSqlSession : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_connection = db::QtSqlConnection::open(QStringLiteral("QSQLITE"), m_dir.filePath(QStringLiteral("t.db")),
                                                 QStringLiteral("demo"), QString());
        // SetHandle gets a raw pointer; m_connection stays the owner, so TearDown detaches it
        // before the members are destroyed.
        m_db.SetHandle(m_connection.get());
        run(QStringLiteral("CREATE TABLE NOTA (ID INTEGER, NOME TEXT, VALOR REAL, EMISSAO TEXT)"));
    }
    void TearDown() override { m_db.SetHandle(nullptr); }

    void run(const QString& sql)
    {
        TQuery q(m_db);
        q.SQL.Add(sql);
        q.ExecSQL();
    }

    // Members are destroyed in reverse order: m_db, then the connection, then the directory. The
    // connection is thus gone before the directory that holds t.db is removed.
    QTemporaryDir m_dir;
    std::unique_ptr<db::QtSqlConnection> m_connection;
    TDatabase m_db{QStringLiteral("QtSql_Test")};
};

TEST_F(QtSqlSession, StatementsPassThroughWithNamedBinds)
{
    TQuery insert(m_db);
    insert.SQL.Add(QStringLiteral("INSERT INTO NOTA (ID, NOME, VALOR, EMISSAO) VALUES (:id, :nome, :valor, :emissao)"));
    // The three spellings used here, with a colon, in upper case and as written in the statement,
    // must all reach the parameters of the same INSERT.
    insert.ParamByName(QStringLiteral(":id")).SetAsInteger(7);
    insert.ParamByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Ação"));
    insert.ParamByName(QStringLiteral("valor")).SetAsFloat(12.5);
    insert.ParamByName(QStringLiteral("emissao")).SetAsString(QString());
    insert.ExecSQL();
    EXPECT_EQ(insert.RowsAffected(), 1);

    TQuery q(m_db);
    q.SQL.Add(QStringLiteral("SELECT ID, NOME, VALOR, EMISSAO FROM NOTA WHERE ID = :id"));
    q.ParamByName(QStringLiteral("ID")).SetAsInteger(7);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("nome")).AsString(), QStringLiteral("Ação"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR")).AsFloat(), 12.5);
    // Empty text is NULL, as on Oracle.
    EXPECT_TRUE(q.FieldByName(QStringLiteral("EMISSAO")).IsNull());
}

TEST_F(QtSqlSession, TransactionsRollBack)
{
    m_db.StartTransaction();
    // The refused second start must leave the first transaction open, because the insert and the
    // rollback below still work on it.
    EXPECT_THROW(m_db.StartTransaction(), EDatabaseError);
    run(QStringLiteral("INSERT INTO NOTA (ID) VALUES (1)"));
    m_db.Rollback();
    TQuery q(m_db);
    q.SQL.Add(QStringLiteral("SELECT COUNT(*) N FROM NOTA"));
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("N")).AsInteger(), 0);
}

TEST_F(QtSqlSession, ErrorsNameTheStatementButNeverARolePassword)
{
    // The statement goes beside the message, which is what the user reads.
    const auto failureOf = [this](const QString& sql) {
        try {
            run(sql);
        } catch (const EDatabaseError& e) {
            return e;
        }
        // Reached when the statement did not fail. The empty error then fails the checks below,
        // which expect a statement text or a non-empty message.
        return EDatabaseError(QString());
    };
    const EDatabaseError missing = failureOf(QStringLiteral("SELECT * FROM NADA"));
    EXPECT_EQ(missing.Statement(), QStringLiteral("SELECT * FROM NADA"));
    EXPECT_FALSE(missing.Message().contains(QStringLiteral("SELECT"))) << missing.what();
    const EDatabaseError role = failureOf(QStringLiteral("SET ROLE ZELVA_USER IDENTIFIED BY SEGREDO1"));
    // Without this check the next one would also pass if the statement had not failed at all,
    // since an empty error contains no password.
    EXPECT_FALSE(role.Message().isEmpty());
    EXPECT_FALSE(role.Message().contains(QStringLiteral("SEGREDO1")) || role.Statement().contains(QStringLiteral("SEGREDO1")));
}

// reading in steps

// Writes down the rows each RowsInserted brings, and each Reset.
class Arrivals : public TDataSetObserver {
public:
    void dataSetEvent(TQuery&, const TDataSetEvent& e) override
    {
        if (e.kind == TDataEvent::RowsInserted)
            seen << QStringLiteral("%1+%2").arg(e.row).arg(e.count);
        if (e.kind == TDataEvent::Reset)
            seen << QStringLiteral("Reset");
    }
    void dataSetDestroyed(TQuery&) override {}
    // Emptying the list on reading makes each expectation cover just the events since the previous
    // take.
    QString take()
    {
        const QString text = seen.join(QStringLiteral(", "));
        seen.clear();
        return text;
    }
    QStringList seen;
};

// 600 rows: more than two steps of the pass-through session.
class QtSqlSteps : public QtSqlSession {
protected:
    void SetUp() override
    {
        QtSqlSession::SetUp();
        // One transaction around the 600 inserts spares SQLite a commit to disk per row.
        TTransaction tx(m_db);
        TQuery insert(m_db);
        insert.SQL.Add(QStringLiteral("INSERT INTO NOTA (ID, NOME) VALUES (:id, :nome)"));
        for (int i = 1; i <= kRows; ++i) {
            insert.ParamByName(QStringLiteral("id")).SetAsInteger(i);
            insert.ParamByName(QStringLiteral("nome")).SetAsString(QStringLiteral("nota ") + QString::number(i));
            insert.ExecSQL();
        }
        tx.Commit();
        Q_Nota.SQL.Add(QStringLiteral("SELECT ID, NOME FROM NOTA ORDER BY ID"));
        Q_Nota.CachedUpdates = true;
        // The observer is attached before Open, yet the first take in the tests starts at row 256:
        // the rows that Open itself reads are not announced as RowsInserted.
        Q_Nota.AddObserver(&arrivals);
        Q_Nota.Open();
    }
    void TearDown() override
    {
        // arrivals is declared after Q_Nota and so destroyed before it; it has to be unregistered
        // while both still exist. The query is then closed before the base class takes the
        // connection away.
        Q_Nota.RemoveObserver(&arrivals);
        Q_Nota.Close();
        QtSqlSession::TearDown();
    }

    // With steps of 256 the rows come as 256 + 256 + 88.
    static constexpr int kRows = 600;
    TQuery Q_Nota{m_db};
    Arrivals arrivals;
};

TEST_F(QtSqlSteps, OpenReadsTheFirstStepAndTheRestWhenAsked)
{
    EXPECT_EQ(Q_Nota.FetchedRowCount(), 256);
    EXPECT_TRUE(Q_Nota.CanFetchMore());
    Q_Nota.FetchMore();
    EXPECT_EQ(arrivals.take(), QStringLiteral("256+256"));
    Q_Nota.FetchMore();
    EXPECT_EQ(arrivals.take(), QStringLiteral("512+88"));
    EXPECT_FALSE(Q_Nota.CanFetchMore());
    // Asking again after the end is harmless: no rows and no event.
    Q_Nota.FetchMore();
    EXPECT_EQ(arrivals.take(), QString());
    EXPECT_EQ(Q_Nota.RecordCount(), kRows);
}

TEST_F(QtSqlSteps, WhatNeedsEveryRowReadsThemFirst)
{
    // The arrived text is first new row, counted from 0, plus number of rows. 256+344 is the whole
    // rest in one event, 256+256 a single further step. Append reads the rest first so that the
    // new row lands behind all the others, at index 600 and RecNo 601.
    struct Case {
        const char* name;
        std::function<void(TQuery&)> action;
        const char* arrived;
        int recNo;
    } cases[] = {
        {"RecordCount", [](TQuery& q) { EXPECT_EQ(q.RecordCount(), kRows); }, "256+344", 1},
        {"Last", [](TQuery& q) { q.Last(); }, "256+344", kRows},
        {"Locate", [](TQuery& q) { EXPECT_TRUE(q.Locate(QStringLiteral("ID"), {599})); }, "256+344", 599},
        {"SetRecNo", [](TQuery& q) { q.SetRecNo(300); }, "256+344", 300},
        {"Append", [](TQuery& q) { q.Append(); }, "256+344, 600+1", kRows + 1},
        {"Next past the rows read",
         [](TQuery& q) {
             // Row 256 is already in memory, so moving there reads nothing; it is Next that needs
             // row 257 and fetches one step.
             q.SetRecNo(256);
             q.Next();
         },
         "256+256", 257},
        {"Delete of the last row read",
         [](TQuery& q) {
             // Deleting the last row in memory leaves the cursor without a successor until the
             // next step is read. ID 257 then moves up to position 256.
             q.SetRecNo(256);
             q.Delete();
             EXPECT_EQ(q.FieldByName(QStringLiteral("ID")).AsInteger(), 257);
         },
         "256+256", 256},
    };
    for (const Case& c : cases) {
        Q_Nota.Close();
        Q_Nota.Open();
        // Drops whatever closing and opening reported, so that the check sees the action's own
        // events.
        arrivals.seen.clear();
        c.action(Q_Nota);
        EXPECT_EQ(arrivals.take(), QString::fromLatin1(c.arrived)) << c.name;
        EXPECT_EQ(Q_Nota.RecNo(), c.recNo) << c.name;
    }
}

TEST_F(QtSqlSteps, ALoopSeesEveryRowOnce)
{
    int expected = 1;
    for (Q_Nota.First(); !Q_Nota.Eof(); Q_Nota.Next())
        EXPECT_EQ(Q_Nota.FieldByName(QStringLiteral("ID")).AsInteger(), expected++);
    EXPECT_EQ(expected, kRows + 1);
    // Open had read rows 1 to 256; the loop fetched the rest in two steps, when Next passed row
    // 256 and then row 512.
    EXPECT_EQ(arrivals.take(), QStringLiteral("256+256, 512+88"));

    // Rows read after an edit show after it, and the cache still cancels.
    Q_Nota.Close();
    Q_Nota.Open();
    Q_Nota.Edit();
    Q_Nota.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("primeira"));
    Q_Nota.Post();
    // The cursor is still on row 1, so the row just edited is the one deleted. RecordCount then
    // reads the remaining rows and gives 599, the cached deletion included.
    Q_Nota.Delete();
    EXPECT_EQ(Q_Nota.RecordCount(), kRows - 1);
    Q_Nota.Last();
    EXPECT_EQ(Q_Nota.FieldByName(QStringLiteral("ID")).AsInteger(), kRows);
    // Undoes both the deletion and the edit before it: row 1 is back with its old name, and the
    // rows read meanwhile stay.
    Q_Nota.CancelUpdates();
    Q_Nota.First();
    EXPECT_EQ(Q_Nota.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("nota 1"));
    EXPECT_EQ(Q_Nota.RecordCount(), kRows);
}

TEST_F(QtSqlSteps, TheStatementRunAgainReadsItsRowsFirst)
{
    // Q_Nota is open with 344 rows still unread. They are brought in before the statement runs
    // again, so the open dataset keeps all 600.
    Q_Nota.ExecSQL();
    EXPECT_EQ(arrivals.take(), QStringLiteral("256+344"));
    EXPECT_EQ(Q_Nota.RecordCount(), kRows);
    Q_Nota.Last();
    EXPECT_EQ(Q_Nota.FieldByName(QStringLiteral("ID")).AsInteger(), kRows);
}

TEST_F(QtSqlSteps, ALookupReadsEveryRowOfItsDataset)
{
    TQuery q(m_db);
    // 599 lies beyond the first 256 rows of Q_Nota, so its look-up cannot be answered without
    // reading further; 7 lies within them.
    q.SQL.Add(QStringLiteral("SELECT 599 NOTA UNION ALL SELECT 7"));
    TField& nome = q.AddLookupField(QStringLiteral("NOME"), QStringLiteral("NOTA"), Q_Nota, QStringLiteral("ID"),
                                    QStringLiteral("NOME"));
    q.Open();
    Arrivals own;
    q.AddObserver(&own);
    EXPECT_EQ(nome.AsString(), QStringLiteral("nota 599"));
    EXPECT_EQ(arrivals.take(), QStringLiteral("256+344"));
    // Both indexes count from 0: the second row, holding 7, and the look-up field that follows
    // NOTA.
    EXPECT_EQ(q.RowText(1, 1), QStringLiteral("nota 7"));
    EXPECT_EQ(own.take(), QString()) << "the rows read for the look-up change none of its values";
    q.RemoveObserver(&own);
}

TEST(EmbeddedSession, ReadsEveryRowAtOnce)
{
    test::TestDatabase db(QStringLiteral("CREATE TABLE ZELVA.T (ID NUMBER(9));\n"));
    TDatabase database;
    database.SetHandle(&db.connection());
    TQuery insert(database);
    insert.SQL.Add(QStringLiteral("INSERT INTO ZELVA.T (ID) VALUES (:ID)"));
    // 300 rows are more than one step of 256, so a session that read in steps would stop short
    // here.
    for (int i = 1; i <= 300; ++i) {
        insert.ParamByName(QStringLiteral("ID")).SetAsInteger(i);
        insert.ExecSQL();
    }
    TQuery q(database);
    q.SQL.Add(QStringLiteral("SELECT ID FROM ZELVA.T"));
    q.Open();
    EXPECT_FALSE(q.CanFetchMore());
    EXPECT_EQ(q.FetchedRowCount(), 300);
}

TEST(QtSqlConnection, TheOracleDriverIsConfigurationOnlyHere)
{
    // The variable holds for the whole process and must be unset at the end, or later tests would
    // see it. That is also why a wrong success is noted with ADD_FAILURE, which goes on, and not
    // with FAIL, which would return before the unset.
    qputenv("ZELVA_DATABASE_ENGINE", "oracle");
    TStrings params;
    params.Add(QStringLiteral("SERVER NAME=ORCL"));
    params.Add(QStringLiteral("USER NAME=DEMO"));
    params.Add(QStringLiteral("PASSWORD=demo"));
    try {
        (void)db::openConnection(QStringLiteral("ORACLE"), params);
        ADD_FAILURE() << "the Oracle driver opened on a machine without it";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("QOCI"))) << e.Message().toStdString();
    }
    qunsetenv("ZELVA_DATABASE_ENGINE");
}

}  // namespace
}  // namespace zelva
