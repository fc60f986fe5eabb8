#include "bankfiles/records/RemittanceFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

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
    // The records wait in memory while the check reads them: before the file
    // is whole the folder holds nothing at all, not even a temporary a
    // crash would leave.
    EXPECT_TRUE(entries(dir.path()).isEmpty()) << entries(dir.path()).join(u' ').toStdString();
    EXPECT_EQ(file.Records().toList(), (QStringList{QStringLiteral("0ação"), QString(), QStringLiteral("9€")}));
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
        EXPECT_EQ(file.ReadLines().toList(), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace zelva

namespace zelva {
namespace {

ssize_t discoCheio(int, const void*, size_t)
{
    errno = ENOSPC;
    return -1;
}

int fsyncDiscoCheio(int)
{
    errno = ENOSPC;
    return -1;
}

// A write refused once this many calls have been made.
int chamadasAteEncher = 0;
ssize_t enchePeloCaminho(int fd, const void* data, size_t size)
{
    if (chamadasAteEncher-- <= 0) {
        errno = ENOSPC;
        return -1;
    }
    return ::write(fd, data, size);
}

// The file layer's system calls replaced for one test.
class ChamadasTrocadas {
public:
    explicit ChamadasTrocadas(RemittanceFile::SystemCalls calls) : m_antes(RemittanceFile::Calls())
    {
        RemittanceFile::Calls() = calls;
    }
    ~ChamadasTrocadas() { RemittanceFile::Calls() = m_antes; }

private:
    RemittanceFile::SystemCalls m_antes;
};

// Fixed fault: a full disk was reported as "Unknown error", and the file was
// renamed into place without being flushed to the disk first. Writing and
// flushing now go through the file's own system calls, whose failure is
// reported with the system's reason; nothing is left behind. A disk that
// fills after some blocks of a long file raises the same, from a record or
// from the completion.
TEST(RemittanceFile, AFullDiskIsReportedWithTheSystemsReason)
{
    struct Case {
        const char* name;
        RemittanceFile::SystemCalls calls;
        int registros;
        int blocosAteEncher;
    } cases[] = {
        {"writing a record", {&discoCheio, &::fsync}, 1, 0},
        {"flushing the finished file to the disk", {&::write, &fsyncDiscoCheio}, 1, 0},
        {"the first block of a long file", {&enchePeloCaminho, &::fsync}, 20000, 0},
        {"a long file after one block", {&enchePeloCaminho, &::fsync}, 20000, 1},
        {"a long file after five blocks", {&enchePeloCaminho, &::fsync}, 20000, 5},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("PG141203.REM"));
        RemittanceFile file;
        file.Assign(path);
        file.Rewrite();
        try {
            ChamadasTrocadas trocadas(c.calls);
            chamadasAteEncher = c.blocosAteEncher;
            for (int i = 0; i < c.registros; ++i)
                file.WriteLn(QString::number(i).rightJustified(240, u'0'));
            file.Close();
            ADD_FAILURE() << c.name << ": no failure";
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.Message().toStdString(),
                      "Erro gravando o arquivo " + path.toStdString() + ": " + std::strerror(ENOSPC))
                << c.name;
            EXPECT_FALSE(e.Message().contains(QStringLiteral("Unknown error"))) << c.name;
        }
        file.Discard();
        EXPECT_TRUE(entries(dir.path()).isEmpty()) << c.name << ": " << entries(dir.path()).join(u' ').toStdString();
    }
}

// The system's write, counting its calls.
int chamadasDeEscrita = 0;
ssize_t contada(int fd, const void* data, size_t size)
{
    ++chamadasDeEscrita;
    return ::write(fd, data, size);
}

// The system takes at most 1,000 bytes a call.
ssize_t aosPoucos(int fd, const void* data, size_t size) { return ::write(fd, data, size < 1000 ? size : 1000); }

// A file of many records is handed to the system in blocks, not a call per
// record; every byte arrives, in order, however little each call takes.
TEST(RemittanceFile, ManyRecordsReachTheFileInBlocks)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("PG141203.REM"));
    QByteArray esperado;
    RemittanceFile file;
    file.Assign(path);
    file.Rewrite();
    {
        ChamadasTrocadas trocadas({&contada, &::fsync});
        chamadasDeEscrita = 0;
        for (int i = 0; i < 20000; ++i) {
            const QString linha = QString::number(i).rightJustified(240, u'0');
            file.WriteLn(linha);
            esperado += linha.toLatin1() + "\r\n";
        }
        file.Close();
    }
    EXPECT_EQ(bytesOf(path), esperado);
    EXPECT_LE(chamadasDeEscrita, 100);

    const QString outro = dir.filePath(QStringLiteral("PG141204.REM"));
    file.Assign(outro);
    file.Rewrite();
    {
        ChamadasTrocadas trocadas({&aosPoucos, &::fsync});
        for (int i = 0; i < 20000; ++i)
            file.WriteLn(QString::number(i).rightJustified(240, u'0'));
        file.Close();
    }
    EXPECT_EQ(bytesOf(outro), esperado);
}

}  // namespace
}  // namespace zelva
