/*
 * Checks what is learned from an UPDATE about the columns it writes, and the SELECT built to read
 * them back. An item pairs a column with the one field its value is made from; the read-back takes
 * positions in the item list and reuses the statement's table and WHERE. Statements that do not
 * fit give no items instead of an error.
 */
#include "platform/database/WrittenColumns.h"

#include <numeric>

#include <gtest/gtest.h>

#include <QStringList>

namespace zelva::dataset {
namespace {

// Items as "column<-field=value", joined by " | ".
QString itemsOf(const WrittenColumns& written)
{
    QStringList items;
    // Shows the column both as written and as a bare name: T.A gives "T.A(A)" and a quoted "A"
    // loses its quotes in the second form.
    for (const WrittenColumns::Item& i : written.items())
        items << i.column + u'(' + i.name + QStringLiteral(")<-") + i.field + u'=' + i.value;
    return items.join(QStringLiteral(" | "));
}

TEST(WrittenColumns, ItemsAndTheirReadBack)
{
    struct Case {
        const char* sql;
        const char* items;
        const char* readBack;  // of every item
    };
    // A value that is just the bind is read back as the column alone. One that computes, such as
    // NVL(:MULTA, 0), is selected right after its column, so the row returns both what is stored
    // and what the expression gives. The closing semicolon and the comment after UPDATE do not
    // reach the SELECT.
    const Case cases[] = {
        // main path
        {"UPDATE ZELVA.T SET A = :A, B = :X WHERE K = :OLD_K", "A(A)<-A=:A | B(B)<-X=:X",
         "SELECT A, B FROM ZELVA.T WHERE K = :OLD_K"},
        {"UPDATE ZELVA_FIN.TITULO_PAGAR SET MULTA = NVL(:MULTA, 0), DATA = TRUNC(:DATA)\n WHERE SEQ = :OLD_SEQ",
         "MULTA(MULTA)<-MULTA=NVL(:MULTA, 0) | DATA(DATA)<-DATA=TRUNC(:DATA)",
         "SELECT MULTA, NVL(:MULTA, 0), DATA, TRUNC(:DATA) FROM ZELVA_FIN.TITULO_PAGAR WHERE SEQ = :OLD_SEQ"},
        {"UPDATE ZELVA.T T SET T.A = :A WHERE T.K = :OLD_K AND T.E = 1;", "T.A(A)<-A=:A",
         "SELECT T.A FROM ZELVA.T T WHERE T.K = :OLD_K AND T.E = 1"},
        {"UPDATE /* PRG #12 */ ZELVA.T SET \"A\" = :A WHERE K = :OLD_K", "\"A\"(A)<-A=:A",
         "SELECT \"A\" FROM ZELVA.T WHERE K = :OLD_K"},
        // commas inside a value do not end it
        {"UPDATE ZELVA.T SET A = DECODE(:A, 1, 'S', 'N'), B = :B WHERE K = :OLD_K",
         "A(A)<-A=DECODE(:A, 1, 'S', 'N') | B(B)<-B=:B",
         "SELECT A, DECODE(:A, 1, 'S', 'N'), B FROM ZELVA.T WHERE K = :OLD_K"},
        // values made of no field, of two, or of the value as read, are left out
        {"UPDATE ZELVA.T SET A = SYSDATE, B = :B + :C, C = NVL(:C, :OLD_C), D = :OLD_D, E = :E WHERE K = :OLD_K",
         "E(E)<-E=:E", "SELECT E FROM ZELVA.T WHERE K = :OLD_K"},
        {"UPDATE ZELVA.T SET (A, B) = (SELECT X, Y FROM ZELVA.U WHERE Z = :Z) WHERE K = :OLD_K", "", ""},
        // statements of other forms
        {"UPDATE ZELVA.T SET A = :A", "", ""},
        {"DELETE FROM ZELVA.T WHERE K = :OLD_K", "", ""},
        {"INSERT INTO ZELVA.T (A) VALUES (:A)", "", ""},
        {"BEGIN UPDATE ZELVA.T SET A = :A WHERE K = :OLD_K; END;", "", ""},
        {"UPDATE ZELVA.T SET A = 'unterminated WHERE K = :OLD_K", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const WrittenColumns written{QString::fromUtf8(c.sql)};
        EXPECT_EQ(itemsOf(written), QString::fromUtf8(c.items)) << c.sql;
        // Filled with 0, 1, 2 and so on, to choose every item in statement order.
        std::vector<std::size_t> all(written.items().size());
        std::iota(all.begin(), all.end(), std::size_t(0));
        // readBack is called only when there is at least one item to choose.
        EXPECT_EQ(all.empty() ? QString() : written.readBack(all), QString::fromUtf8(c.readBack)) << c.sql;
    }
}

TEST(WrittenColumns, ReadsBackTheItemsChosen)
{
    const WrittenColumns written{QStringLiteral("UPDATE ZELVA.T SET A = :A, B = NVL(:B, 0), C = :C WHERE K = :OLD_K")};
    // Positions count from zero among the items, so 1 is B; its expression comes along because it
    // is more than the bind.
    EXPECT_EQ(written.readBack({1}), QStringLiteral("SELECT B, NVL(:B, 0) FROM ZELVA.T WHERE K = :OLD_K"));
    // Leaving out the middle item also leaves out its expression, and the WHERE stays the same.
    EXPECT_EQ(written.readBack({0, 2}), QStringLiteral("SELECT A, C FROM ZELVA.T WHERE K = :OLD_K"));
}

}  // namespace
}  // namespace zelva::dataset
