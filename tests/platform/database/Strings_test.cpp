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

// A text set over lines already held gives its own lines, whichever of the
// held ones it shares; the same text again keeps the list it had.
TEST(TStrings, SetTextOverHeldLines)
{
    const struct {
        const char* held;
        const char* text;
        QStringList lines;
    } cases[] = {
        {"A\nB", "A\r\nB", {"A", "B"}},
        {"A\nB", "A\nB\nC", {"A", "B", "C"}},
        {"A\nB\nC", "A\nB", {"A", "B"}},
        {"A\nB\nC", "A\nX\nC", {"A", "X", "C"}},
        {"A\nB", "X", {"X"}},
        {"A\nB", "", {}},
        {"", "A", {"A"}},
        {"A\n\nB", "A\nB", {"A", "B"}},
        {"AB", "A", {"A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.held) + " / " + c.text);
        TStrings sql;
        sql.SetText(QString::fromLatin1(c.held));
        const QStringList before = sql.Lines();
        sql.SetText(QString::fromLatin1(c.text));
        EXPECT_EQ(sql.Lines(), c.lines);
        if (before == c.lines) {
            EXPECT_TRUE(sql.Lines().isSharedWith(before));
        }
    }
}

}  // namespace
}  // namespace zelva
