/*
 * Checks the hand-over of raw text to the system's print command, using a shell script named lp
 * placed first in PATH. The script writes down its arguments, the folder's mode and the file's
 * bytes, because the real file is gone once the call returns. A last test uses a recording queue
 * to show which paths are refused before any queue is reached.
 */
#include "platform/dotmatrix/RawPrintQueue.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "support/EnvScope.h"

using namespace zelva;

namespace {

// A PATH whose first folder holds a "lp" of the test's own, put back after.
class FakeLp {
public:
    // The script writes each argument on a line of the log, reads the file
    // it was given into a copy, and answers with the exit code and message.
    FakeLp(int exitCode, const QByteArray& message) : m_path(qgetenv("PATH"))
    {
        const QString script = m_dir.filePath(QStringLiteral("lp"));
        QFile file(script);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // After the loop "last" holds the final argument, the file's path, from which the folder's
        // mode and the copy are taken. The message goes to the error output inside single quotes,
        // so it must hold no apostrophe.
        file.write("#!/bin/sh\n"
                   "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"" + log().toUtf8() + "\"; last=\"$a\"; done\n"
                   "ls -ld \"$(dirname \"$last\")\" | cut -c1-10 > \"" + m_dir.filePath(QStringLiteral("mode")).toUtf8() + "\"\n"
                   "cat \"$last\" > \"" + m_dir.filePath(QStringLiteral("copy")).toUtf8() + "\"\n"
                   "printf '%s' '" + message + "' >&2\n"
                   "exit " + QByteArray::number(exitCode) + "\n");
        // Closed before use: buffered text must reach the disk, and Linux refuses to run a file
        // still open for writing.
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Put in front of the old PATH, not in its place, since the script itself needs dirname,
        // cut and cat.
        qputenv("PATH", m_dir.path().toUtf8() + ':' + m_path);
    }
    // Runs before the members are destroyed, so PATH stops naming the folder before the folder is
    // removed.
    ~FakeLp() { qputenv("PATH", m_path); }

    [[nodiscard]] QString log() const { return m_dir.filePath(QStringLiteral("args")); }
    [[nodiscard]] QByteArray read(const char* name) const
    {
        QFile f(m_dir.filePath(QString::fromLatin1(name)));
        // A file that was not written reads as empty, so a script that never ran shows up as a
        // failed comparison.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
    // Taken in the initializer list, before the constructor's body changes PATH.
    QByteArray m_path;
};

TEST(RawPrintQueue, TheTextGoesRawToTheNamedQueueFromAPrivateFolderThatIsRemovedAfter)
{
    const test::EnvScope fila("ZELVA_MATRICIAL_FILA", "matricial-financeiro");
    FakeLp lp(0, "request id is matricial-financeiro-7 (1 file(s))");
    // The content looks like an option and a shell substitution; it must arrive byte for byte,
    // line ending included.
    const QueueOutcome envio = SendTextToRawQueue(QByteArray("-x $(id)\r\n"), QStringLiteral("Dup.txt"));
    EXPECT_TRUE(envio.accepted) << envio.message.toStdString();
    const QList<QByteArray> args = lp.read("args").split('\n');
    // Eight arguments give nine pieces, as the log ends with a line break. ASSERT guards the
    // indexing below.
    ASSERT_GE(args.size(), 8);
    EXPECT_EQ(args.mid(0, 6), (QList<QByteArray>{"-d", "matricial-financeiro", "-t", "Dup.txt", "-o", "raw"}));
    // Ends the options, so the path after it cannot be read as one.
    EXPECT_EQ(args[6], "--");
    EXPECT_TRUE(args[7].endsWith("/Dup.txt")) << args[7].toStdString();
    EXPECT_EQ(lp.read("copy"), QByteArray("-x $(id)\r\n"));
    // Only the owner may enter the folder while the file waits there.
    EXPECT_EQ(lp.read("mode"), "drwx------\n");
    EXPECT_FALSE(QFileInfo::exists(QString::fromUtf8(args[7]))) << "o arquivo ficou na pasta";
}

TEST(RawPrintQueue, ARefusalGivesTheQueuesAnswer)
{
    FakeLp lp(1, "lp: Error - The printer or class does not exist.");
    const QueueOutcome envio = SendTextToRawQueue(QByteArray("x"), QStringLiteral("Cheque.txt"));
    EXPECT_FALSE(envio.accepted);
    // What lp wrote to its error output becomes the message.
    EXPECT_EQ(envio.message, QStringLiteral("lp: Error - The printer or class does not exist."));
    // A line of its own: the private folder's random name may hold "-d".
    EXPECT_FALSE(lp.read("args").split('\n').contains("-d")) << "sem a configuração vale a fila padrão";
}

TEST(RawPrintQueue, OnlyAnExistingFileIsHandedOver)
{
    RecordingRawPrintQueue gravada;
    const RawPrintQueueScope scope(gravada);
    QTemporaryDir pasta;
    // A missing file and, next, a folder are both refused; the empty record shows the queue was
    // not asked.
    EXPECT_FALSE(SendFileToRawQueue(pasta.filePath(QStringLiteral("falta.txt")), QString()).accepted);
    EXPECT_FALSE(SendFileToRawQueue(pasta.path(), QString()).accepted);
    EXPECT_TRUE(gravada.sent.empty());
}

}  // namespace
