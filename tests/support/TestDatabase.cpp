#include "support/TestDatabase.h"

#include <algorithm>

#include <QDir>
#include <QFile>

#include "platform/core/Errors.h"
#include "platform/core/Settings.h"

namespace zelva::test {
namespace {

QStringList scriptsIn(const QString& folder)
{
    QStringList files;
    const QDir dir(QStringLiteral(ZELVA_SOURCE_DIR) + QLatin1Char('/') + folder);
    if (!dir.exists())
        return files;
    for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        files << dir.filePath(name);
    return files;
}

// Building from the scripts takes longer than copying a built file, so each
// program builds one of each kind and every test starts from a copy.
QString templateFile(bool withDemo)
{
    static QTemporaryDir dir;
    static QString built[2];
    QString& file = built[withDemo ? 1 : 0];
    if (!file.isEmpty())
        return file;
    if (!dir.isValid())
        throw Exception(QStringLiteral("Não foi possível criar a pasta temporária do banco de testes"));
    QStringList scripts = scriptsIn(QStringLiteral("db/schema"));
    if (withDemo)
        scripts << scriptsIn(QStringLiteral("db/demo"));
    const QString path = dir.filePath(withDemo ? QStringLiteral("demo.db") : QStringLiteral("schema.db"));
    embedded::EmbeddedConnection::create(path, scripts, QString::fromLatin1(TestDatabase::kOwnerPassword));
    auto owner = embedded::EmbeddedConnection::open(path, QStringLiteral("ZELVA"),
                                                    QString::fromLatin1(TestDatabase::kOwnerPassword));
    // The application role, as the host sets it up after the scripts, so that
    // code enabling it runs here as in the installation.
    owner->runScript(QStringLiteral("CREATE ROLE ZELVA_USER IDENTIFIED BY ") + Settings::rolePassword()
                     + QStringLiteral(";\nGRANT ZELVA_USER TO ZELVA;\n"));
    if (withDemo) {
        try {
            owner->runScript(QStringLiteral("GRANT ZELVA_USER TO DEMO;\n"));
        } catch (const EDatabaseError&) {
            // The demo data has no demo user.
        }
    }
    file = path;
    return file;
}

}  // namespace

TestDatabase::TestDatabase(const QString& extraScript, bool withDemo)
{
    if (!m_dir.isValid())
        throw Exception(QStringLiteral("Não foi possível criar a pasta temporária do banco de testes"));
    if (!QFile::copy(templateFile(withDemo), file()))
        throw Exception(QStringLiteral("Não foi possível copiar o banco de testes para ") + file());
    QFile(file()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    m_connection = embedded::EmbeddedConnection::open(file(), QStringLiteral("ZELVA"), QString::fromLatin1(kOwnerPassword));
    if (!extraScript.isEmpty())
        m_connection->runScript(extraScript);
}

TestDatabase::~TestDatabase() = default;

QString TestDatabase::file() const { return m_dir.filePath(QStringLiteral("test.db")); }

std::unique_ptr<embedded::EmbeddedConnection> TestDatabase::login(const QString& user, const QString& password) const
{
    return embedded::EmbeddedConnection::open(file(), user, password);
}

}  // namespace zelva::test
