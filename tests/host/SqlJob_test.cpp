/*
 * Checks the SQL job from its parts to the whole: formatTable lays out text cells, returnsRows
 * tells queries from other statements, and runSqlStatement runs one statement on a small test
 * table. A query gives a table closed by its row count, another statement gives the number of rows
 * changed, and a failure reaches the caller as an exception.
 */
#include "host/SqlJob.h"

#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "support/TestDatabase.h"

namespace zelva::host {
namespace {

TEST(SqlJob, AlignsColumnsUnderTheirHeaders)
{
    // The flag right-aligns a column, as " 1" under ID shows. A column is as wide as its longest
    // cell or header, so DATA gets 19 dashes from its second row. Two spaces part the columns and
    // no line ends in padding.
    const std::vector<TableColumn> columns = {{"ID", true}, {"NOME", false}, {"DATA", false}};
    const std::vector<QStringList> rows = {{"1", "Ana", "22/02/2025"}, {"10", "", "22/02/2025 13:05:07"}};
    EXPECT_EQ(formatTable(columns, rows), QString::fromUtf8("ID  NOME  DATA\n"
                                                            "--  ----  -------------------\n"
                                                            " 1  Ana   22/02/2025\n"
                                                            "10        22/02/2025 13:05:07\n"
                                                            "(2 linha(s))\n"));
}

TEST(SqlJob, NoRowsStillShowsTheHeader)
{
    // With no cells to measure, the width comes from the header: six letters, six dashes.
    EXPECT_EQ(formatTable({{"CODIGO", true}}, {}), QString::fromUtf8("CODIGO\n------\n(0 linha(s))\n"));
}

// Leading blanks, comments and an opening parenthesis are passed over, then the whole first word
// decides in either case. That is why "selected" is no query, and neither is an update with
// 'select' in a literal.
TEST(SqlJob, TellsQueriesFromOtherStatements)
{
    struct Case {
        const char* statement;
        bool query;
    } cases[] = {
        {"select 1 from dual", true},
        {"  SELECT 1 FROM DUAL", true},
        {"(select 1 from dual) union (select 2 from dual)", true},
        {"/* comentário */ select 1 from dual", true},
        {"-- linha\nselect 1 from dual", true},
        {"with x as (select 1 a from dual) select a from x", true},
        {"update ZELVA.CONFIG_ZELVA set DESCRICAO = 'select'", false},
        {"delete ZELVA.ZELVA_SESSION", false},
        {"BEGIN ZELVA.PKG_ZELVA.SET_EMPRESA(2); END;", false},
        {"selected", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(returnsRows(QString::fromUtf8(c.statement)), c.query) << c.statement;
}

// Row 1 has accented letters, row 2 NULLs and a date with a time, row 3 a negative amount below
// one and a NULL date.
constexpr const char* kTable = R"(
CREATE TABLE ZELVA.TESTE_SQL (ID NUMBER(4), NOME VARCHAR2(30), VALOR NUMBER(12,2), DATA DATE);
INSERT INTO ZELVA.TESTE_SQL VALUES (1, 'Conceição', 1234.5, TO_DATE('22/02/2025', 'DD/MM/YYYY'));
INSERT INTO ZELVA.TESTE_SQL VALUES (2, NULL, NULL, TO_DATE('22/02/2025 13:05:07', 'DD/MM/YYYY HH24:MI:SS'));
INSERT INTO ZELVA.TESTE_SQL VALUES (3, 'X', -0.05, NULL);
)";

// gtest builds a new fixture for each test, so rows changed by one test are back for the next. The
// handle is cleared in the destructor, before the members are destroyed and the connection goes
// with db.
struct SqlJobDatabase : ::testing::Test {
    test::TestDatabase db{QString::fromUtf8(kTable)};
    TDatabase database{QStringLiteral("Teste_SqlJob")};
    SqlJobDatabase() { database.SetHandle(&db.connection()); }
    ~SqlJobDatabase() override { database.SetHandle(nullptr); }
};

// Dates with their time only when they have one, NULL empty, numbers with
// '.' whatever the locale, right-aligned.
TEST_F(SqlJobDatabase, PrintsRowsAsTheTableShowsThem)
{
    const QString statement = "select ID, NOME, VALOR, DATA from ZELVA.TESTE_SQL order by ID";
    // Widths count characters, not bytes: "Conceição" takes 9 dashes though it is 11 bytes in
    // UTF-8. 1234.5 gains its second decimal from NUMBER(12,2), and row 3 ends right after -0.05
    // because its date is NULL.
    EXPECT_EQ(runSqlStatement(database, statement).toStdString(),
              "ID  NOME         VALOR  DATA\n"
              "--  ---------  -------  -------------------\n"
              " 1  Conceição  1234.50  22/02/2025\n"
              " 2                      22/02/2025 13:05:07\n"
              " 3  X            -0.05\n"
              "(3 linha(s))\n");
}

// An expression has no declared type; a date computed in the statement is
// still printed as a date.
TEST_F(SqlJobDatabase, PrintsComputedDatesAsDates)
{
    const QString statement =
        "select ID, TO_DATE('22/02/2025', 'DD/MM/YYYY') + 1 AMANHA from ZELVA.TESTE_SQL where ID = 1";
    EXPECT_EQ(runSqlStatement(database, statement).toStdString(),
              "ID  AMANHA\n--  ----------\n 1  23/02/2025\n(1 linha(s))\n");
}

TEST_F(SqlJobDatabase, AcceptsTheSemicolonPeopleType)
{
    EXPECT_EQ(runSqlStatement(database, "select ID from ZELVA.TESTE_SQL where ID = 3;"),
              QString::fromUtf8("ID\n--\n 3\n(1 linha(s))\n"));
}

TEST_F(SqlJobDatabase, CountsTheRowsAStatementChanged)
{
    // IDs 2 and 3 match, hence 2; changing no row, as below, is a normal result and not an error.
    EXPECT_EQ(runSqlStatement(database, "update ZELVA.TESTE_SQL set NOME = 'Y' where ID >= 2"),
              QString::fromUtf8("2 linha(s) afetada(s)\n"));
    EXPECT_EQ(runSqlStatement(database, "delete ZELVA.TESTE_SQL where ID = 99"),
              QString::fromUtf8("0 linha(s) afetada(s)\n"));
}

TEST_F(SqlJobDatabase, ErrorsReachTheCaller)
{
    EXPECT_THROW((void)runSqlStatement(database, "select * from ZELVA.NAO_EXISTE"), EDatabaseError);
}

// What the job prints of a failure never holds a password typed in it.
TEST_F(SqlJobDatabase, AFailedStatementDoesNotShowItsPassword)
{
    for (const char* statement : {"create user X identified by Segredo7 junk;", "set role ZELVA_USER identified by Segredo7",
                                  "alter user NINGUEM identified by Segredo7"}) {
        try {
            (void)runSqlStatement(database, QString::fromLatin1(statement));
            // Each statement has to fail, or there would be no message to examine. ADD_FAILURE
            // only records the failure and the loop goes on.
            ADD_FAILURE() << statement << " ran";
        } catch (const std::exception& e) {
            EXPECT_FALSE(QString::fromUtf8(e.what()).contains("Segredo7")) << statement << ": " << e.what();
        }
    }
}

}  // namespace
}  // namespace zelva::host
