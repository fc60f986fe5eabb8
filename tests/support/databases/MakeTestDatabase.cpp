// Builds one template test database at build time: "schema" runs
// db/schema's scripts, "demo" db/demo's after them, and "host" builds the
// demo database as the host does on a first run. The tests copy the file,
// so none of them waits for the scripts.

#include <cstdio>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "host/HostSession.h"
#include "platform/core/Errors.h"
#include "platform/database/SessionRights.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "support/SourceScripts.h"
#include "support/TestDatabase.h"
#include "support/TestPasswords.h"

namespace zelva::test {
namespace {

void build(const QString& file, bool withDemo)
{
    QStringList scripts = sourceScripts(QStringLiteral("db/schema"));
    if (withDemo)
        scripts << sourceScripts(QStringLiteral("db/demo"));
    // Built under another name and renamed when whole, so that a failed run
    // leaves nothing the build could take for a finished file.
    const QString building = file + QStringLiteral(".criando");
    QFile::remove(building);
    try {
        embedded::EmbeddedConnection::create(building, scripts, QString::fromLatin1(TestDatabase::kOwnerPassword));
        auto owner = embedded::EmbeddedConnection::open(building, QStringLiteral("ZELVA"),
                                                        QString::fromLatin1(TestDatabase::kOwnerPassword));
        // The application role, as the host sets it up after the scripts
        // (its password kept beside the file, which the tests copy with it),
        // so that code enabling it runs in the tests as in the installation.
        owner->runScript(QStringLiteral("ALTER ROLE ZELVA_USER IDENTIFIED BY ") + newApplicationRolePassword(file)
                         + QStringLiteral(";\nGRANT ZELVA_USER TO ZELVA;\n"));
    } catch (...) {
        QFile::remove(building);
        throw;
    }
    QFile::remove(file);
    if (!QFile::rename(building, file))
        throw Exception(QStringLiteral("Não foi possível gravar o banco de testes ") + file);
}

// The host's own building, with the host's owner password and nothing
// added: it refuses to overwrite, so an older file goes first.
void buildAsTheHost(const QString& file)
{
    QFile::remove(file);
    host::createDatabase(file, QStringLiteral(ZELVA_SOURCE_DIR "/db"), host::ownerPassword());
}

}  // namespace
}  // namespace zelva::test

int main(int argc, char** argv)
{
    // Settings read zelva.conf beside the programs, as the tests' do; the
    // tests log in to a copy with the iterations they hash with themselves.
    zelva::test::lowerPasswordIterations();
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QStringList kinds{QStringLiteral("schema"), QStringLiteral("demo"), QStringLiteral("host")};
    if (args.size() != 3 || !kinds.contains(args[1])) {
        std::fputs("uso: zelva_make_test_database schema|demo|host ARQUIVO\n", stderr);
        return 2;
    }
    try {
        const QString file = QFileInfo(args[2]).absoluteFilePath();
        if (args[1] == QLatin1String("host"))
            zelva::test::buildAsTheHost(file);
        else
            zelva::test::build(file, args[1] == QLatin1String("demo"));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
