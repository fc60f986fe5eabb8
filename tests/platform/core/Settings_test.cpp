/*
 * Points ZELVA_CONFIG at a temporary file and checks what Settings returns from it, from the
 * environment and from the caller's default. Reloading around each test keeps values held from one
 * file out of the next test.
 */
#include "platform/core/Settings.h"

#include <gtest/gtest.h>

#include <optional>

#include <QFile>
#include <QTemporaryDir>

#include "support/EnvScope.h"
#include "support/FileOpens.h"

namespace zelva {
namespace {

void write(const QString& path, const QByteArray& text)
{
    // A failed assertion here leaves only this helper; the calling test goes on.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

QString setting(const char* section, const char* key, const char* byDefault = "padrão")
{
    return Settings::value(QString::fromLatin1(section), QString::fromLatin1(key), QString::fromUtf8(byDefault));
}

// The installation's file, read once: a change to it reaches the process
// only when a job is told to read it again; the environment still
// overrides at every call.
class SettingsFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("zelva.conf"));
    std::optional<test::EnvScope> named;

    void SetUp() override
    {
        write(file, "[database]\nstatement_timeout=45\nvazio=\n[net]\ntimeout=90\n");
        named.emplace("ZELVA_CONFIG", QFile::encodeName(file));
        Settings::reload();
    }
    void TearDown() override
    {
        // The variable is let go before the reload, so that the next read no longer looks for this
        // test's file.
        named.reset();
        Settings::reload();
    }
};

TEST_F(SettingsFile, ValuesAsTheFileGivesThem)
{
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    // A key present with nothing after "=" gives an empty text, not the default. A missing key, a
    // missing section or a key in another case gives the default.
    const Case cases[] = {
        {"database", "statement_timeout", "45"},
        {"net", "timeout", "90"},
        {"database", "vazio", ""},
        {"database", "memory_limit_mb", "padrão"},
        {"outra", "timeout", "padrão"},
        {"database", "STATEMENT_TIMEOUT", "padrão"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(setting(c.section, c.key), QString::fromUtf8(c.expected)) << c.section << '/' << c.key;
    test::EnvScope environment("ZELVA_NET_TIMEOUT", "7");
    EXPECT_EQ(setting("net", "timeout"), "7");
}

TEST_F(SettingsFile, ReadOnceUntilToldToReadAgain)
{
    // The watch starts after SetUp's reload and still sees one open: reload() only drops the
    // values, and the next read opens the file.
    test::FileOpens opens(file);
    ASSERT_TRUE(opens.watching());
    EXPECT_EQ(setting("database", "statement_timeout"), "45");
    for (int i = 0; i < 1000; ++i)
        (void)setting("net", "timeout");
    EXPECT_EQ(opens.count(), 1);

    // Writing opens the file too, so the count after it is thrown away; count() starts afresh at
    // each call, which is why 0 is expected below.
    write(file, "[database]\nstatement_timeout=60\n");
    (void)opens.count();
    EXPECT_EQ(setting("database", "statement_timeout"), "45");
    EXPECT_EQ(setting("net", "timeout"), "90");
    EXPECT_EQ(opens.count(), 0);

    Settings::reload();
    EXPECT_EQ(setting("database", "statement_timeout"), "60");
    EXPECT_EQ(setting("net", "timeout"), "padrão");
    EXPECT_EQ(opens.count(), 1);

    // A file that is gone is no error: after a reload the defaults apply.
    QFile::remove(file);
    Settings::reload();
    EXPECT_EQ(setting("database", "statement_timeout"), "padrão");
}

}  // namespace
}  // namespace zelva
