#include "platform/shell/FilePrinter.h"

#include <QProcess>
#include <QStandardPaths>

#include "platform/shell/FileOpener.h"

namespace zelva {

namespace {

// The CUPS client: "lp -- <file>" sends the file to the default queue,
// which converts PDF, text and office documents itself; "-d" names another
// queue and "-n" the copies. "--" keeps a name beginning with a dash from
// reading as an option, and each value is an argument of its own. lp ends
// once the spooler holds its own copy of the file, so waiting for it is
// what lets the caller remove the file.
class SpoolerPrinter : public FilePrinter {
public:
    using FilePrinter::print;
    bool print(const QString& path, const PrintRequest& request) override
    {
        const QString lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
        if (lp.isEmpty())
            return false;
        QStringList arguments;
        if (!request.queue.isEmpty())
            arguments << QStringLiteral("-d") << request.queue;
        if (request.copies > 1)
            arguments << QStringLiteral("-n") << QString::number(request.copies);
        arguments << QStringLiteral("--") << path;
        if (request.waitSeconds <= 0)
            return QProcess::startDetached(lp, arguments);
        QProcess process;
        process.start(lp, arguments);
        if (!process.waitForFinished(request.waitSeconds * 1000)) {
            process.kill();
            process.waitForFinished(1000);
            return false;
        }
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }
};

FilePrinter*& installedPrinter()
{
    static FilePrinter* printer = nullptr;
    return printer;
}

}  // namespace

FilePrinterScope::FilePrinterScope(FilePrinter& printer) : m_previous(installedPrinter())
{
    installedPrinter() = &printer;
}

FilePrinterScope::~FilePrinterScope() { installedPrinter() = m_previous; }

FilePrinter& CurrentFilePrinter()
{
    static SpoolerPrinter spooler;
    return installedPrinter() ? *installedPrinter() : spooler;
}

bool PrintWithSpooler(const QString& path, const PrintRequest& request)
{
    const QString checked = CheckedFilePath(path);
    if (checked.isEmpty())
        return false;
    return CurrentFilePrinter().print(checked, request);
}

}  // namespace zelva
