#include "platform/database/ConnectionFactory.h"

#include <QHash>

#include "platform/core/Errors.h"
#include "platform/core/Settings.h"

namespace zelva::db {
namespace {

// Filled by the engines' registrars as their libraries load, before any
// session opens; a function's static, so a registrar may run first.
QHash<QString, EngineOpener>& engines()
{
    static QHash<QString, EngineOpener> registered;
    return registered;
}

}  // namespace

EngineRegistrar::EngineRegistrar(const char* name, EngineOpener open)
{
    engines().insert(QString::fromLatin1(name), open);
}

std::unique_ptr<Connection> openConnection(const QString& driverName, const TStrings& params)
{
    const QString driver = driverName.trimmed().toUpper();
    if (!driver.isEmpty() && driver != QLatin1String("ORACLE") && driver != QLatin1String("SQLITE"))
        throw EDatabaseError(QStringLiteral("Driver de banco de dados não suportado: ") + driverName);
    const QString server = params.Values(QStringLiteral("SERVER NAME"));
    const QString user = params.Values(QStringLiteral("USER NAME"));
    const QString password = params.Values(QStringLiteral("PASSWORD"));
    // An installation on a real Oracle server names Qt's driver for it; the
    // default is the embedded database, where the server name is the file.
    const QString engine = Settings::value(QStringLiteral("database"), QStringLiteral("engine"),
                                           QStringLiteral("embedded")).trimmed().toLower();
    const EngineOpener open = engines().value(engine);
    if (!open)
        throw EDatabaseError(QStringLiteral("Motor de banco de dados desconhecido na configuração (database/engine): ")
                             + engine);
    return open(server, user, password);
}

}  // namespace zelva::db
