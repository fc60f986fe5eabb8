/*
 * Executes anonymous PL/SQL blocks with nested BEGIN, exception handlers and SQL%FOUND tests
 * against a one-row table, then checks both the error raised and the rows left behind. Each case
 * gets its own database: exec() binds and runs the block, errorOf() captures its message, and
 * rows() reads the table back as text. Checking the table after failures as well shows whether a
 * block that failed left part of its work.
 */
#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "support/ErrorText.h"
#include "support/TestDatabase.h"

using zelva::db::BindValue;
using zelva::db::FieldType;
using zelva::test::errorOf;
using zelva::test::kNoError;
using zelva::test::TestDatabase;

namespace {

using Binds = std::vector<std::pair<QString, QVariant>>;

// Names are given without the colon and values with FieldType::Unknown, so the tests state no
// types. Nothing is committed here; a block that needs a commit contains one.
void exec(zelva::db::Connection& c, const QString& sql, const Binds& binds = {})
{
    auto statement = c.prepare(sql);
    for (const auto& [name, value] : binds)
        statement->bind(name, BindValue{FieldType::Unknown, value});
    statement->execute();
}

// Gives "1=um 2=dois" for two rows and an empty string for an empty table. The ORDER BY makes the
// text comparable, and reading through the connection that ran the block shows its uncommitted
// changes too.
QString rows(zelva::db::Connection& c)
{
    auto s = c.prepare(QStringLiteral("SELECT ID, NOME FROM ZELVA.T ORDER BY ID"));
    s->execute();
    QStringList out;
    while (s->next())
        out << s->value(0).toString() + QLatin1Char('=') + s->value(1).toString();
    return out.join(QLatin1Char(' '));
}

// The row with ID 1 is what makes the failing cases fail: another INSERT with that ID breaks the
// primary key and raises ORA-00001.
const char* const kTable = "CREATE TABLE ZELVA.T (ID NUMBER(9) PRIMARY KEY, NOME VARCHAR2(20));\n"
                           "INSERT INTO ZELVA.T (ID, NOME) VALUES (1, 'um');\n";

// Each placeholder occurs twice but is bound once, by name. With ID 2 the UPDATE hits no row,
// SQL%NOTFOUND holds and the INSERT runs; with ID 1 the UPDATE hits the seeded row and the INSERT,
// which would collide, is skipped.
const char* const kUpsert = "BEGIN "
                            "  UPDATE ZELVA.T SET NOME = :NOME WHERE ID = :ID; "
                            " IF SQL%NOTFOUND THEN "
                            "  INSERT INTO ZELVA.T (ID, NOME) VALUES (:ID, :NOME); "
                            " END IF; "
                            "END; ";

// The expected rows apply to failing cases too, so each of those must also state what the table
// holds after the error.
struct BlockCase {
    const char* name;
    const char* sql;
    Binds binds;
    const char* rows;   // ZELVA.T afterwards
    const char* error;  // nullptr, or a part of the message
};

TEST(EmbeddedInnerBlocks, Cases)
{
    // A caught failure undoes only the statement that failed: row 3, inserted just before it in
    // the same guarded block, stays. An uncaught one undoes the whole outer block, so row 6 is
    // gone although its own INSERT succeeded.
    const BlockCase cases[] = {
        // main path
        {"upsert of a new key inserts", kUpsert, {{"ID", 2}, {"NOME", "dois"}}, "1=um 2=dois", nullptr},
        {"upsert of a known key updates", kUpsert, {{"ID", 1}, {"NOME", "UM"}}, "1=UM", nullptr},
        {"SQL%FOUND after an update that hit a row",
         "BEGIN UPDATE ZELVA.T SET NOME = 'x' WHERE ID = 1; IF SQL%FOUND THEN DELETE FROM ZELVA.T WHERE ID = 1; END IF; END;",
         {}, "", nullptr},
        {"guarded inner block swallows its failure and keeps what came before it",
         "begin begin insert into ZELVA.T (ID, NOME) values (3, 'tres'); insert into ZELVA.T (ID) values (1); "
         "EXCEPTION WHEN others THEN null; end; end;",
         {}, "1=um 3=tres", nullptr},
        {"handler runs after the failure",
         "BEGIN BEGIN INSERT INTO ZELVA.T (ID) VALUES (1); EXCEPTION WHEN OTHERS THEN "
         "INSERT INTO ZELVA.T (ID, NOME) VALUES (9, 'h'); END; END;",
         {}, "1=um 9=h", nullptr},
        {"commit inside the guarded block",
         "begin begin insert into ZELVA.T (ID, NOME) values (4, 'q'); commit; EXCEPTION WHEN others THEN null; end; end;",
         {}, "1=um 4=q", nullptr},
        {"whole block guarded",
         "BEGIN INSERT INTO ZELVA.T (ID) VALUES (1); EXCEPTION WHEN OTHERS THEN NULL; END;", {}, "1=um", nullptr},
        {"unguarded inner block", "BEGIN BEGIN INSERT INTO ZELVA.T (ID, NOME) VALUES (5, 'c'); END; END;", {},
         "1=um 5=c", nullptr},
        // faults stay faults
        {"unguarded failure inside an inner block undoes the block",
         "BEGIN INSERT INTO ZELVA.T (ID) VALUES (6); BEGIN INSERT INTO ZELVA.T (ID) VALUES (1); END; END;", {}, "1=um",
         "ORA-00001"},
        {"failure in the handler reaches the caller",
         "BEGIN BEGIN INSERT INTO ZELVA.T (ID) VALUES (1); EXCEPTION WHEN OTHERS THEN INSERT INTO ZELVA.T (ID) VALUES (1); "
         "END; END;",
         {}, "1=um", "ORA-00001"},
        {"other conditions of IF are refused",
         "BEGIN IF 1 = 1 THEN NULL; END IF; END;", {}, "1=um", "IF (PL/SQL)"},
        {"named exceptions are refused",
         "BEGIN BEGIN NULL; EXCEPTION WHEN NO_DATA_FOUND THEN NULL; END; END;", {}, "1=um", "NO_DATA_FOUND"},
        {"END IF missing", "BEGIN UPDATE ZELVA.T SET NOME = 'x'; IF SQL%NOTFOUND THEN NULL; END; END;", {}, "1=um",
         "END IF"},
    };
    for (const BlockCase& c : cases) {
        // A new database for each case keeps the order of cases irrelevant, even for the one that
        // commits.
        TestDatabase db(QString::fromLatin1(kTable));
        const QString message = errorOf([&] { exec(db.connection(), QString::fromUtf8(c.sql), c.binds); });
        if (!c.error)
            EXPECT_EQ(message, kNoError) << c.name;
        else
            EXPECT_TRUE(message.contains(QString::fromLatin1(c.error))) << c.name << ": " << message.toStdString();
        // Checked whether or not an error was expected. In the case without END IF, the UPDATE has
        // no WHERE, so "1=um" proves that it left no trace.
        EXPECT_EQ(rows(db.connection()), QString::fromLatin1(c.rows)) << c.name;
    }
}

}  // namespace
