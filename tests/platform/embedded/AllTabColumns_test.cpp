/*
 * Queries the embedded database's column catalogue with the SQL an Oracle client would use and
 * compares the rows as joined text. Each test builds its own TestDatabase from the same script and
 * sends its statements through rows(), which prepares, executes and fetches to the end. The first
 * test checks the listing itself, the second what a user who was granted nothing can read.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "platform/embedded/EmbeddedConnection.h"
#include "support/ErrorText.h"
#include "support/TestDatabase.h"

using zelva::test::errorOf;
using zelva::test::kNoError;
using zelva::test::TestDatabase;

namespace {

constexpr const char* kNota = R"(
CREATE TABLE ZELVA.NOTA (ID NUMBER(9) NOT NULL PRIMARY KEY, TEXTO VARCHAR2(20), CRIADA DATE);
CREATE VIEW ZELVA.V_NOTA AS SELECT ID, TEXTO FROM ZELVA.NOTA;
INSERT INTO ZELVA.NOTA (ID, TEXTO) VALUES (1, 'segredo');
CREATE USER NINGUEM IDENTIFIED BY senha;
)";

// Each row of the statement, its columns joined by '|'.
QStringList rows(zelva::db::Connection& session, const QString& sql)
{
    QStringList out;
    auto statement = session.prepare(sql);
    statement->execute();
    while (statement->next()) {
        QStringList row;
        for (int c = 0; c < statement->columnCount(); ++c)
            row << statement->value(c).toString();
        out << row.join(u'|');
    }
    return out;
}

// The columns of the schemas' tables and views, in their order, from the
// database's own catalogue.
TEST(AllTabColumns, ListsTheColumnsOfEachTableAndView)
{
    TestDatabase db(QString::fromLatin1(kNota));
    // COLUMN_ID counts from 1 in the order of the CREATE TABLE, and NULLABLE is N for ID alone,
    // the one column declared NOT NULL.
    EXPECT_EQ(rows(db.connection(), QStringLiteral("SELECT COLUMN_NAME, DATA_TYPE, NULLABLE, COLUMN_ID FROM ALL_TAB_COLUMNS "
                                                   "WHERE OWNER = 'ZELVA' AND TABLE_NAME = 'NOTA' ORDER BY COLUMN_ID")),
              QStringList({"ID|NUMBER|N|1", "TEXTO|VARCHAR2|Y|2", "CRIADA|DATE|Y|3"}));
    EXPECT_EQ(rows(db.connection(), QStringLiteral("SELECT COLUMN_NAME FROM SYS.ALL_TAB_COLUMNS "
                                                   "WHERE OWNER = 'ZELVA' AND TABLE_NAME = 'V_NOTA' ORDER BY COLUMN_ID")),
              QStringList({"ID", "TEXTO"}));
    // COUNT(*) gives one row even when nothing matches, so the expected list holds "0" and is not
    // empty.
    EXPECT_EQ(rows(db.connection(), QStringLiteral("SELECT COUNT(*) FROM ALL_TAB_COLUMNS WHERE OWNER = 'SYS'")),
              QStringList({"0"}))
        << "the dictionary's own tables are not listed";
}

// Any session reads the catalogue; it tells names, never rows.
TEST(AllTabColumns, EverySessionReadsItButNoRowsThroughIt)
{
    TestDatabase db(QString::fromLatin1(kNota));
    auto ninguem = db.login(QStringLiteral("NINGUEM"), QStringLiteral("senha"));
    EXPECT_EQ(rows(*ninguem, QStringLiteral("SELECT COLUMN_NAME FROM ALL_TAB_COLUMNS WHERE OWNER = 'ZELVA' AND "
                                            "TABLE_NAME = 'NOTA' AND COLUMN_NAME = 'TEXTO'")),
              QStringList({"TEXTO"}));
    // The same session that has just read the column's name is refused its contents, since the
    // script grants NINGUEM nothing on the table.
    const QString lido = errorOf([&] { (void)rows(*ninguem, QStringLiteral("SELECT TEXTO FROM ZELVA.NOTA")); });
    EXPECT_TRUE(lido.startsWith(QStringLiteral("ORA-01031"))) << lido.toStdString();
    // SQLite's table_info would describe the table without going through the catalogue. Only the
    // refusal matters here, so no particular message is expected.
    const QString pragma = errorOf([&] { (void)rows(*ninguem, QStringLiteral("PRAGMA table_info('ZELVA.NOTA')")); });
    EXPECT_NE(pragma, kNoError) << "no pragma of its own";
}

}  // namespace
