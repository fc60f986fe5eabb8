/*
 * Exercises the two translation sources: a dispatcher that holds the active language and can be
 * found by name, and a localizer that reads its texts from an INI-like file. The dispatcher tests
 * cover range checks, the registry and the change signal. The localizer tests write a temporary
 * file, load it, and then either look texts up or expect an error naming the faulty line.
 */
#include "platform/ui/Translation.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/core/Errors.h"

namespace zelva {
namespace {

const QStringList kLanguages{QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")};

TEST(Translation, DispatcherLanguages)
{
    struct Case {
        int set;
        int active;
        const char* name;
    };
    const Case cases[] = {
        {1, 1, "Portuguese"}, {2, 2, "Spanish"}, {3, 3, "English"},
        // Numbers naming no language leave the active one.
        {0, 1, "Portuguese"}, {4, 1, "Portuguese"}, {-1, 1, "Portuguese"},
    };
    for (const Case& c : cases) {
        // A new dispatcher for each case starts at language 1, which is why a refused number such
        // as 0, 4 or -1 leaves "Portuguese" active.
        TsiLangDispatcher d(QStringLiteral("siLangDispatcher_Teste"), kLanguages);
        d.SetActiveLanguage(c.set);
        EXPECT_EQ(d.ActiveLanguage(), c.active) << "set " << c.set;
        EXPECT_EQ(d.ActiveLanguageName(), QString::fromUtf8(c.name)) << "set " << c.set;
    }
}

TEST(Translation, RegistryFindsLivingDispatchersByName)
{
    EXPECT_EQ(TsiLangDispatcher::Find(QStringLiteral("siLangDispatcher_Registro")), nullptr);
    {
        // The inner scope ends the dispatcher's life before the last lookup: its destruction must
        // take the name out of the registry, or Find would return a dangling pointer.
        TsiLangDispatcher d(QStringLiteral("siLangDispatcher_Registro"), kLanguages);
        d.SetActiveLanguage(3);
        TsiLangDispatcher* found = TsiLangDispatcher::Find(QStringLiteral("siLangDispatcher_Registro"));
        ASSERT_EQ(found, &d);
        EXPECT_EQ(found->ActiveLanguage(), 3);
    }
    EXPECT_EQ(TsiLangDispatcher::Find(QStringLiteral("siLangDispatcher_Registro")), nullptr);
}

TEST(Translation, LanguageChangeIsSignalled)
{
    TsiLangDispatcher d(QStringLiteral("siLangDispatcher_Sinal"), kLanguages);
    QList<int> seen;
    // The lambda holds a reference to the list, so the list must live as long as signals can
    // arrive.
    QObject::connect(&d, &TsiLangDispatcher::languageChanged, [&seen](int l) { seen.append(l); });
    d.SetActiveLanguage(2);
    d.SetActiveLanguage(2);
    d.SetActiveLanguage(9);
    d.SetActiveLanguage(1);
    // Four calls give two signals: the second 2 changes nothing and 9 names no language, so
    // neither is signalled.
    EXPECT_EQ(seen, (QList<int>{2, 1}));
}

// Returns the path of a file inside the given directory, which must outlive every use of that path
// because QTemporaryDir deletes its contents when destroyed. The QFile closes on return, so the
// content is on disk before the caller loads it.
QString writeFile(const QTemporaryDir& dir, const QByteArray& content)
{
    const QString path = dir.filePath(QStringLiteral("traducao.ini"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    return path;
}

TEST(Translation, LocalizerReadsLanguagesInFileOrder)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, "; textos\r\n[Portuguese (Brazil)]\r\nsdxOK=\"Confirmar\"\r\n\r\n"
                                        "[English]\r\nsdxOK=OK\r\n[Espa\xc3\xb1ol]\r\nsdxOK=Aceptar\r\n");
    TcxLocalizer loc;
    loc.LoadFromFile(path);
    EXPECT_EQ(loc.Languages(), (QStringList{QStringLiteral("Portuguese (Brazil)"), QStringLiteral("English"),
                                            QStringLiteral("Español")}));
    EXPECT_EQ(loc.Translate(QStringLiteral("sdxOK"), QStringLiteral("Ok")), QStringLiteral("Ok"));  // inactive
    loc.Active = true;
    // The localizer's index counts from 0, unlike the dispatcher's numbers: 0 is the first section
    // of the file and 2 the third.
    loc.SetLanguageIndex(0);
    EXPECT_EQ(loc.Translate(QStringLiteral("sdxOK"), QStringLiteral("Ok")), QStringLiteral("Confirmar"));
    loc.SetLanguageIndex(2);
    // The key is asked for in another case than the file's "sdxOK" and must still be found.
    EXPECT_EQ(loc.Translate(QStringLiteral("sdxok"), QStringLiteral("Ok")), QStringLiteral("Aceptar"));
    EXPECT_EQ(loc.Translate(QStringLiteral("sdxOutro"), QStringLiteral("Outro")), QStringLiteral("Outro"));
}

TEST(Translation, LocalizerRefusesMalformedFiles)
{
    struct Case {
        const char* name;
        QByteArray content;
        const char* where;
    };
    const Case cases[] = {
        {"text before any language", "sdxOK=OK\n", "linha 1"},
        {"line without equals", "[English]\nsdxOK\n", "linha 2"},
        {"unclosed section", "[English\n", "linha 1"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        TcxLocalizer loc;
        try {
            loc.LoadFromFile(writeFile(dir, c.content));
            // Reached only when loading did not throw; it records the failure and lets the
            // remaining cases run.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.where))) << c.name << ": " << e.what();
        }
    }
}

}  // namespace
}  // namespace zelva
