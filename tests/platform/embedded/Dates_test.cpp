#include "SqlCase.h"

#include <optional>

#include "platform/embedded/OracleDateFormat.h"
#include "platform/embedded/OracleFunctions.h"

namespace zelva::embedded::test {
namespace {

// 2026-03-05 is a Thursday; 2026-08-17 a Monday.
#define THU_0305 "TO_DATE('05/03/2026 14:07:09', 'DD/MM/YYYY HH24:MI:SS')"
#define MON_0817 "TO_DATE('17/08/2026 15:45:50', 'DD/MM/YYYY HH24:MI:SS')"
#define AS_TEXT(expr) "TO_CHAR(" expr ", 'DD/MM/YYYY HH24:MI:SS')"
#define DATE_OF(text) "TO_DATE('" text "', 'DD/MM/YYYY')"

// The date in a model of digits, read for it alone; false where the model
// or the date is not one it writes.
bool formatDateDigits(TDateTime value, const QString& model, std::string& out)
{
    const auto read = DateDigitsModel::read(model);
    return read && read->write(value, out);
}

TEST(DateFunctions, ToCharOfDate)
{
    const SqlCase cases[] = {
        {"TO_CHAR(" THU_0305 ", 'DD/MM/YYYY')", Kind::Text, "05/03/2026"},
        {"TO_CHAR(" THU_0305 ", 'HH24:MI:SS')", Kind::Text, "14:07:09"},
        {"TO_CHAR(" THU_0305 ", 'HH:MI AM')", Kind::Text, "02:07 PM"},
        {"TO_CHAR(" THU_0305 ", 'HH12:MI am')", Kind::Text, "02:07 pm"},
        {"TO_CHAR(" THU_0305 ", 'HH12 P.M.')", Kind::Text, "02 P.M."},
        {"TO_CHAR(" THU_0305 ", 'YYYYMMDD')", Kind::Text, "20260305"},
        {"TO_CHAR(" THU_0305 ", 'yyyy-mm-dd')", Kind::Text, "2026-03-05"},
        {"TO_CHAR(" THU_0305 ", 'YY RR RRRR YYY Y')", Kind::Text, "26 26 2026 026 6"},
        {"TO_CHAR(" THU_0305 ", 'D')", Kind::Text, "5"},
        {"TO_CHAR(" THU_0305 ", 'DDD')", Kind::Text, "064"},
        {"TO_CHAR(" THU_0305 ", 'Q')", Kind::Text, "1"},
        {"TO_CHAR(" THU_0305 ", 'WW W IW')", Kind::Text, "10 1 10"},
        {"TO_CHAR(" THU_0305 ", 'J')", Kind::Text, "2461105"},
        {"TO_CHAR(" THU_0305 ", 'SSSSS')", Kind::Text, "50829"},
        {"TO_CHAR(" THU_0305 ", 'CC')", Kind::Text, "21"},
        {"TO_CHAR(" THU_0305 ", 'RM')", Kind::Text, "III "},
        // names: English, in the case of the element, padded unless FM
        {"TO_CHAR(" THU_0305 ", 'DAY')", Kind::Text, "THURSDAY "},
        {"TO_CHAR(" THU_0305 ", 'Day')", Kind::Text, "Thursday "},
        {"TO_CHAR(" THU_0305 ", 'FMDay')", Kind::Text, "Thursday"},
        {"TO_CHAR(" THU_0305 ", 'DY Dy dy')", Kind::Text, "THU Thu thu"},
        {"TO_CHAR(" THU_0305 ", 'MONTH')", Kind::Text, "MARCH    "},
        {"TO_CHAR(" THU_0305 ", 'FMMonth')", Kind::Text, "March"},
        {"TO_CHAR(" THU_0305 ", 'MON mon')", Kind::Text, "MAR mar"},
        // FM switches padding off, a second FM back on
        {"TO_CHAR(" THU_0305 ", 'FMDD/MM/YYYY')", Kind::Text, "5/3/2026"},
        {"TO_CHAR(" THU_0305 ", 'FMDD/FMMM/YYYY')", Kind::Text, "5/03/2026"},
        {"TO_CHAR(" THU_0305 ", '\"Dia \"DD\" de \"FMMonth')", Kind::Text, "Dia 05 de March"},
        {"TO_CHAR(" THU_0305 ", 'DD.MM;YYYY, HH24')", Kind::Text, "05.03;2026, 14"},
        {"TO_CHAR(TO_DATE('01/01/2026 00:15', 'DD/MM/YYYY HH24:MI'), 'HH:MI AM')", Kind::Text, "12:15 AM"},
        {"TO_CHAR(TO_DATE('01/01/2026 12:15', 'DD/MM/YYYY HH24:MI'), 'HH:MI AM')", Kind::Text, "12:15 PM"},
        // a day number, and text read with the session's format
        {"TO_CHAR(2.5, 'DD/MM/YYYY HH24:MI')", Kind::Text, "01/01/1900 12:00"},
        {"TO_CHAR('05/03/2026', 'DD/MM/YYYY')", Kind::Text, "05/03/2026"},
        {"TO_CHAR(" THU_0305 ", 'DD/MM/YYYY XX')", Kind::Error, "ORA-01821"},
        {"TO_CHAR(" THU_0305 ", 'DD\"abc')", Kind::Error, "ORA-01821"},
        {"TO_CHAR(" THU_0305 ", 'DD', 'NLS_DATE_LANGUAGE = GERMAN')", Kind::Error, "ORA-12702"},
        {"TO_CHAR(" THU_0305 ", 'DD', 'NLS_DATE_LANGUAGE = AMERICAN')", Kind::Text, "05"},
        // Portuguese names, padded to the language's longest
        {"TO_CHAR(" THU_0305 ", 'Month', 'NLS_DATE_LANGUAGE=PORTUGUESE')", Kind::Text, "Março    "},
        {"RTRIM(TO_CHAR(" THU_0305 ", 'Month', 'NLS_DATE_LANGUAGE=PORTUGUESE'))", Kind::Text, "Março"},
        {"TO_CHAR(" THU_0305 ", 'FMMONTH MON', 'NLS_DATE_LANGUAGE = ''BRAZILIAN PORTUGUESE''')", Kind::Text, "MARÇO MAR"},
        {"TO_CHAR(" THU_0305 ", 'Day', 'NLS_DATE_LANGUAGE=PORTUGUESE')", Kind::Text, "Quinta-feira "},
        {"TO_CHAR(" THU_0305 ", 'FMdy', 'NLS_DATE_LANGUAGE=PORTUGUESE')", Kind::Text, "qui"},
    };
    runCases(cases);
}

// Each number of a date model is written to its width with zeros in front,
// or as it is after FM, the digits in place as a date of every row needs.
TEST(DateFunctions, NumbersToTheirWidths)
{
    const SqlCase cases[] = {
        {"TO_CHAR(TO_DATE('05/01/0007 00:00:07', 'DD/MM/YYYY HH24:MI:SS'), 'YYYYMMDD DDD SSSSS HH24MISS')", Kind::Text,
         "00070105 005 00007 000007"},
        {"TO_CHAR(TO_DATE('05/01/0007', 'DD/MM/YYYY'), 'FMYYYY-MM-DD DDD')", Kind::Text, "7-1-5 5"},
        {"TO_CHAR(TO_DATE('31/12/2026 23:59:58', 'DD/MM/YYYY HH24:MI:SS'), 'YYYYMMDDHH24MISS J')", Kind::Text,
         "20261231235958 2461406"},
    };
    runCases(cases);
}

// The models of digits alone that a query formats on every row are written
// as bytes, each as formatDate writes it: at the ends of the years, before
// the day count's start (whose fraction counts forwards) and on a time that
// rounds to the next day. Any other model, or a year before 1, is left to
// formatDate.
TEST(DateFunctions, DigitModelsWrittenAsTheFormatWritesThem)
{
    const TDateTime dates[] = {
        EncodeDate(2026, 3, 5) + EncodeTime(14, 7, 9),
        EncodeDate(2026, 8, 17),
        EncodeDate(1, 1, 1),
        EncodeDate(9999, 12, 31) + EncodeTime(23, 59, 59),
        EncodeDate(1850, 6, 30) - EncodeTime(6, 30, 0),
        EncodeDate(2024, 2, 29) + EncodeTime(23, 59, 59, 700),
    };
    const char* digitModels[] = {"YYYYMMDD",  "DDMMYYYY", "D", "HH24MI", "yyyy-mm-dd", "RRRR", "DD/MM/YYYY HH24:MI:SS",
                                 "\"Dia \"DD"};
    for (const TDateTime date : dates)
        for (const char* model : digitModels) {
            std::string digits = "antes";
            ASSERT_TRUE(formatDateDigits(date, QString::fromLatin1(model), digits)) << model;
            EXPECT_EQ(digits, formatDate(date, QString::fromLatin1(model)).toStdString()) << model << " " << date;
        }
    for (const char* model : {"FMDD/MM/YYYY", "DD MON YYYY", "YY", "DDD", "HH:MI AM", "Month"}) {
        std::string untouched = "antes";
        EXPECT_FALSE(formatDateDigits(dates[0], QString::fromLatin1(model), untouched)) << model;
        EXPECT_EQ(untouched, "antes") << model;
    }
    std::string bc = "antes";
    EXPECT_FALSE(formatDateDigits(EncodeDate(1, 1, 1) - 400, QStringLiteral("YYYYMMDD"), bc));
}

// A model of digits read once for the statement writes each row's date as
// that date alone writes it, a date it cannot write (before the year 1)
// among them.
TEST(DateFunctions, DigitsModelOverRows)
{
    const FunctionDb db;
    const std::string days[] = {THU_0305, "-693993", DATE_OF("31/12/9999"), DATE_OF("29/02/2024")};
    for (const char* model : {"YYYYMMDD", "DD/MM/YYYY HH24:MI", "D"}) {
        std::string rows, alone;
        for (const std::string& day : days) {
            rows += (rows.empty() ? "SELECT " : " UNION ALL SELECT ") + day + " AS D";
            const std::string text = db.eval("TO_CHAR(" + day + ", '" + model + "')");
            ASSERT_EQ(text.rfind("text:", 0), 0U) << model << " " << day << ": " << text;
            alone += (alone.empty() ? "" : "|") + text.substr(5);
        }
        EXPECT_EQ(db.eval("(SELECT group_concat(TO_CHAR(D, '" + std::string(model) + "'), '|') FROM (" + rows + "))"),
                  "text:" + alone)
            << model;
    }
}

// TO_CHAR reads a model written in the statement from its text once, for a
// date and a number alike; a model that changes from row to row is read on
// each row, and each row gets its own.
TEST(DateFunctions, ToCharReadsAWrittenModelOnce)
{
    const FunctionDb db;
    const std::string rows = "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 999) ";
    const std::string day = DATE_OF("05/03/2026");
    std::uint64_t before = toCharModelsRead();
    EXPECT_EQ(db.eval("(" + rows + "SELECT group_concat(TO_CHAR(" + day
                      + " + i, 'YYYYMMDD') || TO_CHAR(i, 'FM000'), ',')"
                        " FROM n)")
                  .substr(0, 28),
              "text:20260305000,20260306001");
    EXPECT_EQ(toCharModelsRead() - before, 2U);

    before = toCharModelsRead();
    EXPECT_EQ(db.eval("(" + rows + "SELECT group_concat(TO_CHAR(" + day
                      + " + i, CASE i % 2 WHEN 0 THEN 'YYYYMMDD' ELSE 'DD' END), ',') FROM n)")
                  .substr(0, 21),
              "text:20260305,06,2026");
    EXPECT_EQ(toCharModelsRead() - before, 1000U);
}

// A TO_CHAR whose value, model and NLS are binds is the same on every row:
// it is written once a run, and a run with new binds of the same prepared
// statement gets the new day's text.
TEST(DateFunctions, ToCharOfBindsWrittenOnceARun)
{
    const FunctionDb db;
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db.handle(),
                                 "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 999) "
                                 "SELECT count(*) FROM n WHERE TO_CHAR(?1, ?2, ?3) IS ?4",
                                 -1, &stmt, nullptr),
              SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(stmt, sqlite3_finalize);
    struct Run {
        std::optional<double> day;
        const char* model;
        const char* nls;
        const char* text;  // nullptr: NULL on every row
    };
    const Run runs[] = {
        {EncodeDate(2026, 3, 5), "DD/MM/YYYY", nullptr, "05/03/2026"},
        {EncodeDate(2026, 12, 31), "DD/MM/YYYY", nullptr, "31/12/2026"},
        {EncodeDate(2026, 12, 31), "DD/MM/YYYY", nullptr, "31/12/2026"},
        {std::nullopt, "DD/MM/YYYY", nullptr, nullptr},
        {EncodeDate(2026, 3, 5), "FMDD \"de\" Month", "NLS_DATE_LANGUAGE = PORTUGUESE", "5 de Março"},
        {EncodeDate(2026, 3, 5), "FMDD \"de\" Month", nullptr, "5 de March"},
        {EncodeDate(2026, 3, 5), "YYYYMMDD", nullptr, "20260305"},
    };
    for (const Run& run : runs) {
        if (run.day)
            sqlite3_bind_double(stmt, 1, *run.day);
        else
            sqlite3_bind_null(stmt, 1);
        sqlite3_bind_text(stmt, 2, run.model, -1, SQLITE_STATIC);
        if (run.nls)
            sqlite3_bind_text(stmt, 3, run.nls, -1, SQLITE_STATIC);
        else
            sqlite3_bind_null(stmt, 3);
        if (run.text)
            sqlite3_bind_text(stmt, 4, run.text, -1, SQLITE_STATIC);
        else
            sqlite3_bind_null(stmt, 4);
        const std::uint64_t before = toCharAnswersWritten();
        ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW) << sqlite3_errmsg(db.handle());
        EXPECT_EQ(sqlite3_column_int(stmt, 0), 1000) << (run.text ? run.text : "NULL");
        EXPECT_EQ(toCharAnswersWritten() - before, run.text ? 1U : 0U) << (run.text ? run.text : "NULL");
        sqlite3_reset(stmt);
    }
}

// A query formats every row's date with the same model or two: each model
// is read from its text once, whatever the number of rows, and a row gets
// its own model's text even when the models alternate or outnumber those
// kept read.
TEST(DateFunctions, ModelReadOncePerStatement)
{
    const FunctionDb db;
    const std::string rows = "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 999) ";
    const std::string day = DATE_OF("05/03/2026");
    const std::uint64_t before = dateModelsRead();
    const std::string alternating = "SELECT group_concat(TO_CHAR(" + day
                                    + " + i, CASE i % 2 WHEN 0 THEN 'YYYYMMDD' ELSE 'DDMMYYYY' END), ',') FROM n";
    EXPECT_EQ(db.eval("(" + rows + alternating + ")").substr(0, 31), "text:20260305,06032026,20260307");
    // The date's own model and the two it is written in.
    EXPECT_LE(dateModelsRead() - before, 3U);

    // Twelve models, more than are kept read, each on 1,000 rows.
    const std::string twelve =
        ", m(k, model) AS (SELECT row_number() OVER (), column1 FROM (VALUES ('DD'), ('MM'), ('YYYY'), ('DD/MM'),"
        " ('MM/YYYY'), ('DDMMYY'), ('YYMMDD'), ('HH24'), ('MI'), ('D'), ('Q'), ('J')))"
        " SELECT count(*) FROM n, m WHERE TO_CHAR(" THU_0305
        ", model) <> CASE k WHEN 1 THEN '05' WHEN 2 THEN '03'"
        " WHEN 3 THEN '2026' WHEN 4 THEN '05/03' WHEN 5 THEN '03/2026' WHEN 6 THEN '050326' WHEN 7 THEN '260305'"
        " WHEN 8 THEN '14' WHEN 9 THEN '07' WHEN 10 THEN '5' WHEN 11 THEN '1' ELSE '2461105' END";
    EXPECT_EQ(db.eval("(" + rows + twelve + ")"), "integer:0");

    for (int run = 0; run < 2; ++run)
        EXPECT_EQ(db.eval("TO_CHAR(" THU_0305 ", 'DD/MM/YYYY XX')").substr(0, 15), "error:ORA-01821");
}

TEST(DateFunctions, ToDate)
{
    const SqlCase cases[] = {
        {DATE_OF("30/12/1899"), Kind::Real, "0"},
        {DATE_OF("01/01/1900"), Kind::Real, "2"},
        {"TO_DATE('01/01/1900 12:00', 'DD/MM/YYYY HH24:MI')", Kind::Real, "2.5"},
        {AS_TEXT("TO_DATE('25/12/2025 23:59:58', 'dd/MM/YYYY HH24:MI:ss')"), Kind::Text, "25/12/2025 23:59:58"},
        {AS_TEXT("TO_DATE('05032026', 'DDMMYYYY')"), Kind::Text, "05/03/2026 00:00:00"},
        {AS_TEXT("TO_DATE('5/3/2026', 'DD/MM/YYYY')"), Kind::Text, "05/03/2026 00:00:00"},
        {AS_TEXT("TO_DATE('05-MAR-2026', 'DD-MON-YYYY')"), Kind::Text, "05/03/2026 00:00:00"},
        {AS_TEXT("TO_DATE('5 march 2026', 'DD MONTH YYYY')"), Kind::Text, "05/03/2026 00:00:00"},
        {AS_TEXT("TO_DATE('2026-03-05T10:00', 'YYYY-MM-DD\"T\"HH24:MI')"), Kind::Text, "05/03/2026 10:00:00"},
        {AS_TEXT("TO_DATE('01/01/2026 01:00 PM', 'DD/MM/YYYY HH:MI AM')"), Kind::Text, "01/01/2026 13:00:00"},
        {AS_TEXT("TO_DATE('01/01/2026 12:30 AM', 'DD/MM/YYYY HH:MI AM')"), Kind::Text, "01/01/2026 00:30:00"},
        {AS_TEXT("TO_DATE('2026 064', 'YYYY DDD')"), Kind::Text, "05/03/2026 00:00:00"},
        {AS_TEXT("TO_DATE('2461105', 'J')"), Kind::Text, "05/03/2026 00:00:00"},
        // the session's format, DD/MM/RRRR
        {AS_TEXT("TO_DATE('15/03/2026')"), Kind::Text, "15/03/2026 00:00:00"},
        {AS_TEXT("TO_DATE('15/03/26')"), Kind::Text, "15/03/2026 00:00:00"},
        // the text may stop before the model; what it leaves out is
        // midnight, day 1, the current month and year
        {AS_TEXT("TO_DATE('25/12/2025', 'DD/MM/YYYY HH24:MI:SS')"), Kind::Text, "25/12/2025 00:00:00"},
        {AS_TEXT("TO_DATE('2020', 'YYYY')"), Kind::Text, "01/03/2020 00:00:00"},
        {AS_TEXT("TO_DATE('10:00', 'HH24:MI')"), Kind::Text, "01/03/2026 10:00:00"},
        // RR: the century nearest to 2026
        {AS_TEXT("TO_DATE('15/03/49', 'DD/MM/RR')"), Kind::Text, "15/03/2049 00:00:00"},
        {AS_TEXT("TO_DATE('15/03/50', 'DD/MM/RR')"), Kind::Text, "15/03/1950 00:00:00"},
        {AS_TEXT("TO_DATE('15/03/99', 'DD/MM/RR')"), Kind::Text, "15/03/1999 00:00:00"},
        {AS_TEXT("TO_DATE('15/03/00', 'DD/MM/RRRR')"), Kind::Text, "15/03/2000 00:00:00"},
        {AS_TEXT("TO_DATE('15/03/1949', 'DD/MM/RR')"), Kind::Text, "15/03/1949 00:00:00"},
        {"TO_CHAR(TO_DATE('15/03/0049', 'DD/MM/RRRR'), 'YYYY')", Kind::Text, "0049"},
        {"TO_CHAR(TO_DATE('15/03/49', 'DD/MM/YYYY'), 'YYYY')", Kind::Text, "0049"},
        {"TO_CHAR(TO_DATE('15/03/99', 'DD/MM/YY'), 'YYYY')", Kind::Text, "2099"},
        {"TO_DATE('', 'DD/MM/YYYY')", Kind::Null, ""},
        {"TO_DATE(NULL)", Kind::Null, ""},
        {"TO_DATE('01/01/2026', NULL)", Kind::Null, ""},
        // each error names the text
        {"TO_DATE('31/02/2026', 'DD/MM/YYYY')", Kind::Error, "ORA-01847"},
        {"TO_DATE('31/02/2026', 'DD/MM/YYYY')", Kind::Error, "\"31/02/2026\""},
        {"TO_DATE('01/13/2026', 'DD/MM/YYYY')", Kind::Error, "ORA-01843"},
        {"TO_DATE('01-XYZ-2026', 'DD-MON-YYYY')", Kind::Error, "ORA-01843"},
        {"TO_DATE('aa/01/2026', 'DD/MM/YYYY')", Kind::Error, "ORA-01858"},
        {"TO_DATE('01/01/2026 10', 'DD/MM/YYYY')", Kind::Error, "ORA-01830"},
        {"TO_DATE('01/01/2026 25:00', 'DD/MM/YYYY HH24:MI')", Kind::Error, "ORA-01850"},
        {"TO_DATE('01/01/2026 10:60', 'DD/MM/YYYY HH24:MI')", Kind::Error, "ORA-01851"},
        {"TO_DATE('01/01/2026 13:00', 'DD/MM/YYYY HH:MI')", Kind::Error, "ORA-01849"},
        {"TO_DATE('01/01/0000', 'DD/MM/YYYY')", Kind::Error, "ORA-01841"},
        {"TO_DATE('01/01/2026', 'DD/MM/YYYY Q')", Kind::Error, "ORA-01820"},
        {"TO_DATE('01/01/2026', 'DD/MM/ZZZZ')", Kind::Error, "ORA-01821"},
    };
    runCases(cases);
}

TEST(DateFunctions, TruncAndRoundOfDate)
{
    const SqlCase cases[] = {
        {AS_TEXT("TRUNC(" MON_0817 ")"), Kind::Text, "17/08/2026 00:00:00"},
        {AS_TEXT("TRUNC(" MON_0817 ", 'DD')"), Kind::Text, "17/08/2026 00:00:00"},
        {AS_TEXT("TRUNC(" MON_0817 ", 'MM')"), Kind::Text, "01/08/2026 00:00:00"},
        {AS_TEXT("TRUNC(" MON_0817 ", 'month')"), Kind::Text, "01/08/2026 00:00:00"},
        {AS_TEXT("TRUNC(" MON_0817 ", 'YYYY')"), Kind::Text, "01/01/2026 00:00:00"},
        {AS_TEXT("TRUNC(" MON_0817 ", 'YEAR')"), Kind::Text, "01/01/2026 00:00:00"},
        {AS_TEXT("TRUNC(" MON_0817 ", 'Q')"), Kind::Text, "01/07/2026 00:00:00"},
        {AS_TEXT("TRUNC(" MON_0817 ", 'HH')"), Kind::Text, "17/08/2026 15:00:00"},
        {AS_TEXT("TRUNC(" MON_0817 ", 'HH24')"), Kind::Text, "17/08/2026 15:00:00"},
        {AS_TEXT("TRUNC(" MON_0817 ", 'MI')"), Kind::Text, "17/08/2026 15:45:00"},
        {AS_TEXT("TRUNC(" MON_0817 ", 'D')"), Kind::Text, "16/08/2026 00:00:00"},
        {AS_TEXT("TRUNC(" MON_0817 ", 'IW')"), Kind::Text, "17/08/2026 00:00:00"},
        {AS_TEXT("TRUNC(" MON_0817 ", 'WW')"), Kind::Text, "13/08/2026 00:00:00"},
        {AS_TEXT("TRUNC(" MON_0817 ", 'W')"), Kind::Text, "15/08/2026 00:00:00"},
        {AS_TEXT("TRUNC(" MON_0817 ", 'CC')"), Kind::Text, "01/01/2001 00:00:00"},
        {AS_TEXT("ROUND(" MON_0817 ")"), Kind::Text, "18/08/2026 00:00:00"},
        {AS_TEXT("ROUND(" MON_0817 ", 'YYYY')"), Kind::Text, "01/01/2027 00:00:00"},
        {AS_TEXT("ROUND(" THU_0305 ", 'YYYY')"), Kind::Text, "01/01/2026 00:00:00"},
        {AS_TEXT("ROUND(" MON_0817 ", 'MM')"), Kind::Text, "01/09/2026 00:00:00"},
        {AS_TEXT("ROUND(" THU_0305 ", 'MM')"), Kind::Text, "01/03/2026 00:00:00"},
        {AS_TEXT("ROUND(" MON_0817 ", 'Q')"), Kind::Text, "01/10/2026 00:00:00"},
        {AS_TEXT("ROUND(" MON_0817 ", 'HH')"), Kind::Text, "17/08/2026 16:00:00"},
        {AS_TEXT("ROUND(" MON_0817 ", 'MI')"), Kind::Text, "17/08/2026 15:46:00"},
        {AS_TEXT("ROUND(" MON_0817 ", 'D')"), Kind::Text, "16/08/2026 00:00:00"},
        {AS_TEXT("ROUND(" THU_0305 ", 'DD')"), Kind::Text, "06/03/2026 00:00:00"},
        {"TRUNC(" MON_0817 ", NULL)", Kind::Null, ""},
        {"TRUNC(NULL, 'MM')", Kind::Null, ""},
        {"TRUNC(" MON_0817 ", 'XX')", Kind::Error, "ORA-01821"},
        {"ROUND(" MON_0817 ", 'XX')", Kind::Error, "ORA-01821"},
        // a date bound as text, in the session's format
        {AS_TEXT("TRUNC('17/08/2026')"), Kind::Text, "17/08/2026 00:00:00"},
        {"TRUNC('12.5')", Kind::Real, "12"},
        {"TRUNC('abc')", Kind::Error, "ORA-01722"},
        // days between dates, as the screens count them
        {"TRUNC(" MON_0817 ") - TRUNC(" THU_0305 ")", Kind::Real, "165"},
    };
    runCases(cases);
}

TEST(DateFunctions, CalendarArithmetic)
{
    const SqlCase cases[] = {
        {AS_TEXT("ADD_MONTHS(" DATE_OF("15/01/2026") ", 1)"), Kind::Text, "15/02/2026 00:00:00"},
        {AS_TEXT("ADD_MONTHS(" DATE_OF("15/01/2026") ", -1)"), Kind::Text, "15/12/2025 00:00:00"},
        {AS_TEXT("ADD_MONTHS(" DATE_OF("15/01/2026") ", 1.9)"), Kind::Text, "15/02/2026 00:00:00"},
        {AS_TEXT("ADD_MONTHS(TO_DATE('10/01/2026 08:30', 'DD/MM/YYYY HH24:MI'), 12)"), Kind::Text, "10/01/2027 08:30:00"},
        // from the 31st, and the last day of a month stays the last
        {AS_TEXT("ADD_MONTHS(" DATE_OF("31/01/2026") ", 1)"), Kind::Text, "28/02/2026 00:00:00"},
        {AS_TEXT("ADD_MONTHS(" DATE_OF("31/01/2024") ", 1)"), Kind::Text, "29/02/2024 00:00:00"},
        {AS_TEXT("ADD_MONTHS(" DATE_OF("28/02/2026") ", 1)"), Kind::Text, "31/03/2026 00:00:00"},
        {AS_TEXT("ADD_MONTHS(" DATE_OF("30/04/2026") ", 1)"), Kind::Text, "31/05/2026 00:00:00"},
        {AS_TEXT("ADD_MONTHS(" DATE_OF("29/03/2026") ", -1)"), Kind::Text, "28/02/2026 00:00:00"},
        {"TO_CHAR(ADD_MONTHS('31/01/2026', 1), 'DD/MM/YYYY')", Kind::Text, "28/02/2026"},
        {"ADD_MONTHS(NULL, 1)", Kind::Null, ""},
        {"ADD_MONTHS(" DATE_OF("31/01/2026") ", NULL)", Kind::Null, ""},
        {AS_TEXT("LAST_DAY(" DATE_OF("15/02/2024") ")"), Kind::Text, "29/02/2024 00:00:00"},
        {AS_TEXT("LAST_DAY(" THU_0305 ")"), Kind::Text, "31/03/2026 14:07:09"},
        {"LAST_DAY(NULL)", Kind::Null, ""},
        {"MONTHS_BETWEEN(" DATE_OF("15/03/2026") ", " DATE_OF("15/01/2026") ")", Kind::Real, "2"},
        {"MONTHS_BETWEEN(" DATE_OF("01/01/2026") ", " DATE_OF("01/03/2026") ")", Kind::Real, "-2"},
        {"MONTHS_BETWEEN(" DATE_OF("31/03/2026") ", " DATE_OF("28/02/2026") ")", Kind::Real, "1"},
        {"MONTHS_BETWEEN(" DATE_OF("16/01/2026") ", " DATE_OF("15/01/2026") ")", Kind::Real, "0.03225806451612903"},
        {"MONTHS_BETWEEN(NULL, " DATE_OF("15/01/2026") ")", Kind::Null, ""},
        {AS_TEXT("NEXT_DAY(" THU_0305 ", 'MONDAY')"), Kind::Text, "09/03/2026 14:07:09"},
        {AS_TEXT("NEXT_DAY(" THU_0305 ", 'thu')"), Kind::Text, "12/03/2026 14:07:09"},
        {"NEXT_DAY(" THU_0305 ", 'SEGUNDA')", Kind::Error, "ORA-01846"},
        {"NEXT_DAY(" THU_0305 ", NULL)", Kind::Null, ""},
    };
    runCases(cases);
}

// Oracle's dates end at 31/12/9999 and begin at 01/01/4712 BC: a function
// given or giving a day number past them fails with ORA-01841, never
// converts it to a calendar date.
TEST(DateFunctions, OutsideOraclesRange)
{
    const SqlCase cases[] = {
        {"TO_CHAR(ora_sysdate() + 1e300, 'DD/MM/YYYY')", Kind::Error, "ORA-01841"},
        {"TO_CHAR(-1e300, 'DD/MM/YYYY')", Kind::Error, "ORA-01841"},
        {"ora_date_to_char(ora_sysdate() + 1e300)", Kind::Error, "ORA-01841"},
        {"TRUNC(ora_sysdate() + 1e300, 'MM')", Kind::Error, "ORA-01841"},
        {"ROUND(1e300, 'YYYY')", Kind::Error, "ORA-01841"},
        {"LAST_DAY(1e300)", Kind::Error, "ORA-01841"},
        {"NEXT_DAY(1e300, 'MONDAY')", Kind::Error, "ORA-01841"},
        {"MONTHS_BETWEEN(1e300, 0)", Kind::Error, "ORA-01841"},
        {"TO_DATE(1e300)", Kind::Error, "ORA-01841"},
        {"ADD_MONTHS(" DATE_OF("31/12/9999") ", 1)", Kind::Error, "ORA-01841"},
        {"ADD_MONTHS(" DATE_OF("15/01/2026") ", 1e9)", Kind::Error, "ORA-01841"},
        {"TO_CHAR(" DATE_OF("31/12/9999") " + 0.5, 'DD/MM/YYYY HH24:MI')", Kind::Text, "31/12/9999 12:00"},
        // a number that is no date keeps its own meaning
        {"TRUNC(1e300)", Kind::Real, "1e300"},
    };
    runCases(cases);
}

}  // namespace
}  // namespace zelva::embedded::test
