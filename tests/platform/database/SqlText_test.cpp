#include "platform/database/SqlText.h"

#include <gtest/gtest.h>

#include "platform/core/Errors.h"

namespace zelva {
namespace {

TEST(SqlText, QuotedLiteral)
{
    struct Case {
        const char* text;
        const char* quoted;
    };
    const Case cases[] = {
        {"abc", "'abc'"},
        {"O'Brien", "'O''Brien'"},
        {"''", "''''''"},
        {"", "''"},
        {"ação", "'ação'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuotedLiteral(QString::fromUtf8(c.text)), QString::fromUtf8(c.quoted)) << c.text;
}

enum class Check { Identifier, TableList, ColumnList };

TEST(SqlText, Checks)
{
    struct Case {
        Check check;
        const char* text;
        bool accepted;
    };
    const Case cases[] = {
        // main path
        {Check::Identifier, "BANCO", true},
        {Check::Identifier, "ZELVA_FIN.BANCO", true},
        {Check::Identifier, "ZELVA_FIN.SEQ_TITULO", true},
        {Check::Identifier, "sys.user$", true},
        {Check::Identifier, "user#", true},
        {Check::Identifier, "\"Nome Estranho\"", true},
        {Check::Identifier, "ZELVA.\"Tabela\"", true},
        {Check::TableList, "ZELVA_FIN.BANCO", true},
        {Check::TableList, "ZELVA_FIN.BANCO B, ZELVA_FIN.AGENCIA A", true},
        {Check::TableList, " ZELVA_FIN.BANCO  B ,ZELVA_FIN.AGENCIA ", true},
        {Check::ColumnList, "*", true},
        {Check::ColumnList, "NOME", true},
        {Check::ColumnList, "NOME, B.CODIGO_BANCO", true},
        // refused
        {Check::Identifier, "X; DROP TABLE Y", false},
        {Check::Identifier, "A B C", false},
        {Check::TableList, "X; DROP TABLE Y", false},
        {Check::TableList, "A B C", false},
        {Check::ColumnList, "X; DROP TABLE Y", false},
        {Check::ColumnList, "A B C", false},
        {Check::Identifier, "1ABC", false},
        {Check::Identifier, "A..B", false},
        {Check::Identifier, "A.", false},
        {Check::Identifier, ".A", false},
        {Check::Identifier, "\"\"", false},
        {Check::Identifier, "\"A", false},
        {Check::Identifier, "A-B", false},
        {Check::Identifier, "A'B", false},
        {Check::Identifier, "A--", false},
        {Check::Identifier, " A", false},
        {Check::Identifier, "NVL(A,0)", false},
        {Check::TableList, "A,", false},
        {Check::TableList, "A B,C D E", false},
        {Check::ColumnList, "A,,B", false},
        {Check::ColumnList, "COUNT(*)", false},
        // blank
        {Check::Identifier, "", false},
        {Check::TableList, "", false},
        {Check::ColumnList, "", false},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        try {
            const QString* back = nullptr;
            switch (c.check) {
            case Check::Identifier: back = &CheckedIdentifier(text); break;
            case Check::TableList: back = &CheckedTableList(text); break;
            case Check::ColumnList: back = &CheckedColumnList(text); break;
            }
            EXPECT_TRUE(c.accepted) << "accepted: [" << c.text << "]";
            EXPECT_EQ(*back, text) << c.text;
        } catch (const EDatabaseError& e) {
            EXPECT_FALSE(c.accepted) << "refused: [" << c.text << "]: " << e.what();
            EXPECT_TRUE(e.Message().contains(QLatin1Char('"') + text + QLatin1Char('"'))) << e.what();
        }
    }
}

}  // namespace
}  // namespace zelva
