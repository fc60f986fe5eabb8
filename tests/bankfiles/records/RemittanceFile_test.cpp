#include "bankfiles/records/RemittanceFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace zelva {
namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<não existe>");
}

// Everything in the folder, hidden files included.
QStringList entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

TEST(RemittanceFile, WritesWholeRecordsInTheAnsiCodePage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("PG141203.REM"));
    RemittanceFile file;
    file.Assign(path);
    file.Rewrite();
    file.WriteLn(QStringLiteral("0ação"));
    file.WriteLn(QString());
    file.WriteLn(QStringLiteral("9€"));
    // Nothing carries the remittance name before the file is whole.
    EXPECT_FALSE(QFile::exists(path));
    file.Close();
    EXPECT_EQ(bytesOf(path), QByteArray("0a\xe7\xe3o\r\n\r\n9\x80\r\n"));
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("PG141203.REM")});
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.FileName(), path);
}

// The temporary it is written in is private; the finished file is not.
TEST(RemittanceFile, FinishedFileIsAnOrdinaryFile)
{
    QTemporaryDir dir;
    const mode_t mask = ::umask(022);
    const QString path = dir.filePath(QStringLiteral("PG141203.REM"));
    RemittanceFile file;
    file.Assign(path);
    file.Rewrite();
    file.WriteLn(QStringLiteral("0"));
    file.Close();
    ::umask(mask);
    EXPECT_EQ(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

TEST(RemittanceFile, UnfinishedFilesLeaveNothing)
{
    struct Case {
        const char* name;
        bool existing;  // a file of the final name appears while writing
    } cases[] = {
        {"discarded after some records", false},
        {"a file of that name appeared meanwhile", true},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("PG141203.REM"));
        RemittanceFile file;
        file.Assign(path);
        file.Rewrite();
        file.WriteLn(QStringLiteral("0HEADER"));
        if (c.existing) {
            QFile other(path);
            ASSERT_TRUE(other.open(QIODevice::WriteOnly));
            other.write("outro");
            other.close();
            EXPECT_THROW(file.Close(), EInOutError) << c.name;
            EXPECT_EQ(bytesOf(path), QByteArray("outro")) << c.name;
            EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("PG141203.REM")}) << c.name;
        } else {
            file.Discard();
            EXPECT_TRUE(entries(dir.path()).isEmpty()) << c.name << ": " << entries(dir.path()).join(',').toStdString();
        }
        EXPECT_FALSE(file.IsOpen()) << c.name;
    }
}

TEST(RemittanceFile, FailuresRaise)
{
    QTemporaryDir dir;
    RemittanceFile file;
    file.Assign(dir.filePath(QStringLiteral("sem-pasta/PG141203.REM")));
    EXPECT_THROW(file.Rewrite(), EInOutError);
    EXPECT_THROW(file.WriteLn(QStringLiteral("x")), EInOutError);
    file.Assign(dir.filePath(QStringLiteral("nunca-gravado.REM")));
    EXPECT_THROW((void)file.ReadLines(), EInOutError);
}

TEST(RemittanceFile, ReadsLinesBack)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList expected;
    } cases[] = {
        {"CR LF", "AB\r\nCD\r\n", {"AB", "CD"}},
        {"last line without its end", "AB\r\nCD", {"AB", "CD"}},
        {"LF alone and CR alone", "AB\nCD\rEF", {"AB", "CD", "EF"}},
        {"empty lines between", "AB\r\n\r\nCD\r\n", {"AB", "", "CD"}},
        {"empty file", "", {}},
        {"one line end", "\r\n", {""}},
        {"one byte per character", "\xe7\xe3\x80\r\n", {QStringLiteral("çã€")}},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("r.REM"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        RemittanceFile file;
        file.Assign(path);
        EXPECT_EQ(file.ReadLines(), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace zelva
