// What a NUMBER(p,s) column keeps of a value written to it, whichever way
// the statement writes it: rounded to the scale half away from zero, and
// refused with ORA-01438 past the precision, as Oracle stores it.
#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "support/ErrorText.h"
#include "support/TestDatabase.h"

using zelva::db::BindValue;
using zelva::db::FieldType;
using zelva::test::TestDatabase;

namespace {

// VALOR money, PERC a rate of three digits, QTD whole, LIVRE unbounded; the
// trigger copies the title's amount into its history with a tuple SET.
const char* const kTabelas = R"(
CREATE TABLE ZELVA.CONTA_TESTE (ID NUMBER(9) PRIMARY KEY, VALOR NUMBER(15,2), PERC NUMBER(5,2), QTD NUMBER(4),
                                LIVRE NUMBER, NOME VARCHAR2(10));
CREATE TABLE ZELVA.HIST_TESTE (ID NUMBER(9) PRIMARY KEY, VALOR NUMBER(7,1), PERC NUMBER(5,2));
CREATE OR REPLACE TRIGGER ZELVA.TG_CONTA_TESTE AFTER UPDATE ON ZELVA.CONTA_TESTE FOR EACH ROW
BEGIN
  UPDATE ZELVA.HIST_TESTE H SET (VALOR, PERC) = (SELECT C.VALOR / 3 V, C.PERC * 2 AS P FROM ZELVA.CONTA_TESTE C
                                                 WHERE C.ID = H.ID) WHERE H.ID = :NEW.ID;
END;
/
INSERT INTO ZELVA.CONTA_TESTE (ID, VALOR) VALUES (1, 10);
INSERT INTO ZELVA.HIST_TESTE (ID) VALUES (1);
)";

class NumberColumns : public ::testing::Test {
public:
    // What the statement raised, empty when it went through.
    QString run(const QString& sql, const std::vector<std::pair<QString, BindValue>>& binds = {})
    {
        try {
            auto statement = db.connection().prepare(sql);
            for (const auto& [name, value] : binds)
                statement->bind(name, value);
            statement->execute();
        } catch (const zelva::EDatabaseError& e) {
            return e.Message();
        }
        return {};
    }
    QString stored(const char* column, int id, const char* table = "CONTA_TESTE")
    {
        return db.value(QStringLiteral("SELECT TO_CHAR(%1) FROM ZELVA.%2 WHERE ID = %3")
                            .arg(QLatin1String(column), QLatin1String(table))
                            .arg(id));
    }

    TestDatabase db{QString::fromUtf8(kTabelas)};
};

TEST_F(NumberColumns, ScaleRoundsAndPrecisionRefuses)
{
    struct Case {
        const char* sql;     // writes row ID 2
        const char* column;  // read back from it
        const char* stored;  // or the error
    } cases[] = {
        {"INSERT INTO ZELVA.CONTA_TESTE (ID, VALOR) VALUES (2, 1.005)", "VALOR", "1.01"},
        {"INSERT INTO ZELVA.CONTA_TESTE (ID, VALOR) VALUES (2, 2.675)", "VALOR", "2.68"},
        {"INSERT INTO ZELVA.CONTA_TESTE (ID, VALOR) VALUES (2, -1.005)", "VALOR", "-1.01"},
        {"INSERT INTO ZELVA.CONTA_TESTE (ID, VALOR) VALUES (2, 1.004999)", "VALOR", "1"},
        {"INSERT INTO ZELVA.CONTA_TESTE (ID, VALOR) VALUES (2, 1 / 3)", "VALOR", ".33"},
        {"INSERT INTO ZELVA.CONTA_TESTE (ID, QTD) VALUES (2, 2.5)", "QTD", "3"},
        {"INSERT INTO ZELVA.CONTA_TESTE (ID, QTD) VALUES (2, -2.5)", "QTD", "-3"},
        {"INSERT INTO ZELVA.CONTA_TESTE (ID, LIVRE) VALUES (2, 1.005)", "LIVRE", "1.005"},
        {"INSERT INTO ZELVA.CONTA_TESTE (ID, VALOR) VALUES (2, NULL)", "VALOR", "null"},
        // text is read as TO_NUMBER reads it
        {"INSERT INTO ZELVA.CONTA_TESTE (ID, VALOR) VALUES (2, '2.675')", "VALOR", "2.68"},
        {"INSERT INTO ZELVA.CONTA_TESTE (ID, VALOR) VALUES (2, 'dez')", "VALOR", "ORA-01722"},
        // precision: digits before the point are p - s, counted after rounding
        {"INSERT INTO ZELVA.CONTA_TESTE (ID, PERC) VALUES (2, 999.994)", "PERC", "999.99"},
        {"INSERT INTO ZELVA.CONTA_TESTE (ID, PERC) VALUES (2, 999.995)", "PERC",
         "ORA-01438: value larger than specified precision allowed for this column (\"ZELVA\".\"CONTA_TESTE\".\"PERC\", "
         "NUMBER(5,2))"},
        {"INSERT INTO ZELVA.CONTA_TESTE (ID, VALOR) VALUES (2, 10000000000000)", "VALOR",
         "ORA-01438: value larger than specified precision allowed for this column (\"ZELVA\".\"CONTA_TESTE\".\"VALOR\", "
         "NUMBER(15,2))"},
        {"INSERT INTO ZELVA.CONTA_TESTE (ID, QTD) VALUES (2, -10000)", "QTD", "ORA-01438"},
        {"INSERT INTO ZELVA.CONTA_TESTE (ID, VALOR) VALUES (1234567890, 1)", "VALOR", "ORA-01438"},
        // each way of writing: no column list, several rows, a query, CTE
        {"INSERT INTO ZELVA.CONTA_TESTE VALUES (2, 1.005, 0.125, 7.5, 1.005, 'x')", "PERC", ".13"},
        {"INSERT INTO ZELVA.CONTA_TESTE (ID, NOME, VALOR) SELECT 2, 'x', 2.675 FROM DUAL", "VALOR", "2.68"},
        {"INSERT INTO ZELVA.CONTA_TESTE (ID, VALOR) SELECT ID + 1, VALOR / 3 FROM ZELVA.CONTA_TESTE WHERE ID = 1",
         "VALOR", "3.33"},
        {"INSERT INTO ZELVA.CONTA_TESTE (ID, VALOR) (SELECT 2, 1.005 FROM DUAL)", "VALOR", "1.01"},
        {"INSERT INTO ZELVA.CONTA_TESTE (ID, VALOR) WITH X AS (SELECT 2 I, 1.005 V FROM DUAL) SELECT I, V FROM X", "VALOR",
         "1.01"},
        {"INSERT INTO ZELVA.CONTA_TESTE (ID, PERC) SELECT 2, 1000 FROM DUAL", "PERC", "ORA-01438"},
        {"BEGIN INSERT INTO ZELVA.CONTA_TESTE (ID, VALOR) VALUES (2, 0.125); END;", "VALOR", ".13"},
    };
    for (const Case& c : cases) {
        const QString error = run(QString::fromUtf8(c.sql));
        const QString expected = QString::fromUtf8(c.stored);
        if (expected.startsWith(QLatin1String("ORA-"))) {
            EXPECT_TRUE(error.startsWith(expected)) << c.sql << "\n  got " << error.toStdString();
            EXPECT_EQ(stored("ID", 2), QStringLiteral("<nenhuma linha>")) << c.sql << ": nothing written";
        } else {
            EXPECT_EQ(error, QString()) << c.sql;
            EXPECT_EQ(stored(c.column, 2), expected) << c.sql;
        }
        run(QStringLiteral("DELETE FROM ZELVA.CONTA_TESTE WHERE ID = 2"));
    }
}

TEST_F(NumberColumns, UpdatesRoundTheirValuesToo)
{
    // SET col = expr, with a bound value, and the trigger's tuple SET that
    // follows each of them into HIST_TESTE (VALOR NUMBER(7,1)).
    EXPECT_EQ(run(QStringLiteral("UPDATE ZELVA.CONTA_TESTE SET VALOR = VALOR / 3, PERC = 12.345 WHERE ID = 1")), QString());
    EXPECT_EQ(stored("VALOR", 1), QStringLiteral("3.33"));
    EXPECT_EQ(stored("PERC", 1), QStringLiteral("12.35"));
    EXPECT_EQ(stored("VALOR", 1, "HIST_TESTE"), QStringLiteral("1.1")) << "3.33 / 3 = 1.11";
    EXPECT_EQ(stored("PERC", 1, "HIST_TESTE"), QStringLiteral("24.7"));

    EXPECT_EQ(run(QStringLiteral("UPDATE ZELVA.CONTA_TESTE SET VALOR = :V WHERE ID = 1"),
                  {{QStringLiteral("V"), BindValue{FieldType::Float, 2.675}}}),
              QString());
    EXPECT_EQ(stored("VALOR", 1), QStringLiteral("2.68"));
    EXPECT_EQ(run(QStringLiteral("UPDATE ZELVA.CONTA_TESTE SET VALOR = :V WHERE ID = 1"),
                  {{QStringLiteral("V"), BindValue{FieldType::String, QStringLiteral("1.005")}}}),
              QString());
    EXPECT_EQ(stored("VALOR", 1), QStringLiteral("1.01"));

    // The trigger's write past HIST_TESTE's precision refuses the update.
    EXPECT_TRUE(run(QStringLiteral("UPDATE ZELVA.CONTA_TESTE SET VALOR = 9999999 WHERE ID = 1"))
                    .startsWith(QLatin1String("ORA-01438: value larger than specified precision allowed for this column "
                                              "(\"ZELVA\".\"HIST_TESTE\".\"VALOR\", NUMBER(7,1))")));
    EXPECT_EQ(stored("VALOR", 1), QStringLiteral("1.01"));
    EXPECT_TRUE(run(QStringLiteral("UPDATE ZELVA.CONTA_TESTE SET QTD = 99999")).startsWith(QLatin1String("ORA-01438")));
}

// A column the table gains later is bounded from the next statement on.
TEST_F(NumberColumns, AlteredTablesAreSeen)
{
    ASSERT_EQ(run(QStringLiteral("ALTER TABLE ZELVA.CONTA_TESTE ADD (TAXA NUMBER(4,3))")), QString());
    EXPECT_EQ(run(QStringLiteral("UPDATE ZELVA.CONTA_TESTE SET TAXA = 0.0335 WHERE ID = 1")), QString());
    EXPECT_EQ(stored("TAXA", 1), QStringLiteral(".034"));
    EXPECT_TRUE(run(QStringLiteral("UPDATE ZELVA.CONTA_TESTE SET TAXA = 10")).startsWith(QLatin1String("ORA-01438")));
}

// CAST to a bounded NUMBER keeps what a column of the type keeps, with
// Oracle's answers; TO_CHAR of a computed value writes its decimal, never an
// exponent.
TEST_F(NumberColumns, CastsKeepWhatTheTypeKeeps)
{
    struct Case {
        const char* expression;  // of SELECT ... FROM DUAL
        const char* expected;    // its TO_CHAR, or the start of the error
    } cases[] = {
        {"CAST(33.365 AS NUMBER(15,2))", "33.37"},
        {"CAST(2.5 AS NUMBER(15,2))", "2.5"},
        {"CAST(-2.5 AS NUMBER(15,2))", "-2.5"},
        {"CAST(1234.5678 AS NUMBER(15,2))", "1234.57"},
        {"CAST(33.365 AS NUMBER(10))", "33"},
        {"CAST(2.5 AS NUMBER(10))", "3"},
        {"CAST(-2.5 AS NUMBER(10))", "-3"},
        {"CAST(1234.5678 AS NUMBER(10))", "1235"},
        {"CAST(33.365 AS NUMBER(6,2))", "33.37"},
        {"CAST(2.5 AS NUMBER(6,2))", "2.5"},
        {"CAST(-2.5 AS NUMBER(6,2))", "-2.5"},
        {"CAST(1234.5678 AS NUMBER(6,2))", "1234.57"},
        {"CAST(12345.678 AS NUMBER(6,2))",
         "ORA-01438: Valor grande demais para NUMBER(6,2): cabem 4 dígitos antes da vírgula."},
        {"CAST(9999.995 AS NUMBER(6,2))", "ORA-01438"},
        {"CAST(-99999999999 AS NUMBER(10))", "ORA-01438"},
        {"CAST(2.5 AS INTEGER)", "3"},
        {"CAST(1250 AS NUMBER(5,-2))", "1300"},
        {"CAST('12,345' AS NUMBER(5,1))", "ORA-01722"},
        {"CAST('12.345' AS NUMBER(5,1))", "12.3"},
        {"CAST(NULL AS NUMBER(5,2))", "null"},
        {"CAST(1 / 3 AS NUMBER(15,7)) * 3", ".9999999"},
        {"CAST(CAST(1.23456789 AS NUMBER(9,7)) * CAST(3.5 AS NUMBER(9,4)) AS NUMBER(15,2))", "4.32"},
        {"CAST(1.5 AS NUMBER)", "1.5"},
        {"CAST(1.5 AS VARCHAR2(5))", "1.5"},
        // computed values as text
        {"0.5 * 200000", "100000"},
        {"15000000.5 - 0.5", "15000000"},
        {"0.0001 * 1", ".0001"},
        {"1e20 * 1", "100000000000000000000"},
        {"0 - 0.5", "-.5"},
        {"ROUND(0.125, 2)", ".13"},
        {"ROUND(0.135, 2)", ".14"},
        {"ROUND(-0.125, 2)", "-.13"},
        {"TRUNC(0.125, 2)", ".12"},
        {"TRUNC(0.135, 2)", ".13"},
        {"TRUNC(-0.125, 2)", "-.12"},
    };
    for (const Case& c : cases) {
        QString got;
        const QString error = zelva::test::errorOf([&] {
            got = db.value(QStringLiteral("SELECT TO_CHAR(%1) FROM DUAL").arg(QString::fromUtf8(c.expression)));
        });
        const QString expected = QString::fromUtf8(c.expected);
        if (expected.startsWith(QLatin1String("ORA-")))
            EXPECT_TRUE(error.startsWith(expected)) << c.expression << "\n  got " << (error + got).toStdString();
        else
            EXPECT_EQ(error == zelva::test::kNoError ? got : error, expected) << c.expression;
    }
}

// The error package says which field, and how many digits it takes.
TEST_F(NumberColumns, TheErrorPackageTellsTheUser)
{
    const QString error = run(QStringLiteral("INSERT INTO ZELVA.CONTA_TESTE (ID, PERC) VALUES (3, 1000)"));
    auto statement = db.connection().prepare(QStringLiteral("select ZELVA.pkg_erro.mensagem_erro(:1) from dual"));
    statement->bind(QStringLiteral("1"), BindValue{FieldType::String, error});
    statement->execute();
    ASSERT_TRUE(statement->next());
    EXPECT_EQ(statement->value(0).toString(),
              QStringLiteral("Valor grande demais para o campo Perc: cabem 3 dígitos antes da vírgula."));
}

}  // namespace
