#include "platform/core/PrivateFolder.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "platform/core/Errors.h"

namespace zelva {
namespace {

[[noreturn]] void refuse(const QString& what, const QString& path, const QString& why)
{
    throw Exception(what + QStringLiteral(" recusada: ") + path + QStringLiteral(" ") + why);
}

}  // namespace

void preparePrivateFolder(const QString& path, const QString& what)
{
    const QByteArray name = QFile::encodeName(path);
    // mkdir never follows a link at its last component: a planted one makes it fail.
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        refuse(what, path, QStringLiteral("(não foi possível criá-la: ") + QString::fromLocal8Bit(std::strerror(errno)) + u')');
    // Checked and changed through what was opened, never through the name
    // again, so nothing can be swapped in between.
    const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        refuse(what, path, errno == ELOOP || errno == ENOTDIR ? QStringLiteral("(é um link simbólico ou não é uma pasta)")
                                                       : QStringLiteral("(") + QString::fromLocal8Bit(std::strerror(errno)) + u')');
    struct stat info {};
    const bool read = ::fstat(fd, &info) == 0;
    const bool own = read && info.st_uid == ::getuid();
    const bool fixed = own && ((info.st_mode & 07777) == 0700 || ::fchmod(fd, 0700) == 0);
    ::close(fd);
    if (!own)
        refuse(what, path, QStringLiteral("(pertence a outro usuário)"));
    if (!fixed)
        refuse(what, path, QStringLiteral("(não foi possível deixá-la só para o usuário)"));
}

}  // namespace zelva
