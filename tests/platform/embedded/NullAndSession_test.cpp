/*
 * Checks how SQL expressions treat NULL, choose between values, read session values and join text.
 * Each case pairs an expression with the kind of its result and that result as text, or the ORA
 * code where it fails. The tables go to runCases, which takes a FunctionDb when a test has to
 * change the session first. The DECODE table serves two tests: one evaluates it directly, the
 * other compares the translated form with the direct call.
 */
#include "SqlCase.h"

#include "platform/embedded/Translator.h"

namespace zelva::embedded::test {
namespace {

// The argument chosen keeps its own kind, so NVL(NULL, 2.5) is real. Zero counts as a value and is
// kept, while a fallback of '' leaves the result NULL.
TEST(NullFunctions, Nvl)
{
    const SqlCase cases[] = {
        {"NVL(NULL, 'x')", Kind::Text, "x"},
        {"NVL('a', 'x')", Kind::Text, "a"},
        {"NVL(1, 2)", Kind::Integer, "1"},
        {"NVL(NULL, 2.5)", Kind::Real, "2.5"},
        {"NVL(0, 9)", Kind::Integer, "0"},
        // '' is NULL
        {"NVL('', 'x')", Kind::Text, "x"},
        {"NVL(NULL, NULL)", Kind::Null, ""},
        {"NVL(NULL, '')", Kind::Null, ""},
    };
    runCases(cases);
}

// Only whether the first argument is NULL decides, not its truth: 0 takes the second argument and
// '' the third. A NULL in the chosen place is the answer, with no fall to the other one.
TEST(NullFunctions, Nvl2)
{
    const SqlCase cases[] = {
        {"NVL2('a', 'sim', 'não')", Kind::Text, "sim"},
        {"NVL2(0, 'sim', 'não')", Kind::Text, "sim"},
        {"NVL2(NULL, 'sim', 'não')", Kind::Text, "não"},
        {"NVL2('', 'sim', 'não')", Kind::Text, "não"},
        {"NVL2('a', NULL, 'não')", Kind::Null, ""},
    };
    runCases(cases);
}

// Two tests run this table, so a row must hold for the function and for the translated CASE alike.
// After the first argument come pairs of search and result, and one left over is the default. In
// DECODE('01', 1, ...) the search is a number, so '01' is read as 1 and matches; in DECODE(1,
// '1.0', ...) it is text, and '1' differs from '1.0'.
const SqlCase kDecodeCases[] = {
    {"DECODE(1, 1, 'um', 2, 'dois')", Kind::Text, "um"},
    {"DECODE(2, 1, 'um', 2, 'dois')", Kind::Text, "dois"},
    {"DECODE(3, 1, 'um', 2, 'dois')", Kind::Null, ""},
    {"DECODE(3, 1, 'um', 2, 'dois', 'outro')", Kind::Text, "outro"},
    {"DECODE(0, 0, 7, 8)", Kind::Integer, "7"},
    {"DECODE('A', 'A', 1, 0)", Kind::Integer, "1"},
    {"DECODE('a', 'A', 1, 0)", Kind::Integer, "0"},
    // the first match wins
    {"DECODE(1, 1, 'primeiro', 1, 'segundo')", Kind::Text, "primeiro"},
    // compared as the first search's kind
    {"DECODE(1, 1.0, 'igual', 'diferente')", Kind::Text, "igual"},
    {"DECODE(1, '1', 'igual', 'diferente')", Kind::Text, "igual"},
    {"DECODE('1', 1, 'igual', 'diferente')", Kind::Text, "igual"},
    {"DECODE('01', 1, 'igual', 'diferente')", Kind::Text, "igual"},
    {"DECODE(1, '1.0', 'igual', 'diferente')", Kind::Text, "diferente"},
    {"DECODE(1, 'x', 'igual', 'diferente')", Kind::Text, "diferente"},
    {"DECODE('x', 1, 'igual', 'diferente')", Kind::Error, "ORA-01722"},
    {"DECODE(2, 1, 'um', '2', 'dois')", Kind::Text, "dois"},
    // NULL matches NULL, unlike "="
    {"DECODE(NULL, NULL, 'nulo', 'valor')", Kind::Text, "nulo"},
    {"DECODE('', NULL, 'nulo', 'valor')", Kind::Text, "nulo"},
    {"DECODE(NULL, 1, 'um', 'outro')", Kind::Text, "outro"},
    {"DECODE(1, NULL, 'nulo', 'valor')", Kind::Text, "valor"},
    {"DECODE(1, 1, '')", Kind::Null, ""},
    {"DECODE(1, 2)", Kind::Error, "ORA-00938"},
};

TEST(NullFunctions, Decode) { runCases(kDecodeCases); }

// DECODE as the translator writes it, a CASE over the search that matches,
// gives the function's answers; a result not chosen is not worked out, as
// in Oracle, so its error never shows.
TEST(NullFunctions, DecodeTranslated)
{
    Catalog none;
    none.isPackage = [](const QString&) { return false; };
    none.isProcedure = [](const QString&) { return false; };
    FunctionDb db;
    const auto translated = [&](const char* expr) {
        // The translator is given a whole statement, so the expression becomes the single column
        // of a SELECT.
        const QString sql =
            translate(QStringLiteral("SELECT ") + QString::fromUtf8(expr) + QStringLiteral(" X"), none).sql;
        return db.evalQuery(sql.toStdString());
    };
    // Error rows are compared too, so the translated form has to fail with the same text as the
    // function.
    for (const SqlCase& c : kDecodeCases)
        EXPECT_EQ(translated(c.expr), db.eval(c.expr)) << c.expr;
    // Each unchosen TO_NUMBER here would raise an error if it ran. In the second case 2 misses 1
    // and matches 2, then the inner DECODE matches NULL and gives 'nulo', so nesting has to stay
    // lazy as well.
    const SqlCase lazy[] = {
        {"DECODE(1, 1, 'um', TO_NUMBER('x'))", Kind::Text, "um"},
        {"DECODE(2, 1, TO_NUMBER('x'), 2, DECODE(NULL, NULL, 'nulo', TO_NUMBER('y')), 'outro')", Kind::Text, "nulo"},
        {"DECODE(3, 1, TO_NUMBER('x'), 2, TO_NUMBER('y'), 'outro')", Kind::Text, "outro"},
    };
    for (const SqlCase& c : lazy) {
        EXPECT_EQ(translated(c.expr), expectedOf(c)) << c.expr;
        // The direct call works out its arguments before choosing, so the bad TO_NUMBER fails it.
        // Searching back from position 0 finds the prefix only at the very start.
        EXPECT_EQ(db.eval(c.expr).rfind("error:", 0), 0u) << c.expr;
    }
}

// DECODE and NULLIF find two texts equal by their bytes and two integers
// by their values, every digit of them; a result of text comes back as
// written, accents and all.
TEST(NullFunctions, EqualTextsAndIntegers)
{
    // 9007199254740993 is 2^53 + 1, which a double cannot hold: compared as doubles, it would
    // equal 9007199254740992. LPAD counts characters and not bytes, so 'é' filled to 3 takes two
    // 'ã'.
    const SqlCase cases[] = {
        {"DECODE('ação', 'ação', 1, 0)", Kind::Integer, "1"},
        {"DECODE('ação', 'acao', 1, 0)", Kind::Integer, "0"},
        {"DECODE('ab', 'ab ', 1, 0)", Kind::Integer, "0"},
        {"DECODE(9007199254740993, 9007199254740992, 1, 0)", Kind::Integer, "0"},
        {"DECODE(9007199254740993, 9007199254740993, 1, 0)", Kind::Integer, "1"},
        {"NULLIF('são', 'são')", Kind::Null, ""},
        {"NULLIF('são', 'sao')", Kind::Text, "são"},
        {"GREATEST(9007199254740993, 9007199254740992)", Kind::Integer, "9007199254740993"},
        {"LPAD('é', 3, 'ã')", Kind::Text, "ããé"},
        {"LPAD('7', 3, '0')", Kind::Text, "007"},
    };
    runCases(cases);
}

// Unlike DECODE, a NULL second argument matches nothing here, and the first comes back.
TEST(NullFunctions, Nullif)
{
    const SqlCase cases[] = {
        {"NULLIF(1, 1)", Kind::Null, ""},
        {"NULLIF(1, 2)", Kind::Integer, "1"},
        {"NULLIF('a', 'a')", Kind::Null, ""},
        {"NULLIF('a', 'b')", Kind::Text, "a"},
        {"NULLIF('a', NULL)", Kind::Text, "a"},
    };
    runCases(cases);
}

// The fraction of the day at 10:30 is 10.5 / 24 = 0.4375.
TEST(SessionFunctions, UserUidSysdate)
{
    const SqlCase cases[] = {
        {"ora_user()", Kind::Text, "ZELVA"},
        {"ora_uid()", Kind::Integer, "42"},
        {"TO_CHAR(ora_sysdate(), 'DD/MM/YYYY HH24:MI:SS')", Kind::Text, "15/03/2026 10:30:00"},
        {"ora_sysdate() - TRUNC(ora_sysdate())", Kind::Real, "0.4375"},
        {"ora_date_to_char(ora_sysdate())", Kind::Text, "15/03/2026"},
        {"ora_date_to_char(NULL)", Kind::Null, ""},
    };
    runCases(cases);
}

TEST(SessionFunctions, SysdateKeepsWholeSeconds)
{
    FunctionDb db;
    // The clock stands 700 milliseconds past 10:30:00 and the case expects 10:30:01, so the
    // fraction is rounded to the nearest second and not cut off.
    db.state.clock = [] { return EncodeDate(2026, 3, 15) + EncodeTime(10, 30, 0, 700); };
    const SqlCase cases[] = {
        {"TO_CHAR(ora_sysdate(), 'HH24:MI:SS')", Kind::Text, "10:30:01"},
    };
    runCases(db, cases);
}

// A NULL part adds nothing, and the result is NULL only when no text is left at all. The blob
// x'42' joins as the character of its one byte, B.
TEST(SessionFunctions, Concat)
{
    const SqlCase cases[] = {
        {"ora_concat('a', 'b', 'c')", Kind::Text, "abc"},
        {"ora_concat('a', NULL, 'b')", Kind::Text, "ab"},
        {"ora_concat('(', 1, ') ')", Kind::Text, "(1) "},
        // numbers as TO_CHAR writes them
        {"ora_concat('n=', 0.5)", Kind::Text, "n=.5"},
        {"ora_concat('n=', 2.0)", Kind::Text, "n=2"},
        {"ora_concat('n=', -1.25)", Kind::Text, "n=-1.25"},
        // numbers among NULLs and texts, each part in its place
        {"ora_concat(NULL, 1, NULL, 'x', 2.5, '')", Kind::Text, "1x2.5"},
        {"ora_concat('a', NULL, x'42', 3)", Kind::Text, "aB3"},
        {"ora_concat(NULL, NULL)", Kind::Null, ""},
        {"ora_concat('', '')", Kind::Null, ""},
        {"CONCAT('a', 'b')", Kind::Text, "ab"},
        {"CONCAT(NULL, 'b')", Kind::Text, "b"},
        {"CONCAT(NULL, NULL)", Kind::Null, ""},
    };
    runCases(cases);
}

}  // namespace
}  // namespace zelva::embedded::test
