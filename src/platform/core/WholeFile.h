#pragma once

#include <memory>

#include <QString>
#include <QStringList>

class QIODevice;

namespace zelva {

// The files a run writes whole, made durable together. While a batch is in
// force on the thread, a WholeFile committed is in place at once but does
// not wait for the disk: sync() puts the batch's files and their folders
// there with one sync of their file system, so a run of a thousand files
// waits on the disk once, not a thousand times. A lone file is synced by
// itself, with its folder.
class FileBatch {
public:
    FileBatch();
    // What was not synced yet is synced now, as far as the disk lets.
    ~FileBatch();
    FileBatch(const FileBatch&) = delete;
    FileBatch& operator=(const FileBatch&) = delete;

    // The innermost batch in force on the thread; null when there is none.
    [[nodiscard]] static FileBatch* current();

    void add(const QString& path);
    // A file removed since it was written has nothing left to keep. Raises
    // Exception naming the first file or folder the disk refused.
    void sync();

    // The calls that put a file's bytes, a folder's names and all of a file
    // system on the disk: a test counts them, or makes them fail.
    struct SystemCalls {
        int (*file)(int fd);
        int (*folder)(int fd);
        int (*fileSystem)(int fd);
    };
    [[nodiscard]] static SystemCalls& Calls();

private:
    QStringList m_files;
    FileBatch* m_outer;
};

// A file written whole, as QSaveFile writes one: under another name beside
// the target, which takes the target's name only when committed, so a
// reader finds the old file or the new one, never half of one. Its bytes
// are on the disk before it takes the name, as QSaveFile's, unless a
// FileBatch is in force when it is committed: then it reaches the disk
// with the batch's. One opened inside a batch keeps the target's
// permissions, or is its owner's alone when new: a run's own file.
class WholeFile {
public:
    explicit WholeFile(const QString& path);
    // Not committed: the temporary goes, and the target is as it was.
    ~WholeFile();
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    // For writing; false, with errorString(), when it cannot be made.
    [[nodiscard]] bool open();
    [[nodiscard]] QIODevice& device();
    // False, with errorString(), when a write failed or the name could not
    // be taken; the target is then as it was.
    [[nodiscard]] bool commit();
    void cancelWriting();
    [[nodiscard]] QString errorString() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace zelva
