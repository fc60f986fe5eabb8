#include "platform/database/ConnectionFactory.h"

#include "platform/core/Errors.h"
#include "platform/embedded/EmbeddedConnection.h"

namespace zelva::db {

std::unique_ptr<Connection> openConnection(const QString& driverName, const TStrings& params)
{
    const QString driver = driverName.trimmed().toUpper();
    if (!driver.isEmpty() && driver != QLatin1String("ORACLE") && driver != QLatin1String("SQLITE"))
        throw EDatabaseError(QStringLiteral("Driver de banco de dados não suportado: ") + driverName);
    return embedded::EmbeddedConnection::open(params.Values(QStringLiteral("SERVER NAME")),
                                              params.Values(QStringLiteral("USER NAME")),
                                              params.Values(QStringLiteral("PASSWORD")));
}

}  // namespace zelva::db
