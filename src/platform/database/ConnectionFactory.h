#pragma once

#include <memory>

#include <QString>

#include "platform/database/Connection.h"
#include "platform/database/Strings.h"

namespace zelva::db {

// Opens a session for a database object that connects on its own. On this
// machine every driver name the system uses ("ORACLE") opens the embedded
// engine: "SERVER NAME" is the database file, "USER NAME" and "PASSWORD" the
// login.
[[nodiscard]] std::unique_ptr<Connection> openConnection(const QString& driverName, const TStrings& params);

}  // namespace zelva::db
