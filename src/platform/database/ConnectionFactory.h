#pragma once

#include <memory>

#include <QString>

#include "platform/database/Connection.h"
#include "platform/database/Strings.h"

namespace zelva::db {

// Opens a session of one engine: the server (for the embedded engine, the
// database file), the user and the password.
using EngineOpener = std::unique_ptr<Connection> (*)(const QString& server, const QString& user,
                                                     const QString& password);

// Makes an engine known by the name the setting database/engine gives it.
// Each engine's unit holds one, so this layer names no engine itself.
struct EngineRegistrar {
    EngineRegistrar(const char* name, EngineOpener open);
};

// Opens a session for a database object that connects on its own, with
// "SERVER NAME", "USER NAME" and "PASSWORD" of its parameters. The setting
// database/engine picks the engine: "embedded" (the default: the server name
// is the database file) or "oracle" (Qt's Oracle driver, statements passed
// through unchanged).
[[nodiscard]] std::unique_ptr<Connection> openConnection(const QString& driverName, const TStrings& params);

}  // namespace zelva::db
