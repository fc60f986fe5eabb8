// Scalar subqueries of one select list that read the same row of a table by
// a unique key become one LEFT JOIN of it: what each row shows, its NULLs
// and its columns' declarations stay those of the subqueries.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/embedded/EmbeddedConnection.h"
#include "platform/embedded/Translator.h"
#include "support/SqlValues.h"
#include "support/TestDatabase.h"

using zelva::db::ColumnInfo;
using zelva::db::FieldType;
using zelva::embedded::Catalog;
using zelva::embedded::TableColumn;
using zelva::embedded::translate;
using zelva::test::TestDatabase;

namespace {

// ZELVA.NOTA: key SEQ, and EMPRESA with NUMERO; ZELVA.TITULO and
// ZELVA.LIGACAO have none.
Catalog notas()
{
    Catalog c;
    // Lets the translator recognise ZELVA.PKG_TESTE.NOTA(T.ID) in one of the cases as a call to a
    // package routine.
    c.isPackage = [](const QString& name) { return name == QLatin1String("ZELVA.PKG_TESTE"); };
    c.isProcedure = [](const QString&) { return false; };
    // EMPRESA is listed for both tables on purpose: the case with a bare EMPRESA in the WHERE
    // depends on the name being found in each. Other tables, such as ZELVA.LIGACAO, get an empty
    // list.
    c.columns = [](const QString& table) {
        std::vector<TableColumn> columns;
        QStringList names;
        if (table == QLatin1String("ZELVA.NOTA"))
            names = {"SEQ", "EMPRESA", "NUMERO", "SERIE"};
        else if (table == QLatin1String("ZELVA.TITULO"))
            names = {"ID", "NOTA", "EMPRESA", "NUMERO_NOTA", "CLIENTE"};
        for (const QString& name : names)
            columns.push_back({name});
        return columns;
    };
    // A look-up has to fix every column of one of these keys to be sure of at most one row.
    // EMPRESA with NUMERO qualifies, while NUMERO alone does not.
    c.uniqueKeys = [](const QString& table) {
        return table == QLatin1String("ZELVA.NOTA") ? std::vector<QStringList>{{"SEQ"}, {"EMPRESA", "NUMERO"}}
                                                    : std::vector<QStringList>{};
    };
    return c;
}

TEST(KeyLookupFold, Translation)
{
    // The second look-up of many cases, always keyed by T.NOTA. Whether it can share a join
    // depends on the look-up placed beside it: one keyed by T.ID reads a different row.
    const QString serie = QStringLiteral("(SELECT N.SERIE FROM ZELVA.NOTA N WHERE N.SEQ = T.NOTA) SERIE");
    // The refused cases are those where a join could change the result or has nothing to share.
    // NVL(N.NUMERO, 0) is an example: with no matching note the subquery gives NULL, but the same
    // expression over a LEFT JOIN would give 0. A bare EMPRESA would become ambiguous once
    // ZELVA.NOTA stands in the same FROM. A single look-up gains nothing from being moved.
    const struct Case {
        const char* what;
        QString sql;
        bool folded;
    } cases[] = {
        {"two columns by the primary key",
         "SELECT T.ID, (SELECT N.NUMERO FROM ZELVA.NOTA N WHERE N.SEQ = T.NOTA) NUMERO, " + serie
             + " FROM ZELVA.TITULO T",
         true},
        {"the key written on either side",
         "SELECT T.ID, (SELECT N.NUMERO FROM ZELVA.NOTA N WHERE T.NOTA = N.SEQ) NUMERO, " + serie
             + " FROM ZELVA.TITULO T",
         true},
        {"a unique index of two columns",
         "SELECT (SELECT N.SEQ FROM ZELVA.NOTA N WHERE N.EMPRESA = T.EMPRESA AND N.NUMERO = T.NUMERO_NOTA) SEQ,"
         " (SELECT N.SERIE FROM ZELVA.NOTA N WHERE N.NUMERO = T.NUMERO_NOTA AND N.EMPRESA = T.EMPRESA) SERIE"
         " FROM ZELVA.TITULO T",
         true},
        {"the key's value from a subquery of its own",
         "SELECT (SELECT N.NUMERO FROM ZELVA.NOTA N WHERE N.SEQ = (SELECT MIN(L.NOTA) FROM ZELVA.LIGACAO L"
         " WHERE L.TITULO = T.ID)) NUMERO, (SELECT N.SERIE FROM ZELVA.NOTA N WHERE N.SEQ = (SELECT MIN(L.NOTA)"
         " FROM ZELVA.LIGACAO L WHERE L.TITULO = T.ID)) SERIE FROM ZELVA.TITULO T",
         true},
        {"a condition on another column besides the key",
         "SELECT (SELECT N.NUMERO FROM ZELVA.NOTA N WHERE N.SEQ = T.NOTA AND N.SERIE = '1') NUMERO,"
         " (SELECT N.EMPRESA FROM ZELVA.NOTA N WHERE N.SERIE = '1' AND N.SEQ = T.NOTA) EMPRESA FROM ZELVA.TITULO T",
         true},
        {"beside outer joins, in a query wrapped whole",
         "SELECT * FROM (SELECT T.*, (SELECT N.NUMERO FROM ZELVA.NOTA N WHERE N.SEQ = T.NOTA) NUMERO, " + serie
             + " FROM ZELVA.TITULO T, ZELVA.CLIENTE C WHERE C.ID(+) = T.CLIENTE) X WHERE 1 = 1 ORDER BY SERIE",
         true},
        {"one look-up alone", "SELECT T.ID, " + serie + " FROM ZELVA.TITULO T", false},
        {"two keys' values",
         "SELECT (SELECT N.NUMERO FROM ZELVA.NOTA N WHERE N.SEQ = T.ID) NUMERO, " + serie + " FROM ZELVA.TITULO T",
         false},
        {"part of a key",
         "SELECT (SELECT N.SERIE FROM ZELVA.NOTA N WHERE N.NUMERO = T.NUMERO_NOTA) SERIE,"
         " (SELECT N.SEQ FROM ZELVA.NOTA N WHERE N.NUMERO = T.NUMERO_NOTA) SEQ FROM ZELVA.TITULO T",
         false},
        {"a table without keys",
         "SELECT (SELECT L.NOTA FROM ZELVA.LIGACAO L WHERE L.TITULO = T.ID) NOTA,"
         " (SELECT L.TITULO FROM ZELVA.LIGACAO L WHERE L.TITULO = T.ID) TITULO FROM ZELVA.TITULO T",
         false},
        {"an expression of the column, which has a value where no row is found",
         "SELECT (SELECT NVL(N.NUMERO, 0) FROM ZELVA.NOTA N WHERE N.SEQ = T.NOTA) NUMERO, " + serie
             + " FROM ZELVA.TITULO T",
         false},
        {"a key's value that reads the look-up's own table",
         "SELECT (SELECT N.NUMERO FROM ZELVA.NOTA N WHERE N.SEQ = NVL(N.NUMERO, T.NOTA)) NUMERO,"
         " (SELECT N.SERIE FROM ZELVA.NOTA N WHERE N.SEQ = NVL(N.NUMERO, T.NOTA)) SERIE FROM ZELVA.TITULO T",
         false},
        {"a key's value from a package routine, called once a look-up",
         "SELECT (SELECT N.NUMERO FROM ZELVA.NOTA N WHERE N.SEQ = ZELVA.PKG_TESTE.NOTA(T.ID)) NUMERO,"
         " (SELECT N.SERIE FROM ZELVA.NOTA N WHERE N.SEQ = ZELVA.PKG_TESTE.NOTA(T.ID)) SERIE FROM ZELVA.TITULO T",
         false},
        {"a condition other than equality",
         "SELECT (SELECT N.NUMERO FROM ZELVA.NOTA N WHERE N.SEQ = T.NOTA AND N.EMPRESA > 0) NUMERO,"
         " (SELECT N.SERIE FROM ZELVA.NOTA N WHERE N.SEQ = T.NOTA AND N.EMPRESA > 0) SERIE FROM ZELVA.TITULO T",
         false},
        {"a grouping query",
         "SELECT T.NOTA, COUNT(*) N, (SELECT N.NUMERO FROM ZELVA.NOTA N WHERE N.SEQ = T.NOTA) NUMERO, " + serie
             + " FROM ZELVA.TITULO T GROUP BY T.NOTA",
         false},
        {"ROWNUM picking the rows",
         "SELECT T.ID, (SELECT N.NUMERO FROM ZELVA.NOTA N WHERE N.SEQ = T.NOTA) NUMERO, " + serie
             + " FROM ZELVA.TITULO T WHERE ROWNUM <= 10",
         false},
        {"a bare name the joined table has too",
         "SELECT T.ID, (SELECT N.NUMERO FROM ZELVA.NOTA N WHERE N.SEQ = T.NOTA) NUMERO, " + serie
             + " FROM ZELVA.TITULO T WHERE EMPRESA = 1",
         false},
    };
    for (const Case& c : cases) {
        const QString sql = translate(c.sql, notas()).sql;
        // The translated SQL writes schema and table as one quoted name, so each remaining read of
        // the table counts once: two look-ups left as subqueries give 2, and a shared join gives
        // 1.
        const qsizetype reads = sql.count(QLatin1String("\"ZELVA.NOTA\""));
        if (c.folded) {
            EXPECT_EQ(reads, 1) << c.what << "\n" << sql.toStdString();
            EXPECT_TRUE(sql.contains(QLatin1String("LEFT JOIN \"ZELVA.NOTA\""))) << c.what << "\n" << sql.toStdString();
        } else {
            // The number of reads is not compared here because it differs between refused cases: a
            // look-up alone reads the table once, a pair of them twice.
            EXPECT_FALSE(sql.contains(QLatin1String("LEFT JOIN \"ZELVA.NOTA\""))) << c.what << "\n"
                                                                                  << sql.toStdString();
        }
    }
}

TEST(KeyLookupFold, NoCatalogNoFold)
{
    Catalog bare = notas();
    // Empties the callback itself, which is not the same as a callback that returns no keys:
    // translate() has to cope with having nothing to call.
    bare.uniqueKeys = {};
    const QString sql =
        translate(QStringLiteral("SELECT (SELECT N.NUMERO FROM ZELVA.NOTA N WHERE N.SEQ = T.NOTA) NUMERO,"
                                 " (SELECT N.SERIE FROM ZELVA.NOTA N WHERE N.SEQ = T.NOTA) SERIE"
                                 " FROM ZELVA.TITULO T"),
                  bare)
            .sql;
    // Both subqueries are still there, each with its own read of the table.
    EXPECT_EQ(sql.count(QLatin1String("\"ZELVA.NOTA\"")), 2) << sql.toStdString();
}

// The data covers the ways a look-up can come back empty: title 2 points to note 99, which does
// not exist, title 3 has no link, and note 12 exists but has a NULL SERIE. Title 1 is linked to
// note 11 before note 10, so taking the first link instead of the lowest would show.
// IX_CODIGO_TESTE_NOME is not unique and must not be reported as a key.
const char* const kTitulosENotas =
    "CREATE TABLE ZELVA.NOTA_TESTE (SEQ NUMBER(10) NOT NULL PRIMARY KEY, NUMERO NUMBER(9), SERIE VARCHAR2(3),"
    " VALOR NUMBER(15,2), EMISSAO DATE);\n"
    "CREATE TABLE ZELVA.TITULO_TESTE (ID NUMBER(10) NOT NULL PRIMARY KEY, CODIGO VARCHAR2(5));\n"
    "CREATE TABLE ZELVA.LIGACAO_TESTE (TITULO NUMBER(10), NOTA NUMBER(10));\n"
    "CREATE TABLE ZELVA.CODIGO_TESTE (CODIGO VARCHAR2(5), NOME VARCHAR2(20), SIGLA VARCHAR2(3));\n"
    "CREATE UNIQUE INDEX ZELVA.UX_CODIGO_TESTE ON ZELVA.CODIGO_TESTE (CODIGO);\n"
    "CREATE INDEX ZELVA.IX_CODIGO_TESTE_NOME ON ZELVA.CODIGO_TESTE (NOME);\n"
    "CREATE UNIQUE INDEX ZELVA.UX_NOTA_TESTE ON ZELVA.NOTA_TESTE (NUMERO, SERIE);\n"
    "INSERT INTO ZELVA.NOTA_TESTE VALUES (10, 501, '1', 10.5, DATE '2026-03-01');\n"
    "INSERT INTO ZELVA.NOTA_TESTE VALUES (11, 502, '1', 20, DATE '2026-03-02');\n"
    "INSERT INTO ZELVA.NOTA_TESTE VALUES (12, 503, NULL, 0, NULL);\n"
    "INSERT INTO ZELVA.TITULO_TESTE VALUES (1, 'A');\n"
    "INSERT INTO ZELVA.TITULO_TESTE VALUES (2, 'B');\n"
    "INSERT INTO ZELVA.TITULO_TESTE VALUES (3, NULL);\n"
    "INSERT INTO ZELVA.TITULO_TESTE VALUES (4, 'A');\n"
    "INSERT INTO ZELVA.TITULO_TESTE VALUES (5, 'C');\n"
    "INSERT INTO ZELVA.LIGACAO_TESTE VALUES (1, 11);\n"
    "INSERT INTO ZELVA.LIGACAO_TESTE VALUES (1, 10);\n"
    "INSERT INTO ZELVA.LIGACAO_TESTE VALUES (2, 99);\n"
    "INSERT INTO ZELVA.LIGACAO_TESTE VALUES (4, 12);\n"
    "INSERT INTO ZELVA.LIGACAO_TESTE VALUES (5, 10);\n"
    "INSERT INTO ZELVA.CODIGO_TESTE VALUES ('A', 'Alfa', 'AL');\n"
    "INSERT INTO ZELVA.CODIGO_TESTE VALUES ('B', 'Beta', NULL);\n";

struct Result {
    std::vector<ColumnInfo> columns;
    QStringList rows;  // "a|b|c", NULL as "-"
};

// Reads all the rows before the columns, so the statement must still describe its columns after
// the last row. It also serves for DROP INDEX and INSERT, where the result is ignored.
Result run(zelva::db::Connection& connection, const QString& sql)
{
    auto statement = connection.prepare(sql);
    statement->execute();
    Result result;
    result.rows = zelva::test::remainingRows(*statement);
    for (int c = 0; c < statement->columnCount(); ++c)
        result.columns.push_back(statement->column(c));
    return result;
}

// Both the selected column and its alias come from the one argument, so notaPor("SERIE") reads
// N.SERIE and names it SERIE. The key's value is the same text whatever the column, which is what
// allows several of these look-ups in one select list to share a join.
QString notaPor(const char* coluna)
{
    return QStringLiteral(
               "(SELECT N.%1 FROM ZELVA.NOTA_TESTE N WHERE N.SEQ = (SELECT MIN(L.NOTA)"
               " FROM ZELVA.LIGACAO_TESTE L WHERE L.TITULO = T.ID)) %1")
        .arg(QLatin1String(coluna));
}

TEST(KeyLookupFold, EachRowKeepsItsOwnValuesAndNulls)
{
    TestDatabase db(QString::fromLatin1(kTitulosENotas));
    // Title 1 reads the lowest of its two notes, 2 a note that does not
    // exist, 3 none, 4 a note without series, 5 the note of title 1.
    const Result r = run(db.connection(), "SELECT T.ID, " + notaPor("NUMERO") + ", " + notaPor("SERIE") + ", "
                                              + notaPor("VALOR") + " FROM ZELVA.TITULO_TESTE T ORDER BY T.ID");
    // Title 4 tells a missing value from a zero: its note has no SERIE, shown as "-", but a VALOR
    // of 0. Titles 1 and 5 both read note 10, so one note may serve several titles without either
    // being lost.
    EXPECT_EQ(r.rows, QStringList({"1|501|1|10.5", "2|-|-|-", "3|-|-|-", "4|503|-|0", "5|501|1|10.5"}));
}

TEST(KeyLookupFold, ColumnsKeepTheirDeclarations)
{
    TestDatabase db(QString::fromLatin1(kTitulosENotas));
    // The order matters: the checks on folded.columns at the end use fixed positions, with T.ID at
    // 0 and these names from 1 to 4.
    const QStringList colunas = {"NUMERO", "SERIE", "VALOR", "EMISSAO"};
    QString lista;
    for (const QString& coluna : colunas)
        lista += QStringLiteral(", ") + notaPor(coluna.toLatin1().constData());
    const Result folded = run(db.connection(), "SELECT T.ID" + lista + " FROM ZELVA.TITULO_TESTE T");
    // An assertion that stops the test, because the code below indexes up to position 4 and would
    // read past the end of a shorter list.
    ASSERT_EQ(folded.columns.size(), std::size_t(5));
    for (int i = 0; i < colunas.size(); ++i) {
        // A look-up alone is left as it is written.
        const Result alone =
            run(db.connection(), "SELECT " + notaPor(colunas[i].toLatin1().constData()) + " FROM ZELVA.TITULO_TESTE T");
        // Shifted by one because T.ID comes first in the folded query; the query with a single
        // look-up has just the one column.
        const ColumnInfo& f = folded.columns[std::size_t(i) + 1];
        const ColumnInfo& a = alone.columns.front();
        EXPECT_EQ(f.name, colunas[i]);
        EXPECT_EQ(f.name, a.name);
        EXPECT_EQ(f.type, a.type) << colunas[i].toStdString();
        EXPECT_EQ(f.size, a.size) << colunas[i].toStdString();
        EXPECT_EQ(f.scale, a.scale) << colunas[i].toStdString();
    }
    // Comparing the two forms would miss a declaration that both get wrong, so these are checked
    // against the CREATE TABLE: SERIE is VARCHAR2(3), VALOR is NUMBER(15,2) and EMISSAO is a DATE.
    EXPECT_EQ(folded.columns[2].type, FieldType::String);
    EXPECT_EQ(folded.columns[2].size, 3);
    EXPECT_EQ(folded.columns[3].scale, 2);
    EXPECT_EQ(folded.columns[4].type, FieldType::DateTime);
}

TEST(KeyLookupFold, TheEngineKnowsEachTablesUniqueKeys)
{
    TestDatabase db(QString::fromLatin1(kTitulosENotas));
    const Catalog& catalog = db.connection().catalog();
    // Stops the test here if the connection's catalog has no such callback, since the loop below
    // calls it.
    ASSERT_TRUE(catalog.uniqueKeys);
    // Keys must be listed in the order the sort below produces: "NUMERO,SERIE" comes before "SEQ".
    // The primary key and the unique index both count. A table without keys and a table that does
    // not exist give an empty list, not an error.
    const struct Case {
        const char* table;
        std::vector<QStringList> keys;
    } cases[] = {
        {"ZELVA.NOTA_TESTE", {{"NUMERO", "SERIE"}, {"SEQ"}}},
        {"ZELVA.CODIGO_TESTE", {{"CODIGO"}}},
        {"ZELVA.LIGACAO_TESTE", {}},
        {"ZELVA.NAO_EXISTE", {}},
    };
    for (const Case& c : cases) {
        std::vector<QStringList> keys = catalog.uniqueKeys(QString::fromLatin1(c.table));
        // Sorts the keys among themselves, so the order in which the catalog reports them does not
        // matter. The columns within a key are not sorted, so their order is still checked.
        std::sort(keys.begin(), keys.end(),
                  [](const QStringList& a, const QStringList& b) { return a.join(u',') < b.join(u','); });
        EXPECT_EQ(keys, c.keys) << c.table;
    }
}

// A statement folded by a unique index, run again once the index is gone
// and its key holds two rows: the join would repeat the title.
TEST(KeyLookupFold, DroppingTheIndexUndoesTheFold)
{
    TestDatabase db(QString::fromLatin1(kTitulosENotas));
    // Kept in one variable because the same text has to run before and after the index is dropped,
    // on the same connection; a translation remembered from the first run would show in the
    // second.
    const QString sql = QStringLiteral(
        "SELECT T.ID, (SELECT C.NOME FROM ZELVA.CODIGO_TESTE C WHERE C.CODIGO = T.CODIGO) NOME,"
        " (SELECT C.SIGLA FROM ZELVA.CODIGO_TESTE C WHERE C.CODIGO = T.CODIGO) SIGLA"
        " FROM ZELVA.TITULO_TESTE T ORDER BY T.ID");
    // Titles 3 and 5 find no code, one because its CODIGO is NULL and the other because 'C' is not
    // in the table. Both must still appear, which an inner join would not allow.
    EXPECT_EQ(run(db.connection(), sql).rows, QStringList({"1|Alfa|AL", "2|Beta|-", "3|-|-", "4|Alfa|AL", "5|-|-"}));
    // The index has to go first, since it would reject the second 'A' inserted next.
    run(db.connection(), QStringLiteral("DROP INDEX ZELVA.UX_CODIGO_TESTE"));
    run(db.connection(), QStringLiteral("INSERT INTO ZELVA.CODIGO_TESTE VALUES ('A', 'Alfa', 'AL')"));
    // Only the titles are compared. With two rows for 'A', a join still in place would give 1, 1,
    // 2, 3, 4, 4, 5, while subqueries leave each title once.
    QStringList ids;
    for (const QString& row : run(db.connection(), sql).rows)
        ids << row.section(u'|', 0, 0);
    EXPECT_EQ(ids, QStringList({"1", "2", "3", "4", "5"}));
}

}  // namespace
