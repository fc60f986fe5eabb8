#pragma once

#include <memory>

#include <QString>

#include "platform/database/Connection.h"
#include "platform/database/Strings.h"

namespace zelva::db {

// Opens a session for a database object that connects on its own, with
// "SERVER NAME", "USER NAME" and "PASSWORD" of its parameters. The setting
// database/engine picks the engine: "embedded" (the default: the server name
// is the database file) or "oracle" (Qt's Oracle driver, statements passed
// through unchanged).
[[nodiscard]] std::unique_ptr<Connection> openConnection(const QString& driverName, const TStrings& params);

}  // namespace zelva::db
