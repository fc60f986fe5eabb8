#include "bankfiles/records/RemittanceFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Ansi.h"

namespace zelva {

namespace {

// The system's reason for the last failure, as the user reads it.
QString motivo(int erro) { return QString::fromLocal8Bit(std::strerror(erro)); }

[[noreturn]] void falha(const QString& oQue, const QString& caminho, int erro)
{
    throw EInOutError(oQue + caminho + QStringLiteral(": ") + motivo(erro));
}

// What a new file gets from the process's umask, as a plain open would give.
mode_t ordinaryFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

// The records are handed to the system this many bytes at a time: a file
// of 20,000 records is then some 80 calls, not 20,000.
constexpr qsizetype kBloco = 64 * 1024;

struct RemittanceFile::Impl {
    bool aberto = false;
    QByteArray registros;  // the whole file, Windows-1252 with CR LF
    int fd = -1;
    QByteArray temporario;  // the temporary's path, as the system names it

    // Hands the records to the system; raises with the system's reason
    // when it refuses them.
    void grava(const QString& caminho)
    {
        const char* p = registros.constData();
        qsizetype restam = registros.size();
        while (restam > 0) {
            const ssize_t gravados = Calls().write(fd, p, size_t(std::min(restam, kBloco)));
            if (gravados < 0 && errno == EINTR)
                continue;
            if (gravados <= 0)
                falha(QStringLiteral("Erro gravando o arquivo "), caminho, gravados < 0 ? errno : ENOSPC);
            p += gravados;
            restam -= gravados;
        }
    }
};

RemittanceFile::SystemCalls& RemittanceFile::Calls()
{
    static SystemCalls calls{&::write, &::fsync};
    return calls;
}

RemittanceFile::RemittanceFile() : d(std::make_unique<Impl>()) {}

RemittanceFile::~RemittanceFile() { Discard(); }

void RemittanceFile::Assign(const QString& path)
{
    Discard();
    m_path = path;
}

void RemittanceFile::Rewrite()
{
    Discard();
    const QByteArray pasta = QFile::encodeName(QFileInfo(m_path).absolutePath());
    if (::access(pasta.constData(), W_OK | X_OK) != 0)
        falha(QStringLiteral("Não foi possível criar o arquivo "), m_path, errno);
    d->aberto = true;
}

bool RemittanceFile::IsOpen() const { return d->aberto; }

void RemittanceFile::WriteLn(const QString& line)
{
    if (!d->aberto)
        throw EInOutError(QStringLiteral("O arquivo ") + m_path + QStringLiteral(" não está aberto para gravação."));
    appendWindows1252(d->registros, line);
    d->registros.append("\r\n", 2);
}

TextLines RemittanceFile::Records() const { return TextLines(fromWindows1252(d->registros)); }

void RemittanceFile::Close()
{
    if (!d->aberto)
        return;
    try {
        // Beside the final file, so that moving it into place is a rename on
        // one file system and never a copy that could stop half-way.
        QByteArray modelo =
            QFile::encodeName(QFileInfo(m_path).absolutePath() + QStringLiteral("/.remessa-XXXXXX.tmp"));
        d->fd = ::mkstemps(modelo.data(), 4);
        if (d->fd < 0)
            falha(QStringLiteral("Não foi possível criar o arquivo "), m_path, errno);
        d->temporario = modelo;
        // A temporary file is private to its owner; the remittance is an
        // ordinary file that whoever takes it to the bank must be able to read.
        ::fchmod(d->fd, ordinaryFileMode());
        d->grava(m_path);
        // The data reaches the disk before the name does: after a crash the
        // bank's program finds the whole file or none.
        if (Calls().fsync(d->fd) != 0)
            falha(QStringLiteral("Erro gravando o arquivo "), m_path, errno);
        const int fd = d->fd;
        d->fd = -1;
        if (::close(fd) != 0)
            falha(QStringLiteral("Erro gravando o arquivo "), m_path, errno);
        // Never over a file of that name: the run asked for another name while
        // one existed, and another program may have made one since.
        const QByteArray destino = QFile::encodeName(m_path);
        int r = ::renameat2(AT_FDCWD, d->temporario.constData(), AT_FDCWD, destino.constData(), RENAME_NOREPLACE);
        if (r != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // A file system without that rename: a new link fails as well when
            // the name exists.
            r = ::link(d->temporario.constData(), destino.constData());
            if (r == 0)
                ::unlink(d->temporario.constData());
        }
        if (r != 0)
            falha(QStringLiteral("Não foi possível gravar o arquivo "), m_path, errno);
    } catch (const EInOutError&) {
        Discard();
        throw;
    }
    d->temporario.clear();
    d->registros.clear();
    d->aberto = false;
    // The new name itself reaches the disk with its folder; the file is
    // already whole and in place, so a folder that cannot be synced
    // changes nothing the run could act on.
    const int pasta = ::open(QFile::encodeName(QFileInfo(m_path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (pasta >= 0) {
        ::fsync(pasta);
        ::close(pasta);
    }
}

void RemittanceFile::Discard()
{
    d->aberto = false;
    d->registros.clear();
    if (d->fd >= 0) {
        ::close(d->fd);
        d->fd = -1;
    }
    if (!d->temporario.isEmpty()) {
        ::unlink(d->temporario.constData());
        d->temporario.clear();
    }
}

TextLines RemittanceFile::ReadLines() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Não foi possível ler o arquivo ") + m_path + QStringLiteral(": ")
                          + file.errorString());
    return TextLines(fromWindows1252(file.readAll()));
}

RemittanceState& EstadoRemessa()
{
    static RemittanceState state;
    return state;
}

}  // namespace zelva
