/*
 * Runs the SQL text helpers over tables of cases: quoting a literal, admitting names and lists,
 * comparing names, and telling a reading query from the rest. The admitting functions have two
 * ways out, returning the text they were given or throwing EDatabaseError, and one loop judges
 * both. Name comparison is held against Qt's own case-insensitive compare, and a separate sweep
 * over Unicode guards the length shortcut it relies on. Texts are written as UTF-8 and converted
 * with fromUtf8, so accented rows reach the functions as characters.
 */
#include "platform/database/SqlText.h"

#include <gtest/gtest.h>

#include "platform/core/Errors.h"

namespace zelva {
namespace {

// Each apostrophe inside is doubled, then one is put at either end: the two of "''" become four
// and, with the outer pair, six. Empty text still gives a literal, the bare pair.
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

// Names the function a row is sent to, so the same text can be tried against several rules: "A B
// C" is refused by all three.
enum class Check { Identifier, TableList, ColumnList };

TEST(SqlText, Checks)
{
    struct Case {
        Check check;
        const char* text;
        bool accepted;
    };
    // What separates the rules is the blank and the comma. A table entry may have one more word,
    // its alias, so "ZELVA_FIN.BANCO B" passes and "A B C" does not; a column entry has no alias,
    // and an identifier stands alone without even a leading blank. Quoting admits a blank inside a
    // name, but not an empty name. An empty entry, as in "A," or "A,,B", spoils the whole list.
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
        // Declared outside the try because the returned reference is read after the call and the
        // handler needs the text too.
        const QString text = QString::fromUtf8(c.text);
        try {
            // A pointer, since a reference could not be bound later inside the switch. Taking the
            // address of the result also requires the functions to return a reference, not a
            // value.
            const QString* back = nullptr;
            switch (c.check) {
            case Check::Identifier: back = &CheckedIdentifier(text); break;
            case Check::TableList: back = &CheckedTableList(text); break;
            case Check::ColumnList: back = &CheckedColumnList(text); break;
            }
            // Reached only when nothing was thrown, so a row marked false fails here.
            EXPECT_TRUE(c.accepted) << "accepted: [" << c.text << "]";
            // The text must come back untouched: the uneven blanks of " ZELVA_FIN.BANCO  B
            // ,ZELVA_FIN.AGENCIA " are kept, not tidied.
            EXPECT_EQ(*back, text) << c.text;
        } catch (const EDatabaseError& e) {
            EXPECT_FALSE(c.accepted) << "refused: [" << c.text << "]: " << e.what();
            // The message has to show the refused text between double quotes, which for a blank
            // row means two quotes side by side.
            EXPECT_TRUE(e.Message().contains(QLatin1Char('"') + text + QLatin1Char('"'))) << e.what();
        }
    }
}

TEST(SqlText, SameName)
{
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    // Folding goes character by character: "ß" matches its capital "ẞ" but not the two letters
    // "SS". The DESERET pair takes two UTF-16 units a letter, so folding unit by unit would miss
    // it.
    const Case cases[] = {
        // main path
        {"VALOR", "VALOR", true},
        {"valor", "VALOR", true},
        {"Sequencial_Titulo", "SEQUENCIAL_TITULO", true},
        {"VALOR", "VALORES", false},
        {"VALOR", "CALOR", false},
        // letters beyond ASCII fold as the engine's compare folds them
        {"descrição", "DESCRIÇÃO", true},
        {"\u212A", "k", true},               // KELVIN SIGN
        {"\U00010400", "\U00010428", true},  // DESERET LONG I, upper and lower
        {"ß", "SS", false},
        {"ß", "ẞ", true},
        // blank
        {"", "", true},
        {"", "A", false},
    };
    for (const Case& c : cases) {
        const QString a = QString::fromUtf8(c.a);
        const QString b = QString::fromUtf8(c.b);
        EXPECT_EQ(SameName(a, b), c.same) << c.a << " / " << c.b;
        // The answer may not depend on which name comes first.
        EXPECT_EQ(SameName(b, a), c.same) << c.b << " / " << c.a;
        // Ties the table to Qt's compare, so an expected value that disagrees with Qt fails as
        // well.
        EXPECT_EQ(SameName(a, b), a.compare(b, Qt::CaseInsensitive) == 0) << c.a << " / " << c.b;
    }
}

// SameName tells names of other lengths apart without comparing them: it
// holds only while no character folds to one of another length.
TEST(SqlText, NoCharacterFoldsToAnotherLength)
{
    for (char32_t u = 0; u <= 0x10FFFF; ++u) {
        // Surrogates are halves of a UTF-16 pair, not characters, and cannot be converted alone.
        if (u >= 0xD800 && u <= 0xDFFF)
            continue;
        const QString one = QString::fromUcs4(&u, 1);
        // Sizes count UTF-16 units, one up to U+FFFF and two above. ASSERT stops at the first
        // offender instead of reporting every later one.
        ASSERT_EQ(one.toCaseFolded().size(), one.size()) << "U+" << std::hex << unsigned(u);
    }
}

// SQL a user wrote into a document model runs only as one query that reads.
TEST(SqlText, IsReadOnlyQuery)
{
    struct Case {
        const char* sql;
        bool readOnly;
    };
    // Words and semicolons count only outside literals, quoted names and comments: 'a; b', "FOR"
    // and "-- ; DELETE" do no harm. A real semicolon refuses the text even with nothing after it,
    // and so does FOR UPDATE, which locks rows. An unterminated literal has to give false, not an
    // exception.
    const Case cases[] = {
        {"SELECT * FROM ZELVA_FIN.CLIENTE", true},
        {"  /* modelo */ select nome from zelva_fin.cliente where codigo_cliente = :codigo", true},
        {"WITH T AS (SELECT 1 X FROM DUAL) SELECT X FROM T", true},
        {"(SELECT 1 FROM DUAL) UNION ALL (SELECT 2 FROM DUAL)", true},
        {"SELECT 'a; b' TEXTO, \"FOR\" FROM DUAL", true},
        {"SELECT 1 FROM DUAL -- ; DELETE\n", true},
        {"SELECT 1 FROM DUAL;", false},
        {"SELECT 1 FROM DUAL; DELETE FROM ZELVA_FIN.CLIENTE", false},
        {"DELETE FROM ZELVA_FIN.CLIENTE", false},
        {"UPDATE ZELVA_FIN.CLIENTE SET NOME = NULL", false},
        {"BEGIN ZELVA.PKG_ZELVA.SET_EMPRESA(1); END;", false},
        {"SELECT * FROM ZELVA_FIN.CLIENTE FOR UPDATE", false},
        {"SELECT * FROM ZELVA_FIN.CLIENTE FOR UPDATE NOWAIT", false},
        {"WITH FUNCTION F RETURN NUMBER IS BEGIN RETURN 1; END; SELECT F FROM DUAL", false},
        {"SELECT 'sem fim FROM DUAL", false},
        {"", false},
        {"-- só um comentário", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsReadOnlyQuery(QString::fromUtf8(c.sql)), c.readOnly) << c.sql;
}

}  // namespace
}  // namespace zelva
