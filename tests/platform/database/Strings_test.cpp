#include "platform/database/Strings.h"

#include <gtest/gtest.h>

namespace zelva {
namespace {

// The comma text the browse forms keep their order list in.
TEST(Strings, CommaTextQuotesEntriesWithBlanksAndReadsThemBack)
{
    TStrings ordem;
    ordem.Add(QStringLiteral("NOME"));
    ordem.Add(QStringLiteral("VALOR desc"));
    ordem.Add(QStringLiteral("A\"B"));
    EXPECT_EQ(ordem.CommaText(), QStringLiteral("NOME,\"VALOR desc\",\"A\"\"B\""));
    TStrings lida;
    lida.SetCommaText(ordem.CommaText());
    EXPECT_EQ(lida.Lines(), ordem.Lines());
    lida.SetCommaText(QStringLiteral("\"NOME_BANCO\""));
    EXPECT_EQ(lida.Lines(), QStringList({"NOME_BANCO"}));
    lida.SetCommaText(QStringLiteral("A B,C"));
    EXPECT_EQ(lida.Lines(), QStringList({"A", "B", "C"}));
    lida.SetCommaText(QString());
    EXPECT_EQ(lida.Count(), 0);
}

// Statements come from sources written on either system, and from the
// screens' own texts with a break at the end.
TEST(Strings, TextIsCutAtEveryKindOfLineBreak)
{
    const struct {
        const char* text;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"SELECT 1", {"SELECT 1"}},
        {"SELECT 1\r\nFROM DUAL", {"SELECT 1", "FROM DUAL"}},
        {"SELECT 1\nFROM DUAL\n", {"SELECT 1", "FROM DUAL"}},
        {"SELECT 1\rFROM DUAL\r\n", {"SELECT 1", "FROM DUAL"}},
        {"A\n\nB\n\n", {"A", "", "B", ""}},
        {"\r\n", {""}},
        {"A\n\rB", {"A", "", "B"}},
    };
    for (const auto& c : cases) {
        TStrings sql;
        sql.SetText(QString::fromLatin1(c.text));
        EXPECT_EQ(sql.Lines(), c.lines) << c.text;
    }
    TStrings ida;
    ida.SetText(QStringLiteral("SELECT 1\nFROM DUAL"));
    TStrings volta;
    volta.SetText(ida.Text());
    EXPECT_EQ(ida.Text(), QStringLiteral("SELECT 1\r\nFROM DUAL\r\n"));
    EXPECT_EQ(volta.Lines(), ida.Lines());
}

}  // namespace
}  // namespace zelva
