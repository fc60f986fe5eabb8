// A subquery that finds its rows by equality with a column of the outer row
// reads nothing where that column is NULL, and gives what it gave before in
// every other row.
#include <gtest/gtest.h>

#include "platform/embedded/EmbeddedConnection.h"
#include "support/SqlValues.h"
#include "support/TestDatabase.h"

using zelva::test::rowsOf;
using zelva::test::TestDatabase;

namespace {

// Title 1 has no collection, 2 one without containers, 3 and 5 share one
// with two containers (their invoices 900 and 700), 4 one whose container
// has no invoice; container 14 holds the collection 0.
const char* const kCobrancas =
    "CREATE TABLE ZELVA.TITULO_NK (ID NUMBER(10) NOT NULL PRIMARY KEY, COBRANCA NUMBER(10));\n"
    "CREATE TABLE ZELVA.CONTAINER_NK (ID NUMBER(10) NOT NULL PRIMARY KEY, COBRANCA NUMBER(10), INVOICE NUMBER(10));\n"
    "CREATE INDEX ZELVA.IX_CONTAINER_NK ON ZELVA.CONTAINER_NK (COBRANCA);\n"
    "CREATE TABLE ZELVA.INVOICE_NK (ID NUMBER(10) NOT NULL PRIMARY KEY, NUMERO VARCHAR2(10));\n"
    "INSERT INTO ZELVA.TITULO_NK VALUES (1, NULL);\n"
    "INSERT INTO ZELVA.TITULO_NK VALUES (2, 20);\n"
    "INSERT INTO ZELVA.TITULO_NK VALUES (3, 30);\n"
    "INSERT INTO ZELVA.TITULO_NK VALUES (4, 40);\n"
    "INSERT INTO ZELVA.TITULO_NK VALUES (5, 30);\n"
    "INSERT INTO ZELVA.CONTAINER_NK VALUES (11, 30, 101);\n"
    "INSERT INTO ZELVA.CONTAINER_NK VALUES (12, 30, 102);\n"
    "INSERT INTO ZELVA.CONTAINER_NK VALUES (13, 40, NULL);\n"
    "INSERT INTO ZELVA.CONTAINER_NK VALUES (14, 0, 101);\n"
    "INSERT INTO ZELVA.INVOICE_NK VALUES (101, '900');\n"
    "INSERT INTO ZELVA.INVOICE_NK VALUES (102, '700');\n";

// Puts the subquery in the select list, after the title's ID, so each of the five titles gives a
// row even where the subquery finds nothing. The text passed in has to name the outer row T, and
// the ORDER BY fixes the order that the expected lists depend on.
QString porTitulo(const QString& itens)
{
    return QStringLiteral("SELECT T.ID, ") + itens + QStringLiteral(" FROM ZELVA.TITULO_NK T ORDER BY T.ID");
}

// Title 1, whose key is NULL, is the row at stake: its subquery may read nothing but still has to
// answer. An aggregate over no rows gives a value of its own, 0 for COUNT and NULL for MIN, so
// skipping the read must not change either one.
TEST(NullKeyLookups, EachRowKeepsWhatItsSubqueriesFind)
{
    TestDatabase db(QString::fromLatin1(kCobrancas));
    // Some cases catch a check added where it does harm. With NVL(T.COBRANCA, 0) title 1 looks for
    // key 0 and counts container 14; with OR T.COBRANCA IS NULL it counts all four containers. A
    // NOT NULL check on the column would turn both answers into 0. The two ways to an invoice
    // differ on purpose: MIN of the texts gives 700, while the lowest invoice ID, 101, leads to
    // 900.
    const struct Case {
        const char* what;
        const char* item;
        // One entry for each title in ID order, written as the ID, a bar and the value, with a
        // hyphen for NULL.
        QStringList rows;
    } cases[] = {
        {"the lowest invoice of the containers, outer-joined",
         "(SELECT MIN(IV.NUMERO) FROM ZELVA.CONTAINER_NK CT, ZELVA.INVOICE_NK IV"
         " WHERE CT.COBRANCA = T.COBRANCA AND IV.ID(+) = CT.INVOICE) N",
         {"1|-", "2|-", "3|700", "4|-", "5|700"}},
        {"a count, the key written first",
         "(SELECT COUNT(*) FROM ZELVA.CONTAINER_NK CT WHERE T.COBRANCA = CT.COBRANCA) N",
         {"1|0", "2|0", "3|2", "4|1", "5|2"}},
        {"an existence",
         "CASE WHEN EXISTS (SELECT 1 FROM ZELVA.CONTAINER_NK CT WHERE CT.COBRANCA = T.COBRANCA) THEN 'S' ELSE 'N' END "
         "N",
         {"1|N", "2|N", "3|S", "4|S", "5|S"}},
        {"a column of the one row of a key",
         "(SELECT IV.NUMERO FROM ZELVA.INVOICE_NK IV WHERE IV.ID = (SELECT MIN(CT.INVOICE)"
         " FROM ZELVA.CONTAINER_NK CT WHERE CT.COBRANCA = T.COBRANCA)) N",
         {"1|-", "2|-", "3|900", "4|-", "5|900"}},
        {"a key that has a value where the column is NULL",
         "(SELECT COUNT(*) FROM ZELVA.CONTAINER_NK CT WHERE CT.COBRANCA = NVL(T.COBRANCA, 0)) N",
         {"1|1", "2|0", "3|2", "4|1", "5|2"}},
        {"a row without the key found another way",
         "(SELECT COUNT(*) FROM ZELVA.CONTAINER_NK CT WHERE CT.COBRANCA = T.COBRANCA OR T.COBRANCA IS NULL) N",
         {"1|4", "2|0", "3|2", "4|1", "5|2"}},
        {"the key of the query around the one around",
         "(SELECT MAX(IV.NUMERO) FROM ZELVA.INVOICE_NK IV WHERE IV.ID IN (SELECT CT.INVOICE"
         " FROM ZELVA.CONTAINER_NK CT WHERE CT.COBRANCA = T.COBRANCA)) N",
         {"1|-", "2|-", "3|900", "4|-", "5|900"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rowsOf(db.connection(), porTitulo(QString::fromLatin1(c.item))), c.rows) << c.what;
}

// Rows cannot show whether the check was added, since equality with NULL finds nothing either way,
// so this test reads the translated statement instead.
TEST(NullKeyLookups, OnlyAColumnOfTheOuterRowIsChecked)
{
    TestDatabase db(QString::fromLatin1(kCobrancas));
    // The check is right only where a NULL in the outer column rules out every row. An OR breaks
    // that: container 13 has no invoice, so CT.INVOICE IS NULL accepts it whatever the title
    // holds. NVL breaks it too, by turning the NULL into a key. A >= comparison with NULL also
    // finds nothing, yet it is expected to stay untouched.
    const struct Case {
        const char* what;
        const char* item;
        const char* check;  // nullptr: the statement is left as it is
    } cases[] = {
        {"equality with the outer row's column",
         "(SELECT COUNT(*) FROM ZELVA.CONTAINER_NK CT WHERE CT.COBRANCA = T.COBRANCA) N", "T.COBRANCA IS NOT NULL AND"},
        {"written the other way round",
         "(SELECT COUNT(*) FROM ZELVA.CONTAINER_NK CT WHERE CT.INVOICE > 0 AND T.COBRANCA = CT.COBRANCA) N",
         "T.COBRANCA IS NOT NULL AND"},
        {"an expression of the outer column",
         "(SELECT COUNT(*) FROM ZELVA.CONTAINER_NK CT WHERE CT.COBRANCA = NVL(T.COBRANCA, 0)) N", nullptr},
        {"an OR at the top of the conditions",
         "(SELECT COUNT(*) FROM ZELVA.CONTAINER_NK CT WHERE CT.COBRANCA = T.COBRANCA OR CT.INVOICE IS NULL) N",
         nullptr},
        {"a comparison other than equality",
         "(SELECT COUNT(*) FROM ZELVA.CONTAINER_NK CT WHERE CT.COBRANCA >= T.COBRANCA) N", nullptr},
        {"two columns of the subquery's own table",
         "(SELECT COUNT(*) FROM ZELVA.CONTAINER_NK CT WHERE CT.COBRANCA = CT.INVOICE) N", nullptr},
        {"a bound value", "(SELECT COUNT(*) FROM ZELVA.CONTAINER_NK CT WHERE CT.COBRANCA = :COBRANCA) N", nullptr},
    };
    for (const Case& c : cases) {
        const QString sql = db.connection().translated(porTitulo(QString::fromLatin1(c.item)));
        // Exactly one check is expected: none means the equality was not recognised, two that it
        // was guarded twice. The other branch searches without a column name, so a check on a
        // different column fails it as well.
        if (c.check)
            EXPECT_EQ(sql.count(QLatin1String(c.check)), 1) << c.what << "\n" << sql.toStdString();
        else
            EXPECT_FALSE(sql.contains(QLatin1String("IS NOT NULL AND"))) << c.what << "\n" << sql.toStdString();
    }
}

// The equality is written as in the subqueries, but T and CT stand in the same FROM, so neither is
// an outer row. The join itself already drops the title with a NULL key.
TEST(NullKeyLookups, ATopLevelQueryIsLeftAsItIs)
{
    TestDatabase db(QString::fromLatin1(kCobrancas));
    const QString sql = db.connection().translated(
        QStringLiteral("SELECT T.ID FROM ZELVA.TITULO_NK T, ZELVA.CONTAINER_NK CT WHERE CT.COBRANCA = T.COBRANCA"));
    EXPECT_FALSE(sql.contains(QLatin1String("IS NOT NULL"))) << sql.toStdString();
}

}  // namespace
