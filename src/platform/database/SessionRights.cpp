/*
 * Checks what a session may do and puts the password-protected application role in force on it.
 * enableApplicationRole drives the main path: it asks the data dictionary whether the user has the
 * role, takes the password from the settings or from the file beside the database, and runs SET
 * ROLE with it. That file is written when a database is about to be made and read when the role is
 * enabled, so both sides take its name from keptFile. The rights checks stand apart from this and
 * only ask the session.
 */
#include "platform/database/SessionRights.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include "platform/core/Errors.h"
#include "platform/core/Settings.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"

namespace zelva {
namespace {

QString keptFile(const QString& databaseFile) { return databaseFile + QStringLiteral(".funcao"); }

// The password reaches the text of SET ROLE, where nothing can be bound: it
// must be a plain word.
QString checked(const QString& password, const QString& where)
{
    static const QRegularExpression word(QStringLiteral("^[A-Za-z][A-Za-z0-9]{0,29}$"));
    // An empty password passes: to the callers it means that there is none. The message tells
    // where a bad one came from but does not quote it.
    if (!password.isEmpty() && !word.match(password).hasMatch())
        throw EDatabaseError(QStringLiteral("A senha da função ZELVA_USER ") + where
                             + QStringLiteral(" deve ter de 1 a 30 letras e dígitos, a primeira uma letra."));
    return password;
}

QString setting()
{
    return checked(Settings::value(QStringLiteral("database"), QStringLiteral("role_password")).trimmed(),
                   QStringLiteral("configurada na instalação ([database] role_password)"));
}

// Written whole under another name, then renamed, and created readable by
// its owner alone whatever the umask.
void keep(const QString& file, const QByteArray& password)
{
    const QByteArray target = QFile::encodeName(file);
    // Beside the target, so that the rename stays within one file system. A leftover of an
    // interrupted run is removed first, as O_EXCL refuses a name that exists.
    const QByteArray writing = target + ".gravando";
    ::unlink(writing.constData());
    const int fd = ::open(writing.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    int error = fd < 0 ? errno : 0;
    // A short write sets no errno. Cleared here, it is reported as EIO and not as some earlier
    // error.
    errno = 0;
    // fsync comes before the rename, so the final name is not given to contents still on their way
    // to the disk.
    if (fd >= 0 && (::write(fd, password.constData(), size_t(password.size())) != password.size() || ::fsync(fd) != 0))
        error = errno != 0 ? errno : EIO;
    if (fd >= 0)
        ::close(fd);
    // rename replaces an older file in one step: a reader finds the old password or the new one,
    // not a part of one.
    if (error == 0 && std::rename(writing.constData(), target.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(writing.constData());
        throw Exception(QStringLiteral("Não foi possível guardar a senha da função ZELVA_USER em ") + file
                        + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error)));
    }
}

}  // namespace

QString missingRight(const QString& alias, std::initializer_list<ObjectRight> rights)
{
    const TDatabase* database = TDatabase::FindDatabase(alias);
    // Without an open session there is nothing to ask, and the answer is the same as when no right
    // is missing.
    if (!database || !database->Connected())
        return {};
    for (const ObjectRight& right : rights) {
        const QString privilege = QString::fromLatin1(right.privilege);
        const QString object = QString::fromLatin1(right.object);
        // Compared with false rather than negated: only a definite no counts as missing.
        if (database->Session().holds(privilege, object) == false)
            return privilege + QStringLiteral(" em ") + object;
    }
    return {};
}

void requireRights(const QString& alias, std::initializer_list<ObjectRight> rights)
{
    const QString missing = missingRight(alias, rights);
    if (!missing.isEmpty())
        throw EDatabaseError(QStringLiteral("ORA-01031: insufficient privileges (falta ") + missing + u')');
}

bool isRoleGranted(const QString& alias, const QString& role)
{
    TDatabase* database = TDatabase::FindDatabase(alias);
    // Unlike in missingRight, an unknown alias is an error here.
    if (!database)
        throw EDatabaseError(QStringLiteral("Não há banco de dados de nome ") + alias);
    return isRoleGranted(*database, role);
}

bool isRoleGranted(TDatabase& database, const QString& role)
{
    TQuery q(database);
    // Gives the session's own user when sys.sysauth$ ties it directly to the role. Inside the
    // subquery sys.user$ goes by the alias role, so user$.user# still means the outer row. The
    // role's name is compared as given, so its case counts.
    q.SQL.Add(QStringLiteral("SELECT name USERNAME, user# USER_ID"));
    q.SQL.Add(QStringLiteral("    FROM sys.user$"));
    q.SQL.Add(QStringLiteral("    WHERE exists (select * from sys.sysauth$ privs, sys.user$ role"));
    q.SQL.Add(QStringLiteral("                          where privs.grantee# = user$.user#"));
    q.SQL.Add(QStringLiteral("                            and privs.privilege# = role.user#"));
    q.SQL.Add(QStringLiteral("                            and role.name = :ROLE)"));
    q.SQL.Add(QStringLiteral("      AND name = USER"));
    q.ParamByName(QStringLiteral("ROLE")).SetAsString(role);
    q.Open();
    return !q.IsEmpty();
}

QString applicationRolePassword(const QString& databaseFile)
{
    if (QString configured = setting(); !configured.isEmpty())
        return configured;
    QFile kept(keptFile(databaseFile));
    // A file that is missing or cannot be opened counts as no password; enableApplicationRole
    // turns that into its message.
    if (!kept.open(QIODevice::ReadOnly))
        return {};
    // 64 bytes is more than the 30 allowed, so a word of 40 letters fails the check instead of
    // being cut to a length that passes.
    return checked(QString::fromLatin1(kept.read(64)).trimmed(), QStringLiteral("guardada em ") + kept.fileName());
}

QString newApplicationRolePassword(const QString& databaseFile)
{
    if (QString configured = setting(); !configured.isEmpty()) {
        // Left here, the file would come back into use, with an older database's password, once
        // the setting was removed.
        QFile::remove(keptFile(databaseFile));
        return configured;
    }
    // A letter first, as Oracle reads a password written without quotes.
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // 30 characters is the longest password that checked() lets through.
    QByteArray drawn(30, '\0');
    for (qsizetype i = 0; i < drawn.size(); ++i)
        drawn[i] = kLetters[QRandomGenerator::system()->bounded(i == 0 ? 26 : int(sizeof kLetters) - 1)];
    // Kept before it is returned: if the file cannot be written, the exception comes before the
    // caller has a password to use.
    keep(keptFile(databaseFile), drawn);
    return QString::fromLatin1(drawn);
}

void forgetApplicationRolePassword(const QString& databaseFile) { QFile::remove(keptFile(databaseFile)); }

void enableApplicationRole(TDatabase& database, const QString& databaseFile)
{
    const QString role = QString::fromLatin1(kApplicationRole);
    // Leaves before the password is looked up, so a user without the role does not meet an error
    // about it.
    if (!isRoleGranted(database, role))
        return;
    const QString password = applicationRolePassword(databaseFile);
    // A database copied without the file beside it lands here: the clerk
    // must learn which file to bring, or which setting names the password.
    if (password.isEmpty())
        throw EDatabaseError(QStringLiteral("A função ZELVA_USER não pode ser habilitada: a instalação não tem a sua "
                                            "senha. Copie o arquivo ")
                             + keptFile(databaseFile)
                             + QStringLiteral(" junto com o banco de dados, ou informe a senha na configuração "
                                              "[database] role_password."));
    TQuery q(database);
    // The password stands unquoted in the text, which works because checked() lets only letters
    // and digits through. Oracle's SET ROLE also turns off the roles it does not name.
    q.SQL.Add(QStringLiteral("SET ROLE ") + role + QStringLiteral(" IDENTIFIED BY ") + password);
    q.ExecSQL();
}

}  // namespace zelva
