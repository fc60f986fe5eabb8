/*
 * Takes a named lock without waiting: each call opens the lock file anew, locks the byte hashed
 * from the name, and hands the descriptor to the returned object, whose destructor closes it and
 * so frees the byte.
 */
#include "platform/embedded/SessionLocks.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include <QFile>

#include "platform/core/Errors.h"

namespace zelva::embedded {
namespace {

class FileByteLock final : public db::SessionLock {
public:
    explicit FileByteLock(int fd) : m_fd(fd) {}
    ~FileByteLock() override { ::close(m_fd); }
    FileByteLock(const FileByteLock&) = delete;
    FileByteLock& operator=(const FileByteLock&) = delete;

private:
    int m_fd;
};

// FNV-1a: the same name gives the same byte in every process and build.
off_t byteOf(const QString& name)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : name.toUtf8()) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    // Dropping two bits caps the offset at 2^62 - 1, so a 64-bit off_t stays non-negative and
    // adding the length cannot overflow.
    return off_t(hash >> 2);
}

}  // namespace

std::unique_ptr<db::SessionLock> trySessionLock(const QString& databaseFile, const QString& name)
{
    const QString path = databaseFile + QStringLiteral("-locks");
    // Without O_CLOEXEC an exec'd child would keep the descriptor, and with it the lock, after
    // this side closes it.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        throw EDatabaseError(QStringLiteral("O arquivo de travas do banco de dados (%1) não pôde ser aberto: %2")
                                 .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    // The braces zero l_pid, which OFD lock commands require.
    struct flock byte {};
    byte.l_type = F_WRLCK;
    byte.l_whence = SEEK_SET;
    byte.l_start = byteOf(name);
    byte.l_len = 1;
    if (::fcntl(fd, F_OFD_SETLK, &byte) == 0)
        return std::make_unique<FileByteLock>(fd);
    // Saved first, since close may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (error == EAGAIN || error == EACCES)
        return nullptr;
    throw EDatabaseError(QStringLiteral("A trava \"%1\" do banco de dados não pôde ser tomada: %2")
                             .arg(name, QString::fromLocal8Bit(std::strerror(error))));
}

}  // namespace zelva::embedded
