// Oracle's decimal NUMBER through the whole engine: the statement as the
// system writes it, translated and run, against the answer Oracle gives.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "platform/embedded/EmbeddedConnection.h"
#include "platform/embedded/PackageRegistry.h"
#include "platform/embedded/Translator.h"
#include "support/ErrorText.h"
#include "support/TestDatabase.h"

using zelva::test::errorOf;
using zelva::test::TestDatabase;

namespace {

// Three partial settlements of a title of 100,10, and amounts beside them.
const char* const kParcelas = R"(
CREATE TABLE ZELVA_FIN.PARCELA_TESTE (ID NUMBER(4) PRIMARY KEY, VALOR NUMBER(15,2));
CREATE INDEX ZELVA_FIN.IX_PARCELA_TESTE_VALOR ON ZELVA_FIN.PARCELA_TESTE (VALOR);
INSERT INTO ZELVA_FIN.PARCELA_TESTE (ID, VALOR) VALUES (1, 33.37);
INSERT INTO ZELVA_FIN.PARCELA_TESTE (ID, VALOR) VALUES (2, 33.37);
INSERT INTO ZELVA_FIN.PARCELA_TESTE (ID, VALOR) VALUES (3, 33.36);
INSERT INTO ZELVA_FIN.PARCELA_TESTE (ID, VALOR) VALUES (4, NULL);
)";

struct Case {
    const char* expression;  // of "SELECT <expression> X FROM DUAL", or a whole statement
    const char* expected;    // the first column as text ("null"), or the start of the error
};

void runCases(TestDatabase& db, const Case* cases, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const Case& c = cases[i];
        const QString expression = QString::fromUtf8(c.expression);
        const QString sql = expression.startsWith(QLatin1String("SELECT"))
                                ? expression
                                : QStringLiteral("SELECT ") + expression + QStringLiteral(" X FROM DUAL");
        QString got;
        const QString error = errorOf([&] { got = db.value(sql); });
        const bool failed = error != zelva::test::kNoError;
        const QString expected = QString::fromUtf8(c.expected);
        EXPECT_TRUE(failed ? error.startsWith(expected) : got == expected)
            << sql.toStdString() << "\n  got " << (failed ? error : got).toStdString() << "\n  expected " << c.expected;
    }
}

TEST(DecimalArithmetic, AnswersAsOracle)
{
    TestDatabase db(QString::fromLatin1(kParcelas));
    const Case cases[] = {
        {"CASE WHEN 0.1 + 0.2 = 0.3 THEN 'igual' ELSE 'diferente' END", "igual"},
        {"CASE WHEN 100.10 - (33.37 + 33.37 + 33.36) = 0 THEN 'zero' ELSE 'resto' END", "zero"},
        {"SELECT CASE WHEN SUM(VALOR) = 100.10 THEN 'igual' ELSE 'diferente' END FROM ZELVA_FIN.PARCELA_TESTE", "igual"},
        {"SELECT TO_CHAR(100.10 - SUM(VALOR)) FROM ZELVA_FIN.PARCELA_TESTE", "0"},
        {"ROUND(2.675, 2)", "2.68"},
        {"TRUNC(19.99 * 100)", "1999"},
        {"TO_CHAR(0.1 + 0.2)", ".3"},
        {"MOD(10.5, 3)", "1.5"},
        {"0.1 + 0.2", "0.3"},
        {"1000.00 * 0.03 + 1000.00 * 0.00033 * 17", "35.61"},
        // NULL stays NULL through each of them
        {"0.1 + NULL", "null"},
        {"NULL - (33.37 + 33.37)", "null"},
        {"ROUND(NULL * 2, 2)", "null"},
        {"TRUNC(19.99 * NULL)", "null"},
        {"TO_CHAR(NULL + 0.2)", "null"},
        {"MOD(NULL, 3)", "null"},
        {"SELECT SUM(VALOR) FROM ZELVA_FIN.PARCELA_TESTE WHERE VALOR IS NULL", "null"},
        {"SELECT SUM(VALOR) FROM ZELVA_FIN.PARCELA_TESTE WHERE ID > 9", "null"},
        // NUMBER's division, not SQLite's integer one nor its NULL for 0
        {"7 / 2", "3.5"},
        {"1 / 3", "0.333333333333333"},
        {"1 / 0", "ORA-01476"},
        {"9223372036854775807 + 1", "ORA-01426"},
        // text converts as TO_NUMBER with the session's decimal point
        {"'1.5' + 1", "2.5"},
        {"'abc' * 2", "ORA-01722"},
        // a literal SQLite alone would read one unit off its nearest double
        {"CASE WHEN 0.148382 = 148382 / 1000000 THEN 'igual' ELSE 'diferente' END", "igual"},
        {"0.1234567890123456", "Construção Oracle não suportada pelo banco embarcado: o número 0.1234567890123456"},
        // dates keep their time of day: binary, as before
        {"CASE WHEN TO_DATE('16/12/2026 10:00:00', 'DD/MM/YYYY HH24:MI:SS') + 1"
         " = TO_DATE('17/12/2026 10:00:00', 'DD/MM/YYYY HH24:MI:SS') THEN 'igual' ELSE 'diferente' END",
         "igual"},
        {"TO_CHAR(TRUNC(TO_DATE('16/12/2026', 'DD/MM/YYYY')) + 1 / 86400, 'DD/MM/YYYY HH24:MI:SS')", "16/12/2026 00:00:01"},
    };
    runCases(db, cases, std::size(cases));
}

TEST(DecimalArithmetic, AggregatesAndWindowsAreExact)
{
    TestDatabase db(QString::fromLatin1(kParcelas));
    const Case cases[] = {
        {"SELECT AVG(VALOR) FROM ZELVA_FIN.PARCELA_TESTE WHERE ID < 3", "33.37"},
        {"SELECT TO_CHAR(AVG(VALOR)) FROM ZELVA_FIN.PARCELA_TESTE", "33.3666666666667"},
        {"SELECT COUNT(*) FROM (SELECT ID, SUM(VALOR) OVER (ORDER BY ID) S FROM ZELVA_FIN.PARCELA_TESTE) T"
         " WHERE S IN (33.37, 66.74, 100.10)",
         "4"},
        // a frame that drops rows takes their value back out exactly
        {"SELECT MAX(S) FROM (SELECT SUM(VALOR) OVER (ORDER BY ID ROWS BETWEEN 1 PRECEDING AND CURRENT ROW) S"
         " FROM ZELVA_FIN.PARCELA_TESTE) T WHERE S = 66.73",
         "66.73"},
        {"SELECT SUM(ID) FROM ZELVA_FIN.PARCELA_TESTE", "10"},
    };
    runCases(db, cases, std::size(cases));
}

// The rewrite wraps the arithmetic, never the column compared to it, so
// the index still finds the row.
TEST(DecimalArithmetic, IndexesStayInUse)
{
    TestDatabase db(QString::fromLatin1(kParcelas));
    zelva::embedded::Catalog catalog = zelva::embedded::PackageRegistry::instance().catalog();
    const QString sql = zelva::embedded::translate(
                            QStringLiteral("SELECT ID FROM ZELVA_FIN.PARCELA_TESTE WHERE VALOR = 33.30 + 0.07"), catalog)
                            .sql;
    sqlite3_stmt* plan = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db.connection().handle(), ("EXPLAIN QUERY PLAN " + sql).toUtf8().constData(), -1, &plan,
                                 nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(db.connection().handle());
    QString detail;
    while (sqlite3_step(plan) == SQLITE_ROW)
        detail += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)));
    sqlite3_finalize(plan);
    EXPECT_TRUE(detail.contains(QLatin1String("IX_PARCELA_TESTE_VALOR"))) << detail.toStdString();
    EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.PARCELA_TESTE WHERE VALOR = 33.30 + 0.07")),
              QStringLiteral("2"));
}

}  // namespace
