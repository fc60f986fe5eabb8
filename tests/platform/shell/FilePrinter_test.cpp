/*
 * Checks which files PrintWithSpooler lets through and what the lp command receives. A
 * RecordingFilePrinter, put in place by a FilePrinterScope, takes the requests in most checks, so
 * nothing is printed. Where the real path to lp is tested, a shell script named lp stands first in
 * PATH and writes its arguments to a file that the test reads back.
 */
#include "platform/shell/FilePrinter.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "support/EnvScope.h"

using namespace zelva;

namespace {

TEST(FilePrinter, HandsOnlyExistingFilesByTheirAbsolutePath)
{
    QTemporaryDir dir;
    const QString odd = dir.filePath(QStringLiteral("-boleto $(id); 'a'.pdf"));
    {
        QFile file(odd);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    RecordingFilePrinter printer;
    {
        // The block ends this scope before the refusing printer gets its own below.
        const FilePrinterScope scope(printer);
        EXPECT_TRUE(PrintWithSpooler(odd));
        EXPECT_FALSE(PrintWithSpooler(dir.filePath(QStringLiteral("falta.pdf"))));
        EXPECT_FALSE(PrintWithSpooler(dir.path()));
        EXPECT_FALSE(PrintWithSpooler(QString()));
    }
    EXPECT_EQ(printer.printed, QStringList{QFileInfo(odd).absoluteFilePath()});

    RecordingFilePrinter refusing(false);
    const FilePrinterScope scope(refusing);
    EXPECT_FALSE(PrintWithSpooler(odd));
    // The file did reach the printer; the false is the printer's answer, not a failed check of the
    // path.
    EXPECT_EQ(refusing.printed.size(), 1);
}

// The queue, the copies and the wait reach the spooler as arguments of
// their own; a spooler that does not take the file within the wait counts
// as refusing it.
TEST(FilePrinter, TheSpoolerGetsTheQueueAndCopiesAndIsWaitedForWithinTheBound)
{
    QTemporaryDir dir;
    const QString lp = dir.filePath(QStringLiteral("lp"));
    {
        // The script has to be closed before it runs: Linux does not execute a file that is open
        // for writing.
        QFile script(lp);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(
            "#!/bin/sh\n"
            "case \"$*\" in *lenta*) exec sleep 30;; esac\n"
            "printf '%s\\n' \"$@\" > \"$LP_ARGUMENTOS\"\n");
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    const auto cria = [&dir](const char* nome) {
        const QString caminho = dir.filePath(QString::fromLatin1(nome));
        QFile arquivo(caminho);
        EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
        return caminho;
    };
    const QString arquivo = cria("contrato0.docx");
    const QString argumentos = dir.filePath(QStringLiteral("argumentos.txt"));
    // Only this test's own lp is found; the search path is put back after.
    struct Caminho {
        QByteArray antes = qgetenv("PATH");
        ~Caminho() { qputenv("PATH", antes); }
    } caminho;
    // The system folders stay in the path because the script needs sleep.
    qputenv("PATH", QFile::encodeName(dir.path()) + ":/usr/bin:/bin");
    const test::EnvScope saida("LP_ARGUMENTOS", QFile::encodeName(argumentos));

    EXPECT_TRUE(PrintWithSpooler(arquivo, {QStringLiteral("Sala -2"), 2, 10}));
    QFile lidos(argumentos);
    ASSERT_TRUE(lidos.open(QIODevice::ReadOnly));
    // The queue stays one argument despite its blank and dash, and "--" ends the options, so no
    // file name can be taken for one.
    EXPECT_EQ(QString::fromUtf8(lidos.readAll()).split(u'\n', Qt::SkipEmptyParts),
              (QStringList{"-d", "Sala -2", "-n", "2", "--", QFileInfo(arquivo).absoluteFilePath()}));

    const QString lenta = cria("lenta.odt");
    // The name lenta makes the script sleep for 30 seconds, far beyond the wait of 1, so the
    // answer is false.
    EXPECT_FALSE(PrintWithSpooler(lenta, {QString(), 1, 1}));

    RecordingFilePrinter printer;
    const FilePrinterScope scope(printer);
    EXPECT_TRUE(PrintWithSpooler(arquivo, {QStringLiteral("Sala 2"), 3, 5}));
    ASSERT_EQ(printer.requests.size(), 1u);
    EXPECT_EQ(printer.requests[0].queue, QStringLiteral("Sala 2"));
    EXPECT_EQ(printer.requests[0].copies, 3);
}

}  // namespace
