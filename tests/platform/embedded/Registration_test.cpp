#include "SqlCase.h"

namespace zelva::embedded::test {
namespace {

// SQLite's own statements for ALTER TABLE call substr, length and the like,
// which ours replace on the connection: they must still do their work.
TEST(Registration, SchemaChangesStillWork)
{
    FunctionDb db;
    ASSERT_EQ(db.exec("CREATE TABLE t (a INTEGER PRIMARY KEY, b TEXT);"
                      "INSERT INTO t VALUES (1, 'x');"
                      "ALTER TABLE t ADD COLUMN c TEXT DEFAULT 'novo';"
                      "ALTER TABLE t RENAME COLUMN b TO bb;"
                      "ALTER TABLE t RENAME TO t2;"
                      "ALTER TABLE t2 DROP COLUMN c;"
                      "CREATE VIEW v AS SELECT NVL(bb, '-') || SUBSTR(bb, 0, 1) s FROM t2;"),
              "");
    const SqlCase cases[] = {
        {"(SELECT bb FROM t2 WHERE a = 1)", Kind::Text, "x"},
        {"(SELECT s FROM v)", Kind::Text, "xx"},
        {"(SELECT COUNT(*) FROM t2 WHERE TRUNC(a) = 1)", Kind::Integer, "1"},
    };
    runCases(db, cases);
}

// Names are matched without regard to case, as Oracle does.
TEST(Registration, AnyCase)
{
    const SqlCase cases[] = {
        {"nvl(NULL, 'a')", Kind::Text, "a"},
        {"Decode(1, 1, 'a')", Kind::Text, "a"},
        {"to_char(0.5)", Kind::Text, ".5"},
        {"ORA_USER()", Kind::Text, "ZELVA"},
    };
    runCases(cases);
}

}  // namespace
}  // namespace zelva::embedded::test
