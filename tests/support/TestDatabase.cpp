/*
 * Gives a test its own database by copying finished template files, then opens an owner session on
 * the copy and runs the extra script through it. The constructor and the host variant share one
 * copy step, where a failure raises an Exception naming both paths.
 */
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/core/Errors.h"

namespace zelva::test {
namespace {

// Built once at build time (support/TestDatabases.cmake): copying a finished
// file takes far less than running the scripts.
QString templateFile(bool withDemo)
{
    return QStringLiteral(ZELVA_TEST_DATABASES_DIR) + (withDemo ? QStringLiteral("/demo.db") : QStringLiteral("/schema.db"));
}

// The file, with the application role's password the host keeps beside it.
void copyTemplate(const QString& from, const QString& to)
{
    // The empty suffix stands for the database itself, so a schema test gets schema.db as test.db
    // and schema.db.funcao as test.db.funcao. QFile::copy does not overwrite, so a target that
    // already exists raises too.
    for (const QString& suffix : {QString(), QStringLiteral(".funcao")})
        if (!QFile::copy(from + suffix, to + suffix))
            throw Exception(QStringLiteral("Não foi possível copiar o banco de testes ") + from + suffix
                            + QStringLiteral(" para ") + to + suffix);
    QFile(to).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

}  // namespace

TestDatabase::TestDatabase(const QString& extraScript, bool withDemo)
{
    if (!m_dir.isValid())
        throw Exception(QStringLiteral("Não foi possível criar a pasta temporária do banco de testes"));
    copyTemplate(templateFile(withDemo), file());
    m_connection = embedded::EmbeddedConnection::open(file(), QStringLiteral("ZELVA"), QString::fromLatin1(kOwnerPassword));
    if (!extraScript.isEmpty())
        m_connection->runScript(extraScript);
}

// Members are destroyed in reverse order of declaration: the connection goes first, then the
// temporary folder holding its file.
TestDatabase::~TestDatabase() = default;

QString TestDatabase::file() const { return m_dir.filePath(QStringLiteral("test.db")); }

// The caller owns the session, but its file is removed with this object's folder, so the session
// should end first.
std::unique_ptr<embedded::EmbeddedConnection> TestDatabase::login(const QString& user, const QString& password) const
{
    return embedded::EmbeddedConnection::open(file(), user, password);
}

QString TestDatabase::value(const QString& sql)
{
    auto s = m_connection->prepare(sql);
    s->execute();
    if (!s->next())
        return QStringLiteral("<nenhuma linha>");
    return s->value(0).isNull() ? QStringLiteral("null") : s->value(0).toString();
}

void copyHostDemoDatabase(const QString& file)
{
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        throw Exception(QStringLiteral("Não foi possível criar a pasta do banco de testes ") + file);
    copyTemplate(QStringLiteral(ZELVA_TEST_DATABASES_DIR "/host.db"), file);
}

}  // namespace zelva::test
