/*
 * Checks how SQL text is cut into tokens by writing the tokens out as one readable line and
 * comparing it with the expected line. Rows that must fail instead name a piece of the error
 * message. All three tests feed the same runner, which picks the kind of check from whether a row
 * has a token line.
 */
#include "platform/database/SqlTokenizer.h"

#include <gtest/gtest.h>

#include "platform/core/Errors.h"

using namespace zelva::db;

namespace {

// The tokens as "kind:text" joined by spaces; space tokens as "_".
std::string describe(const QString& sql)
{
    std::string out;
    for (const Token& t : tokenize(sql)) {
        if (!out.empty())
            out += ' ';
        // A token holds only its place in the text, so it is cut from the QString before
        // conversion; the same offsets would be wrong in UTF-8, where "º" takes two bytes.
        const std::string text = sql.mid(t.begin, t.length).toStdString();
        switch (t.kind) {
        // This continue belongs to the for loop: it skips the append below, so a space token shows
        // no text.
        case TokenKind::Space: out += "_"; continue;
        case TokenKind::Comment: out += "C:"; break;
        case TokenKind::String: out += "S:"; break;
        case TokenKind::QuotedName: out += "Q:"; break;
        case TokenKind::Identifier: out += "I:"; break;
        case TokenKind::Number: out += "N:"; break;
        case TokenKind::Bind: out += "B:"; break;
        case TokenKind::Operator: out += "O:"; break;
        case TokenKind::Punct: out += "P:"; break;
        }
        out += text;
    }
    return out;
}

struct TokenCase {
    const char* input;
    const char* tokens;  // nullptr: an error naming 'error'
    const char* error;
};

void runCases(const TokenCase* cases, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const TokenCase& c = cases[i];
        // Adds the input to any failure below, which would otherwise not tell which row it came
        // from.
        SCOPED_TRACE(c.input);
        if (c.tokens) {
            EXPECT_EQ(describe(QString::fromUtf8(c.input)), c.tokens);
        } else {
            try {
                (void)tokenize(QString::fromUtf8(c.input));
                // Records the failure without throwing, so the handler below does not see it.
                ADD_FAILURE() << "no error";
            } catch (const zelva::EDatabaseError& e) {
                // Only a part of the message is looked for, which lets a row check just the line
                // number.
                EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
            }
        }
    }
}

}  // namespace

TEST(SqlTokenizer, MainPath)
{
    // Longest match decides: ":=::" is ":=" and then "::", and "(+)" is one operator only when
    // written without blanks. A line comment stops before its line break, which becomes a space
    // token.
    static const TokenCase cases[] = {
        {"select a.b from t", "I:select _ I:a P:. I:b _ I:from _ I:t", nullptr},
        {"user$ user# x_1", "I:user$ _ I:user# _ I:x_1", nullptr},
        {"'it''s' \"A\"\"B\"", "S:'it''s' _ Q:\"A\"\"B\"", nullptr},
        {"1 1.5 .5 1e3 1.5E-3", "N:1 _ N:1.5 _ N:.5 _ N:1e3 _ N:1.5E-3", nullptr},
        {":NAME :1 :=:: ", "B::NAME _ B::1 _ O::= O::: _", nullptr},
        {"a||b<=c>=d<>e!=f", "I:a O:|| I:b O:<= I:c O:>= I:d O:<> I:e O:!= I:f", nullptr},
        {"b.y(+)=1", "I:b P:. I:y O:(+) O:= N:1", nullptr},
        {"f( + )", "I:f P:( _ O:+ _ P:)", nullptr},
        {"a -- x; y\nb", "I:a _ C:-- x; y _ I:b", nullptr},
        {"/*PRG#1*/a/*+ hint */", "C:/*PRG#1*/ I:a C:/*+ hint */", nullptr},
        {"'a--b' '/*'", "S:'a--b' _ S:'/*'", nullptr},
        {"x=>1", "I:x O:=> N:1", nullptr},
        {"nº", "I:nº", nullptr},
    };
    runCases(cases, std::size(cases));
}

TEST(SqlTokenizer, Limits)
{
    // A minus before a digit stays an operator; the number does not take it as a sign.
    static const TokenCase cases[] = {
        {"", "", nullptr},
        {"''", "S:''", nullptr},
        {"-- only", "C:-- only", nullptr},
        {"a-1", "I:a O:- N:1", nullptr},
    };
    runCases(cases, std::size(cases));
}

TEST(SqlTokenizer, Errors)
{
    static const TokenCase cases[] = {
        {"select 'abc", nullptr, "Literal de texto não terminado"},
        {"select 'it''", nullptr, "Literal de texto não terminado"},
        {"select \"abc", nullptr, "Nome entre aspas não terminado"},
        {"select \"\"", nullptr, "Nome entre aspas vazio"},
        {"select /* x", nullptr, "Comentário não terminado"},
        {"select 1\n from t\n where a = \\", nullptr, "linha 3"},
    };
    runCases(cases, std::size(cases));
}
