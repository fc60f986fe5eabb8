/*
 * Checks how a text table picks the text for the active language. Each case builds a fresh table
 * and, if asked, a dispatcher under the name the table was given; that shared name is the only
 * link between them. The lookup then returns the text at the language's position, the first text
 * as a fallback, or an empty string for an unknown name.
 */
#include "platform/ui/Translation.h"

#include <gtest/gtest.h>

namespace zelva {
namespace {

TEST(TranslationTable, TextInTheActiveLanguage)
{
    struct Case {
        const char* name;
        bool withDispatcher;
        int language;
        const char* text;
        const char* expected;
    } cases[] = {
        {"Portuguese", true, 1, "IDS_0", "Deseja excluir registro?"},
        {"Spanish", true, 2, "IDS_0", "Desea borrar el registro?"},
        {"English", true, 3, "IDS_0", "Do you delete record?"},
        {"a language without its text takes the first", true, 3, "IDS_2", "Só em português"},
        {"an empty text takes the first", true, 2, "IDS_3", "Vazio em espanhol"},
        {"no dispatcher: the first language", false, 0, "IDS_0", "Deseja excluir registro?"},
        {"a name the table lacks", true, 1, "IDS_9", ""},
    };
    for (const Case& c : cases) {
        // The table is built before its dispatcher, so the link by name must also work for a
        // dispatcher that appears later.
        TsiLang table(QStringLiteral("siLang_Teste"), QStringLiteral("siLangDispatcher_TesteTabela"));
        table.AddString(QStringLiteral("IDS_0"), {QStringLiteral("Deseja excluir registro?"),
                                                  QStringLiteral("Desea borrar el registro?"),
                                                  QStringLiteral("Do you delete record?")});
        table.AddString(QStringLiteral("IDS_2"), {QString::fromUtf8("Só em português")});
        table.AddString(QStringLiteral("IDS_3"), {QStringLiteral("Vazio em espanhol"), QString()});
        std::unique_ptr<TsiLangDispatcher> dispatcher;
        if (c.withDispatcher) {
            dispatcher = std::make_unique<TsiLangDispatcher>(
                QStringLiteral("siLangDispatcher_TesteTabela"),
                QStringList{QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")});
            // Languages count from 1: language 3 takes the third text of IDS_0, but IDS_2 has only
            // one text, so the first is returned.
            dispatcher->SetActiveLanguage(c.language);
        }
        EXPECT_EQ(table.GetTextOrDefault(QString::fromLatin1(c.text)).toStdString(), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace zelva
