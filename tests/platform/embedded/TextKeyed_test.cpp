#include <gtest/gtest.h>

#include <QString>

#include "platform/embedded/TextKeyed.h"

using zelva::embedded::TextKeyed;

namespace {

// Each look-up, by the string kept, by another string of the same text and
// by texts that share its characters' address but not its length, finds
// the value of its own text or none.
TEST(TextKeyed, FindsATextByItsCharactersNotByTheirAddress)
{
    TextKeyed<int> values;
    const QString kept = QString::fromLatin1("SELECT 1 FROM DUAL");
    values.insert(kept, 1);
    values.insert(QString::fromLatin1("SELECT 1"), 2);

    struct Case {
        const char* what;
        QString text;
        int expected;  // 0: none
    };
    const Case cases[] = {
        {"the string kept", kept, 1},
        {"another string of the same text", QString::fromLatin1("SELECT 1 FROM DUAL"), 1},
        {"its first characters at its address", QString::fromRawData(kept.constData(), 8), 2},
        {"fewer characters at its address", QString::fromRawData(kept.constData(), 6), 0},
        {"a text never kept", QString::fromLatin1("SELECT 2 FROM DUAL"), 0},
    };
    for (const Case& c : cases) {
        for (int again = 0; again < 2; ++again) {
            const int* found = values.find(c.text);
            EXPECT_EQ(found ? *found : 0, c.expected) << c.what << (again ? ", asked again" : "");
        }
    }
}

// A text whose string is gone leaves its address to whatever is made next,
// which may be another text of the same length: that one is not the first.
TEST(TextKeyed, AnAddressLetGoNamesTheNextTextThere)
{
    TextKeyed<QString> values;
    for (int round = 0; round < 50; ++round) {
        for (const char* text : {"SELECT 'A' FROM DUAL", "SELECT 'B' FROM DUAL"}) {
            const QString asked = QString::fromLatin1(text);
            if (const QString* known = values.find(asked))
                EXPECT_EQ(*known, asked) << round;
            else
                values.insert(asked, asked);
        }
    }
}

// A literal is known by its address, until the texts are forgotten.
TEST(TextKeyed, ForgottenTextsAreNotFoundByTheirAddress)
{
    static const char16_t kLiteral[] = u"SELECT 1 FROM DUAL";
    const QString literal = QString::fromRawData(reinterpret_cast<const QChar*>(kLiteral), 18);
    TextKeyed<int> values;
    values.insert(literal, 1, true);
    EXPECT_EQ(*values.find(literal, true), 1);
    values.clear();
    EXPECT_EQ(values.find(literal, true), nullptr);
    EXPECT_EQ(values.find(QString::fromLatin1("SELECT 1 FROM DUAL")), nullptr);
}

}  // namespace
