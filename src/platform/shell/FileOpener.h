#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace zelva {

// Opens a finished file (a spreadsheet, a PDF) with the desktop's default
// program for its kind, a folder with its file manager, or a web page with
// its browser, without waiting for it. The desktop gets the path or the address as one argument, never
// inside a command line, so no name can run anything; only an existing
// regular file, or a web address, is handed over.
class FileOpener {
public:
    virtual ~FileOpener() = default;
    // Whether the desktop took the file or folder; a missing one is never
    // handed on.
    virtual bool open(const QString& path) = 0;
    // Whether the desktop took the address (http or https, with a host).
    virtual bool openAddress(const QUrl& address) = 0;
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
    bool openAddress(const QUrl& address) override
    {
        addresses << address;
        return m_answer;
    }
    QStringList opened;
    QList<QUrl> addresses;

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

// The path as the desktop receives it: absolute and of an existing folder;
// empty when there is no such folder.
[[nodiscard]] QString CheckedFolderPath(const QString& path);

// Shows the folder in the desktop's file manager through the opener in
// charge, the folder handed over as one argument: false when it is no
// existing folder (nothing is run) or no program took it.
bool OpenFolderWithDesktop(const QString& path);

// Opens the web page through the opener in charge: false when the address
// is not an http or https address with a host (nothing is run) or no
// program took it.
bool OpenAddressWithDesktop(const QUrl& address);

}  // namespace zelva
