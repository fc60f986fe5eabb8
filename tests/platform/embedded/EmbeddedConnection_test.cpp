/*
 * Runs Oracle-dialect SQL through a connection backed by SQLite and checks the rows, column types,
 * error texts, rights, transactions and files that result. A test typically builds its own
 * TestDatabase from a setup script and drives it with run or scalar, which prepare, bind, execute
 * and fetch in that order. Expected errors are caught by errorOf as text or by failureOf as the
 * exception itself. Where sessions must see or not see each other's work, login opens a further
 * connection on the same database. Expectations are often tables of cases looped over, with the
 * SQL added to the failure message so that the broken case can be told. A few tests go below the
 * SQL layer through the raw SQLite handle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "platform/core/Errors.h"
#include "platform/database/SessionRights.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/embedded/PasswordHash.h"
#include "support/ErrorText.h"
#include "support/SqlValues.h"
#include "support/StatementTrace.h"
#include "support/TestDatabase.h"

using zelva::EDatabaseError;
using zelva::db::BindValue;
using zelva::db::ColumnInfo;
using zelva::db::FieldType;
using zelva::embedded::EmbeddedConnection;
using zelva::test::StatementTrace;
using zelva::test::TestDatabase;

using zelva::test::errorOf;
using zelva::test::firstColumn;
using zelva::test::kNoError;

namespace {

// What one statement gave, copied out so that a test can look at it after the statement is done
// with. A statement that returns no rows leaves rows empty, while columns can still be filled.
struct Result {
    // Read after the last fetch, so a type that only a row can settle is already known here.
    std::vector<ColumnInfo> columns;
    std::vector<QVariantList> rows;
    int rowsAffected = 0;
};

using Binds = std::vector<std::pair<QString, QVariant>>;

// Bind names are written without the colon, and their case need not match the text: "MENSAGEM"
// fills :mensagem. Values go in as FieldType::Unknown, so the QVariant's own type is what tells a
// number from text. An error at any step, prepare to last fetch, passes through to the caller,
// which lets a test wrap the whole call in errorOf.
Result run(zelva::db::Connection& connection, const QString& sql, const Binds& binds = {})
{
    auto statement = connection.prepare(sql);
    for (const auto& [name, value] : binds)
        statement->bind(name, BindValue{FieldType::Unknown, value});
    statement->execute();
    Result result;
    // Fetches to the end even when a test needs just the first row, so an error raised on a later
    // row is not missed and the read is finished when run returns.
    while (statement->next()) {
        QVariantList row;
        for (int c = 0; c < statement->columnCount(); ++c)
            row.append(statement->value(c));
        result.rows.push_back(row);
    }
    // Described outside the row loop, so a query that finds nothing still reports its columns; the
    // tests that add 1 = 0 to a query rest on this.
    for (int c = 0; c < statement->columnCount(); ++c)
        result.columns.push_back(statement->column(c));
    result.rowsAffected = statement->rowsAffected();
    return result;
}

// What the step raised; a step that went through fails the test.
EDatabaseError failureOf(const std::function<void()>& step)
{
    try {
        step();
    } catch (const EDatabaseError& e) {
        // Returned by value, since the caught object ends with the handler. Other exception types
        // are not caught here and reach the test framework.
        return e;
    }
    // ASSERT_ macros return from the enclosing function without a value and so do not compile in
    // one that returns something; ADD_FAILURE marks the test failed and goes on.
    ADD_FAILURE() << "no error";
    return EDatabaseError(QString());
}

// First value of the first row. No row at all and a NULL in the row both come back as a null
// QVariant, so an isNull() check on the result cannot tell the two apart.
QVariant scalar(zelva::db::Connection& connection, const QString& sql, const Binds& binds = {})
{
    const Result r = run(connection, sql, binds);
    if (r.rows.empty() || r.rows.front().isEmpty())
        return {};
    return r.rows.front().front();
}

// Gives both sides of a comparison one textual form: the integer 7 and the double 7.0 both read
// "7", so the storage type does not matter, while NULL stays apart from an empty string.
QString show(const QVariant& v) { return v.isNull() ? QStringLiteral("NULL") : v.toString(); }

// the statements the system runs

TEST(EmbeddedEngine, SystemStatementsGiveOraclesRows)
{
    // The script only inserts, as the tables come with the test database. 'beta' goes in before
    // 'alfa' so that min(name) has to compare names and not just take the first row; the rights 1,
    // 0, 1 are read back below in the same pattern.
    TestDatabase db(QStringLiteral(
        "INSERT INTO ZELVA.PARAMETERS (NAME) VALUES ('beta');\n"
        "INSERT INTO ZELVA.PARAMETERS (NAME) VALUES ('alfa');\n"
        "INSERT INTO ZELVA.MENSAGEM_ERRO (CODIGO, MENSAGEM) VALUES ('ORA-00001', 'Registro já cadastrado.');\n"
        "INSERT INTO ZELVA.DIREITO_USUARIO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES ('ZELVA', 1, 0, 1);\n"));
    // Set straight on the session state and not through SET_EMPRESA, so the queries for
    // Get_Empresa prove that the function reads this very field.
    db.state().company = 7;
    // The error-text cases differ in what they find: ORA-00001 has a row in MENSAGEM_ERRO and
    // gives its text, the unknown ORA-99999 gives NULL from MENSAGEM_PKG but comes back unchanged
    // from MENSAGEM_ERRO, and ORA-01031 is worded from the missing right in its parentheses when
    // there is one.
    struct Case {
        const char* sql;
        Binds binds;
        QVariantList expected;  // the first row
    } cases[] = {
        {"select user \"USER\" from dual", {}, {"ZELVA"}},
        {"select ZELVA.PKG_ZELVA.Get_Empresa EMPRESA from dual", {}, {qint64(7)}},
        {"select UPPER(min(name)) NAME from ZELVA.parameters", {}, {"ALFA"}},
        {"SELECT NVL(zelva.pkg_zelva.get_NO_INSERT,0) NO_INSERT, NVL(zelva.pkg_zelva.get_NO_UPDATE,0) NO_UPDATE, "
         "NVL(zelva.pkg_zelva.get_NO_DELETE,0) NO_DELETE from DUAL",
         {},
         {qint64(1), qint64(0), qint64(1)}},
        {"select ZELVA.pkg_erro.MENSAGEM_PKG(:mensagem) mensagem from dual",
         {{"MENSAGEM", "ORA-00001: restrição exclusiva (ZELVA.PK_X) violada"}},
         {"Registro já cadastrado."}},
        {"select ZELVA.pkg_erro.MENSAGEM_PKG(:mensagem) mensagem from dual", {{"MENSAGEM", "ORA-99999: outro"}}, {QVariant()}},
        {"select ZELVA.pkg_erro.MENSAGEM_PKG(:mensagem) mensagem from dual",
         {{"MENSAGEM", "ORA-01031: insufficient privileges (falta EXECUTE em ZELVA_FIN.PKG_CHEQUE_PRE)"}},
         {"Seu usuário não tem permissão para esta operação no banco de dados: falta-lhe o direito EXECUTE em "
          "ZELVA_FIN.PKG_CHEQUE_PRE."}},
        {"select ZELVA.pkg_erro.MENSAGEM_PKG(:mensagem) mensagem from dual",
         {{"MENSAGEM", "ORA-01031: insufficient privileges"}},
         {"Seu usuário não tem permissão para esta operação no banco de dados."}},
        {"select ZELVA.pkg_erro.MENSAGEM_ERRO(:mensagem) mensagem from dual", {{"MENSAGEM", "ORA-99999: outro"}}, {"ORA-99999: outro"}},
        {"SELECT nvl(null,'x') v, decode(2,1,'um',2,'dois','outro') w, zelva.pkg_zelva.get_empresa e from dual",
         {},
         {"x", "dois", qint64(7)}},
    };
    for (const Case& c : cases) {
        const Result r = run(db.connection(), QString::fromUtf8(c.sql), c.binds);
        // Fatal checks, because the loop below indexes into the row: with a wrong shape it would
        // read past the end. A wrong value is only an EXPECT, so the remaining columns and cases
        // are still tried.
        ASSERT_EQ(r.rows.size(), 1u) << c.sql;
        ASSERT_EQ(r.rows[0].size(), c.expected.size()) << c.sql;
        for (int i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(show(r.rows[0][i]), show(c.expected[i])) << c.sql << " column " << i;
    }
}

// One number has to come out of three places: the uid function, the user's row in sys.user$ and
// the session state. Code that joins on user# relies on their agreeing.
TEST(EmbeddedEngine, UidIsTheUsersNumber)
{
    TestDatabase db;
    const QVariant uid = scalar(db.connection(), QStringLiteral("select uid \"CODIGO_USER\" from dual"));
    const QVariant number = scalar(db.connection(), QStringLiteral("SELECT user# FROM sys.user$ WHERE name = 'ZELVA'"));
    EXPECT_EQ(uid.toLongLong(), number.toLongLong());
    EXPECT_EQ(uid.toLongLong(), db.state().uid);
}

TEST(EmbeddedEngine, SysdateIsNowAndADate)
{
    TestDatabase db;
    const Result r = run(db.connection(), QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL"));
    ASSERT_EQ(r.rows.size(), 1u);
    // The quoted alias keeps its mixed case; it must not be folded to upper case.
    EXPECT_EQ(r.columns[0].name, QStringLiteral("Data"));
    EXPECT_EQ(r.columns[0].type, FieldType::DateTime);
    // Dates are doubles counting days, so the difference times 86400 is in seconds. One second of
    // slack covers the time between the query and the call to Now().
    EXPECT_LT(std::fabs(r.rows[0][0].toDouble() - zelva::Now()) * 86400.0, 1.0);

    // SYSDATE asks the session's clock each time it is evaluated, so replacing the function fixes
    // the time for the next query. 0.125 of a day is three hours: 12:00 becomes 09:00.
    db.state().clock = [] { return zelva::EncodeDate(2024, 3, 10) + zelva::EncodeTime(12, 0, 0); };
    const QVariant earlier = scalar(db.connection(), QStringLiteral("SELECT sysdate - 0.125 d FROM dual"));
    EXPECT_DOUBLE_EQ(earlier.toDouble(), zelva::EncodeDate(2024, 3, 10) + zelva::EncodeTime(9, 0, 0));
}

TEST(EmbeddedEngine, SessionHandOverRows)
{
    // The numbers run against the insertion order, so the ordering by n_value has to do real work.
    // The third row differs from the pattern in case alone.
    TestDatabase db(QStringLiteral(
        "INSERT INTO ZELVA.ZELVA_SESSION (NAME, N_VALUE, C_VALUE) VALUES ('*BDE*USER NAME', 2, 'DEMO');\n"
        "INSERT INTO ZELVA.ZELVA_SESSION (NAME, N_VALUE, C_VALUE) VALUES ('*BDE*SERVER NAME', 1, 'x.db');\n"
        "INSERT INTO ZELVA.ZELVA_SESSION (NAME, N_VALUE, C_VALUE) VALUES ('*bde*lower', 3, 'fica');\n"));
    // In LIKE just % and _ are wildcards, so the asterisks match themselves; an engine taking them
    // as GLOB signs would find other rows.
    const Result r = run(db.connection(),
                         QStringLiteral("select * from zelva.zelva_session where name like '*BDE*%' order by n_value"));
    ASSERT_EQ(r.rows.size(), 2u);  // LIKE tells case, as Oracle's does
    EXPECT_EQ(r.rows[0][0].toString(), QStringLiteral("*BDE*SERVER NAME"));
    EXPECT_EQ(r.rows[1][2].toString(), QStringLiteral("DEMO"));
    // Oracle lets DELETE leave out FROM, which SQLite's grammar does not, so this also covers the
    // translation. Two rows match and the lower-case one is left.
    const Result del = run(db.connection(), QStringLiteral("delete zelva.zelva_session where name like '*BDE*%'"));
    EXPECT_EQ(del.rowsAffected, 2);
    EXPECT_EQ(scalar(db.connection(), QStringLiteral("select count(*) from zelva.zelva_session")).toInt(), 1);
}

TEST(EmbeddedEngine, DeclaredTypesReachTheColumns)
{
    // The row holds a whole number in the bare NUMBER column and NULL in the BLOB, so neither type
    // can be guessed from the value: both have to come from the declaration.
    TestDatabase db(QStringLiteral(
        "CREATE TABLE ZELVA.TIPOS (I NUMBER(9), F NUMBER(15,2), N NUMBER, S VARCHAR2(10), D DATE, M CLOB, B BLOB);\n"
        "INSERT INTO ZELVA.TIPOS VALUES (1, 2.5, 3, 'a', TO_DATE('01/02/2024','DD/MM/YYYY'), 'memo', NULL);\n"));
    const Result r = run(db.connection(), QStringLiteral("SELECT I, F, N, S, D, M, B, 'x' || S AS E FROM ZELVA.TIPOS"));
    // In select-list order, not table order. NUMBER(9) is an Integer, while NUMBER(15,2) and
    // NUMBER without a precision are Float, because they may hold fractions. The last item is an
    // expression and is typed by its form.
    const FieldType expected[] = {FieldType::Integer, FieldType::Float, FieldType::Float, FieldType::String,
                                  FieldType::DateTime, FieldType::Memo, FieldType::Blob, FieldType::String};
    ASSERT_EQ(r.columns.size(), std::size(expected));
    // The enum values are compared as int so that a failure prints readable numbers; the column's
    // name is added to say which one is wrong.
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(int(r.columns[i].type), int(expected[i])) << r.columns[i].name.toStdString();
    // The mask is day first, so 01/02/2024 is 1 February and not 2 January.
    EXPECT_DOUBLE_EQ(r.rows[0][4].toDouble(), zelva::EncodeDate(2024, 2, 1));
}

// An expression has no declared type: its form in the select list types and
// sizes it, whether rows come or none, and a number literal holds fractions
// even when its first value is whole.
TEST(EmbeddedEngine, SelectListFormsTypeAndSizeTheColumns)
{
    TestDatabase db;
    // One entry for each item of the select list. The size is that of text alone: 30 from rpad's
    // length, 1 from the literal 'X', 12 from the cast; numbers and dates report 0.
    const struct {
        FieldType type;
        int size;
    } expected[] = {{FieldType::String, 30}, {FieldType::String, 1}, {FieldType::Float, 0},
                    {FieldType::DateTime, 0}, {FieldType::String, 12}, {FieldType::DateTime, 0}};
    // With 1 = 0 there is no value to look at, so the form has to be enough; with 1 = 1 the row's
    // values must not override it. The cast of NULL gives no hint from its value in either run.
    for (const char* where : {"1 = 0", "1 = 1"}) {
        const Result r = run(db.connection(),
                             QStringLiteral("SELECT rpad(' ',30) campo, 'X' tipo, 0 valor, SYSDATE d, "
                                            "cast(null as varchar2(12)) c, cast(sysdate as date) e FROM DUAL WHERE ")
                                 + QLatin1String(where));
        ASSERT_EQ(r.columns.size(), std::size(expected)) << where;
        for (std::size_t i = 0; i < std::size(expected); ++i) {
            EXPECT_EQ(int(r.columns[i].type), int(expected[i].type)) << where << " " << r.columns[i].name.toStdString();
            EXPECT_EQ(r.columns[i].size, expected[i].size) << where << " " << r.columns[i].name.toStdString();
        }
    }
}

// A date column stays a date through what keeps it one (TRUNC, ROUND, NVL,
// date + number, ...), named alone, by its table's alias or in full, with
// rows or none; N is a number in one table and a date in the other, so the
// qualifier decides.
TEST(EmbeddedEngine, DateColumnsKeepTheirTypeThroughDateFunctions)
{
    // DATAS.N holds a plain whole number in the same range as a day count, so its value alone
    // would not tell it from a date. OUTRA.N bears the same name and is declared DATE.
    TestDatabase db(QStringLiteral(
        "CREATE TABLE ZELVA.DATAS (ID NUMBER(9), D DATE, N NUMBER(9));\n"
        "CREATE TABLE ZELVA.OUTRA (ID NUMBER(9), N DATE, T TIMESTAMP);\n"
        "INSERT INTO ZELVA.DATAS (ID, D, N) VALUES (1, TO_DATE('17/08/2026 15:45', 'DD/MM/YYYY HH24:MI'), 46357);\n"
        "INSERT INTO ZELVA.OUTRA (ID, N, T) VALUES (1, TO_DATE('01/08/2026', 'DD/MM/YYYY'), SYSDATE);\n"));
    // The (+) is Oracle's outer-join mark, so these cases also check that table aliases are still
    // resolved in a query whose join has to be rewritten.
    const char* const commaJoin = " FROM ZELVA.DATAS S, ZELVA.OUTRA O WHERE O.ID (+) = S.ID";
    // The flag says whether the result is a date. A date plus or minus a number is one, but date
    // minus date is a count of days and is not. In the last case X.D comes from a subquery that
    // selects 1, so the date column D of the other table in the FROM list must not lend it its
    // type.
    const struct {
        const char* item;
        const char* from;
        bool date;
    } cases[] = {
        {"TRUNC(S.D)", commaJoin, true},
        {"TRUNC(D)", commaJoin, true},
        {"TRUNC(ZELVA.DATAS.D)", " FROM ZELVA.DATAS", true},
        {"TRUNC(DATAS.D)", " FROM ZELVA.DATAS", true},
        {"TRUNC(S.D, 'MM')", commaJoin, true},
        {"ROUND(S.D)", commaJoin, true},
        {"TRUNC(O.N)", commaJoin, true},
        {"TRUNC(S.N)", commaJoin, false},
        {"TRUNC(O.T)", commaJoin, true},
        {"S.D + 1", commaJoin, true},
        {"S.D - 1", commaJoin, true},
        {"S.D - O.N", commaJoin, false},
        {"SYSDATE - S.D", commaJoin, false},
        {"NVL(S.D, SYSDATE)", commaJoin, true},
        {"NVL(O.N, S.D)", commaJoin, true},
        {"GREATEST(S.D, O.N)", commaJoin, true},
        {"DECODE(S.ID, 1, S.D)", commaJoin, true},
        {"CASE WHEN S.ID = 1 THEN TRUNC(S.D) END", commaJoin, true},
        {"TRUNC(O.N)", " FROM ZELVA.DATAS S JOIN ZELVA.OUTRA O ON O.ID = S.ID", true},
        {"TRUNC(S.N)", " FROM ZELVA.DATAS S LEFT JOIN ZELVA.OUTRA O ON O.ID = S.ID", false},
        {"TRUNC(X.D)", " FROM (SELECT 1 D FROM DUAL) X, ZELVA.DATAS S", false},
    };
    // Each item is tried with its row and with none, as the type must not hang on a value having
    // been fetched.
    for (const auto& c : cases)
        for (const bool rows : {true, false}) {
            QString sql =
                QStringLiteral("SELECT ") + QLatin1String(c.item) + QStringLiteral(" X") + QLatin1String(c.from);
            // A FROM text that already has a WHERE is narrowed with AND, the others get a WHERE of
            // their own, so each query stays valid and empty.
            if (!rows)
                sql += QLatin1String(sql.contains(QLatin1String(" WHERE ")) ? " AND 1 = 0" : " WHERE 1 = 0");
            const Result r = run(db.connection(), sql);
            ASSERT_EQ(r.columns.size(), 1u) << sql.toStdString();
            // Only date or not date is compared; which number type a non-date item gets is left
            // open here.
            EXPECT_EQ(r.columns[0].type == FieldType::DateTime, c.date) << sql.toStdString();
        }
    // The type alone would not show that the time was cut: 17/08/2026 15:45 has to come back as
    // midnight of that day.
    const Result trunc = run(db.connection(), QStringLiteral("SELECT TRUNC(S.D) X FROM ZELVA.DATAS S"));
    EXPECT_DOUBLE_EQ(trunc.rows[0][0].toDouble(), zelva::EncodeDate(2026, 8, 17));
}

// SQLite adds a day number to 1e300 as to any number; a column known to
// hold a date (declared DATE, or a date by its form) gives Oracle's error
// instead of a value no calendar has.
TEST(EmbeddedEngine, DateArithmeticPastOraclesRangeFails)
{
    TestDatabase db(QStringLiteral("CREATE TABLE ZELVA.DATAS (D DATE);\nINSERT INTO ZELVA.DATAS (D) VALUES (SYSDATE);\n"));
    // The date is known by its form in the first two, and by the declared column in one arm of a
    // UNION ALL in the others, where 1e300 itself comes from the other arm. As run fetches to the
    // end, an error on a later row is seen too.
    const char* const statements[] = {"SELECT SYSDATE + 1e300 FROM DUAL",
                                      "SELECT TO_DATE('01/01/2026', 'DD/MM/YYYY') - 1e300 X FROM DUAL",
                                      "SELECT D FROM (SELECT 1e300 D FROM DUAL UNION ALL SELECT D FROM ZELVA.DATAS) ORDER BY 1",
                                      "SELECT D FROM ZELVA.DATAS WHERE D > 0 UNION ALL SELECT 1e300 FROM DUAL"};
    for (const char* sql : statements)
        EXPECT_TRUE(errorOf([&] { (void)run(db.connection(), QString::fromLatin1(sql)); }).startsWith(QStringLiteral("ORA-01841")))
            << sql;
    // The range check must let ordinary date arithmetic through.
    EXPECT_EQ(run(db.connection(), QStringLiteral("SELECT SYSDATE + 1 FROM DUAL")).rows.size(), 1u);

    // A bound date is checked when it is bound, before anything is executed: only the bind call
    // stands inside errorOf.
    auto insert = db.connection().prepare(QStringLiteral("INSERT INTO ZELVA.DATAS (D) VALUES (:D)"));
    EXPECT_TRUE(errorOf([&] { insert->bind(QStringLiteral("D"), BindValue{FieldType::DateTime, 1e300}); })
                    .startsWith(QStringLiteral("ORA-01841")));
}

TEST(EmbeddedEngine, ViewMadeAnewEachTime)
{
    TestDatabase db(QStringLiteral("CREATE TABLE ZELVA.T (ID NUMBER(9));\nINSERT INTO ZELVA.T (ID) VALUES (1);\n"));
    // The view is replaced in each round and then read after one more insert: the table starts
    // with one row, so the view counts 2 in the first round and 3 in the second.
    auto& c = db.connection();
    const QString view = QStringLiteral("CREATE OR REPLACE VIEW ZELVA.V AS SELECT ID FROM ZELVA.T");
    for (int round = 1; round <= 2; ++round) {
        (void)run(c, view);  // the second time from the cached translation
        (void)run(c, QStringLiteral("INSERT INTO ZELVA.T (ID) VALUES (2)"));
        EXPECT_EQ(scalar(c, QStringLiteral("SELECT COUNT(*) FROM ZELVA.V")).toInt(), round + 1) << "round " << round;
    }
}

// the role check

TEST(EmbeddedEngine, RoleCheckSeesOnlyGrantedRoles)
{
    // OUTRA_FUNCAO exists but is granted to nobody here, DADA is granted to ZELVA. ZELVA_USER is
    // not in the script, so it and its grant come with the test database.
    TestDatabase db(QStringLiteral("CREATE ROLE OUTRA_FUNCAO;\nCREATE ROLE DADA;\nGRANT DADA TO ZELVA;\n"));
    // Roles and users share sys.user$, so the subquery names that table again as role while user$
    // still means the outer row. sysauth$ links the two numbers: grantee# is the user, privilege#
    // the role.
    const QString check = QStringLiteral(
        "SELECT name USERNAME, user# USER_ID\n"
        "    FROM sys.user$\n"
        "    WHERE exists (select * from sys.sysauth$ privs, sys.user$ role\n"
        "                          where privs.grantee# = user$.user#\n"
        "                            and privs.privilege# = role.user#\n"
        "                            and role.name = :ROLE)\n"
        "      AND name = USER");
    struct Case {
        const char* role;
        bool granted;
    } cases[] = {{"ZELVA_USER", true}, {"DADA", true}, {"OUTRA_FUNCAO", false}, {"NAO_EXISTE", false}};
    // A row means the role is granted. An existing but ungranted role and one that does not exist
    // look alike: no row and no error.
    for (const Case& c : cases) {
        const Result r = run(db.connection(), check, {{"ROLE", QString::fromLatin1(c.role)}});
        EXPECT_EQ(!r.rows.empty(), c.granted) << c.role;
        if (!r.rows.empty()) {
            EXPECT_EQ(r.rows[0][0].toString(), QStringLiteral("ZELVA")) << c.role;
        }
    }
}

// sequences

TEST(EmbeddedEngine, Sequences)
{
    // SEQ_X shows that the start and the step are both kept: 10, then 15. SEQ_Y is made without
    // owner or options and has to begin at 1.
    TestDatabase db(QStringLiteral("CREATE SEQUENCE ZELVA.SEQ_X START WITH 10 INCREMENT BY 5;\n"
                                   "CREATE SEQUENCE SEQ_Y;\n"));
    auto& c = db.connection();
    // CURRVAL is the last number this session drew, so it is an error before the first NEXTVAL.
    // Only the first line of the error text is compared, as more may follow it.
    EXPECT_EQ(errorOf([&] { (void)scalar(c, QStringLiteral("SELECT SEQ_X.CURRVAL FROM DUAL")); }).section('\n', 0, 0),
              QStringLiteral("ORA-08002: sequência SEQ_X.CURRVAL ainda não definida nesta sessão"));
    EXPECT_EQ(scalar(c, QStringLiteral("SELECT SEQ_X.NEXTVAL SEQUENCIAL FROM DUAL")).toLongLong(), 10);
    // With or without its owner's name the text means the same sequence, so this draw goes on from
    // the one before.
    EXPECT_EQ(scalar(c, QStringLiteral("SELECT ZELVA.SEQ_X.NEXTVAL FROM DUAL")).toLongLong(), 15);
    EXPECT_EQ(scalar(c, QStringLiteral("SELECT SEQ_X.CURRVAL FROM DUAL")).toLongLong(), 15);
    EXPECT_EQ(scalar(c, QStringLiteral("SELECT SEQ_Y.NEXTVAL FROM DUAL")).toLongLong(), 1);

    // Another session continues the numbers but has no CURRVAL of its own yet.
    auto other = db.login(QStringLiteral("ZELVA"), QString::fromLatin1(TestDatabase::kOwnerPassword));
    EXPECT_TRUE(errorOf([&] { (void)scalar(*other, QStringLiteral("SELECT SEQ_X.CURRVAL FROM DUAL")); })
                    .startsWith(QStringLiteral("ORA-08002")));
    // The first session stopped at 15, so the next number for anybody is 20.
    EXPECT_EQ(scalar(*other, QStringLiteral("SELECT SEQ_X.NEXTVAL FROM DUAL")).toLongLong(), 20);

    const QString unknown = errorOf([&] { (void)scalar(c, QStringLiteral("SELECT SEQ_NADA.NEXTVAL FROM DUAL")); });
    EXPECT_TRUE(unknown.startsWith(QStringLiteral("ORA-02289: a sequência não existe"))) << unknown.toStdString();
    EXPECT_TRUE(unknown.contains(QStringLiteral("SEQ_NADA"))) << unknown.toStdString();

    // A session that drew from the sequence before must notice that it is gone and not go on
    // counting from what it remembers.
    c.runScript(QStringLiteral("DROP SEQUENCE SEQ_Y;\n"));
    EXPECT_TRUE(errorOf([&] { (void)scalar(c, QStringLiteral("SELECT SEQ_Y.NEXTVAL FROM DUAL")); })
                    .startsWith(QStringLiteral("ORA-02289")));

    // A sequence this session drew from, dropped and made again by another:
    // gone is gone, and the new one numbers from its own start.
    other->runScript(QStringLiteral("DROP SEQUENCE ZELVA.SEQ_X;\n"));
    EXPECT_TRUE(errorOf([&] { (void)scalar(c, QStringLiteral("SELECT SEQ_X.NEXTVAL FROM DUAL")); })
                    .startsWith(QStringLiteral("ORA-02289")));
    other->runScript(QStringLiteral("CREATE SEQUENCE ZELVA.SEQ_X START WITH 100;\n"));
    // SEQ_X had reached 20 before the drop; 100 shows that neither its old position nor its old
    // step survives in this session.
    EXPECT_EQ(scalar(c, QStringLiteral("SELECT SEQ_X.NEXTVAL FROM DUAL")).toLongLong(), 100);
}

// A session that drew numbers and then rolled them back, or saw another
// session draw meanwhile, does not count on from where it left off: every
// number drawn stays drawn once.
TEST(EmbeddedEngine, SequenceAfterARollbackAndAnotherSessionsDraws)
{
    TestDatabase db(QStringLiteral("CREATE SEQUENCE ZELVA.SEQ_T START WITH 10 INCREMENT BY 5;\n"));
    auto& c = db.connection();
    auto other = db.login(QStringLiteral("ZELVA"), QString::fromLatin1(TestDatabase::kOwnerPassword));
    // A generic lambda, so it takes the test database's connection and the one from login alike.
    const auto draw = [](auto& session) {
        return scalar(session, QStringLiteral("SELECT ZELVA.SEQ_T.NEXTVAL FROM DUAL")).toLongLong();
    };
    QList<qint64> drawn;
    c.startTransaction();
    // Since C++17 the left side of << is evaluated before the right, so the draws happen in the
    // order they are written and the list records them in that order.
    drawn << draw(c) << draw(c);
    // Unlike in Oracle, the rollback takes the draws back with it: 10 and 15 are free again and
    // are given out next.
    c.rollback();
    drawn << draw(*other) << draw(c) << draw(c) << draw(*other) << draw(c);
    c.startTransaction();
    drawn << draw(c) << draw(c) << draw(c);
    c.commit();
    drawn << draw(*other) << draw(c);
    // The first two are the ones rolled back. After them the sessions take turns without a gap or
    // a repeat: 10 to 30 one by one, 35 to 45 inside the transaction, then 50 and 55.
    EXPECT_EQ(drawn, (QList<qint64>{10, 15, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55}));
    EXPECT_EQ(scalar(c, QStringLiteral("SELECT ZELVA.SEQ_T.CURRVAL FROM DUAL")).toLongLong(), 55);
}

// Numbers drawn in a transaction reach the sequence however it commits: by
// the session, or by a block's COMMIT, and past a statement that failed
// after drawing. No number kept in a row is given again.
TEST(EmbeddedEngine, SequenceNumbersDrawnInATransactionStayDrawnAfterItCommits)
{
    // NOT NULL on NOME lets an insert fail after its number was drawn, and the primary key turns a
    // number given twice into an error.
    TestDatabase db(
        QStringLiteral("CREATE SEQUENCE ZELVA.SEQ_T;\n"
                       "CREATE TABLE ZELVA.T (ID NUMBER(9) PRIMARY KEY, NOME VARCHAR2(20) NOT NULL);\n"));
    auto& c = db.connection();
    auto other = db.login(QStringLiteral("ZELVA"), QString::fromLatin1(TestDatabase::kOwnerPassword));
    const QString insere = QStringLiteral("INSERT INTO ZELVA.T (ID, NOME) VALUES (ZELVA.SEQ_T.NEXTVAL, :NOME)");
    c.startTransaction();
    (void)run(c, insere, {{"NOME", QStringLiteral("a")}});
    (void)run(c, insere, {{"NOME", QStringLiteral("b")}});
    // The NULL name is refused, but the transaction stays open and its earlier rows stay. Whether
    // the number drawn here is lost is left open; it must not upset the numbers after it.
    EXPECT_FALSE(errorOf([&] { (void)run(c, insere, {{"NOME", QVariant()}}); }).isEmpty());
    (void)run(c, insere, {{"NOME", QStringLiteral("c")}});
    c.commit();
    (void)run(*other, insere, {{"NOME", QStringLiteral("d")}});

    c.startTransaction();
    (void)run(c, insere, {{"NOME", QStringLiteral("e")}});
    (void)run(c,
              QStringLiteral("BEGIN INSERT INTO ZELVA.T (ID, NOME) VALUES (ZELVA.SEQ_T.NEXTVAL, 'f'); COMMIT; END;"));
    // The COMMIT in the block ends the transaction the session had opened, so row 'e' from before
    // the block is kept as well and the other session can draw next.
    EXPECT_FALSE(c.inTransaction());
    (void)run(*other, insere, {{"NOME", QStringLiteral("g")}});

    // Sorting by ID has to give the names in the order they were inserted, over both sessions.
    // That holds only if each number is above all earlier ones; gaps do no harm.
    EXPECT_EQ(firstColumn(c, QStringLiteral("SELECT NOME FROM ZELVA.T ORDER BY ID")).join(u' '),
              QStringLiteral("a b c d e f g"));
    EXPECT_EQ(scalar(c, QStringLiteral("SELECT COUNT(DISTINCT ID) FROM ZELVA.T")).toLongLong(), 7);
}

TEST(EmbeddedEngine, SequenceInInsert)
{
    TestDatabase db(QStringLiteral("CREATE SEQUENCE ZELVA.SEQ_T;\nCREATE TABLE ZELVA.T (ID NUMBER(9), NOME VARCHAR2(20));\n"));
    auto& c = db.connection();
    // A prepared text is run again with another name each time: the draw must happen at each
    // execution and not once when the text is translated. The IDs are 1, 2 and 3.
    for (const char* name : {"a", "b", "c"})
        (void)run(c, QStringLiteral("INSERT INTO ZELVA.T (ID, NOME) VALUES (ZELVA.SEQ_T.NEXTVAL, :NOME)"),
                  {{"NOME", QString::fromLatin1(name)}});
    const Result r = run(c, QStringLiteral("SELECT ID, NOME FROM ZELVA.T ORDER BY ID"));
    ASSERT_EQ(r.rows.size(), 3u);
    EXPECT_EQ(r.rows[2][0].toLongLong(), 3);
    EXPECT_EQ(r.rows[2][1].toString(), QStringLiteral("c"));
}

// A key drawn per row of a long list moves and reads the sequence without
// a temporary table per number: none of the statements a draw runs opens one.
TEST(EmbeddedEngine, ANumberDrawnOpensNoTemporaryTable)
{
    TestDatabase db(QStringLiteral("CREATE SEQUENCE ZELVA.SEQ_T;\nCREATE TABLE ZELVA.T (ID NUMBER(9));\n"));
    auto& c = db.connection();
    // Attached after the setup script has run, so the statements that make the sequence and the
    // table are not in the trace.
    StatementTrace trace(c.handle());
    // Twice, so that both the session's first draw and one that follows it are looked at.
    for (int i = 0; i < 2; ++i)
        (void)run(c, QStringLiteral("INSERT INTO ZELVA.T (ID) VALUES (ZELVA.SEQ_T.NEXTVAL)"));
    // Stopped before the check with MAX(ID), whose own statements have nothing to do with a draw.
    trace.stop();
    QStringList statements = trace.statements();
    EXPECT_EQ(scalar(c, QStringLiteral("SELECT MAX(ID) FROM ZELVA.T")).toLongLong(), 2);
    statements.removeDuplicates();
    QStringList ephemeral;
    for (const QString& sql : std::as_const(statements)) {
        // The sequence table's name marks the statements that read or move a sequence; others,
        // such as the insert itself, are passed over.
        if (!sql.contains(QLatin1String("SEQ$")))
            continue;
        sqlite3_stmt* plan = nullptr;
        // EXPLAIN does not run the statement but lists its program, one instruction a row, with
        // the instruction's name in column 1. OpenEphemeral is the one that opens a temporary
        // table.
        ASSERT_EQ(sqlite3_prepare_v2(c.handle(), ("EXPLAIN " + sql).toUtf8().constData(), -1, &plan, nullptr),
                  SQLITE_OK)
            << sql.toStdString();
        while (sqlite3_step(plan) == SQLITE_ROW)
            if (qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(plan, 1)), "OpenEphemeral") == 0)
                ephemeral << sql;
        sqlite3_finalize(plan);
    }
    // Without this the test would pass when the trace held no sequence statement at all, since the
    // loop above would then have checked nothing.
    EXPECT_FALSE(statements.filter(QStringLiteral("SEQ$")).isEmpty()) << "the draws were seen";
    EXPECT_TRUE(ephemeral.isEmpty()) << ephemeral.join(u'\n').toStdString();
}

// An INSERT ... SELECT draws each of its sequences once a row, the numbers
// following on one another and on from there for the next session.
TEST(EmbeddedEngine, SequencesDrawnForEveryRowOfAnInsertSelect)
{
    // Two sequences with different starts and steps, so that numbers mixed up between the columns
    // would show. Three source rows mean three draws from each.
    TestDatabase db(
        QStringLiteral("CREATE SEQUENCE ZELVA.SEQ_A;\nCREATE SEQUENCE ZELVA.SEQ_B START WITH 100 INCREMENT BY 10;\n"
                       "CREATE TABLE ZELVA.ORIGEM (NOME VARCHAR2(20));\n"
                       "INSERT INTO ZELVA.ORIGEM VALUES ('a');\nINSERT INTO ZELVA.ORIGEM VALUES ('b');\n"
                       "INSERT INTO ZELVA.ORIGEM VALUES ('c');\n"
                       "CREATE TABLE ZELVA.T (A NUMBER(9), B NUMBER(9), NOME VARCHAR2(20));\n"));
    auto& c = db.connection();
    (void)run(c, QStringLiteral("INSERT INTO ZELVA.T (A, B, NOME) SELECT ZELVA.SEQ_A.NEXTVAL, ZELVA.SEQ_B.NEXTVAL, NOME"
                                " FROM ZELVA.ORIGEM"));
    // Each row pairs the same draw of both sequences: 1 with 100, 2 with 110, 3 with 120.
    EXPECT_EQ(firstColumn(c, QStringLiteral("SELECT A || '/' || B FROM ZELVA.T ORDER BY A")).join(u' '),
              QStringLiteral("1/100 2/110 3/120"));
    // CURRVAL stands at the number drawn for the last row, not at the first of the statement.
    EXPECT_EQ(scalar(c, QStringLiteral("SELECT ZELVA.SEQ_B.CURRVAL FROM DUAL")).toLongLong(), 120);
    auto other = db.login(QStringLiteral("ZELVA"), QString::fromLatin1(TestDatabase::kOwnerPassword));
    // The other session goes on at 4 and this one at 5, so the three numbers were really taken
    // from the shared sequence and not just counted within the statement.
    EXPECT_EQ(scalar(*other, QStringLiteral("SELECT ZELVA.SEQ_A.NEXTVAL FROM DUAL")).toLongLong(), 4);
    EXPECT_EQ(scalar(c, QStringLiteral("SELECT ZELVA.SEQ_A.NEXTVAL FROM DUAL")).toLongLong(), 5);
}

// A column whose default is a sequence's next value takes it when an insert
// leaves it out, as Oracle's identity-like defaults do.
TEST(EmbeddedEngine, SequenceAsDefault)
{
    // Starting at 7 keeps the sequence's numbers apart from row numbers SQLite would give by
    // itself: the two rows get 7 and 8.
    TestDatabase db(QStringLiteral("CREATE SEQUENCE ZELVA.SEQ_T START WITH 7;\n"
                                   "CREATE TABLE ZELVA.T (ID NUMBER(9) DEFAULT ZELVA.SEQ_T.NEXTVAL NOT NULL PRIMARY KEY,\n"
                                   "  NOME VARCHAR2(20));\n"));
    auto& c = db.connection();
    (void)run(c, QStringLiteral("INSERT INTO ZELVA.T (NOME) VALUES ('a')"));
    (void)run(c, QStringLiteral("INSERT INTO ZELVA.T (NOME) VALUES ('b')"));
    EXPECT_EQ(scalar(c, QStringLiteral("SELECT MAX(ID) FROM ZELVA.T")).toLongLong(), 8);
}

// A trigger keeps a summary in step with the rows of another table, for
// whichever session writes them: the body runs with that session's rights.
TEST(EmbeddedEngine, TriggersFireForEverySession)
{
    // A line with just a slash ends each trigger, as the bodies hold semicolons of their own. The
    // insert trigger recomputes the whole sum, the delete trigger takes the old value off. Both
    // users may write ITEM, but UPDATE on PEDIDO is granted to DEMO alone.
    TestDatabase db(QStringLiteral(
        "CREATE USER DEMO IDENTIFIED BY demo;\nCREATE USER LEITOR IDENTIFIED BY leitor;\n"
        "CREATE TABLE ZELVA.PEDIDO (ID NUMBER(9) PRIMARY KEY, TOTAL NUMBER(12,2) DEFAULT 0);\n"
        "CREATE TABLE ZELVA.ITEM (PEDIDO NUMBER(9), VALOR NUMBER(12,2));\n"
        "CREATE TRIGGER ZELVA.TG_ITEM_INSERIDO AFTER INSERT ON ZELVA.ITEM FOR EACH ROW\n"
        "BEGIN\n"
        "  UPDATE ZELVA.PEDIDO P SET P.TOTAL = (SELECT NVL(SUM(I.VALOR), 0) FROM ZELVA.ITEM I WHERE I.PEDIDO = P.ID)\n"
        "   WHERE P.ID = :NEW.PEDIDO;\n"
        "END;\n"
        "/\n"
        "CREATE OR REPLACE TRIGGER ZELVA.TG_ITEM_EXCLUIDO AFTER DELETE ON ZELVA.ITEM FOR EACH ROW\n"
        "BEGIN\n"
        "  UPDATE ZELVA.PEDIDO SET TOTAL = TOTAL - :OLD.VALOR WHERE ID = :OLD.PEDIDO;\n"
        "END;\n"
        "/\n"
        "INSERT INTO ZELVA.PEDIDO (ID) VALUES (1);\n"
        "GRANT SELECT, INSERT, DELETE ON ZELVA.ITEM TO DEMO, LEITOR;\n"
        "GRANT SELECT, UPDATE ON ZELVA.PEDIDO TO DEMO;\n"
        "GRANT SELECT ON ZELVA.PEDIDO TO LEITOR;\n"));
    auto& c = db.connection();
    (void)run(c, QStringLiteral("INSERT INTO ZELVA.ITEM (PEDIDO, VALOR) VALUES (1, 10.5)"));
    (void)run(c, QStringLiteral("INSERT INTO ZELVA.ITEM (PEDIDO, VALOR) VALUES (1, 4.5)"));
    // 10.5 + 4.5 = 15. The values are exact in binary, so comparing doubles with EXPECT_EQ holds.
    EXPECT_EQ(scalar(c, QStringLiteral("SELECT TOTAL FROM ZELVA.PEDIDO")).toDouble(), 15.0);
    (void)run(c, QStringLiteral("DELETE FROM ZELVA.ITEM WHERE VALOR = 4.5"));
    // The delete trigger makes 15 - 4.5 = 10.5 from the removed row's :OLD values.
    EXPECT_EQ(scalar(c, QStringLiteral("SELECT TOTAL FROM ZELVA.PEDIDO")).toDouble(), 10.5);

    // LEITOR has INSERT on ITEM itself, so the refusal can only come from the UPDATE in the
    // trigger's body.
    auto leitor = db.login(QStringLiteral("LEITOR"), QStringLiteral("leitor"));
    EXPECT_TRUE(errorOf([&] { (void)run(*leitor, QStringLiteral("INSERT INTO ZELVA.ITEM (PEDIDO, VALOR) VALUES (1, 1)")); })
                    .startsWith(QStringLiteral("ORA-01031")))
        << "without the right to write the summary, the row is refused with it";
    auto demo = db.login(QStringLiteral("DEMO"), QStringLiteral("demo"));
    (void)run(*demo, QStringLiteral("INSERT INTO ZELVA.ITEM (PEDIDO, VALOR) VALUES (1, 1)"));
    // 10.5 + 1 = 11.5. The insert trigger sums all rows of ITEM, so had LEITOR's refused row
    // stayed behind, the total would be 12.5.
    EXPECT_EQ(scalar(c, QStringLiteral("SELECT TOTAL FROM ZELVA.PEDIDO")).toDouble(), 11.5);
    EXPECT_TRUE(errorOf([&] {
                    (void)run(*demo, QStringLiteral("CREATE TRIGGER ZELVA.TG_X AFTER INSERT ON ZELVA.ITEM FOR EACH ROW "
                                                    "BEGIN DELETE FROM ZELVA.PEDIDO; END;"));
                }).startsWith(QStringLiteral("ORA-01031")))
        << "only the owner makes triggers";
}

// A view over a table and its master is written through its INSTEAD OF
// triggers, by a session other than the owner.
TEST(EmbeddedEngine, ViewWrittenThroughItsTriggers)
{
    // DEMO is granted rights on the view and also on LIGACAO, since the trigger's insert and
    // delete are checked against the session that wrote to the view. NOME comes from the master
    // table and is not among the written columns.
    TestDatabase db(QStringLiteral(
        "CREATE USER DEMO IDENTIFIED BY demo;\n"
        "CREATE SEQUENCE ZELVA.SQ_LIGACAO START WITH 50;\n"
        "CREATE TABLE ZELVA.MESTRE (ID NUMBER(9) PRIMARY KEY, NOME VARCHAR2(20));\n"
        "CREATE TABLE ZELVA.LIGACAO (ID NUMBER(9) PRIMARY KEY, DONO NUMBER(9), MESTRE NUMBER(9));\n"
        "CREATE VIEW ZELVA.V_LIGACAO AS SELECT L.ID, L.DONO, L.MESTRE, M.NOME FROM ZELVA.LIGACAO L, ZELVA.MESTRE M\n"
        " WHERE M.ID = L.MESTRE;\n"
        "CREATE TRIGGER ZELVA.TG_V_LIGACAO_INS INSTEAD OF INSERT ON ZELVA.V_LIGACAO FOR EACH ROW\n"
        "BEGIN\n  INSERT INTO ZELVA.LIGACAO (ID, DONO, MESTRE) VALUES (:NEW.ID, :NEW.DONO, :NEW.MESTRE);\nEND;\n/\n"
        "CREATE TRIGGER ZELVA.TG_V_LIGACAO_DEL INSTEAD OF DELETE ON ZELVA.V_LIGACAO FOR EACH ROW\n"
        "BEGIN\n  DELETE FROM ZELVA.LIGACAO WHERE ID = :OLD.ID;\nEND;\n/\n"
        "INSERT INTO ZELVA.MESTRE (ID, NOME) VALUES (1, 'Norte');\n"
        "INSERT INTO ZELVA.MESTRE (ID, NOME) VALUES (2, 'Sul');\n"
        "GRANT SELECT, INSERT, DELETE ON ZELVA.V_LIGACAO TO DEMO;\n"
        "GRANT SELECT, INSERT, DELETE ON ZELVA.LIGACAO TO DEMO;\n"
        "GRANT SELECT ON ZELVA.MESTRE TO DEMO;\nGRANT SELECT ON ZELVA.SQ_LIGACAO TO DEMO;\n"));
    auto demo = db.login(QStringLiteral("DEMO"), QStringLiteral("demo"));
    // The sequence starts at 50, so the link to 'Norte' gets ID 50 and the one to 'Sul' 51. The
    // drawn number reaches the table as :NEW.ID.
    for (int mestre : {1, 2})
        (void)run(
            *demo,
            QStringLiteral("INSERT INTO ZELVA.V_LIGACAO (ID, DONO, MESTRE) VALUES (ZELVA.SQ_LIGACAO.NEXTVAL, 7, :M)"),
            {{"M", mestre}});
    auto& c = db.connection();
    EXPECT_EQ(scalar(c, QStringLiteral("SELECT COUNT(*) FROM ZELVA.LIGACAO WHERE DONO = 7")).toInt(), 2);
    // The view joins the new row to its master, so the name is there although the insert gave only
    // the master's number. The delete after this finds its row by that name and removes ID 50.
    EXPECT_EQ(scalar(c, QStringLiteral("SELECT NOME FROM ZELVA.V_LIGACAO WHERE ID = 51")).toString(),
              QStringLiteral("Sul"));
    (void)run(*demo, QStringLiteral("DELETE FROM ZELVA.V_LIGACAO WHERE NOME = 'Norte'"));
    // Only the link to master 2 is left, so the smallest MESTRE is 2.
    EXPECT_EQ(scalar(c, QStringLiteral("SELECT MIN(MESTRE) FROM ZELVA.LIGACAO")).toInt(), 2);
}

// A sum over the rows of one partition stands beside every row of it, the
// others' untouched.
TEST(EmbeddedEngine, SumOverAPartition)
{
    // DONO 7 has two rows in company 1 and one in company 2. The row of DONO 8 shares company 1
    // and would change the sum if the partition or the WHERE were not kept.
    TestDatabase db(
        QStringLiteral("CREATE TABLE ZELVA.P (DONO NUMBER(9), EMPRESA NUMBER(4), PERCENTUAL NUMBER(7,4));\n"
                       "INSERT INTO ZELVA.P VALUES (7, 1, 60);\nINSERT INTO ZELVA.P VALUES (7, 1, 40.25);\n"
                       "INSERT INTO ZELVA.P VALUES (7, 2, 100);\nINSERT INTO ZELVA.P VALUES (8, 1, 10);\n"));
    const Result r =
        run(db.connection(), QStringLiteral("SELECT EMPRESA, SUM(PERCENTUAL) OVER (PARTITION BY DONO, EMPRESA) TOTAL"
                                            "  FROM ZELVA.P WHERE DONO = 7 ORDER BY EMPRESA, PERCENTUAL"));
    ASSERT_EQ(r.rows.size(), 3u);
    // 60 + 40.25 = 100.25 stands beside both rows of company 1, where GROUP BY would have folded
    // them into one. Company 2 has its single 100.
    EXPECT_EQ(r.rows[0][1].toDouble(), 100.25);
    EXPECT_EQ(r.rows[1][1].toDouble(), 100.25);
    EXPECT_EQ(r.rows[2][1].toDouble(), 100.0);
}

// anonymous blocks

TEST(EmbeddedEngine, BlocksCallTheStandIns)
{
    TestDatabase db;
    auto& c = db.connection();
    (void)run(c, QStringLiteral("BEGIN ZELVA.PKG_ZELVA.SET_EMPRESA(:empresa); END;"), {{"EMPRESA", 2.0}});
    // The company was bound as the double 2.0, which is taken as a whole number. It is read back
    // twice, through SQL and from the session state.
    EXPECT_EQ(scalar(c, QStringLiteral("select ZELVA.PKG_ZELVA.Get_Empresa EMPRESA from dual")).toLongLong(), 2);
    EXPECT_EQ(db.state().company, 2);

    (void)run(c, QStringLiteral("BEGIN ZELVA.SET_NLS_PARAMETERS; END;"));
    // Set by the call without arguments just above: the session's date format and its decimal and
    // group signs.
    EXPECT_EQ(db.state().nlsDateFormat, QStringLiteral("DD/MM/RRRR"));
    EXPECT_EQ(db.state().nlsNumericCharacters, QStringLiteral(",."));

    // Blocks that have to fail. The first three give SET_EMPRESA something that is no usable whole
    // number: a word, NULL and a value too large. The last calls a routine that does not exist,
    // and its full name must be in the message.
    struct Bad {
        const char* sql;
        Binds binds;
        const char* messageStart;
    } bad[] = {
        {"BEGIN ZELVA.PKG_ZELVA.SET_EMPRESA(:empresa); END;", {{"EMPRESA", "dois"}}, "ORA-06502"},
        {"BEGIN ZELVA.PKG_ZELVA.SET_EMPRESA(:empresa); END;", {{"EMPRESA", QVariant()}}, "ORA-06502"},
        // a number beyond 64 bits is refused, not converted
        {"BEGIN ZELVA.PKG_ZELVA.SET_EMPRESA(:empresa); END;", {{"EMPRESA", 7.2e66}}, "ORA-06502"},
        {"BEGIN ZELVA.PKG_ZELVA.NAO_HA(1); END;", {}, "ORA-00904: ZELVA.PKG_ZELVA.NAO_HA: identificador inválido"},
    };
    for (const Bad& b : bad) {
        const QString message = errorOf([&] { (void)run(c, QString::fromUtf8(b.sql), b.binds); });
        EXPECT_TRUE(message.startsWith(QString::fromUtf8(b.messageStart))) << b.sql << ": " << message.toStdString();
    }
    EXPECT_EQ(db.state().company, 2);  // a refused value changes nothing
}

TEST(EmbeddedEngine, FailingBlockLeavesNothingOfItsWork)
{
    TestDatabase db(QStringLiteral("CREATE TABLE ZELVA.T (ID NUMBER(9) PRIMARY KEY);\n"
                                   "INSERT INTO ZELVA.T (ID) VALUES (1);\n"));
    auto& c = db.connection();
    // The first insert would succeed alone; the second repeats key 1, so the block fails after
    // having done some work.
    const QString block = QStringLiteral("BEGIN INSERT INTO ZELVA.T (ID) VALUES (2); INSERT INTO ZELVA.T (ID) VALUES (1); END;");
    // failureOf and not errorOf, because the statement kept beside the message is checked as well.
    const EDatabaseError error = failureOf([&] { (void)run(c, block); });
    EXPECT_TRUE(error.Message().startsWith(QStringLiteral("ORA-00001"))) << error.what();
    EXPECT_EQ(error.Statement(), block) << "the block goes beside the message";
    EXPECT_EQ(scalar(c, QStringLiteral("SELECT COUNT(*) FROM ZELVA.T")).toInt(), 1);

    // Inside a transaction the block's undo keeps what came before it.
    c.startTransaction();
    (void)run(c, QStringLiteral("INSERT INTO ZELVA.T (ID) VALUES (3)"));
    (void)errorOf([&] {
        (void)run(c, QStringLiteral("BEGIN INSERT INTO ZELVA.T (ID) VALUES (4); INSERT INTO ZELVA.T (ID) VALUES (1); END;"));
    });
    // The failed block must undo its own insert of 4 without ending the session's transaction, or
    // the commit that follows would have nothing to commit.
    EXPECT_TRUE(c.inTransaction());
    c.commit();
    // Rows 1 and 3 remain. 2 and 4 went with their blocks.
    EXPECT_EQ(scalar(c, QStringLiteral("SELECT COUNT(*) FROM ZELVA.T")).toInt(), 2);
}

TEST(EmbeddedEngine, CommitInsideABlockKeepsWhatCameBefore)
{
    TestDatabase db(QStringLiteral("CREATE TABLE ZELVA.T (ID NUMBER(9) PRIMARY KEY);\n"));
    auto& c = db.connection();
    // Row 1 is inserted by the session and row 2 by the block. After the block's COMMIT a second
    // insert of 2 breaks the primary key, so the block fails at a point where its earlier work is
    // already final.
    c.startTransaction();
    (void)run(c, QStringLiteral("INSERT INTO ZELVA.T (ID) VALUES (1)"));
    (void)errorOf([&] {
        (void)run(c, QStringLiteral("BEGIN INSERT INTO ZELVA.T (ID) VALUES (2); COMMIT; INSERT INTO ZELVA.T (ID) VALUES (2); END;"));
    });
    EXPECT_FALSE(c.inTransaction()) << "COMMIT ends the transaction";
    // Also shows that rollback may be called with no transaction open, as cleanup code after an
    // error would do.
    c.rollback();  // nothing left to undo
    const Result r = run(c, QStringLiteral("SELECT ID FROM ZELVA.T ORDER BY ID"));
    // Both rows are there: the undo of the failing block reaches back to its COMMIT and no
    // further.
    ASSERT_EQ(r.rows.size(), 2u);
    EXPECT_EQ(r.rows[1][0].toInt(), 2);
}

TEST(EmbeddedEngine, RollbackInsideABlock)
{
    TestDatabase db(QStringLiteral("CREATE TABLE ZELVA.T (ID NUMBER(9));\n"));
    auto& c = db.connection();
    (void)run(c, QStringLiteral("BEGIN INSERT INTO ZELVA.T (ID) VALUES (1); ROLLBACK; INSERT INTO ZELVA.T (ID) VALUES (2); END;"));
    // The ROLLBACK takes row 1 away, yet the block goes on and its later insert of row 2 is kept
    // when it ends.
    const Result r = run(c, QStringLiteral("SELECT ID FROM ZELVA.T"));
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.rows[0][0].toInt(), 2);
}

// login and roles

TEST(EmbeddedEngine, LoginChecksThePassword)
{
    TestDatabase db(QStringLiteral("CREATE USER DEMO IDENTIFIED BY demo;\nCREATE ROLE SEM_LOGIN IDENTIFIED BY r;\n"));
    // One text for all refusals: wrong or empty password, unknown user, a role used as a login.
    // The answer must not tell which of them it was.
    const QString denied = QStringLiteral("ORA-01017: nome de usuário/senha inválido; logon negado");
    // The user's name may be typed in either case, the password counts its case: demo/demo is let
    // in, DEMO/DEMO is not. SEM_LOGIN has the right password but is a role.
    struct Case {
        const char* user;
        const char* password;
        bool ok;
    } cases[] = {
        {"DEMO", "demo", true},  {"demo", "demo", true},    {"DEMO", "DEMO", false}, {"DEMO", "", false},
        {"NINGUEM", "demo", false}, {"SEM_LOGIN", "r", false}, {"", "", false},
    };
    for (const Case& c : cases) {
        // Declared outside the lambda so that the session outlives the errorOf call and can be
        // queried afterwards.
        std::unique_ptr<EmbeddedConnection> session;
        const QString message = errorOf([&] { session = db.login(QString::fromLatin1(c.user), QString::fromLatin1(c.password)); });
        if (c.ok) {
            // Fatal, because the next lines dereference the session; the message says why the
            // login failed.
            ASSERT_TRUE(session) << c.user << "/" << c.password << ": " << message.toStdString();
            // The session bears the name as it is stored, in upper case, also when "demo" was
            // typed.
            EXPECT_EQ(session->userName(), QStringLiteral("DEMO"));
            EXPECT_EQ(scalar(*session, QStringLiteral("select user from dual")).toString(), QStringLiteral("DEMO"));
        } else {
            EXPECT_EQ(message, denied) << c.user << "/" << c.password;
        }
    }
}

TEST(EmbeddedEngine, PasswordsAreKeptAsSaltedHashes)
{
    // Both users get the same password, so equal hashes or salts would show that no salt of their
    // own was used.
    TestDatabase db(QStringLiteral("CREATE USER UM IDENTIFIED BY mesma;\nCREATE USER DOIS IDENTIFIED BY mesma;\n"));
    const Result r = run(db.connection(), QStringLiteral("SELECT PASSWORD, SALT FROM SYS.USER$ WHERE NAME IN ('UM', 'DOIS')"));
    ASSERT_EQ(r.rows.size(), 2u);
    for (const QVariantList& row : r.rows)
        EXPECT_FALSE(row[0].toString().contains(QStringLiteral("mesma")));
    EXPECT_NE(r.rows[0][0].toString(), r.rows[1][0].toString());
    EXPECT_NE(r.rows[0][1].toString(), r.rows[1][1].toString());
}

// A password written in a statement never comes back in its error, whoever
// runs it and whatever is wrong with it.
TEST(EmbeddedEngine, NoErrorRepeatsAPassword)
{
    TestDatabase db(QStringLiteral("CREATE USER DEMO IDENTIFIED BY demo;\nCREATE ROLE R IDENTIFIED BY r1;\n"
                                   "GRANT R TO DEMO;\n"));
    auto demo = db.login(QStringLiteral("DEMO"), QStringLiteral("demo"));
    // Well-formed statements stand beside ones broken before, in or after the password: an extra
    // word, an odd character, a quote left open, a missing BY. Each failure has its own way to an
    // error text, and one that quotes the input would show the word.
    const char* const statements[] = {
        "CREATE USER X IDENTIFIED BY Segredo7",
        "CREATE USER X IDENTIFIED BY Segredo7 EXTRA",
        "CREATE USER X IDENTIFIED BY Segredo7!resto",
        "CREATE USER X IDENTIFIED BY \"Segredo7",
        "CREATE USER X IDENTIFIED BY Segredo7\x01",
        "CREATE USER X IDENTIFIED Segredo7",
        "CREATE ROLE R2 Segredo7",
        "CREATE ROLE R IDENTIFIED BY Segredo7",
        "ALTER USER DEMO IDENTIFIED BY Segredo7",
        "ALTER USER DEMO IDENTIFIED BY Segredo7 REPLACE demo",
        "ALTER ROLE ZELVA_USER IDENTIFIED BY Segredo7",
        "SET ROLE R IDENTIFIED BY Segredo7",
        "SET ROLE R IDENTIFIED BY Segredo7 mais",
        "SET ROLE R Segredo7",
        "SET ROLE NAO_HA IDENTIFIED BY Segredo7",
        "BEGIN EXECUTE IMMEDIATE 'ALTER USER DEMO IDENTIFIED BY Segredo7'; END;",
    };
    // Both sessions are open before the loop, so a statement that changes DEMO's password on the
    // way cannot keep DEMO out of the later cases. Some statements may succeed; then there is
    // simply no password in the result either.
    for (auto* session : {&db.connection(), demo.get()})
        for (const char* sql : statements) {
            const QString message = errorOf([&] { (void)run(*session, QString::fromLatin1(sql)); });
            // Compared without regard to case, as a message could quote a name or a token folded
            // to upper case.
            EXPECT_FALSE(message.contains(QStringLiteral("Segredo7"), Qt::CaseInsensitive)) << sql << ": " << message.toStdString();
        }
}

// Hashes made today take the installation's iterations of
// PBKDF2-HMAC-SHA256, kept beside each hash; one made with fewer still logs
// in, and is made anew then.
TEST(EmbeddedEngine, OlderHashesVerifyAndAreMadeAnew)
{
    TestDatabase db(QStringLiteral("CREATE USER DEMO IDENTIFIED BY demo;\n"));
    auto& owner = db.connection();
    // Queries anew at each call, so it shows the row as it is at that moment.
    const auto stored = [&] {
        return run(owner, QStringLiteral("SELECT PASSWORD, ITERATIONS FROM SYS.USER$ WHERE NAME = 'DEMO'")).rows.front();
    };
    const int now = zelva::embedded::passwordIterations();
    EXPECT_EQ(stored()[1].toInt(), now);
    const int fewer = now / 2;
    // Makes a valid hash of the right password with half the iterations and writes it over the
    // stored one, with its salt and count: the three belong together and must be changed together.
    const zelva::embedded::PasswordHash old = zelva::embedded::hashPassword(QStringLiteral("demo"), fewer);
    (void)run(owner,
              QStringLiteral("UPDATE SYS.USER$ SET PASSWORD = :P, SALT = :S, ITERATIONS = :I WHERE NAME = 'DEMO'"),
              {{"P", QString::fromLatin1(old.hash)}, {"S", QString::fromLatin1(old.salt)}, {"I", fewer}});
    // The first nine characters are the error code. The wrong password comes before the right one,
    // to show that a failed login does not replace the hash.
    EXPECT_EQ(errorOf([&] { (void)db.login(QStringLiteral("DEMO"), QStringLiteral("errada")); }).left(9), QStringLiteral("ORA-01017"));
    EXPECT_EQ(stored()[1].toInt(), fewer) << "a failed login changes nothing";
    EXPECT_EQ(errorOf([&] { (void)db.login(QStringLiteral("DEMO"), QStringLiteral("demo")); }), kNoError);
    EXPECT_EQ(stored()[1].toInt(), now);
    // The count alone could be raised without deriving anything; a changed hash shows that it was
    // made again.
    EXPECT_NE(stored()[0].toString(), QString::fromLatin1(old.hash));
    // The hash that replaced the old one has to accept the same password.
    EXPECT_EQ(errorOf([&] { (void)db.login(QStringLiteral("DEMO"), QStringLiteral("demo")); }), kNoError);
}

// A role's password is the installation's secret, kept keyed: SET ROLE
// costs no derivation. One kept as a user's hash before still puts the
// role in force, and is kept keyed from then on.
TEST(EmbeddedEngine, ARolesPasswordIsKeptKeyed)
{
    TestDatabase db(
        QStringLiteral("CREATE USER DEMO IDENTIFIED BY demo;\n"
                       "CREATE ROLE GERENTE IDENTIFIED BY Segredo42;\n"
                       "GRANT GERENTE TO DEMO;\n"));
    auto& owner = db.connection();
    const auto iterations = [&] {
        return run(owner, QStringLiteral("SELECT ITERATIONS FROM SYS.USER$ WHERE NAME = 'GERENTE'"))
            .rows.front()[0]
            .toInt();
    };
    // An iteration count of 0 marks the keyed form; the hash written over it below carries a count
    // above that.
    EXPECT_EQ(iterations(), 0);
    const zelva::embedded::PasswordHash old =
        zelva::embedded::hashPassword(QStringLiteral("Segredo42"), zelva::embedded::kLeastPasswordIterations);
    (void)run(owner,
              QStringLiteral("UPDATE SYS.USER$ SET PASSWORD = :P, SALT = :S, ITERATIONS = :I WHERE NAME = 'GERENTE'"),
              {{"P", QString::fromLatin1(old.hash)},
               {"S", QString::fromLatin1(old.salt)},
               {"I", zelva::embedded::kLeastPasswordIterations}});
    auto demo = db.login(QStringLiteral("DEMO"), QStringLiteral("demo"));
    // The wrong password is tried while the role still has the user's kind of hash, so that the
    // check for that form is seen to refuse too.
    EXPECT_TRUE(errorOf([&] {
                    (void)run(*demo, QStringLiteral("SET ROLE GERENTE IDENTIFIED BY Errada99"));
                }).startsWith(QStringLiteral("ORA-01979")));
    EXPECT_EQ(iterations(), zelva::embedded::kLeastPasswordIterations) << "a wrong password changes nothing";
    EXPECT_EQ(errorOf([&] { (void)run(*demo, QStringLiteral("SET ROLE GERENTE IDENTIFIED BY Segredo42")); }), kNoError);
    // The successful SET ROLE has replaced the stored form, so the count is back at 0.
    EXPECT_EQ(iterations(), 0);
    // Now against the keyed form: a different password, the right one less its last character, and
    // the right one in another case.
    for (const char* password : {"Errada99", "Segredo4", "segredo42"})
        EXPECT_TRUE(errorOf([&] {
                        (void)run(*demo, QStringLiteral("SET ROLE GERENTE IDENTIFIED BY ") + QLatin1String(password));
                    }).startsWith(QStringLiteral("ORA-01979")))
            << password;
    EXPECT_EQ(errorOf([&] { (void)run(*demo, QStringLiteral("SET ROLE GERENTE IDENTIFIED BY Segredo42")); }), kNoError);
    EXPECT_EQ(demo->state().enabledRoles, QStringList{QStringLiteral("GERENTE")});
}

TEST(EmbeddedEngine, SetRole)
{
    TestDatabase db(QStringLiteral("CREATE USER DEMO IDENTIFIED BY demo;\n"
                                   "CREATE ROLE GERENTE IDENTIFIED BY Segredo42;\n"
                                   "GRANT GERENTE TO DEMO;\n"
                                   "CREATE ROLE OUTRA IDENTIFIED BY Outra42;\n"));
    auto demo = db.login(QStringLiteral("DEMO"), QStringLiteral("demo"));
    // The refusals are told apart by cause: a wrong password, a role that exists but is not
    // granted to DEMO even though its password is right, and a role that does not exist.
    struct Case {
        const char* sql;
        const char* messageStart;  // nullptr: accepted
        const char* secret;        // never in the message
    } cases[] = {
        {"SET ROLE GERENTE IDENTIFIED BY Errada99", "ORA-01979: senha ausente ou inválida para a função 'GERENTE'", "Errada99"},
        {"SET ROLE OUTRA IDENTIFIED BY Outra42", "ORA-01924", "Outra42"},
        {"SET ROLE NENHUMA IDENTIFIED BY Nada42", "ORA-01919", "Nada42"},
        {"SET ROLE GERENTE IDENTIFIED BY Segredo42", nullptr, "Segredo42"},
    };
    for (const Case& c : cases) {
        const QString message = errorOf([&] { (void)run(*demo, QString::fromLatin1(c.sql)); });
        if (c.messageStart)
            EXPECT_TRUE(message.startsWith(QString::fromUtf8(c.messageStart))) << c.sql << ": " << message.toStdString();
        else
            EXPECT_EQ(message, kNoError) << c.sql;
        // Checked for accepted and refused cases alike, as the accepted password must not turn up
        // either.
        EXPECT_FALSE(message.contains(QString::fromLatin1(c.secret))) << c.sql;
    }
    // The three refused statements have left nothing in the list, and the accepted one is there
    // once.
    EXPECT_EQ(demo->state().enabledRoles, QStringList{QStringLiteral("GERENTE")});
}

TEST(EmbeddedEngine, OnlyTheOwnerChangesTheDatabase)
{
    // DEMO gets just enough for the allowed cases: inserting into NOTA, drawing from SEQ_NOTA and
    // calling PKG_ZELVA. SEQ_ALHEIA has no grant.
    TestDatabase db(QStringLiteral("CREATE USER DEMO IDENTIFIED BY demo;\n"
                                   "CREATE TABLE ZELVA.NOTA (ID NUMBER(10));\n"
                                   "GRANT INSERT ON ZELVA.NOTA TO DEMO;\n"
                                   "CREATE SEQUENCE ZELVA.SEQ_NOTA;\n"
                                   "CREATE SEQUENCE ZELVA.SEQ_ALHEIA;\n"
                                   "GRANT SELECT ON ZELVA.SEQ_NOTA TO DEMO;\n"
                                   "GRANT EXECUTE ON ZELVA.PKG_ZELVA TO DEMO;\n"));
    auto demo = db.login(QStringLiteral("DEMO"), QStringLiteral("demo"));
    const QString refused = QStringLiteral("ORA-01031: insufficient privileges");
    // The two inserts into NOTA differ only in the sequence: the right to insert does not bring
    // the right to draw. Blocks are checked by the package they call, and reading one's own name
    // from sys.user$ is allowed.
    struct Case { const char* sql; bool allowed; } cases[] = {
        {"CREATE TABLE ZELVA.OUTRA (ID NUMBER(10))", false},
        {"DROP TABLE ZELVA.NOTA", false},
        {"CREATE USER INTRUSO IDENTIFIED BY x1", false},
        {"CREATE ROLE DONO", false},
        {"GRANT ZELVA_USER TO DEMO", false},
        {"CREATE SEQUENCE ZELVA.SEQ_OUTRA", false},
        {"UPDATE SYS.USER$ SET NAME = 'X' WHERE NAME = 'ZELVA'", false},
        {"DELETE FROM SYS.SEQ$", false},
        {"INSERT INTO ZELVA.NOTA (ID) VALUES (ZELVA.SEQ_NOTA.NEXTVAL)", true},
        {"INSERT INTO ZELVA.NOTA (ID) VALUES (ZELVA.SEQ_ALHEIA.NEXTVAL)", false},
        {"BEGIN ZELVA_FIN.PKG_CHEQUE_PRE.EXCLUIR(1); END;", false},
        {"BEGIN ZELVA.PKG_ZELVA.SET_EMPRESA(2); END;", true},
        {"SELECT name USERNAME FROM sys.user$ WHERE name = USER", true},
    };
    for (const Case& c : cases) {
        const QString message = errorOf([&] { (void)run(*demo, QString::fromLatin1(c.sql)); });
        if (c.allowed)
            EXPECT_EQ(message, kNoError) << c.sql;
        else
            EXPECT_TRUE(message.startsWith(refused)) << c.sql << ": " << message.toStdString();
    }
    // Another user's session reads no password hash, the owner's does.
    EXPECT_TRUE(scalar(*demo, QStringLiteral("SELECT PASSWORD FROM SYS.USER$ WHERE NAME = 'ZELVA'")).isNull());
    // scalar also gives null when no row is found, so the owner's query is needed beside DEMO's:
    // it shows that the row is there and has a hash.
    EXPECT_FALSE(scalar(db.connection(), QStringLiteral("SELECT PASSWORD FROM SYS.USER$ WHERE NAME = 'ZELVA'")).isNull());
}

// SQLite prepares a statement anew by itself when the schema changed since
// (a table made, a VACUUM), and once more from the session's cache: the
// hashes stay hidden every time, not only at the first prepare.
TEST(EmbeddedEngine, HashesStayHiddenWhenSQLitePreparesAgain)
{
    TestDatabase db(QStringLiteral("CREATE USER DEMO IDENTIFIED BY demo;\n"));
    auto demo = db.login(QStringLiteral("DEMO"), QStringLiteral("demo"));
    const QString secrets = QStringLiteral("SELECT PASSWORD, SALT, ITERATIONS FROM SYS.USER$ WHERE NAME = 'ZELVA'");
    // ASSERT_TRUE in a lambda leaves the lambda and not the test, so the other checks still run;
    // the text in when tells which preparation let a value out.
    const auto expectHidden = [](zelva::db::Statement& statement, const std::string& when) {
        statement.execute();
        ASSERT_TRUE(statement.next()) << when;
        for (int c = 0; c < 3; ++c)
            EXPECT_TRUE(statement.value(c).isNull()) << when << ", column " << c;
        // Reads to the end so that SQLite can close the read, and the next execute starts from the
        // file's current schema.
        while (statement.next()) {
        }
    };
    // Kept over the whole loop: each change of the schema makes SQLite prepare this same statement
    // again on its next execute.
    auto kept = demo->prepare(secrets);
    expectHidden(*kept, "first prepare");
    // The order matters for the table alone: MUDA1 has to be made before it is dropped. All three
    // are run by the owner's connection, so DEMO's session meets changes it did not make.
    const char* changes[] = {"CREATE TABLE ZELVA.MUDA1 (ID NUMBER(9))", "VACUUM", "DROP TABLE ZELVA.MUDA1"};
    for (const char* change : changes) {
        (void)run(db.connection(), QString::fromLatin1(change));
        expectHidden(*kept, std::string("kept statement after ") + change);
        auto again = demo->prepare(secrets);  // from the session's cache
        expectHidden(*again, std::string("cached statement after ") + change);
        (void)run(db.connection(), QStringLiteral("CREATE TABLE ZELVA.MUDA2 (ID NUMBER(9))"));
        (void)run(db.connection(), QStringLiteral("DROP TABLE ZELVA.MUDA2"));
        // Making and dropping MUDA2 leaves the schema as it was, but SQLite counts both changes,
        // so the cached statement is prepared again too.
        expectHidden(*again, std::string("cached statement after another change, ") + change);
    }
    EXPECT_FALSE(scalar(db.connection(), QStringLiteral("SELECT PASSWORD FROM SYS.USER$ WHERE NAME = 'ZELVA'")).isNull());
}

// Only the first word of a statement is what callers look at: whatever
// came after a ';' would run unchecked behind it.
TEST(EmbeddedEngine, OneStatementPerCall)
{
    TestDatabase db(QStringLiteral("CREATE USER DEMO IDENTIFIED BY demo;\n"));
    auto demo = db.login(QStringLiteral("DEMO"), QStringLiteral("demo"));
    const QString copy = QFileInfo(db.file()).dir().filePath(QStringLiteral("copia.db"));
    const QString refused = QStringLiteral("Um comando por vez: o texto depois do ';' não é executado");
    // A closing semicolon, blanks or a comment after the statement are no second statement, and
    // the semicolons inside BEGIN ... END belong to the block. Even an empty statement between two
    // semicolons does not hide the one after it.
    struct Case {
        const char* sql;
        bool allowed;
    } cases[] = {
        {"select 1 from dual;", true},
        {"select 1 from dual; ", true},
        {"select 1 from dual /* fim */", true},
        {"BEGIN NULL; NULL; END;", true},
        {"select 1 from dual; select 2 from dual", false},
        {"select 1 from dual;; delete from ZELVA.LOG_ZELVA", false},
        {"update ZELVA.LOG_ZELVA set FORM = 'x' where 1 = 0; delete from ZELVA.LOG_ZELVA", false},
    };
    for (auto* session : {&db.connection(), demo.get()})
        for (const Case& c : cases) {
            const QString message = errorOf([&] { (void)run(*session, QString::fromLatin1(c.sql)); });
            if (c.allowed)
                EXPECT_EQ(message, kNoError) << c.sql;
            else
                EXPECT_TRUE(message.startsWith(refused)) << c.sql << ": " << message.toStdString();
        }
    // The same with a statement that leaves a trace outside the database: the missing file proves
    // that the second part was not run, whatever the error text says.
    const QString stacked = QStringLiteral("select 1 from dual; VACUUM INTO '") + copy + u'\'';
    EXPECT_TRUE(errorOf([&] { (void)run(*demo, stacked); }).startsWith(refused));
    EXPECT_FALSE(QFile::exists(copy));
}

// A copy of the file holds every password hash; attaching reaches past the
// database. Both are the owner's.
TEST(EmbeddedEngine, MaintenanceIsTheOwners)
{
    TestDatabase db(QStringLiteral("CREATE USER DEMO IDENTIFIED BY demo;\n"));
    auto demo = db.login(QStringLiteral("DEMO"), QStringLiteral("demo"));
    const QDir dir = QFileInfo(db.file()).dir();
    const QString copy = dir.filePath(QStringLiteral("copia.db"));
    // The order is needed when the owner runs them: VACUUM INTO writes the copy, ATTACH opens it
    // and DETACH lets go of the name given to it.
    const QString statements[] = {QStringLiteral("VACUUM"), QStringLiteral("VACUUM INTO '") + copy + u'\'',
                                  QStringLiteral("ATTACH DATABASE '") + copy + QStringLiteral("' AS copia"),
                                  QStringLiteral("DETACH copia")};
    // DEMO goes first, while no copy exists; after the owner's turn the file would be there and a
    // copy made by DEMO would go unnoticed. Only the first line is compared, as the error text may
    // go on.
    for (const QString& sql : statements)
        EXPECT_EQ(errorOf([&] { (void)run(*demo, sql); }).section(u'\n', 0, 0).toStdString(),
                  "ORA-01031: insufficient privileges")
            << sql.toStdString();
    EXPECT_FALSE(QFile::exists(copy));
    for (const QString& sql : statements)
        EXPECT_EQ(errorOf([&] { (void)run(db.connection(), sql); }).toStdString(), kNoError.toStdString())
            << sql.toStdString();
    // Shows that the path was a usable one, so its absence after DEMO's turn was due to the
    // refusal.
    EXPECT_TRUE(QFile::exists(copy));
}

// SQLite's fts3_tokenizer() gives away an address of the process (and with
// two arguments takes one): no session, the owner's neither, calls it.
TEST(EmbeddedEngine, Fts3TokenizerIsOff)
{
    TestDatabase db(QStringLiteral("CREATE USER DEMO IDENTIFIED BY demo;\n"));
    auto demo = db.login(QStringLiteral("DEMO"), QStringLiteral("demo"));
    // The call is tried plain, inside another function and with two arguments, from both sessions,
    // since each form could take another way to the function.
    for (auto* session : {&db.connection(), demo.get()})
        for (const char* sql : {"SELECT fts3_tokenizer('simple') FROM DUAL", "SELECT hex(fts3_tokenizer('porter')) x FROM DUAL",
                                "SELECT fts3_tokenizer('x', NULL) FROM DUAL"}) {
            const QString message = errorOf([&] { (void)run(*session, QString::fromLatin1(sql)); });
            EXPECT_TRUE(message.startsWith(QStringLiteral("fts3_tokenizer() está desativada"))) << sql << ": " << message.toStdString();
        }
}

// The rows an analytic function or a sort gathers stay in memory, in every
// session: past a few megabytes a temporary file would take each of them
// through the system once more.
TEST(EmbeddedEngine, TemporaryRowsStayInMemory)
{
    TestDatabase db(QStringLiteral("CREATE USER DEMO IDENTIFIED BY demo;\n"));
    auto demo = db.login(QStringLiteral("DEMO"), QStringLiteral("demo"));
    // The guard taken off here is not put back, so these two sessions should be used for nothing
    // after this loop.
    for (auto* session : {&db.connection(), demo.get()}) {
        // A session refuses every PRAGMA; the test asks SQLite past its guard.
        sqlite3_set_authorizer(session->handle(), nullptr, nullptr);
        sqlite3_stmt* stmt = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(session->handle(), "PRAGMA temp_store", -1, &stmt, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(stmt, 0), 2);  // MEMORY
        sqlite3_finalize(stmt);
    }
}

TEST(EmbeddedEngine, ApplicationRoleOfTheTestDatabase)
{
    // The role's password is asked for by the database's file and not written here, so the test
    // does not depend on its text.
    TestDatabase db;
    (void)run(db.connection(), QStringLiteral("SET ROLE ZELVA_USER IDENTIFIED BY ") + zelva::applicationRolePassword(db.file()));
    EXPECT_EQ(db.state().enabledRoles, QStringList{QStringLiteral("ZELVA_USER")});
}

// values

TEST(EmbeddedEngine, EmptyTextIsNull)
{
    // The four rows are a null QString, an empty QString, the literal '' and a single blank. The
    // bound values and the literal take different ways into the statement and have to end alike.
    TestDatabase db(QStringLiteral("CREATE TABLE ZELVA.T (ID NUMBER(9), S VARCHAR2(10));\n"));
    auto& c = db.connection();
    (void)run(c, QStringLiteral("INSERT INTO ZELVA.T (ID, S) VALUES (1, :S)"), {{"S", QString()}});
    (void)run(c, QStringLiteral("INSERT INTO ZELVA.T (ID, S) VALUES (2, :S)"), {{"S", QStringLiteral("")}});
    (void)run(c, QStringLiteral("INSERT INTO ZELVA.T (ID, S) VALUES (3, '')"));
    (void)run(c, QStringLiteral("INSERT INTO ZELVA.T (ID, S) VALUES (4, :S)"), {{"S", QStringLiteral(" ")}});
    // Three and not four: a blank is text and stays.
    EXPECT_EQ(scalar(c, QStringLiteral("SELECT COUNT(*) FROM ZELVA.T WHERE S IS NULL")).toInt(), 3);
}

// A chain of REPLACEs that only remove runs as one call (ora_remove); the
// removals still go in the chain's order, innermost first, and give what
// each REPLACE would: '' is NULL, a number is its text.
TEST(EmbeddedEngine, ChainsOfRemovalsGiveWhatEachReplaceWould)
{
    TestDatabase db;
    // The second and third case show that order matters. From 'aab', taking 'ab' first leaves 'a',
    // which the next removal empties to NULL; taking 'a' first leaves 'b', in which 'ab' is no
    // longer found. Removing '' removes nothing, and -1.5 goes through "1.5" to "15".
    const struct {
        const char* expr;
        QVariant expected;
    } cases[] = {
        {"replace(replace(replace('11.222.333/0001-81', '-'), '.'), '/')", QStringLiteral("11222333000181")},
        {"replace(replace('aab', 'ab'), 'a')", QVariant()},
        {"replace(replace('aab', 'a'), 'ab')", QStringLiteral("b")},
        {"replace(replace('-.-', '-'), '.')", QVariant()},
        {"replace(replace(NULL, '-'), '.')", QVariant()},
        {"replace(replace('1-2', ''), '-')", QStringLiteral("12")},
        {"replace(replace(-1.5, '-'), '.')", QStringLiteral("15")},
        {"replace(replace('são-josé', '-'), 'ã')", QStringLiteral("sojosé")},
        {"lpad(replace(replace('1.2-3', '-'), '.'), 5, '0')", QStringLiteral("00123")},
    };
    for (const auto& c : cases) {
        const QString sql = QStringLiteral("SELECT %1 V FROM DUAL").arg(QString::fromUtf8(c.expr));
        // The values would be right with plain nested REPLACEs as well, so the translated text is
        // checked to be sure that the single call is what gets tested.
        EXPECT_NE(db.connection().translated(sql).indexOf(QStringLiteral("ora_remove(")), -1) << c.expr;
        EXPECT_EQ(show(scalar(db.connection(), sql)), show(c.expected)) << c.expr;
    }
}

// Each name reaches every place it stands in, whatever the order the text
// names them in and the order they are bound in.
TEST(EmbeddedEngine, BindsByNameReachTheirPlaces)
{
    TestDatabase db;
    auto& c = db.connection();
    // The third case repeats names, so a place filled by its position instead of its name would
    // show. The last one does not use :A at all, although it is bound: a name without a place must
    // be no error. Its row comes only if :C got 'c'.
    const struct Case {
        const char* sql;
        QStringList shown;
    } cases[] = {
        {"SELECT :A || :B || :C FROM DUAL", {"abc"}},
        {"SELECT :C || :A || :B FROM DUAL", {"cab"}},
        {"SELECT :B || :A || :B || :C || :A FROM DUAL", {"babca"}},
        {"SELECT :B FROM DUAL WHERE :C = 'c'", {"b"}},
    };
    for (const Case& k : cases) {
        // Bound in the order C, A, B, which is the order of none of the texts.
        const Result r = run(c, QString::fromLatin1(k.sql),
                             {{"C", QStringLiteral("c")}, {"A", QStringLiteral("a")}, {"B", QStringLiteral("b")}});
        QStringList shown;
        for (const QVariantList& row : r.rows)
            shown << row[0].toString();
        EXPECT_EQ(shown, k.shown) << k.sql;
    }
}

TEST(EmbeddedEngine, ValuesComeBackWithTheirTypes)
{
    TestDatabase db(QStringLiteral("CREATE TABLE ZELVA.T (I NUMBER(9), F NUMBER(15,2), S VARCHAR2(20), B BLOB);\n"));
    auto& c = db.connection();
    (void)run(c, QStringLiteral("INSERT INTO ZELVA.T VALUES (:I, :F, :S, :B)"),
              {{"I", qint64(42)}, {"F", 12.5}, {"S", QStringLiteral("ação")}, {"B", QByteArray("\x00\x01", 2)}});
    const Result r = run(c, QStringLiteral("SELECT I, F, S, B FROM ZELVA.T"));
    ASSERT_EQ(r.rows.size(), 1u);
    // The types are checked besides the values: a whole number comes back as a 64-bit integer and
    // a fraction as a double, neither as text.
    EXPECT_EQ(r.rows[0][0].typeId(), QMetaType::LongLong);
    EXPECT_EQ(r.rows[0][1].typeId(), QMetaType::Double);
    EXPECT_EQ(r.rows[0][2].toString(), QStringLiteral("ação"));
    // The length is given with the bytes because the first one is NUL, which would end a C string:
    // the blob has to come back with both.
    EXPECT_EQ(r.rows[0][3].toByteArray(), QByteArray("\x00\x01", 2));
}

// A row read whole gives each value as it is stored or a routine answers
// it: text as its UTF-8 bytes (a routine's answer too, which SQLite holds
// without a terminating NUL), bytes as they are, numbers in place, and
// ROWNUM numbered as the row is handed out.
TEST(EmbeddedEngine, AWholeRowGivesEachValueAsItIs)
{
    TestDatabase db(QStringLiteral("CREATE TABLE ZELVA.T (I NUMBER(9), F NUMBER(15,2), S VARCHAR2(20), B BLOB);\n"));
    auto& c = db.connection();
    (void)run(c, QStringLiteral("INSERT INTO ZELVA.T VALUES (:I, :F, :S, :B)"),
              {{"I", qint64(42)}, {"F", 12.5}, {"S", QStringLiteral("ação")}, {"B", QByteArray("\x00\x01", 2)}});
    (void)run(c, QStringLiteral("INSERT INTO ZELVA.T VALUES (NULL, NULL, NULL, NULL)"));
    using Kind = zelva::db::RawValue::Kind;
    // Writes a value so that its kind can be read from it: text in quotes, bytes with a leading x,
    // a dash for NULL. 42 and '42' would therefore differ.
    const auto shown = [](const zelva::db::RawValue& raw) -> std::string {
        switch (raw.kind) {
        case Kind::Null: return "-";
        case Kind::Integer: return std::to_string(raw.integer);
        case Kind::Float: return QString::number(raw.real).toStdString();
        // The size is used and no terminating NUL is looked for, as one need not be there.
        case Kind::Text: return "'" + std::string(raw.data, std::size_t(raw.size)) + "'";
        case Kind::Bytes: return "x" + QByteArray(raw.data, raw.size).toHex().toStdString();
        }
        return "?";
    };
    // Commas part the values and semicolons the rows. In the first case the NULL row comes last,
    // as Oracle sorts it, where SQLite by itself puts NULLs first. SUBSTR and LPAD count
    // characters and not bytes: 'ação' is padded to six with two asterisks.
    static const struct {
        const char* sql;
        const char* rows;
    } cases[] = {
        {"SELECT I, F, S, B FROM ZELVA.T ORDER BY I", "42,12.5,'ação',x0001;-,-,-,-"},
        {"SELECT UPPER(S), SUBSTR(S, 2, 2), LPAD(S, 6, '*'), S || '!' FROM ZELVA.T WHERE I = 42",
         "'AÇÃO','çã','**ação','ação!'"},
        {"SELECT TO_CHAR(F), TO_CHAR(I, 'FM0000'), HEXTORAW('00FF'), NVL(S, 'x') FROM ZELVA.T WHERE I = 42",
         "'12.5','0042',x00ff,'ação'"},
        {"SELECT ROWNUM, S, ROWNUM FROM ZELVA.T ORDER BY I", "1,'ação',1;2,-,2"},
    };
    for (const auto& k : cases) {
        auto statement = c.prepare(QString::fromUtf8(k.sql));
        statement->execute();
        // Sized once from the column count and filled again for each row; the values are turned
        // into strings before the next row is fetched.
        std::vector<zelva::db::RawValue> values(std::size_t(statement->columnCount()));
        std::string rows;
        while (statement->next()) {
            ASSERT_TRUE(statement->rawValues(values.data(), int(values.size()))) << k.sql;
            // The separator is a comma within a row, nothing before the very first value and a
            // semicolon at the start of each later row.
            for (std::size_t v = 0; v < values.size(); ++v)
                rows += (v > 0 ? "," : rows.empty() ? "" : ";") + shown(values[v]);
        }
        EXPECT_EQ(rows, k.rows) << k.sql;
    }
}

// ROWNUM as an item of a query of its own is the ordinal of the row as the
// statement hands it out, where the rows come out in ROWNUM's order; the
// rest are numbered by SQLite's window, as before.
TEST(EmbeddedEngine, RownumInTheListCountsTheRowsHandedOut)
{
    TestDatabase db(QStringLiteral(
        "CREATE TABLE ZELVA.T (ID NUMBER(9), NOME VARCHAR2(10));\n"
        "INSERT INTO ZELVA.T VALUES (1, 'Ana');\nINSERT INTO ZELVA.T VALUES (2, 'Bia');\n"
        "INSERT INTO ZELVA.T VALUES (3, 'Caio');\nINSERT INTO ZELVA.T VALUES (4, NULL);\n"
        "CREATE VIEW ZELVA.V AS SELECT ID, NOME FROM ZELVA.T ORDER BY ID DESC;\n"));
    auto& c = db.connection();
    // Joins a result into one text, values by commas and rows by semicolons, so that a case checks
    // the order of the rows along with their values.
    const auto rows = [&](const char* sql) {
        QStringList out;
        for (const QVariantList& row : run(c, QString::fromUtf8(sql)).rows) {
            QStringList values;
            for (const QVariant& v : row)
                values << (v.isNull() ? QStringLiteral("-") : v.toString());
            out << values.join(u',');
        }
        return out.join(u';').toStdString();
    };
    // ROWNUM is given before the query's own ORDER BY: sorting by name downwards brings 3, 2, 1
    // with it. An ORDER BY inside the view or the subquery comes before the numbering, so there id
    // 4 is row 1. A bound such as rownum <= 2 cuts after that inner sort.
    static const struct {
        const char* sql;
        const char* rows;
    } cases[] = {
        {"select rownum, id from zelva.t where id >= 2", "1,2;2,3;3,4"},
        {"select rownum, id from zelva.t where rownum <= 2", "1,1;2,2"},
        {"select rownum r, t.*, rownum from zelva.t t where id = 3", "1,3,Caio,1"},
        {"select rownum from dual", "1"},
        // SQLite may take the view's or the subquery's ORDER BY up into the
        // query and sort there: the rows still come out in ROWNUM's order.
        {"select id, rownum n from zelva.v", "4,1;3,2;2,3;1,4"},
        {"select rownum, id from (select id from zelva.t order by id desc) where rownum <= 2", "1,4;2,3"},
        {"select rownum, nome from zelva.t where id <= 3 order by nome desc", "3,Caio;2,Bia;1,Ana"},
        {"select rownum + 10, id from zelva.t where id <= 2", "11,1;12,2"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(rows(k.sql), k.rows) << k.sql;

    // Each run counts from 1; two statements read in turn count apart.
    auto first = c.prepare(QStringLiteral("select rownum, id from zelva.t"));
    // This one finds just ids 3 and 4, so its two rows are numbered 1 and 2 although their ids are
    // not, and a third fetch ends it.
    auto second = c.prepare(QStringLiteral("select rownum, id from zelva.t where id > 2"));
    // In the second round the first statement is executed again after only two of its four rows
    // were read: its count has to start over all the same.
    for (int round = 0; round < 2; ++round) {
        first->execute();
        second->execute();
        for (qint64 n = 1; n <= 2; ++n) {
            ASSERT_TRUE(first->next());
            ASSERT_TRUE(second->next());
            EXPECT_EQ(first->value(0), QVariant(n)) << "round " << round;
            zelva::db::RawValue raw;
            // The number is read once through value and once through rawValue, as both ways have
            // to give the same ordinal.
            ASSERT_TRUE(second->rawValue(0, raw));
            EXPECT_EQ(raw.kind, zelva::db::RawValue::Kind::Integer);
            EXPECT_EQ(raw.integer, n);
        }
        EXPECT_FALSE(second->next());
    }
    // The first statement still stands on a row here, so its column type and value can be read
    // after the loop.
    EXPECT_EQ(first->column(0).type, FieldType::Integer);
    EXPECT_EQ(first->value(0).typeId(), QMetaType::LongLong);
}

// A statement made anew on a text run before describes its columns as the
// first did, from the declarations and the text's form; what only a row
// tells (the type of an expression) comes from its own first row.
TEST(EmbeddedEngine, StatementsOfOneTextDescribeTheirOwnColumns)
{
    TestDatabase db(
        QStringLiteral("CREATE TABLE ZELVA.T (NOME VARCHAR2(10));\nINSERT INTO ZELVA.T (NOME) VALUES ('a');\n"));
    auto& c = db.connection();
    // One column for each source of a description: a declared column, an expression whose form
    // gives the length, and NVL over a bind, whose type depends on what is bound.
    const QString sql = QStringLiteral("SELECT NOME, RPAD(' ', 30) BRANCO, NVL(:X, NOME) LIVRE FROM ZELVA.T");
    // The bound types alternate between number, text and number, so a type carried over from the
    // run before would be wrong in the second and third case.
    struct Case {
        QVariant x;
        FieldType livre;
    } cases[] = {
        {qint64(7), FieldType::Integer}, {QStringLiteral("b"), FieldType::String}, {qint64(8), FieldType::Integer}};
    for (const Case& k : cases) {
        const Result r = run(c, sql, {{QStringLiteral("X"), k.x}});
        ASSERT_EQ(r.columns.size(), 3u);
        EXPECT_EQ(r.columns[0].type, FieldType::String);
        EXPECT_EQ(r.columns[0].size, 10);
        EXPECT_EQ(r.columns[1].size, 30);
        EXPECT_EQ(r.columns[2].type, k.livre) << k.x.toString().toStdString();
        ASSERT_EQ(r.rows.size(), 1u);
        // NOME is never needed, since :X is not NULL in any case: NVL has to hand back the bound
        // value itself.
        EXPECT_EQ(r.rows[0][2], k.x);
    }
}

// transactions

TEST(EmbeddedEngine, Transactions)
{
    TestDatabase db(QStringLiteral("CREATE TABLE ZELVA.T (ID NUMBER(9));\n"));
    auto& c = db.connection();
    // A second session of the same user sees only what is committed, so it serves as the witness
    // for what the first one kept.
    auto other = db.login(QStringLiteral("ZELVA"), QString::fromLatin1(TestDatabase::kOwnerPassword));
    c.startTransaction();
    EXPECT_TRUE(c.inTransaction());
    // Transactions do not nest. The refused start must leave the open one usable, as the insert
    // and the rollback after it show.
    EXPECT_FALSE(errorOf([&] { c.startTransaction(); }).isEmpty());
    (void)run(c, QStringLiteral("INSERT INTO ZELVA.T (ID) VALUES (1)"));
    c.rollback();
    EXPECT_FALSE(c.inTransaction());
    EXPECT_EQ(scalar(*other, QStringLiteral("SELECT COUNT(*) FROM ZELVA.T")).toInt(), 0);

    c.startTransaction();
    (void)run(c, QStringLiteral("INSERT INTO ZELVA.T (ID) VALUES (2)"));
    (void)run(c, QStringLiteral("COMMIT"));
    // COMMIT sent as SQL ends the transaction just as the commit method does, and inTransaction
    // has to know it.
    EXPECT_FALSE(c.inTransaction());
    EXPECT_EQ(scalar(*other, QStringLiteral("SELECT COUNT(*) FROM ZELVA.T")).toInt(), 1);

    // Outside a transaction each statement stands on its own.
    (void)run(c, QStringLiteral("INSERT INTO ZELVA.T (ID) VALUES (3)"));
    // Row 2 from the commit and row 3, which the other session sees at once without any commit
    // call.
    EXPECT_EQ(scalar(*other, QStringLiteral("SELECT COUNT(*) FROM ZELVA.T")).toInt(), 2);
}

// A session reading many rows by their keys reads them in one transaction:
// one state of the file, and no lock that makes a writer wait.
TEST(EmbeddedEngine, ReadTransaction)
{
    TestDatabase db(QStringLiteral("CREATE TABLE ZELVA.T (ID NUMBER(9));\n"));
    auto& c = db.connection();
    auto other = db.login(QStringLiteral("ZELVA"), QString::fromLatin1(TestDatabase::kOwnerPassword));
    const auto rows = [&c] { return scalar(c, QStringLiteral("SELECT COUNT(*) FROM ZELVA.T")).toInt(); };
    // Counts as a transaction like the writing kind: inTransaction is true, a second start is
    // refused and commit ends it.
    c.startReadTransaction();
    EXPECT_TRUE(c.inTransaction());
    EXPECT_FALSE(errorOf([&] { c.startReadTransaction(); }).isEmpty());
    // This read makes sure that the session has settled on its state of the file before the other
    // one writes.
    EXPECT_EQ(rows(), 0);
    // The write goes through while the read is open. With a lock held by the reader it would fail
    // or wait, and nothing here would ever release it.
    EXPECT_EQ(errorOf([&] { (void)run(*other, QStringLiteral("INSERT INTO ZELVA.T (ID) VALUES (1)")); }), kNoError);
    // Still 0, although the other session's row is already in the file; it shows after the commit
    // below, when the session reads the current state.
    EXPECT_EQ(rows(), 0);
    c.commit();
    EXPECT_FALSE(c.inTransaction());
    EXPECT_EQ(rows(), 1);
}

// The statement travels beside the message, never in it: the message is
// what the user reads.
TEST(EmbeddedEngine, ErrorsCarryTheStatement)
{
    TestDatabase db;
    // Each case fails at another stage: when SQLite prepares the text, when it runs, in the
    // translation, and with a password in it. A null message means that its wording is not
    // checked.
    struct Case {
        const char* why;
        const char* sql;
        const char* message;
        const char* statement;
    } cases[] = {
        {"prepared", "SELECT X FROM ZELVA.NAO_HA", "no such table: ZELVA.NAO_HA", "SELECT X FROM ZELVA.NAO_HA"},
        {"run", "  INSERT INTO ZELVA.PARAMETERS (NAME) VALUES (RPAD('x', 101, 'x'))\n",
         "ORA-12899: value too large for column \"ZELVA\".\"PARAMETERS\".\"NAME\" (actual: 101, maximum: 100)",
         "INSERT INTO ZELVA.PARAMETERS (NAME) VALUES (RPAD('x', 101, 'x'))"},
        {"translated", "SELECT * FROM ZELVA.PARAMETERS CONNECT BY PRIOR NAME = NAME", nullptr,
         "SELECT * FROM ZELVA.PARAMETERS CONNECT BY PRIOR NAME = NAME"},
        {"a password is never repeated", "CREATE USER ZELVA IDENTIFIED BY segredo", nullptr, ""},
    };
    for (const Case& c : cases) {
        const EDatabaseError error = failureOf([&] { (void)run(db.connection(), QString::fromUtf8(c.sql)); });
        if (c.message) {
            EXPECT_EQ(error.Message(), QString::fromUtf8(c.message)) << c.why;
        }
        // An error text that had the statement appended on a line of its own would be caught here.
        EXPECT_FALSE(error.Message().contains(QLatin1Char('\n'))) << c.why << ": " << error.what();
        // The blanks and the line break around the second case's text are gone from the kept
        // statement. For the statement with a password nothing is kept at all.
        EXPECT_EQ(error.Statement(), QString::fromUtf8(c.statement)) << c.why;
    }
}

// creating and opening

TEST(EmbeddedEngine, OpeningAMissingFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nao_existe.db"));
    // SQLite by default makes a file that is not there when it opens it, so the check after this
    // one is needed as well: open has to fail without leaving an empty database.
    EXPECT_EQ(errorOf([&] { (void)EmbeddedConnection::open(path, QStringLiteral("ZELVA"), QStringLiteral("x")); }),
              QStringLiteral("Banco de dados não encontrado: ") + path);
    EXPECT_FALSE(QFile::exists(path));
}

TEST(EmbeddedEngine, CreateAppearsOnlyWhenWhole)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("bom.sql"));
    const QString bad = dir.filePath(QStringLiteral("ruim.sql"));
    QFile(good).open(QIODevice::WriteOnly);
    {
        // The inner block closes the file, which writes out what is still buffered, before create
        // reads the script.
        QFile f(good);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("CREATE TABLE ZELVA.A (ID NUMBER(9));\nINSERT INTO ZELVA.A (ID) VALUES (1);\n");
    }
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("INSERT INTO ZELVA.NAO_HA (ID) VALUES (1);\n");
    }
    // The directory sub does not exist yet, so create has to make it too.
    const QString file = dir.filePath(QStringLiteral("sub/novo.db"));
    // The good script comes first, so the failure happens when the database is already partly
    // built. The error must name the script that failed, by its file name alone.
    const QString message = errorOf([&] { EmbeddedConnection::create(file, {good, bad}, QStringLiteral("dono")); });
    EXPECT_TRUE(message.startsWith(QStringLiteral("Script ruim.sql"))) << message.toStdString();
    EXPECT_FALSE(QFile::exists(file));
    // Looks for leftovers under any name, not just the final one: a working file or a journal
    // would be found here.
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("sub"))).entryList(QDir::Files).isEmpty());

    // The same path can be used again after the failure, and the same good script now gives a
    // whole database.
    EmbeddedConnection::create(file, {good}, QStringLiteral("dono"));
    auto c = EmbeddedConnection::open(file, QStringLiteral("zelva"), QStringLiteral("dono"));
    EXPECT_EQ(scalar(*c, QStringLiteral("SELECT COUNT(*) FROM ZELVA.A")).toInt(), 1);
    // DUAL has its row although the script makes no such table, so create brings the base tables
    // by itself.
    EXPECT_EQ(scalar(*c, QStringLiteral("SELECT DUMMY FROM DUAL")).toString(), QStringLiteral("X"));
}

// The file holds the password hashes: it and its WAL are its owner's
// alone, whatever the umask of the process that made it.
TEST(EmbeddedEngine, TheFileAndItsWalAreTheOwnersAlone)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("privado.db"));
    // With a mask of 0 nothing is taken from the mode a file is made with, so the right bits have
    // to come from create itself. The mask belongs to the whole process and is put back right
    // after.
    const mode_t saved = ::umask(0);
    EmbeddedConnection::create(file, {}, QStringLiteral("dono"));
    ::umask(saved);
    const auto modeOf = [](const QString& path) {
        // Zeroed first, so that for a file that cannot be looked up the mode is 0 and the
        // comparison fails. The mask 0777 drops the file-type bits.
        struct stat info {};
        ::stat(QFile::encodeName(path).constData(), &info);
        return info.st_mode & 0777;
    };
    EXPECT_EQ(modeOf(file), mode_t(0600));
    // Kept open to the end of the test: SQLite removes the -wal and -shm files when the last
    // connection closes, and there would be nothing left to check.
    auto owner = EmbeddedConnection::open(file, QStringLiteral("ZELVA"), QStringLiteral("dono"));
    (void)run(*owner, QStringLiteral("CREATE TABLE ZELVA.T (ID NUMBER(9))"));
    // The table just made is what gets the WAL written. Both side files are made on opening or
    // writing, after the umask was put back.
    ASSERT_TRUE(QFile::exists(file + QStringLiteral("-wal")));
    EXPECT_EQ(modeOf(file + QStringLiteral("-wal")), mode_t(0600));
    EXPECT_EQ(modeOf(file + QStringLiteral("-shm")), mode_t(0600));
}

TEST(EmbeddedEngine, RunScriptNamesTheFailingStatement)
{
    TestDatabase db;
    // The first statement succeeds and the second names a table that does not exist, so the
    // message has to begin with 2: the count starts at 1.
    const QString message = errorOf([&] {
        db.connection().runScript(QStringLiteral("CREATE TABLE ZELVA.B (ID NUMBER(9));\nINSERT INTO ZELVA.C (ID) VALUES (1);\n"));
    });
    EXPECT_TRUE(message.startsWith(QStringLiteral("Comando 2: "))) << message.toStdString();
}

}  // namespace
