#include "platform/shell/FilePrinter.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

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
    EXPECT_EQ(refusing.printed.size(), 1);
}

}  // namespace
