#include "platform/database/QtSqlConnection.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/database/ConnectionFactory.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"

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

    QTemporaryDir m_dir;
    std::unique_ptr<db::QtSqlConnection> m_connection;
    TDatabase m_db{QStringLiteral("QtSql_Test")};
};

TEST_F(QtSqlSession, StatementsPassThroughWithNamedBinds)
{
    TQuery insert(m_db);
    insert.SQL.Add(QStringLiteral("INSERT INTO NOTA (ID, NOME, VALOR, EMISSAO) VALUES (:id, :nome, :valor, :emissao)"));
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
        return EDatabaseError(QString());
    };
    const EDatabaseError missing = failureOf(QStringLiteral("SELECT * FROM NADA"));
    EXPECT_EQ(missing.Statement(), QStringLiteral("SELECT * FROM NADA"));
    EXPECT_FALSE(missing.Message().contains(QStringLiteral("SELECT"))) << missing.what();
    const EDatabaseError role = failureOf(QStringLiteral("SET ROLE ZELVA_USER IDENTIFIED BY SEGREDO1"));
    EXPECT_FALSE(role.Message().isEmpty());
    EXPECT_FALSE(role.Message().contains(QStringLiteral("SEGREDO1")) || role.Statement().contains(QStringLiteral("SEGREDO1")));
}

TEST(QtSqlConnection, TheOracleDriverIsConfigurationOnlyHere)
{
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
