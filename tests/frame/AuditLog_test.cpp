/*
 * Tests the audit log end to end against a test database: whether a call writes a row to LOG_ZELVA
 * depends on a switch, on the value in CONFIG_ZELVA and on the user who is connected. The switch
 * is shared state outside the fixture, so the tests reset it around each run. A test sets the
 * configuration through the owner's connection, moves the same TDatabase to DEMO to write, and
 * goes back to the owner to read.
 */
#include "frame/AuditLog.h"

#include <gtest/gtest.h>

#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

// LOG_ZELVA here refuses one text, so that a failing insert can be seen
// to be swallowed.
const char* const kScript =
    "CREATE USER DEMO IDENTIFIED BY demo;\n"
    "DROP TABLE ZELVA.LOG_ZELVA;\n"
    "CREATE TABLE ZELVA.LOG_ZELVA (USUARIO VARCHAR2(30), DATA DATE, FORM VARCHAR2(200), ACTION VARCHAR2(200),"
    " OBSERVACAO VARCHAR2(4000) CHECK (OBSERVACAO <> 'recusado'));\n"
    "GRANT SELECT, INSERT ON ZELVA.LOG_ZELVA TO DEMO;\n"
    "GRANT ZELVA_CONSULTA TO DEMO;\n";

class Audit : public ::testing::Test {
protected:
    // The switch outlives a fixture object, so a test that turned it on would otherwise change the
    // starting state of the next.
    void SetUp() override { ReiniciaAuditoria(); }
    void TearDown() override
    {
        ReiniciaAuditoria();
        // The handle is a raw pointer to a connection the fixture owns, so it is detached before
        // the members go.
        database.SetHandle(nullptr);
    }

    // Leaves exactly one configuration row, or none when ativa is nullptr; the text "null" stores
    // an SQL NULL instead. The database stays on the owner's connection afterwards, so a test must
    // set the DEMO handle after this call, not before.
    void configure(const char* ativa)
    {
        database.SetHandle(&tdb.connection());
        TQuery q(database);
        q.SQL.Add(QStringLiteral("DELETE FROM ZELVA.CONFIG_ZELVA"));
        q.ExecSQL();
        if (ativa) {
            q.SQL.Clear();
            q.SQL.Add(QStringLiteral("INSERT INTO ZELVA.CONFIG_ZELVA (ID_CONFIG, ATIVA_LOG_AUDITORIA) VALUES (1, :ATIVA)"));
            if (QByteArray(ativa) == "null")
                q.ParamByName(QStringLiteral("ATIVA")).SetNull();
            else
                q.ParamByName(QStringLiteral("ATIVA")).SetAsInteger(QByteArray(ativa).toInt());
            q.ExecSQL();
        }
    }

    // Also leaves the database on the owner's connection. The date is compared as whole days from
    // today, so a row written today ends in 0, as in "DEMO|TF_X|EXCLUIR|aceito|0".
    [[nodiscard]] QStringList rows()
    {
        database.SetHandle(&tdb.connection());
        TQuery q(database);
        q.SQL.Add(QStringLiteral("SELECT USUARIO, FORM, ACTION, OBSERVACAO, TRUNC(DATA) - TRUNC(SYSDATE) DIAS "
                                 "FROM ZELVA.LOG_ZELVA ORDER BY OBSERVACAO"));
        q.Open();
        QStringList out;
        for (q.First(); !q.Eof(); q.Next())
            out << QStringList{q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(),
                               q.Fields(3).AsString(), q.Fields(4).AsString()}
                       .join(QLatin1Char('|'));
        return out;
    }

    test::TestDatabase tdb{QString::fromLatin1(kScript)};
    // Must stay below tdb: the login needs the DEMO user that kScript creates, and members are
    // destroyed in reverse order, so this connection closes before its database goes.
    std::unique_ptr<embedded::EmbeddedConnection> demo = tdb.login(QStringLiteral("DEMO"), QStringLiteral("demo"));
    TDatabase database{QStringLiteral("Data_Base")};
};

TEST_F(Audit, WhenItWrites)
{
    struct Case {
        const char* name;
        bool browseFormCreated;
        const char* ativa;  // the configuration value; nullptr: no configuration row
        bool owner;
        bool written;
    } cases[] = {
        // main path
        {"switched on, configured 1, ordinary user", true, "1", false, true},
        {"any value but 0 turns it on", true, "2", false, true},
        // blank and off
        {"configured 0", true, "0", false, false},
        {"configured null", true, "null", false, false},
        {"no configuration row", true, nullptr, false, false},
        {"before any browse form", false, "1", false, false},
        {"the schema owner", true, "1", true, false},
    };
    for (const Case& c : cases) {
        configure(c.ativa);
        {
            // Runs on the owner's connection that configure has just set, and the inner block ends
            // the query before the handle changes.
            TQuery q(database);
            q.SQL.Add(QStringLiteral("DELETE FROM ZELVA.LOG_ZELVA"));
            q.ExecSQL();
        }
        // Without this, the switch left on by an earlier case would spoil "before any browse
        // form".
        ReiniciaAuditoria();
        if (c.browseFormCreated)
            LigaAuditoria();
        database.SetHandle(c.owner ? &tdb.connection() : demo.get());
        GravaLogAuditoria(QStringLiteral("Título 12 alterado"), QStringLiteral("ALTERAR"), QStringLiteral("TF_TituloPagar"));
        const QStringList expected =
            c.written ? QStringList{QStringLiteral("DEMO|TF_TituloPagar|ALTERAR|Título 12 alterado|0")} : QStringList{};
        EXPECT_EQ(rows(), expected) << c.name;
    }
}

TEST_F(Audit, AFailedInsertIsSwallowed)
{
    // Value 1, the switch and an ordinary user are all in place, so only the CHECK on OBSERVACAO
    // can keep the first row out. The second call shows that one failure does not stop later
    // writes.
    configure("1");
    LigaAuditoria();
    database.SetHandle(demo.get());
    EXPECT_NO_THROW(GravaLogAuditoria(QStringLiteral("recusado"), QStringLiteral("EXCLUIR"), QStringLiteral("TF_X")));
    GravaLogAuditoria(QStringLiteral("aceito"), QStringLiteral("EXCLUIR"), QStringLiteral("TF_X"));
    EXPECT_EQ(rows(), QStringList{QStringLiteral("DEMO|TF_X|EXCLUIR|aceito|0")});
}

TEST_F(Audit, TheSwitchStaysOn)
{
    EXPECT_FALSE(AuditoriaLigada());
    LigaAuditoria();
    LigaAuditoria();
    EXPECT_TRUE(AuditoriaLigada());
}

// Needs no database: the value is judged as a number whatever type the QVariant holds, and null or
// non-numeric text counts as off.
TEST(AuditConfiguration, Values)
{
    struct Case {
        const char* name;
        QVariant value;
        bool on;
    } cases[] = {
        {"1", QVariant(1), true},
        {"2.0", QVariant(2.0), true},
        {"text 1", QVariant(QStringLiteral("1")), true},
        {"0", QVariant(0), false},
        {"0.0", QVariant(0.0), false},
        {"null", QVariant(), false},
        {"text that is no number", QVariant(QStringLiteral("S")), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConfiguracaoAtivaLog(c.value), c.on) << c.name;
}

}  // namespace
}  // namespace zelva
