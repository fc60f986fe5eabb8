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

}  // namespace
}  // namespace zelva
