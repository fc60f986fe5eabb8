#include "bankfiles/records/RemittanceFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sys/stat.h>

#include "platform/core/Ansi.h"

namespace zelva {

struct RemittanceFile::Impl {
    std::unique_ptr<QTemporaryFile> temporary;
};

RemittanceFile::RemittanceFile() : d(std::make_unique<Impl>()) {}

RemittanceFile::~RemittanceFile() = default;

void RemittanceFile::Assign(const QString& path)
{
    Discard();
    m_path = path;
}

namespace {

// What a new file gets from the process's umask, as a plain open would give.
QFileDevice::Permissions ordinaryFilePermissions()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = 0666 & ~mask;
    QFileDevice::Permissions permissions;
    if (mode & S_IRUSR) permissions |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
    if (mode & S_IWUSR) permissions |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    if (mode & S_IRGRP) permissions |= QFileDevice::ReadGroup;
    if (mode & S_IWGRP) permissions |= QFileDevice::WriteGroup;
    if (mode & S_IROTH) permissions |= QFileDevice::ReadOther;
    if (mode & S_IWOTH) permissions |= QFileDevice::WriteOther;
    return permissions;
}

}  // namespace

void RemittanceFile::Rewrite()
{
    Discard();
    const QFileInfo target(m_path);
    // Beside the final file, so that moving it into place is a rename on
    // one file system and never a copy that could stop half-way.
    auto file = std::make_unique<QTemporaryFile>(target.absolutePath() + QStringLiteral("/.remessa-XXXXXX.tmp"));
    file->setAutoRemove(true);
    if (!file->open())
        throw EInOutError(QStringLiteral("Não foi possível criar o arquivo ") + m_path + QStringLiteral(": ")
                          + file->errorString());
    // A temporary file is private to its owner; the remittance is an
    // ordinary file that whoever takes it to the bank must be able to read.
    file->setPermissions(ordinaryFilePermissions());
    d->temporary = std::move(file);
}

bool RemittanceFile::IsOpen() const { return d->temporary != nullptr; }

void RemittanceFile::WriteLn(const QString& line)
{
    if (!d->temporary)
        throw EInOutError(QStringLiteral("O arquivo ") + m_path + QStringLiteral(" não está aberto para gravação."));
    QByteArray bytes = toWindows1252(line);
    bytes.append("\r\n", 2);
    if (d->temporary->write(bytes) != bytes.size())
        throw EInOutError(QStringLiteral("Erro gravando o arquivo ") + m_path + QStringLiteral(": ")
                          + d->temporary->errorString());
}

void RemittanceFile::Close()
{
    if (!d->temporary)
        return;
    std::unique_ptr<QTemporaryFile> file = std::move(d->temporary);
    if (!file->flush())
        throw EInOutError(QStringLiteral("Erro gravando o arquivo ") + m_path + QStringLiteral(": ")
                          + file->errorString());
    // QTemporaryFile::rename never replaces an existing file and never falls
    // back to copying; when it fails the temporary is removed with the object.
    if (!file->rename(m_path))
        throw EInOutError(QStringLiteral("Não foi possível gravar o arquivo ") + m_path + QStringLiteral(": ")
                          + file->errorString());
    file->setAutoRemove(false);
}

void RemittanceFile::Discard() { d->temporary.reset(); }

QStringList RemittanceFile::ReadLines() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Não foi possível ler o arquivo ") + m_path + QStringLiteral(": ")
                          + file.errorString());
    return splitLines(fromWindows1252(file.readAll()));
}

RemittanceState& EstadoRemessa()
{
    static RemittanceState state;
    return state;
}

}  // namespace zelva
