#include "platform/database/ConnectionFactory.h"

#include "platform/core/Errors.h"
#include "platform/core/Settings.h"
#include "platform/database/QtSqlConnection.h"
#include "platform/embedded/EmbeddedConnection.h"

namespace zelva::db {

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
    if (engine == QLatin1String("embedded"))
        return embedded::EmbeddedConnection::open(server, user, password);
    if (engine == QLatin1String("oracle"))
        return QtSqlConnection::open(QStringLiteral("QOCI"), server, user, password);
    throw EDatabaseError(QStringLiteral("Motor de banco de dados desconhecido na configuração (database/engine): ")
                         + engine);
}

}  // namespace zelva::db
