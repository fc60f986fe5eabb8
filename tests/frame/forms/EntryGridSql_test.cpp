/*
 * Pins the exact SQL text that a click on a column title leaves behind, with no database involved.
 * TextoCliqueTitulo takes a whole statement and returns a new one, while OrdenaCliqueTitulo edits
 * a list of lines in place. Both find the place of the order by the marker comments in the SQL.
 */
#include "frame/forms/EntryGridSql.h"

#include <gtest/gtest.h>

#include "platform/core/Errors.h"

namespace zelva {
namespace {

const QString kBase = QStringLiteral("SELECT A, B FROM T\r\n/* Clausula WHERE */\r\n/* Clausula ORDER BY */\r\nORDER BY A\r\n");

TEST(EntryGridSql, OlderTitleClickTogglesAscendingAndDescending)
{
    const QString asc = TextoCliqueTitulo(kBase, QStringLiteral("B"), true);
    EXPECT_EQ(asc, QStringLiteral("SELECT A, B FROM T\r\n/* Clausula WHERE */\r\n/* Clausula ORDER BY */\r\n"
                                  "ORDER BY \"B\" ASC /* ORDER ASC */\r\n"));
    // The earlier result is fed back in, because the direction to toggle is read from the text:
    // ASC becomes DESC, and DESC becomes ASC again.
    const QString desc = TextoCliqueTitulo(asc, QStringLiteral("B"), true);
    EXPECT_TRUE(desc.endsWith(QStringLiteral("ORDER BY \"B\" DESC /* ORDER DESC */\r\n"))) << desc.toStdString();
    EXPECT_EQ(TextoCliqueTitulo(desc, QStringLiteral("B"), true), asc);
    EXPECT_TRUE(TextoCliqueTitulo(asc, QStringLiteral("A"), true).endsWith(QStringLiteral("ORDER BY \"A\" ASC /* ORDER ASC */\r\n")))
        << "another column starts ascending";
    EXPECT_TRUE(TextoCliqueTitulo(asc, QStringLiteral("B"), false).endsWith(QStringLiteral("ORDER BY \"B\"\r\n")))
        << "without toggling, the bare name";
}

TEST(EntryGridSql, OlderTitleClickWrapsOrCutsAtTheStatementsOwnMarker)
{
    EXPECT_EQ(TextoCliqueTitulo(QStringLiteral("SELECT A FROM T"), QStringLiteral("A"), true),
              QStringLiteral("SELECT * FROM (SELECT A FROM T) X\r\n/* Clausula ORDER BY */\r\nORDER BY \"A\" ASC /* ORDER ASC */\r\n"));
    // A filtered list holds its base, markers and all, in a subquery: the
    // order goes after the filter, which stays.
    const QString filtrada = QStringLiteral("SELECT * FROM ( ") + kBase + QStringLiteral(") X\r\n where (A = 1)");
    // The markers of kBase lie inside the subquery here, so they do not count as the outer
    // statement's own and the whole text is wrapped once more.
    const QString ordenada = TextoCliqueTitulo(filtrada, QStringLiteral("B"), true);
    EXPECT_TRUE(ordenada.startsWith(QStringLiteral("SELECT * FROM (SELECT * FROM ( SELECT A, B FROM T"))) << ordenada.toStdString();
    EXPECT_TRUE(ordenada.contains(QStringLiteral("where (A = 1)) X\r\n/* Clausula ORDER BY */"))) << ordenada.toStdString();
    // This marker follows the filter at the outer level, so the text is cut there: the old order
    // by A goes, the filter stays and nothing is wrapped.
    const QString comOrdem = filtrada + QStringLiteral("\r\n/* Clausula ORDER BY */ order by A");
    EXPECT_EQ(TextoCliqueTitulo(comOrdem, QStringLiteral("B"), true),
              filtrada + QStringLiteral("\r\n/* Clausula ORDER BY */\r\nORDER BY \"B\" ASC /* ORDER ASC */\r\n"));
    // A double quote in the field name would end the quoted identifier early, so the name is
    // refused.
    EXPECT_THROW((void)TextoCliqueTitulo(kBase, QStringLiteral("B\" DESC, (SELECT 1"), true), EDatabaseError);
}

TEST(EntryGridSql, NewerTitleClickReplacesTheOrderLines)
{
    // An empty direction gives the bare name, and a missing WHERE marker is put in before the
    // ORDER BY one.
    struct Case {
        QStringList sql;
        const char* direcao;
        QStringList depois;
    } cases[] = {
        {{"SELECT A FROM T", "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY A"}, "",
         {"SELECT A FROM T", "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"B\""}},
        {{"SELECT A FROM T", "/* Clausula ORDER BY */", "ORDER BY A"}, "DESC",
         {"SELECT A FROM T", "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"B\" DESC"}},
        {{"SELECT A FROM T"}, "ASC", {"SELECT A FROM T", "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"B\" ASC"}},
    };
    for (const Case& c : cases) {
        TStrings sql;
        for (const QString& l : c.sql)
            sql.Add(l);
        OrdenaCliqueTitulo(sql, QStringLiteral("B"), QString::fromLatin1(c.direcao));
        EXPECT_EQ(sql.Lines(), c.depois) << c.sql.join(QLatin1Char('|')).toStdString();
    }
}

}  // namespace
}  // namespace zelva
