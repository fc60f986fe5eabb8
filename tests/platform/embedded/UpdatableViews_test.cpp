// A view that INSTEAD OF triggers write counts its rows as Oracle does:
// each row of the view the trigger ran for, so a dataset writing one row
// through it learns that one was written, and a block's SQL%NOTFOUND
// tells the truth.
#include <memory>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QStringList>

#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "support/ErrorText.h"
#include "support/SqlValues.h"
#include "support/TestDatabase.h"

using namespace zelva;
using zelva::test::TestDatabase;

namespace {

// Each view of the schema written through INSTEAD OF triggers, with rows
// of its own and one statement of each kind.
struct UpdatableView {
    const char* view;
    const char* rows;        // script: what the view shows at first
    const char* read;        // its rows, "a|b" each, in order
    const char* insert;      // one row
    const char* updateOne;   // one row
    const char* updateTwo;   // two rows
    const char* updateNone;  // no row
    const char* deleteOne;
    const char* deleteAll;
    int all;  // rows shown once the one inserted is there
    // what read gives after insert, updateOne and deleteOne
    const char* afterwards;
};

const UpdatableView kViews[] = {
    {"ZELVA_VEN.V_REGIAO_REPRESENTANTE",
     "INSERT INTO ZELVA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (1, 'Campinas');\n"
     "INSERT INTO ZELVA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (2, 'Grande BH');\n"
     "INSERT INTO ZELVA_FIN.REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_REPRESENTANT, CODIGO_REPRESENTANTE, "
     "SEQUENCIAL_REGIAO_VENDA) VALUES (1, 7101, 1);\n"
     "INSERT INTO ZELVA_FIN.REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_REPRESENTANT, CODIGO_REPRESENTANTE, "
     "SEQUENCIAL_REGIAO_VENDA) VALUES (2, 7101, 2);\n",
     "SELECT SEQUENCIAL_REGIAO_REPRESENTANT, CODIGO_REPRESENTANTE, NOME_REGIAO FROM ZELVA_VEN.V_REGIAO_REPRESENTANTE "
     "ORDER BY 1",
     "INSERT INTO ZELVA_VEN.V_REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_REPRESENTANT, CODIGO_REPRESENTANTE, "
     "SEQUENCIAL_REGIAO_VENDA) VALUES (3, 7103, 1)",
     "UPDATE ZELVA_VEN.V_REGIAO_REPRESENTANTE SET SEQUENCIAL_REGIAO_VENDA = 2 WHERE SEQUENCIAL_REGIAO_REPRESENTANT = 3",
     "UPDATE ZELVA_VEN.V_REGIAO_REPRESENTANTE SET CODIGO_REPRESENTANTE = 7101 WHERE CODIGO_REPRESENTANTE = 7101",
     "UPDATE ZELVA_VEN.V_REGIAO_REPRESENTANTE SET CODIGO_REPRESENTANTE = 1 WHERE CODIGO_REPRESENTANTE = 9999",
     "DELETE FROM ZELVA_VEN.V_REGIAO_REPRESENTANTE WHERE SEQUENCIAL_REGIAO_REPRESENTANT = 1",
     "DELETE FROM ZELVA_VEN.V_REGIAO_REPRESENTANTE", 3, "2|7101|Grande BH;3|7103|Grande BH"},
};

int rowsOf(db::Connection& c, const char* sql)
{
    auto statement = c.prepare(QString::fromUtf8(sql));
    statement->execute();
    while (statement->next()) {
    }
    return statement->rowsAffected();
}

QString shown(db::Connection& c, const UpdatableView& v)
{
    return zelva::test::rowsOf(c, QString::fromUtf8(v.read)).join(u';');
}

TEST(UpdatableViews, RowsCountedAsTheTriggersRanForThem)
{
    for (const UpdatableView& v : kViews) {
        TestDatabase db(QString::fromUtf8(v.rows));
        auto session = db.login(QStringLiteral("ZELVA"), QString::fromLatin1(TestDatabase::kOwnerPassword));
        db::Connection& c = *session;
        EXPECT_EQ(rowsOf(c, v.insert), 1) << v.view;
        EXPECT_EQ(rowsOf(c, v.updateOne), 1) << v.view;
        EXPECT_EQ(rowsOf(c, v.updateTwo), 2) << v.view;
        EXPECT_EQ(rowsOf(c, v.updateNone), 0) << v.view;
        EXPECT_EQ(rowsOf(c, v.deleteOne), 1) << v.view;
        EXPECT_EQ(shown(c, v), QString::fromUtf8(v.afterwards)) << v.view;
        EXPECT_EQ(rowsOf(c, v.deleteAll), v.all - 1) << v.view;
        EXPECT_EQ(shown(c, v), QString()) << v.view;
    }
}

// A block that updates, or inserts what it did not find, finds the row.
TEST(UpdatableViews, ABlockFindsTheRowItUpdated)
{
    const UpdatableView& v = kViews[0];
    TestDatabase db(QString::fromUtf8(v.rows));
    db::Connection& c = db.connection();
    const QString upsert = QStringLiteral("BEGIN ") + QString::fromUtf8(v.updateTwo)
                           + QStringLiteral("; IF SQL%NOTFOUND THEN ") + QString::fromUtf8(v.insert)
                           + QStringLiteral("; END IF; END;");
    auto block = c.prepare(upsert);
    block->execute();
    EXPECT_EQ(shown(c, v), QStringLiteral("1|7101|Campinas;2|7101|Grande BH"));
}

// The agent's regions are a screen's cached list over the view: a changed
// region and a deleted one are written, each as its one row.
TEST(UpdatableViews, ADatasetSavesAndDeletesThroughTheView)
{
    const UpdatableView& v = kViews[0];
    TestDatabase db(QString::fromUtf8(v.rows));
    TDatabase database;
    database.SetHandle(&db.connection());
    TUpdateSQL update;
    update.ModifySQL.SetText(QStringLiteral(
        "UPDATE ZELVA_VEN.V_REGIAO_REPRESENTANTE SET SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA,\n"
        "  CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE WHERE SEQUENCIAL_REGIAO_REPRESENTANT = "
        ":OLD_SEQUENCIAL_REGIAO_REPRESENTANT"));
    update.DeleteSQL.SetText(
        QStringLiteral("DELETE FROM ZELVA_VEN.V_REGIAO_REPRESENTANTE WHERE SEQUENCIAL_REGIAO_REPRESENTANT = "
                       ":OLD_SEQUENCIAL_REGIAO_REPRESENTANT"));
    TQuery regioes(database);
    regioes.SQL.SetText(
        QStringLiteral("SELECT SEQUENCIAL_REGIAO_REPRESENTANT, CODIGO_REPRESENTANTE, SEQUENCIAL_REGIAO_VENDA\n"
                       "  FROM ZELVA_VEN.V_REGIAO_REPRESENTANTE ORDER BY 1"));
    regioes.CachedUpdates = true;
    regioes.UpdateObject = &update;
    regioes.Open();
    regioes.Delete();
    regioes.Edit();
    regioes.FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).SetAsInteger(1);
    regioes.Post();
    EXPECT_EQ(zelva::test::errorOf([&] { regioes.ApplyUpdates(); }).toStdString(), zelva::test::kNoError.toStdString());
    regioes.CommitUpdates();
    EXPECT_EQ(shown(db.connection(), v).toStdString(), "2|7101|Campinas");
}

// A view that comes to be written through triggers gets its case above.
TEST(UpdatableViews, EveryViewOfTheSchemaWrittenThroughTriggersHasItsCase)
{
    TestDatabase db;
    QStringList listed;
    for (const UpdatableView& v : kViews)
        listed << QString::fromUtf8(v.view);
    sqlite3_stmt* prepared = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db.connection().handle(),
                                 "SELECT DISTINCT tbl_name FROM sqlite_master"
                                 " WHERE type = 'trigger' AND sql LIKE '% INSTEAD OF %' ORDER BY 1",
                                 -1, &prepared, nullptr),
              SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> triggers(prepared, sqlite3_finalize);
    QStringList written;
    while (sqlite3_step(prepared) == SQLITE_ROW)
        written << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0)));
    EXPECT_EQ(written, listed);
}

}  // namespace
