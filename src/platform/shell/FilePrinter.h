#pragma once

#include <vector>

#include <QString>
#include <QStringList>

namespace zelva {

// How a file goes to the spooler: to which queue (empty: the default one),
// how many copies, and how long to wait, at most, for the spooler to have
// taken it: 0 does not wait, which a caller that removes the file after
// must not choose.
struct PrintRequest {
    QString queue;
    int copies = 1;
    int waitSeconds = 0;
};

// Prints a finished file (a PDF, a text) on the default printer without
// showing it, through the system's print spooler. The spooler gets the
// path as one argument of its own, never inside a command line; only an
// existing regular file is handed over (CheckedFilePath).
class FilePrinter {
public:
    virtual ~FilePrinter() = default;
    // Whether the spooler took the file (within the wait, when one is asked).
    virtual bool print(const QString& path, const PrintRequest& request) = 0;
    bool print(const QString& path) { return print(path, PrintRequest{}); }
};

// Puts a printer in charge for the life of the scope (tests capture the
// files instead of printing them), then the one that was there.
class FilePrinterScope {
public:
    explicit FilePrinterScope(FilePrinter& printer);
    ~FilePrinterScope();
    FilePrinterScope(const FilePrinterScope&) = delete;
    FilePrinterScope& operator=(const FilePrinterScope&) = delete;

private:
    FilePrinter* m_previous;
};

// Keeps the paths it was given and answers as told, printing nothing.
class RecordingFilePrinter : public FilePrinter {
public:
    explicit RecordingFilePrinter(bool answer = true) : m_answer(answer) {}
    using FilePrinter::print;
    bool print(const QString& path, const PrintRequest& request) override
    {
        printed << path;
        requests.push_back(request);
        return m_answer;
    }
    QStringList printed;
    std::vector<PrintRequest> requests;  // one per path printed

private:
    bool m_answer;
};

// The installed printer, else the spooler's ("lp").
[[nodiscard]] FilePrinter& CurrentFilePrinter();

// Prints the file through the printer in charge: false when the file does
// not exist (nothing is run) or the spooler did not take it.
bool PrintWithSpooler(const QString& path, const PrintRequest& request = {});

}  // namespace zelva
