#include "SqlCase.h"

namespace zelva::embedded::test {
namespace {

TEST(TextFunctions, Listagg)
{
    FunctionDb db;
    ASSERT_EQ(db.exec("CREATE TABLE T (G INTEGER, V, K);"
                      "INSERT INTO T VALUES (1, 'b', 2), (1, 'a', 3), (1, 'b', 1), (1, NULL, 0), (1, 'c', NULL),"
                      "(1, 2.5, 4), (2, NULL, 1), (3, '', 1);"),
              "");
    const SqlCase cases[] = {
        // by the key, nulls last ascending; null values left out
        {"ora_listagg('AAL', V, ', ', K) FROM T WHERE G = 1", Kind::Text, "b, b, a, 2.5, c"},
        {"ora_listagg('ADF', V, ', ', K) FROM T WHERE G = 1", Kind::Text, "c, 2.5, a, b, b"},
        {"ora_listagg('AAF', V, ', ', K) FROM T WHERE G = 1", Kind::Text, "c, b, b, a, 2.5"},
        // one of each value, the first in the keys' order
        {"ora_listagg('DAL', V, '/', V) FROM T WHERE G = 1", Kind::Text, "2.5/a/b/c"},
        {"ora_listagg('DAL', V, '/', K) FROM T WHERE G = 1", Kind::Text, "b/a/2.5/c"},
        {"ora_listagg('AAL', V, NULL, K) FROM T WHERE G = 1", Kind::Text, "bba2.5c"},
        // nothing to join, no rows at all
        {"ora_listagg('AAL', V, ',', K) FROM T WHERE G = 2", Kind::Null, ""},
        {"ora_listagg('AAL', V, ',', K) FROM T WHERE G = 3", Kind::Null, ""},
        {"ora_listagg('AAL', V, ',', K) FROM T WHERE G = 9", Kind::Null, ""},
        {"G || ':' || ora_listagg('AAL', V, ',', K) FROM T WHERE G < 3 GROUP BY G ORDER BY G", Kind::Text, "1:b,b,a,2.5,c"},
    };
    runCases(db, cases);
}

TEST(TextFunctions, Substr)
{
    const SqlCase cases[] = {
        {"SUBSTR('abcdefg', 1, 3)", Kind::Text, "abc"},
        {"SUBSTR('abcdefg', 3)", Kind::Text, "cdefg"},
        {"SUBSTR('abcdefg', 7)", Kind::Text, "g"},
        {"SUBSTR('abc', 1, 10)", Kind::Text, "abc"},
        {"SUBSTR(12345, 2, 3)", Kind::Text, "234"},
        {"SUBSTR('abcdefg', 2.9, 1.9)", Kind::Text, "b"},
        {"SUBSTR('ação', 2, 2)", Kind::Text, "çã"},
        // characters, not bytes, of two, three and four bytes
        {"SUBSTR('ação', -2)", Kind::Text, "ão"},
        {"SUBSTR('a€𝄞b', 2, 2)", Kind::Text, "€𝄞"},
        {"SUBSTR('a€𝄞b', -1)", Kind::Text, "b"},
        {"SUBSTR('a€𝄞b', 4, 5)", Kind::Text, "b"},
        // position 0 is 1, a negative one counts from the end
        {"SUBSTR('abcdefg', 0, 3)", Kind::Text, "abc"},
        {"SUBSTR('abcdefg', -3)", Kind::Text, "efg"},
        {"SUBSTR('abcdefg', -3, 2)", Kind::Text, "ef"},
        {"SUBSTR('abcdefg', -7, 1)", Kind::Text, "a"},
        {"SUBSTR('abcdefg', -8)", Kind::Null, ""},
        {"SUBSTR('abcdefg', 8)", Kind::Null, ""},
        // a length below 1 gives NULL
        {"SUBSTR('abcdefg', 2, 0)", Kind::Null, ""},
        {"SUBSTR('abcdefg', 2, -1)", Kind::Null, ""},
        {"SUBSTR(NULL, 1)", Kind::Null, ""},
        {"SUBSTR('', 1)", Kind::Null, ""},
        {"SUBSTR('abc', NULL)", Kind::Null, ""},
        {"SUBSTR('abc', 1, NULL)", Kind::Null, ""},
    };
    runCases(cases);
}

TEST(TextFunctions, Instr)
{
    const SqlCase cases[] = {
        {"INSTR('banana', 'an')", Kind::Integer, "2"},
        {"INSTR('banana', 'an', 3)", Kind::Integer, "4"},
        {"INSTR('banana', 'an', 1, 2)", Kind::Integer, "4"},
        {"INSTR('banana', 'an', 1, 3)", Kind::Integer, "0"},
        {"INSTR('banana', 'x')", Kind::Integer, "0"},
        {"INSTR('ação', 'ã')", Kind::Integer, "3"},
        {"INSTR('a𝄞b𝄞', '𝄞', 1, 2)", Kind::Integer, "4"},
        {"INSTR('aaaa', 'aa', 1, 2)", Kind::Integer, "2"},
        {"INSTR('ãoão', 'ão', -1)", Kind::Integer, "3"},
        {"INSTR('ação', 'ção', -1)", Kind::Integer, "2"},
        {"INSTR('a€𝄞b', 'b', 3)", Kind::Integer, "4"},
        {"INSTR(12345, 3)", Kind::Integer, "3"},
        // backwards from a negative position
        {"INSTR('banana', 'an', -1)", Kind::Integer, "4"},
        {"INSTR('banana', 'an', -1, 2)", Kind::Integer, "2"},
        {"INSTR('banana', 'a', -2)", Kind::Integer, "4"},
        {"INSTR('banana', 'b', -7)", Kind::Integer, "0"},
        {"INSTR('banana', 'a', 0)", Kind::Integer, "0"},
        {"INSTR('banana', 'a', 10)", Kind::Integer, "0"},
        {"INSTR('banana', 'a', 1, 0)", Kind::Error, "ORA-01428"},
        {"INSTR(NULL, 'a')", Kind::Null, ""},
        {"INSTR('banana', '')", Kind::Null, ""},
    };
    runCases(cases);
}

// The bytes a blob is written with in the system's scripts.
TEST(TextFunctions, HexToRaw)
{
    const SqlCase cases[] = {
        {"HEX(HEXTORAW('FFD8FF'))", Kind::Text, "FFD8FF"},
        {"HEX(HEXTORAW('ffd8'))", Kind::Text, "FFD8"},
        {"HEX(HEXTORAW('ABC'))", Kind::Text, "0ABC"},
        {"LENGTH(HEX(HEXTORAW('00FF00')))", Kind::Integer, "6"},
        {"HEXTORAW('')", Kind::Null, ""},
        {"HEXTORAW(NULL)", Kind::Null, ""},
        {"HEXTORAW('FG')", Kind::Error, "ORA-01465"},
    };
    runCases(cases);
}

TEST(TextFunctions, Length)
{
    const SqlCase cases[] = {
        {"LENGTH('abc')", Kind::Integer, "3"},
        {"LENGTH('ação')", Kind::Integer, "4"},
        {"LENGTH('a€𝄞b')", Kind::Integer, "4"},
        {"LENGTH(' ')", Kind::Integer, "1"},
        {"LENGTH(123)", Kind::Integer, "3"},
        {"LENGTH(0.5)", Kind::Integer, "2"},
        {"LENGTH('')", Kind::Null, ""},
        {"LENGTH(NULL)", Kind::Null, ""},
    };
    runCases(cases);
}

TEST(TextFunctions, Pad)
{
    const SqlCase cases[] = {
        {"LPAD('7', 3, '0')", Kind::Text, "007"},
        {"LPAD('abc', 5)", Kind::Text, "  abc"},
        {"LPAD('ab', 7, 'xy')", Kind::Text, "xyxyxab"},
        {"LPAD(42, 5, 0)", Kind::Text, "00042"},
        {"RPAD('ab', 5, '*')", Kind::Text, "ab***"},
        {"RPAD(' ', 2)", Kind::Text, "  "},
        {"RPAD('ação', 6, '.')", Kind::Text, "ação.."},
        // a character outside the BMP counts once
        {"LPAD('𝄞', 3, '*')", Kind::Text, "**𝄞"},
        {"RPAD('a', 3, '𝄞')", Kind::Text, "a𝄞𝄞"},
        {"LPAD('a𝄞b', 2)", Kind::Text, "a𝄞"},
        {"LPAD('abc', 3.7, '*')", Kind::Text, "abc"},
        // already n long, cut within a character of two bytes, a pad of two
        // bytes cut after its first character, a number with its point
        {"LPAD('abc', 3)", Kind::Text, "abc"},
        {"RPAD('ação', 3)", Kind::Text, "açã"},
        {"RPAD('ab', 5, 'çé')", Kind::Text, "abçéç"},
        {"LPAD('ab', 5, 'çé')", Kind::Text, "çéçab"},
        {"LPAD(1.5, 5, 0)", Kind::Text, "001.5"},
        // cut to n when longer
        {"LPAD('abcdef', 2)", Kind::Text, "ab"},
        {"RPAD('abcdef', 2)", Kind::Text, "ab"},
        {"LPAD('abc', 0)", Kind::Null, ""},
        {"RPAD('abc', -1)", Kind::Null, ""},
        {"LPAD(NULL, 3)", Kind::Null, ""},
        {"LPAD('', 3, 'x')", Kind::Null, ""},
        {"LPAD('a', 3, NULL)", Kind::Null, ""},
        {"RPAD('a', NULL)", Kind::Null, ""},
    };
    runCases(cases);
}

// Each row's text takes the place of the row before's: a shorter one after
// a longer one, and one read again as text by the function around it, keep
// only their own bytes.
TEST(TextFunctions, ResultsOfOneRowAfterAnother)
{
    FunctionDb db;
    ASSERT_EQ(db.exec("CREATE TABLE T (K INTEGER, V);"
                      "INSERT INTO T VALUES (1, 'abcdefgh'), (2, 'x'), (3, 'ação'), (4, 12), (5, NULL), (6, '');"),
              "");
    const SqlCase cases[] = {
        {"group_concat(RPAD(SUBSTR(V, 1, 4), 5, '*'), '|') FROM (SELECT V FROM T ORDER BY K)", Kind::Text,
         "abcd*|x****|ação*|12***"},
        {"group_concat(ora_concat(NVL(V, '-'), ':', ora_remove(V, 'a', 'h')), '|') FROM (SELECT V FROM T ORDER BY K)",
         Kind::Text, "abcdefgh:bcdefg|x:x|ação:ção|12:12|-:|-:"},
        {"group_concat(LPAD(REPLACE(V, 'a', 'aa'), 3, '.'), '|') FROM (SELECT V FROM T ORDER BY K)", Kind::Text,
         "aab|..x|aaç|.12"},
        {"group_concat(SUBSTR(NVL(V, 'zz'), -2), '|') FROM (SELECT V FROM T ORDER BY K)", Kind::Text, "gh|ão|12|zz|zz"},
    };
    runCases(db, cases);
}

// A NUL inside a text is a character of it: the text handed on keeps the
// bytes after it.
TEST(TextFunctions, NulInsideText)
{
    const SqlCase cases[] = {
        {"LENGTH(NVL(CAST(x'610062' AS TEXT), 'z'))", Kind::Integer, "3"},
        {"LENGTH(SUBSTR(CAST(x'6100626364' AS TEXT), 1, 4))", Kind::Integer, "4"},
        {"LENGTH(ora_concat(CAST(x'6100' AS TEXT), 'b'))", Kind::Integer, "3"},
        {"LENGTH(RPAD(CAST(x'6100' AS TEXT), 4, '*'))", Kind::Integer, "4"},
        {"LENGTH(ora_remove(CAST(x'61002d62' AS TEXT), '-'))", Kind::Integer, "3"},
        {"hex(RPAD(CAST(x'6100' AS TEXT), 3, '*'))", Kind::Text, "61002A"},
    };
    runCases(cases);
}

TEST(TextFunctions, Trim)
{
    const SqlCase cases[] = {
        {"TRIM('  a b  ')", Kind::Text, "a b"},
        {"TRIM('xxaxx', 'x')", Kind::Text, "a"},
        {"LTRIM('  a ')", Kind::Text, "a "},
        {"RTRIM(' a  ')", Kind::Text, " a"},
        {"LTRIM('xxyab', 'xy')", Kind::Text, "ab"},
        {"RTRIM('abxyx', 'xy')", Kind::Text, "ab"},
        {"TRIM(12)", Kind::Text, "12"},
        // nothing left is NULL
        {"TRIM('   ')", Kind::Null, ""},
        {"LTRIM('aaa', 'a')", Kind::Null, ""},
        {"TRIM('')", Kind::Null, ""},
        {"TRIM(NULL)", Kind::Null, ""},
        {"RTRIM('abc', NULL)", Kind::Null, ""},
    };
    runCases(cases);
}

TEST(TextFunctions, Case)
{
    const SqlCase cases[] = {
        {"UPPER('ação')", Kind::Text, "AÇÃO"},
        {"LOWER('AÇÃO')", Kind::Text, "ação"},
        {"UPPER(1.5)", Kind::Text, "1.5"},
        {"INITCAP('joão da SILVA')", Kind::Text, "João Da Silva"},
        {"INITCAP('o''brien-smith 2x')", Kind::Text, "O'Brien-Smith 2x"},
        {"UPPER('')", Kind::Null, ""},
        {"LOWER(NULL)", Kind::Null, ""},
        {"INITCAP(NULL)", Kind::Null, ""},
    };
    runCases(cases);
}

// REPLACE writes its result at its final size in one go: a replacement
// longer or shorter than the match, at either end, and a text without a
// match, which comes back as it is.
TEST(TextFunctions, ReplaceBuildsItsResultAtItsSize)
{
    const SqlCase cases[] = {
        {"REPLACE('abc', 'x')", Kind::Text, "abc"},
        {"REPLACE('abc', 'x', 'yyy')", Kind::Text, "abc"},
        {"REPLACE('a-b-c', '-', '--')", Kind::Text, "a--b--c"},
        {"REPLACE('-a-', '-', 'xyz')", Kind::Text, "xyzaxyz"},
        {"REPLACE('xyzaxyz', 'xyz', '-')", Kind::Text, "-a-"},
        {"REPLACE('são', 'ã', 'ãã')", Kind::Text, "sãão"},
        {"REPLACE(REPLACE(REPLACE('11.222.333/0001-81', '-'), '.'), '/')", Kind::Text, "11222333000181"},
    };
    runCases(cases);
}

TEST(TextFunctions, ReplaceTranslate)
{
    const SqlCase cases[] = {
        {"REPLACE('banana', 'an', 'AN')", Kind::Text, "bANANa"},
        {"REPLACE('1.234,5', '.', '')", Kind::Text, "1234,5"},
        {"REPLACE('banana', 'a')", Kind::Text, "bnn"},
        {"REPLACE('banana', 'a', NULL)", Kind::Text, "bnn"},
        {"REPLACE('banana', NULL, 'x')", Kind::Text, "banana"},
        {"REPLACE('aaa', 'a')", Kind::Null, ""},
        {"REPLACE(NULL, 'a', 'b')", Kind::Null, ""},
        // matched on characters of more than one byte, left to right without overlap
        {"REPLACE('ação e são', 'ã', 'a')", Kind::Text, "açao e sao"},
        {"REPLACE('aaaa', 'aa', 'b')", Kind::Text, "bb"},
        // a number argument is its text, as TO_CHAR writes it
        {"REPLACE(1234.5, '.', ',')", Kind::Text, "1234,5"},
        {"TRANSLATE('ação', 'çã', 'ca')", Kind::Text, "acao"},
        {"TRANSLATE('abcde', 'abc', 'x')", Kind::Text, "xde"},
        {"TRANSLATE('12.345-6', '0.-', '0')", Kind::Text, "123456"},
        // an empty "to" is NULL, so the whole result is
        {"TRANSLATE('abc-123', '-', '')", Kind::Null, ""},
        {"TRANSLATE(NULL, 'a', 'b')", Kind::Null, ""},
    };
    runCases(cases);
}

TEST(TextFunctions, ChrAscii)
{
    const SqlCase cases[] = {
        {"CHR(65)", Kind::Text, "A"},
        {"CHR(199)", Kind::Text, "Ç"},
        {"CHR(65.9)", Kind::Text, "A"},
        {"ASCII('A')", Kind::Integer, "65"},
        {"ASCII('Abc')", Kind::Integer, "65"},
        {"ASCII('Ç')", Kind::Integer, "199"},
        {"CHR(NULL)", Kind::Null, ""},
        {"ASCII('')", Kind::Null, ""},
        {"CHR(-1)", Kind::Error, "ORA-01428"},
    };
    runCases(cases);
}

}  // namespace
}  // namespace zelva::embedded::test
