// A save whose row another session changed since it was read: each column
// the save writes must still hold what was read, or already what is
// written; else nothing is written and the edit waits in the cache.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "support/ErrorText.h"
#include "support/SqlValues.h"
#include "support/TestDatabase.h"

using namespace zelva;
using zelva::test::errorOf;
using zelva::test::kNoError;
using zelva::test::TestDatabase;

namespace {

const char* const kTabelaContas =
    "CREATE TABLE ZELVA.CONTA_T (CD NUMBER(5) PRIMARY KEY, NOME VARCHAR2(20), SALDO NUMBER(15,2), OBS VARCHAR2(20));\n"
    "INSERT INTO ZELVA.CONTA_T VALUES (1, 'Ana', 10.5, 'a');\n"
    "INSERT INTO ZELVA.CONTA_T VALUES (2, 'Bia', NULL, 'b');\n";

const QString kPlain = QStringLiteral("SELECT CD, NOME, SALDO, OBS FROM ZELVA.CONTA_T ORDER BY CD");

const QString kAlterado = QStringLiteral("O registro foi alterado por outro usuário. Reabra-o para ver a alteração.");

// The screen's query with its update object, and a second session on the
// same file, as another workstation.
struct Sessions {
    explicit Sessions(const QString& select = kPlain) : db(QString::fromUtf8(kTabelaContas))
    {
        database.SetHandle(&db.connection());
        other = db.login(QStringLiteral("ZELVA"), QString::fromLatin1(TestDatabase::kOwnerPassword));
        UPD_Conta.ModifySQL.SetText(
            QStringLiteral("UPDATE ZELVA.CONTA_T SET NOME = :NOME, SALDO = NVL(:SALDO, 0) WHERE CD = :OLD_CD"));
        Q_Conta.SQL.SetText(select);
        Q_Conta.CachedUpdates = true;
        Q_Conta.UpdateObject = &UPD_Conta;
        Q_Conta.Open();
    }

    void othersWrite(const char* sql)
    {
        auto statement = other->prepare(QString::fromUtf8(sql));
        statement->execute();
    }

    void edit(int cd, const char* field, const QVariant& value)
    {
        ASSERT_TRUE(Q_Conta.Locate(QStringLiteral("CD"), {cd})) << cd;
        Q_Conta.Edit();
        Q_Conta.FieldByName(QString::fromLatin1(field)).SetValue(value);
        Q_Conta.Post();
    }

    [[nodiscard]] QString table() const
    {
        return test::rowsOf(*other, QStringLiteral("SELECT CD, NOME, SALDO, OBS FROM ZELVA.CONTA_T ORDER BY CD"))
            .join(u';');
    }

    TestDatabase db;
    std::unique_ptr<embedded::EmbeddedConnection> other;
    TDatabase database;
    TUpdateSQL UPD_Conta;
    TQuery Q_Conta{database};
};

TEST(ChangedRow, ASaveKeepsWhatAnotherSessionWrote)
{
    struct Case {
        const char* name;
        QString select;
        std::function<void(Sessions&)> edits;
        const char* others;  // what the other session writes after this one read
        QString error;
        const char* table;  // after the save
    };
    const QString nvl = QStringLiteral("SELECT CD, NOME, NVL(SALDO, 0) SALDO, OBS FROM ZELVA.CONTA_T ORDER BY CD");
    const auto renameAna = [](Sessions& s) { s.edit(1, "NOME", QStringLiteral("Ana Maria")); };
    const Case cases[] = {
        // main path
        {"nobody else wrote", kPlain, renameAna, "SELECT 1 FROM DUAL", kNoError, "1|Ana Maria|10.5|a;2|Bia|-|b"},
        {"a column the save writes, changed by the other", kPlain, renameAna,
         "UPDATE ZELVA.CONTA_T SET SALDO = 5 WHERE CD = 1", kAlterado, "1|Ana|5|a;2|Bia|-|b"},
        {"the very column the user changed", kPlain, renameAna,
         "UPDATE ZELVA.CONTA_T SET NOME = 'Ana Paula' WHERE CD = 1", kAlterado, "1|Ana Paula|10.5|a;2|Bia|-|b"},
        // what the save does not write, or writes as it already stands
        {"a column the save does not write", kPlain, renameAna, "UPDATE ZELVA.CONTA_T SET OBS = 'x' WHERE CD = 1",
         kNoError, "1|Ana Maria|10.5|x;2|Bia|-|b"},
        {"another row", kPlain, renameAna, "UPDATE ZELVA.CONTA_T SET SALDO = 7 WHERE CD = 2", kNoError,
         "1|Ana Maria|10.5|a;2|Bia|7|b"},
        {"the same value the save writes", kPlain, renameAna,
         "UPDATE ZELVA.CONTA_T SET NOME = 'Ana Maria' WHERE CD = 1", kNoError, "1|Ana Maria|10.5|a;2|Bia|-|b"},
        {"the same number, an integer there and a float here", kPlain, [](Sessions& s) { s.edit(1, "SALDO", 20.0); },
         "UPDATE ZELVA.CONTA_T SET SALDO = 20 WHERE CD = 1", kNoError, "1|Ana|20|a;2|Bia|-|b"},
        // blank or null
        {"null read, a value written by the other", kPlain,
         [](Sessions& s) { s.edit(2, "NOME", QStringLiteral("Bea")); },
         "UPDATE ZELVA.CONTA_T SET SALDO = 3 WHERE CD = 2", kAlterado, "1|Ana|10.5|a;2|Bia|3|b"},
        {"a value read, emptied by the other", kPlain, renameAna, "UPDATE ZELVA.CONTA_T SET NOME = NULL WHERE CD = 1",
         kAlterado, "1|-|10.5|a;2|Bia|-|b"},
        {"null read, 0 written by both: NVL(:SALDO, 0) stands for what the save writes", kPlain,
         [](Sessions& s) { s.edit(2, "NOME", QStringLiteral("Bea")); },
         "UPDATE ZELVA.CONTA_T SET SALDO = 0 WHERE CD = 2", kNoError, "1|Ana|10.5|a;2|Bea|0|b"},
        // a field that is no column as read tells nothing of the row
        {"a field read through NVL is not compared", nvl, renameAna, "UPDATE ZELVA.CONTA_T SET SALDO = 5 WHERE CD = 1",
         kNoError, "1|Ana Maria|10.5|a;2|Bia|-|b"},
        // the row gone: the statement's own count says so
        {"the row deleted by the other", kPlain, renameAna, "DELETE FROM ZELVA.CONTA_T WHERE CD = 1",
         QStringLiteral("Falha na atualização: o comando de alteração alterou 0 registro(s) em vez de 1: UPDATE "
                        "ZELVA.CONTA_T SET NOME = :NOME, SALDO = NVL(:SALDO, 0) WHERE CD = :OLD_CD"),
         "2|Bia|-|b"},
    };
    for (const Case& c : cases) {
        Sessions s(c.select);
        c.edits(s);
        s.othersWrite(c.others);
        const QString edited = s.Q_Conta.FieldByName(QStringLiteral("NOME")).AsString();
        EXPECT_EQ(errorOf([&] { s.Q_Conta.ApplyUpdates(); }), c.error) << c.name;
        EXPECT_EQ(s.table(), QString::fromUtf8(c.table)) << c.name;
        EXPECT_FALSE(s.database.InTransaction()) << c.name;
        if (c.error != kNoError) {
            EXPECT_TRUE(s.Q_Conta.UpdatesPending()) << c.name << ": the edit waits in the cache";
            EXPECT_EQ(s.Q_Conta.FieldByName(QStringLiteral("NOME")).AsString(), edited) << c.name;
        }
    }
}

TEST(ChangedRow, ASaveAppliedAgainFindsItsOwnValues)
{
    Sessions s;
    s.edit(1, "NOME", QStringLiteral("Ana Maria"));
    s.Q_Conta.ApplyUpdates();  // not committed to the cache: applied again below
    s.Q_Conta.ApplyUpdates();
    s.Q_Conta.CommitUpdates();
    s.edit(1, "SALDO", 11);
    s.Q_Conta.ApplyUpdates();
    EXPECT_EQ(s.table(), QStringLiteral("1|Ana Maria|11|a;2|Bia|-|b"));
}

TEST(ChangedRow, KeyOnlyUpdatesCheckNothing)
{
    Sessions s;
    s.Q_Conta.UpdateMode = upWhereKeyOnly;
    s.edit(1, "NOME", QStringLiteral("Ana Maria"));
    s.othersWrite("UPDATE ZELVA.CONTA_T SET SALDO = 5 WHERE CD = 1");
    s.Q_Conta.ApplyUpdates();
    EXPECT_EQ(s.table(), QStringLiteral("1|Ana Maria|10.5|a;2|Bia|-|b"));
}

// Without cached updates the row is written as it is posted; a refusal
// leaves it in edit, as any failed post does.
TEST(ChangedRow, APostWrittenAtOnceIsRefusedLikewise)
{
    Sessions s;
    s.Q_Conta.CachedUpdates = false;
    s.Q_Conta.Close();
    s.Q_Conta.Open();
    s.Q_Conta.Edit();
    s.Q_Conta.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Ana Maria"));
    s.othersWrite("UPDATE ZELVA.CONTA_T SET SALDO = 5 WHERE CD = 1");
    EXPECT_EQ(errorOf([&] { s.Q_Conta.Post(); }), kAlterado);
    EXPECT_EQ(s.Q_Conta.State(), dsEdit);
    EXPECT_EQ(s.table(), QStringLiteral("1|Ana|5|a;2|Bia|-|b"));
}

}  // namespace
