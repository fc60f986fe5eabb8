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
