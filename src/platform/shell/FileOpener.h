#pragma once

#include <QString>
#include <QStringList>

namespace zelva {

// Opens a finished file (a spreadsheet, a PDF) with the desktop's default
// program for its kind, without waiting for it. The desktop gets the path
// as one argument, never inside a command line, so no name can run
// anything; only an existing regular file is handed over.
class FileOpener {
public:
    virtual ~FileOpener() = default;
    // Whether the desktop took the file; a missing file is never handed on.
    virtual bool open(const QString& path) = 0;
};

// Puts an opener in charge for the life of the scope (tests capture the
// files instead of launching programs), then the one that was there.
class FileOpenerScope {
public:
    explicit FileOpenerScope(FileOpener& opener);
    ~FileOpenerScope();
    FileOpenerScope(const FileOpenerScope&) = delete;
    FileOpenerScope& operator=(const FileOpenerScope&) = delete;

private:
    FileOpener* m_previous;
};

// The opener of the tests and of headless runs: keeps the paths it was
// given and answers as told, launching nothing.
class RecordingFileOpener : public FileOpener {
public:
    explicit RecordingFileOpener(bool answer = true) : m_answer(answer) {}
    bool open(const QString& path) override
    {
        opened << path;
        return m_answer;
    }
    QStringList opened;

private:
    bool m_answer;
};

// The installed opener, else the desktop's.
[[nodiscard]] FileOpener& CurrentFileOpener();

// The path as the desktop receives it: absolute and of an existing regular
// file; empty when there is no such file.
[[nodiscard]] QString CheckedFilePath(const QString& path);

// Opens the file through the opener in charge: false when the file does
// not exist (nothing is run) or no program took it.
bool OpenWithDesktop(const QString& path);

}  // namespace zelva
