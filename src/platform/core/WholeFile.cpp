#include "platform/core/WholeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QTemporaryFile>

#include "platform/core/Errors.h"

namespace zelva {
namespace {

thread_local FileBatch* currentBatch = nullptr;

[[noreturn]] void refused(const QString& what, const QString& path, int error)
{
    throw Exception(QStringLiteral("Não foi possível gravar ") + what + path + QStringLiteral(" no disco: ")
                    + QString::fromLocal8Bit(std::strerror(error)));
}

// 0 when done or when the path is gone; else the error.
int syncPath(const QString& path, int flags, int (*call)(int))
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | flags);
    if (fd < 0)
        return errno == ENOENT ? 0 : errno;
    const int error = call(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

}  // namespace

FileBatch::FileBatch() : m_outer(currentBatch) { currentBatch = this; }

FileBatch::~FileBatch()
{
    currentBatch = m_outer;
    try {
        sync();
    } catch (const Exception&) {
        // Ending in a failure already, or past the point where the caller
        // could act: the files are in place, only not yet surely on the disk.
    }
}

FileBatch* FileBatch::current() { return currentBatch; }

FileBatch::SystemCalls& FileBatch::Calls()
{
    static SystemCalls calls{&::fdatasync, &::fsync, &::syncfs};
    return calls;
}

void FileBatch::add(const QString& path) { m_files.append(QFileInfo(path).absoluteFilePath()); }

void FileBatch::sync()
{
    const QStringList files = std::exchange(m_files, {});
    // By folder, in the order first written.
    QStringList folders;
    QHash<QString, QStringList> filesOf;
    for (const QString& file : files) {
        const QString folder = QFileInfo(file).absolutePath();
        if (!filesOf.contains(folder))
            folders.append(folder);
        filesOf[folder].append(file);
    }
    for (const QString& folder : std::as_const(folders)) {
        const QStringList& written = filesOf[folder];
        // The file system's sync writes every file's bytes and every new
        // name at once, where a sync of each file would wait on the disk
        // as many times.
        if (written.size() > 1) {
            if (const int error = syncPath(folder, O_DIRECTORY, Calls().fileSystem))
                refused(QStringLiteral("a pasta "), folder, error);
            continue;
        }
        if (const int error = syncPath(written.front(), 0, Calls().file))
            refused(QStringLiteral("o arquivo "), written.front(), error);
        // The new name is the folder's: without it the file may have no
        // name after a crash.
        if (const int error = syncPath(folder, O_DIRECTORY, Calls().folder))
            refused(QStringLiteral("a pasta "), folder, error);
    }
}

struct WholeFile::Impl {
    QString path;
    // Opened while a batch was in force: written beside the target here;
    // else QSaveFile does all of it.
    bool batched = false;
    QSaveFile saved;
    QTemporaryFile temporary;
    QString error;

    explicit Impl(const QString& p)
        : path(p),
          saved(p),
          temporary(QFileInfo(p).absolutePath() + QStringLiteral("/.") + QFileInfo(p).fileName()
                    + QStringLiteral(".XXXXXX"))
    {}
};

WholeFile::WholeFile(const QString& path) : d(std::make_unique<Impl>(path)) {}

WholeFile::~WholeFile() = default;

bool WholeFile::open()
{
    d->batched = FileBatch::current() != nullptr;
    if (!d->batched)
        return d->saved.open(QIODevice::WriteOnly);
    if (!d->temporary.open())
        return false;
    if (const QFileInfo target(d->path); target.exists())
        d->temporary.setPermissions(target.permissions());
    return true;
}

QIODevice& WholeFile::device()
{
    if (!d->batched)
        return d->saved;
    return d->temporary;
}

bool WholeFile::commit()
{
    if (!d->batched)
        return d->saved.commit();
    QTemporaryFile& t = d->temporary;
    if (!t.isOpen()) {
        d->error = QStringLiteral("o arquivo não foi aberto");
        return false;
    }
    // Asking the name gives the file one, if the system made it without.
    const QByteArray from = QFile::encodeName(t.fileName());
    // The batch it was opened in may be over: then it waits for the disk
    // itself, as QSaveFile's would.
    FileBatch* batch = FileBatch::current();
    if (!t.flush() || t.error() != QFileDevice::NoError || (!batch && FileBatch::Calls().file(int(t.handle())) != 0)) {
        d->error = t.error() != QFileDevice::NoError ? t.errorString() : QString::fromLocal8Bit(std::strerror(errno));
        t.close();
        ::unlink(from.constData());
        return false;
    }
    t.setAutoRemove(false);
    t.close();
    if (std::rename(from.constData(), QFile::encodeName(d->path).constData()) != 0) {
        d->error = QString::fromLocal8Bit(std::strerror(errno));
        ::unlink(from.constData());
        return false;
    }
    if (batch)
        batch->add(d->path);
    return true;
}

void WholeFile::cancelWriting()
{
    if (!d->batched)
        d->saved.cancelWriting();
    else
        d->temporary.close();
}

QString WholeFile::errorString() const
{
    if (!d->batched)
        return d->saved.errorString();
    return d->error.isEmpty() ? d->temporary.errorString() : d->error;
}

}  // namespace zelva
