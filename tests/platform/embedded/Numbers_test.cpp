/*
 * Checks rounding, arithmetic, comparison and the conversions between numbers and text, each case
 * giving an expression, the kind of its result and its text. The kind counts as much as the value:
 * ROUND(5) has to stay an integer and ROUND(2.5) a real, though both print whole. Results are
 * expected to follow the decimal value, so the binary form of a number such as 1.005 must not
 * show. Tables go to runCases, with a prepared FunctionDb where the session differs, while the
 * test of one model over many rows calls eval itself and watches a lookup counter.
 */
#include "SqlCase.h"

#include "platform/embedded/OracleNumber.h"

namespace zelva::embedded::test {
namespace {

// An integer stays an integer even when rounded left of the point, as 1250 to 1300. The exception
// is a result past 64 bits: 9223372036854775807 rounded to tens ends in 810, above the largest
// such integer, and so becomes real.
TEST(NumberFunctions, Round)
{
    // In binary 1.005 is held as slightly less, so rounding the stored value would give 1 where
    // 1.01 is due. 1.0049999 still has to go down, which a correction that pushes values up too
    // far would break. A carry can also add a digit: 9.995 becomes 10, and 999 to thousands
    // becomes 1000.
    const SqlCase cases[] = {
        {"ROUND(1.234, 2)", Kind::Real, "1.23"},
        {"ROUND(1.23456, 3)", Kind::Real, "1.235"},
        {"ROUND(5)", Kind::Integer, "5"},
        {"ROUND(7, 2)", Kind::Integer, "7"},
        {"ROUND(123.456, -1)", Kind::Real, "120"},
        {"ROUND(1250, -2)", Kind::Integer, "1300"},
        {"ROUND(1249, -2)", Kind::Integer, "1200"},
        {"ROUND(-1250, -2)", Kind::Integer, "-1300"},
        {"ROUND('2.5')", Kind::Real, "3"},
        // half away from zero, not to even
        {"ROUND(2.5)", Kind::Real, "3"},
        {"ROUND(-2.5)", Kind::Real, "-3"},
        {"ROUND(0.5)", Kind::Real, "1"},
        {"ROUND(3.5)", Kind::Real, "4"},
        {"ROUND(0.49999)", Kind::Real, "0"},
        // on the decimal value, not the binary one
        {"ROUND(1.005, 2)", Kind::Real, "1.01"},
        {"ROUND(2.675, 2)", Kind::Real, "2.68"},
        {"ROUND(1.0049999, 2)", Kind::Real, "1"},
        {"ROUND(-1.005, 2)", Kind::Real, "-1.01"},
        {"ROUND(0.1 + 0.2, 15)", Kind::Real, "0.3"},
        // a carry through every digit
        {"ROUND(9.995, 2)", Kind::Real, "10"},
        {"ROUND(99.5)", Kind::Real, "100"},
        {"ROUND(-0.5)", Kind::Real, "-1"},
        {"ROUND(999, -3)", Kind::Integer, "1000"},
        {"ROUND(9223372036854775807, -1)", Kind::Real, "9223372036854775810"},
        {"ROUND(5, -400)", Kind::Integer, "0"},
        {"ROUND(NULL)", Kind::Null, ""},
        {"ROUND(1.5, NULL)", Kind::Null, ""},
        {"ROUND('')", Kind::Null, ""},
        {"ROUND('abc')", Kind::Error, "ORA-01722"},
    };
    runCases(cases);
}

// Negative values tell the three apart: TRUNC goes toward zero, so -1.5 gives -1, FLOOR goes down
// to -2, and CEIL takes -1.2 up to -1. In plain binary 0.1 times 3 is slightly more than 0.3, and
// CEIL of ten times that would give 4; the ora_mul calls have to keep it at exactly 3.
TEST(NumberFunctions, TruncFloorCeil)
{
    const SqlCase cases[] = {
        {"TRUNC(1.9)", Kind::Real, "1"},
        {"TRUNC(-1.5)", Kind::Real, "-1"},
        {"TRUNC(1.99, 1)", Kind::Real, "1.9"},
        {"TRUNC(15.79, -1)", Kind::Real, "10"},
        {"TRUNC(7)", Kind::Integer, "7"},
        {"TRUNC(45000.75)", Kind::Real, "45000"},
        {"TRUNC(NULL)", Kind::Null, ""},
        {"FLOOR(1.5)", Kind::Real, "1"},
        {"FLOOR(-1.5)", Kind::Real, "-2"},
        {"FLOOR(3)", Kind::Integer, "3"},
        {"CEIL(1.2)", Kind::Real, "2"},
        {"CEIL(-1.2)", Kind::Real, "-1"},
        {"CEIL(3)", Kind::Integer, "3"},
        {"CEIL(7.0 / 13)", Kind::Real, "1"},
        {"CEIL(ora_mul(ora_mul(0.1, 3), 10))", Kind::Real, "3"},
        {"FLOOR(NULL)", Kind::Null, ""},
    };
    runCases(cases);
}

// A zero divisor is no error here and returns the dividend. A binary remainder of 1.1 by 0.1 would
// leave a tiny trace instead of 0. SIGN gives an integer whatever it is given, while ABS keeps the
// kind of its argument.
TEST(NumberFunctions, ModSignAbs)
{
    const SqlCase cases[] = {
        {"MOD(10, 3)", Kind::Integer, "1"},
        {"MOD(5.5, 2)", Kind::Real, "1.5"},
        {"MOD(1.1, 0.1)", Kind::Real, "0"},
        // the sign of the dividend; the dividend itself for 0
        {"MOD(-7, 3)", Kind::Integer, "-1"},
        {"MOD(7, -3)", Kind::Integer, "1"},
        {"MOD(5, 0)", Kind::Integer, "5"},
        {"MOD(NULL, 2)", Kind::Null, ""},
        {"MOD(2, NULL)", Kind::Null, ""},
        {"SIGN(-3)", Kind::Integer, "-1"},
        {"SIGN(0)", Kind::Integer, "0"},
        {"SIGN(2.5)", Kind::Integer, "1"},
        {"SIGN(NULL)", Kind::Null, ""},
        {"ABS(-2)", Kind::Integer, "2"},
        {"ABS(-2.5)", Kind::Real, "2.5"},
        {"ABS('')", Kind::Null, ""},
    };
    runCases(cases);
}

// Two integers give an integer while the result is whole and fits 64 bits. 2 to the 63rd is one
// more than the largest such integer, so it comes back real, as 2 to the -1 does for its fraction.
// The exponents near a billion on 1 and -1 need an answer without a multiplication for each unit;
// the odd one keeps the minus sign.
TEST(NumberFunctions, PowerSqrt)
{
    const SqlCase cases[] = {
        {"POWER(2, 10)", Kind::Integer, "1024"},
        {"POWER(2, -1)", Kind::Real, "0.5"},
        {"POWER(9, 0.5)", Kind::Real, "3"},
        {"POWER(2, 63)", Kind::Real, "9223372036854775808"},
        {"POWER(2, 0)", Kind::Integer, "1"},
        {"POWER(1, 1000000000)", Kind::Integer, "1"},
        {"POWER(-1, 1000000001)", Kind::Integer, "-1"},
        {"POWER(0, 0)", Kind::Integer, "1"},
        {"POWER(-4, 0.5)", Kind::Error, "ORA-01428"},
        {"POWER(NULL, 2)", Kind::Null, ""},
        {"SQRT(16)", Kind::Real, "4"},
        {"SQRT(-1)", Kind::Error, "ORA-01428"},
        {"SQRT(NULL)", Kind::Null, ""},
    };
    runCases(cases);
}

// The first argument's kind decides both the comparison and the result. GREATEST('2', 10) turns 10
// into text, where '2' sorts after '10', while GREATEST(2, '10') reads the text as a number and
// returns the integer 10. Text that cannot be read that way fails, and a NULL in any position
// makes the whole result NULL.
TEST(NumberFunctions, GreatestLeast)
{
    const SqlCase cases[] = {
        {"GREATEST(1, 3, 2)", Kind::Integer, "3"},
        {"LEAST(1.5, 2)", Kind::Real, "1.5"},
        {"LEAST('b', 'a', 'c')", Kind::Text, "a"},
        {"GREATEST(7)", Kind::Integer, "7"},
        // compared as the first argument's kind
        {"GREATEST('10', '9')", Kind::Text, "9"},
        {"GREATEST(2, '10')", Kind::Integer, "10"},
        {"GREATEST('2', 10)", Kind::Text, "2"},
        {"LEAST(5, 'x')", Kind::Error, "ORA-01722"},
        {"GREATEST(1, NULL, 3)", Kind::Null, ""},
        {"LEAST('', 'a')", Kind::Null, ""},
    };
    runCases(cases);
}

// A whole value that fits 64 bits becomes an integer, however it is written, so '1e3' gives 1000
// and the 18-digit text keeps its digits exactly; twenty nines do not fit and turn real. Group
// separators are accepted only through a model, so '1,5' alone fails. The error tells which side
// is wrong: ORA-01722 for text that does not fit, as '12345' under '999', and ORA-01481 for a
// model that cannot be read.
TEST(NumberFunctions, ToNumber)
{
    const SqlCase cases[] = {
        {"TO_NUMBER('123')", Kind::Integer, "123"},
        {"TO_NUMBER(' 12.5 ')", Kind::Real, "12.5"},
        {"TO_NUMBER('-0.5')", Kind::Real, "-0.5"},
        {"TO_NUMBER('.5')", Kind::Real, "0.5"},
        {"TO_NUMBER('1e3')", Kind::Integer, "1000"},
        {"TO_NUMBER(12)", Kind::Integer, "12"},
        {"TO_NUMBER('034100010000000000')", Kind::Integer, "34100010000000000"},
        {"TO_NUMBER('99999999999999999999')", Kind::Real, "1e20"},
        {"TO_NUMBER('1,234.56', '9,999.99')", Kind::Real, "1234.56"},
        {"TO_NUMBER('1.234,56', '9G999D99', 'NLS_NUMERIC_CHARACTERS = '',.''')", Kind::Real, "1234.56"},
        {"TO_NUMBER('-15', 'S99')", Kind::Integer, "-15"},
        {"TO_NUMBER('15-', '99MI')", Kind::Integer, "-15"},
        {"TO_NUMBER('')", Kind::Null, ""},
        {"TO_NUMBER(NULL)", Kind::Null, ""},
        {"TO_NUMBER('abc')", Kind::Error, "ORA-01722: número inválido"},
        {"TO_NUMBER('1,5')", Kind::Error, "ORA-01722"},
        {"TO_NUMBER('1.2.3')", Kind::Error, "ORA-01722"},
        {"TO_NUMBER('12345', '999')", Kind::Error, "ORA-01722"},
        {"TO_NUMBER('1', 'X9')", Kind::Error, "ORA-01481"},
    };
    runCases(cases);
}

TEST(NumberFunctions, ToNumberWithBrazilianSession)
{
    FunctionDb db;
    // The first character is the decimal one and the second separates groups. It is set before the
    // cases run, since they all depend on it.
    db.state.nlsNumericCharacters = QStringLiteral(",.");
    // G and D in a model follow the session, while a comma or point written in the model is kept
    // as it stands: 1234.5 gives 1.234,50 with the first and 1,234.50 with the second.
    const SqlCase cases[] = {
        {"TO_NUMBER('1,5')", Kind::Real, "1.5"},
        {"TO_NUMBER('1.5')", Kind::Error, "ORA-01722"},
        {"ROUND('2,5')", Kind::Real, "3"},
        // numbers become text with the session's decimal character
        {"TO_CHAR(0.5)", Kind::Text, ",5"},
        {"ora_concat('v=', 1.25)", Kind::Text, "v=1,25"},
        {"ora_concat('n=', 3)", Kind::Text, "n=3"},
        {"TO_CHAR(1234.5, 'FM9G990D00')", Kind::Text, "1.234,50"},
        {"TO_CHAR(1234.5, 'FM9,990.00')", Kind::Text, "1,234.50"},
        {"TO_CHAR(5, 'FML9')", Kind::Text, "R$5"},
    };
    runCases(db, cases);
}

// No value is written with an exponent, so 1e20 takes all its 21 digits and 1e-5 becomes .00001.
// The sum of 0.1 and 0.2 is not exactly 0.3 in binary, yet .3 is expected. Text passes through
// without being read as a number, which is why 'abc' raises no error.
TEST(NumberFunctions, ToCharWithoutModel)
{
    const SqlCase cases[] = {
        {"TO_CHAR(10)", Kind::Text, "10"},
        {"TO_CHAR(1.5)", Kind::Text, "1.5"},
        {"TO_CHAR(100.0)", Kind::Text, "100"},
        {"TO_CHAR(0)", Kind::Text, "0"},
        {"TO_CHAR(-7)", Kind::Text, "-7"},
        {"TO_CHAR(1e20)", Kind::Text, "100000000000000000000"},
        {"TO_CHAR(1e-5)", Kind::Text, ".00001"},
        {"TO_CHAR('abc')", Kind::Text, "abc"},
        // no zero before the point
        {"TO_CHAR(0.5)", Kind::Text, ".5"},
        {"TO_CHAR(-0.5)", Kind::Text, "-.5"},
        // the decimal value, not the binary one
        {"TO_CHAR(ora_add(0.1, 0.2))", Kind::Text, ".3"},
        {"TO_CHAR(ora_mul(1.1, 3))", Kind::Text, "3.3"},
        {"TO_CHAR(NULL)", Kind::Null, ""},
        {"TO_CHAR('')", Kind::Null, ""},
    };
    runCases(cases);
}

// An NLS argument read once for a statement's rows where it is constant,
// and row by row where each row gives its own; the session gives what the
// argument does not set.
TEST(NumberFunctions, ToCharNlsArgumentOverManyRows)
{
    // Each query runs one expression over several rows, so settings kept from an earlier row would
    // show in a later one. In the second case the comma gives way to the point, then a NULL and an
    // argument that sets only the date language fall back to the session's point, and the last row
    // returns to the comma. An unknown parameter name fails the whole query.
    const SqlCase cases[] = {
        {"(SELECT group_concat(TO_CHAR(column1, 'FM990D00', 'NLS_NUMERIC_CHARACTERS = '',.'''), ';')"
         " FROM (VALUES (1.5), (22.25), (3)))",
         Kind::Text, "1,50;22,25;3,00"},
        {"(SELECT group_concat(TO_CHAR(column1, 'FM990D00', column2), ';') FROM (VALUES"
         " (1.5, 'NLS_NUMERIC_CHARACTERS = '',.'''), (2.5, 'NLS_NUMERIC_CHARACTERS = ''.,'''), (3.5, NULL),"
         " (4.5, 'NLS_DATE_LANGUAGE = AMERICAN'), (5.5, 'NLS_NUMERIC_CHARACTERS = '',.''')))",
         Kind::Text, "1,50;2.50;3.50;4.50;5,50"},
        {"(SELECT group_concat(TO_CHAR(1.5, 'FM990D00', column1), ';') FROM (VALUES"
         " ('NLS_NUMERIC_CHARACTERS = '',.'''), ('NLS_NUMERIC_CHARACTERS = ''.,'''), (NULL)))",
         Kind::Text, "1,50;1.50;1.50"},
        {"(SELECT group_concat(TO_CHAR(column1, 'FM990D00', 'NLS_DATE_LANGUAGE = AMERICAN'), ';')"
         " FROM (VALUES (1.5), (2)))",
         Kind::Text, "1.50;2.00"},
        {"(SELECT group_concat(TO_CHAR(column1, 'FM990D00', 'NLS_ALGO = X'), ';') FROM (VALUES (1.5), (2)))",
         Kind::Error, "ORA-12702"},
    };
    runCases(cases);
}

// A list writes a number a row with one model: each row gets its own
// digits, rounded at the model's last place or '#' where they do not fit,
// and the model is read into its parts for the statement, not looked up
// by its text on every row.
TEST(NumberFunctions, ToCharModelOverManyRows)
{
    const FunctionDb db;
    // The counter is compared before and after, so lookups made earlier in the same process do not
    // disturb the result.
    const std::uint64_t before = numberModelsLookedUp();
    // IFNULL keeps the NULL row in the list, since group_concat would skip it. -0.000004 rounds to
    // zero and loses its minus sign. 9999.999995 rounds up to 10000, one digit too many for the
    // four integer places, so it becomes eleven '#': nine digits, the decimal character and the
    // sign.
    EXPECT_EQ(db.eval("(SELECT group_concat(IFNULL(TO_CHAR(column1, 'FM9990D00000', "
                      "'NLS_NUMERIC_CHARACTERS = '',.'''), 'null'), ';') FROM (VALUES (5.123456), (5.123454), (-1.5),"
                      " (0), (-0.000004), (-1234.5), (9999.999994), (9999.999995), (12345), (NULL), (0.1), (7)))"),
              "text:5,12346;5,12345;-1,50000;0,00000;0,00000;-1234,50000;9999,99999;###########;###########;null;"
              "0,10000;7,00000");
    EXPECT_EQ(numberModelsLookedUp() - before, 0U);

    // The same value on every row, written with each row's own model.
    EXPECT_EQ(db.eval("(SELECT group_concat(TO_CHAR(2.5, column1), ';') FROM (VALUES ('FM990D00'), ('FM0000'),"
                      " ('FM990D00')))"),
              "text:2.50;0003;2.50");
}

// Without FM the text fills the model's width plus a place for the sign, so 5 under '999' takes
// four characters. FM removes that padding, but the '#' fill keeps the sign's place even then:
// 1000 under 'FM999' gives four.
TEST(NumberFunctions, ToCharWithModel)
{
    // Rounding comes before the test of fit: 9.99 under '9.9' becomes 10.0, whose two integer
    // digits overflow the model. The control values exceed 2^53, so sum and product have to stay
    // integers up to the formatting or their last digits would change. There the 9 places drop out
    // when empty and the eighteen 0 places stay, which brings back the leading zero of
    // 034100010000012345.
    const SqlCase cases[] = {
        {"TO_CHAR(1, '09')", Kind::Text, " 01"},
        {"TO_CHAR(12, '09')", Kind::Text, " 12"},
        {"TO_CHAR(-1, '09')", Kind::Text, "-01"},
        {"TO_CHAR(5, '999')", Kind::Text, "   5"},
        {"TO_CHAR(-5, '999')", Kind::Text, "  -5"},
        {"TO_CHAR(1234.5, '9,999.99')", Kind::Text, " 1,234.50"},
        {"TO_CHAR(234.5, '9,999.99')", Kind::Text, "   234.50"},
        {"TO_CHAR(1234.5, 'FM9,999.99')", Kind::Text, "1,234.5"},
        {"TO_CHAR(1234.567, 'FM999G990D00')", Kind::Text, "1,234.57"},
        {"TO_CHAR(1234.567, 'FM999G990D00', 'NLS_NUMERIC_CHARACTERS = '',.''')", Kind::Text, "1.234,57"},
        {"TO_CHAR(0.5, '0.99')", Kind::Text, " 0.50"},
        {"TO_CHAR(0, 'FM990.00')", Kind::Text, "0.00"},
        {"TO_CHAR(12.5, 'FM0000')", Kind::Text, "0013"},
        {"TO_CHAR(1.005, 'FM0.00')", Kind::Text, "1.01"},
        {"TO_CHAR(-5, 'S999')", Kind::Text, "  -5"},
        {"TO_CHAR(5, 'S999')", Kind::Text, "  +5"},
        {"TO_CHAR(5, '999S')", Kind::Text, "  5+"},
        {"TO_CHAR(-5, '999MI')", Kind::Text, "  5-"},
        {"TO_CHAR(5, 'FM999MI')", Kind::Text, "5"},
        {"TO_CHAR(-5, '999PR')", Kind::Text, "  <5>"},
        {"TO_CHAR(5, '$999')", Kind::Text, "   $5"},
        {"TO_CHAR(-5, 'FM$999')", Kind::Text, "-$5"},
        {"TO_CHAR('42', 'FM0000')", Kind::Text, "0042"},
        {"TO_CHAR(1234567.891, 'FM9G999G999D00')", Kind::Text, "1,234,567.89"},
        // a separator shows only with a digit at its left
        {"TO_CHAR(5, '9,990')", Kind::Text, "     5"},
        {"TO_CHAR(5, '0,000')", Kind::Text, " 0,005"},
        {"TO_CHAR(-1234, '9,999')", Kind::Text, "-1,234"},
        // zero with decimals shows no integer digit; with none, a lone 0
        {"TO_CHAR(0.5, '9.99')", Kind::Text, "  .50"},
        {"TO_CHAR(0, '999')", Kind::Text, "   0"},
        {"TO_CHAR(0.4, '999')", Kind::Text, "   0"},
        // FM drops the trailing zeros of 9 places, not of 0 places
        {"TO_CHAR(1, 'FM9.99')", Kind::Text, "1."},
        {"TO_CHAR(1.5, 'FM9.00')", Kind::Text, "1.50"},
        // too many digits fill with #
        {"TO_CHAR(123, '09')", Kind::Text, "###"},
        {"TO_CHAR(1000, '999')", Kind::Text, "####"},
        {"TO_CHAR(1000, 'FM999')", Kind::Text, "####"},
        {"TO_CHAR(9.99, '9.9')", Kind::Text, "####"},
        {"TO_CHAR(9.995, 'FM0.00')", Kind::Text, "#####"},
        // a control value of a payment file: 18 digits at least, exact
        {"TO_CHAR((TO_NUMBER('034100010000000000') + TO_NUMBER('0000000012345')) * TO_NUMBER('1'), "
         "'FM999999999999000000000000000000')",
         Kind::Text, "034100010000012345"},
        {"TO_CHAR((TO_NUMBER('034100010000000000') + TO_NUMBER('0000000012345')) * TO_NUMBER('9'), "
         "'FM999999999999000000000000000000')",
         Kind::Text, "306900090000111105"},
        {"TO_CHAR(0, 'FM999999999999000000000000000000')", Kind::Text, "000000000000000000"},
        {"TO_CHAR(1.5, NULL)", Kind::Null, ""},
        {"TO_CHAR(NULL, '999')", Kind::Null, ""},
        {"TO_CHAR(1, '9.9.9')", Kind::Error, "ORA-01481"},
        {"TO_CHAR(1, '99EEEE')", Kind::Error, "ORA-01481"},
        {"TO_CHAR(1, '9', 'NLS_CURRENCY = ''R$''')", Kind::Error, "ORA-12702"},
    };
    runCases(cases);
}

}  // namespace
}  // namespace zelva::embedded::test
