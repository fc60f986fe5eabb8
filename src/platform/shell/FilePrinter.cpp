#include "platform/shell/FilePrinter.h"

#include <QProcess>
#include <QStandardPaths>

#include "platform/shell/FileOpener.h"

namespace zelva {

namespace {

// The CUPS client: "lp -- <file>" sends the file to the default queue,
// which converts PDF and text itself. "--" keeps a name beginning with a
// dash from reading as an option.
class SpoolerPrinter : public FilePrinter {
public:
    bool print(const QString& path) override
    {
        const QString lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
        if (lp.isEmpty())
            return false;
        return QProcess::startDetached(lp, {QStringLiteral("--"), path});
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

bool PrintWithSpooler(const QString& path)
{
    const QString checked = CheckedFilePath(path);
    if (checked.isEmpty())
        return false;
    return CurrentFilePrinter().print(checked);
}

}  // namespace zelva
