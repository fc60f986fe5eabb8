#include "platform/shell/FileOpener.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace zelva;

namespace {

// Only an existing file reaches the desktop, by its absolute path and
// exactly as named: quotes, blanks and semicolons are part of the name,
// never a command.
TEST(FileOpener, HandsOnlyExistingFilesByTheirAbsolutePath)
{
    QTemporaryDir dir;
    const QString odd = dir.filePath(QStringLiteral("relatório 'a'; rm -rf $HOME.xlsx"));
    {
        QFile file(odd);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    RecordingFileOpener opener;
    const FileOpenerScope scope(opener);

    EXPECT_TRUE(OpenWithDesktop(odd));
    EXPECT_FALSE(OpenWithDesktop(dir.filePath(QStringLiteral("falta.xlsx"))));
    EXPECT_FALSE(OpenWithDesktop(dir.path())) << "a folder is not a file to open";
    EXPECT_FALSE(OpenWithDesktop(QString()));
    EXPECT_EQ(opener.opened, QStringList{odd});

    // A relative name is resolved before it leaves.
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    EXPECT_EQ(CheckedFilePath(QFileInfo(odd).fileName()), odd);
    QDir::setCurrent(before);
}

// A folder goes to the file manager only when it exists, by its absolute
// path as one argument.
TEST(FileOpener, HandsOnlyExistingFoldersToTheFileManager)
{
    QTemporaryDir dir;
    const QString pasta = dir.filePath(QStringLiteral("eventos 'x'; ls"));
    ASSERT_TRUE(QDir().mkpath(pasta));
    RecordingFileOpener opener;
    const FileOpenerScope scope(opener);
    EXPECT_TRUE(OpenFolderWithDesktop(pasta));
    EXPECT_FALSE(OpenFolderWithDesktop(dir.filePath(QStringLiteral("falta"))));
    EXPECT_FALSE(OpenFolderWithDesktop(QString()));
    QFile arquivo(dir.filePath(QStringLiteral("a.xml")));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    EXPECT_FALSE(OpenFolderWithDesktop(arquivo.fileName())) << "a file is no folder";
    EXPECT_EQ(opener.opened, QStringList{pasta});
}

// The opener's own answer comes back: a desktop without a program for the
// kind says no.
TEST(FileOpener, TellsWhenNoProgramTookTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    RecordingFileOpener refusing(false);
    const FileOpenerScope scope(refusing);
    EXPECT_FALSE(OpenWithDesktop(path));
    EXPECT_EQ(refusing.opened.size(), 1);
}

}  // namespace

namespace {

// Only a web address reaches the browser: a local file, a script or a
// command scheme given as an address is never handed over.
TEST(FileOpener, HandsOnlyWebAddressesToTheBrowser)
{
    RecordingFileOpener opener;
    const FileOpenerScope scope(opener);
    const struct {
        const char* endereco;
        bool entregue;
    } casos[] = {
        {"https://mapas.exemplo.com.br/maps/search/?api=1&query=-22.9,-47.06", true},
        {"http://mapas.exemplo.com.br/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"mapas.exemplo.com.br/maps", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(OpenAddressWithDesktop(QUrl(QString::fromLatin1(c.endereco))), c.entregue) << c.endereco;
    ASSERT_EQ(opener.addresses.size(), 2);
    EXPECT_EQ(opener.addresses.front().host(), QStringLiteral("mapas.exemplo.com.br"));
}

}  // namespace
