// Scalar subqueries of one select list that read the same row of a table by
// a unique key become one LEFT JOIN of it: what each row shows, its NULLs
// and its columns' declarations stay those of the subqueries.
#include <gtest/gtest.h>

#include "platform/embedded/Translator.h"

using zelva::embedded::Catalog;
using zelva::embedded::TableColumn;
using zelva::embedded::translate;

namespace {

// ZELVA.NOTA: key SEQ, and EMPRESA with NUMERO; ZELVA.TITULO and
// ZELVA.LIGACAO have none.
Catalog notas()
{
    Catalog c;
    c.isPackage = [](const QString& name) { return name == QLatin1String("ZELVA.PKG_TESTE"); };
    c.isProcedure = [](const QString&) { return false; };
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
    c.uniqueKeys = [](const QString& table) {
        return table == QLatin1String("ZELVA.NOTA") ? std::vector<QStringList>{{"SEQ"}, {"EMPRESA", "NUMERO"}}
                                                    : std::vector<QStringList>{};
    };
    return c;
}

TEST(KeyLookupFold, Translation)
{
    const QString serie = QStringLiteral("(SELECT N.SERIE FROM ZELVA.NOTA N WHERE N.SEQ = T.NOTA) SERIE");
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
        const qsizetype reads = sql.count(QLatin1String("\"ZELVA.NOTA\""));
        if (c.folded) {
            EXPECT_EQ(reads, 1) << c.what << "\n" << sql.toStdString();
            EXPECT_TRUE(sql.contains(QLatin1String("LEFT JOIN \"ZELVA.NOTA\""))) << c.what << "\n" << sql.toStdString();
        } else {
            EXPECT_FALSE(sql.contains(QLatin1String("LEFT JOIN \"ZELVA.NOTA\""))) << c.what << "\n"
                                                                                  << sql.toStdString();
        }
    }
}

TEST(KeyLookupFold, NoCatalogNoFold)
{
    Catalog bare = notas();
    bare.uniqueKeys = {};
    const QString sql =
        translate(QStringLiteral("SELECT (SELECT N.NUMERO FROM ZELVA.NOTA N WHERE N.SEQ = T.NOTA) NUMERO,"
                                 " (SELECT N.SERIE FROM ZELVA.NOTA N WHERE N.SEQ = T.NOTA) SERIE"
                                 " FROM ZELVA.TITULO T"),
                  bare)
            .sql;
    EXPECT_EQ(sql.count(QLatin1String("\"ZELVA.NOTA\"")), 2) << sql.toStdString();
}

}  // namespace
