/*
 * Checks on the real file system that prepareRuntimeFolder makes a missing folder with mode 0700,
 * tightens an existing folder of the user to 0700, and refuses links, plain files and folders of
 * another user. Refusals are compared by their whole message, which names the path and the reason.
 */
#include "host/RuntimeFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/core/Errors.h"
#include "support/ErrorText.h"

namespace zelva::host {
namespace {

using test::errorOf;
using test::kNoError;

// lstat does not follow links, so a link would give its own mode. The mask drops the file type but
// keeps the setuid, setgid and sticky bits, so one of those set by mistake would also fail a
// comparison with 0700.
mode_t modeOf(const QString& path)
{
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

TEST(RuntimeFolder, MadeOrTakenOnlyAsTheUsersOwnPrivateFolder)
{
    QTemporaryDir dir;
    const QString fresh = dir.filePath("fresh");
    EXPECT_EQ(errorOf([&] { prepareRuntimeFolder(fresh); }), kNoError);
    EXPECT_TRUE(QFileInfo(fresh).isDir());
    EXPECT_EQ(modeOf(fresh), mode_t(0700));
    EXPECT_EQ(errorOf([&] { prepareRuntimeFolder(fresh); }), kNoError) << "the second run takes it as it is";

    const QString open = dir.filePath("aberta");
    // mkdir is subject to the umask; the chmod after it makes the starting mode 0755 on every
    // machine.
    ASSERT_TRUE(QDir().mkdir(open));
    ::chmod(QFile::encodeName(open).constData(), 0755);
    EXPECT_EQ(errorOf([&] { prepareRuntimeFolder(open); }), kNoError);
    EXPECT_EQ(modeOf(open), mode_t(0700));
}

// A link planted where the folder goes would have the host change the mode
// of its target and keep its files there: it is refused, the target untouched.
TEST(RuntimeFolder, RefusesWhatItDoesNotOwn)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("alvo");
    ASSERT_TRUE(QDir().mkdir(target));
    ::chmod(QFile::encodeName(target).constData(), 0755);
    const QString link = dir.filePath("runtime-link");
    ASSERT_TRUE(QFile::link(target, link));
    const QString file = dir.filePath("arquivo");
    QFile(file).open(QIODevice::WriteOnly);
    const QString others = dir.filePath("de-outro");
    // With mode 0700 set next, the owner is the only thing left for which this folder can be
    // refused.
    ASSERT_TRUE(QDir().mkdir(others));
    ::chmod(QFile::encodeName(others).constData(), 0700);
    const bool canGiveAway = ::chown(QFile::encodeName(others).constData(), 65534, 65534) == 0;

    struct Case {
        QString path;
        const char* why;
    } cases[] = {
        {link, "(é um link simbólico ou não é uma pasta)"},
        {file, "(é um link simbólico ou não é uma pasta)"},
        {others, "(pertence a outro usuário)"},
    };
    for (const Case& c : cases) {
        if (c.path == others && !canGiveAway)
            continue;  // only root gives a folder away
        EXPECT_EQ(errorOf([&] { prepareRuntimeFolder(c.path); }),
                  QStringLiteral("Pasta de execução recusada: ") + c.path + u' ' + QString::fromUtf8(c.why));
    }
    // A chmod that followed the link would have left 0700 here.
    EXPECT_EQ(modeOf(target), mode_t(0755));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

}  // namespace
}  // namespace zelva::host
