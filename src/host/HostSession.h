#pragma once

#include <memory>

#include <QString>
#include <QStringList>

#include "host/CommandLine.h"
#include "platform/database/Database.h"
#include "platform/embedded/EmbeddedConnection.h"

namespace zelva::host {

// Where and as whom the host opens its session, once the command line, the
// environment and the defaults have been weighed (in that order).
struct SessionSettings {
    QString databaseFile;  // absolute
    QString scriptsDir;    // holds schema/ and demo/
    QString user;          // upper case
    int empresa = 1;
};

[[nodiscard]] SessionSettings resolveSessionSettings(const CommonOptions& options);

// The scripts that build a new database: schema/*.sql, then demo/*.sql,
// each folder in file-name order (the numbers in the names give the order).
[[nodiscard]] QStringList creationScripts(const QString& scriptsDir);

// Builds a new database file from the scripts, then gives the application
// role the scripts made its password, which lives in no script: the
// installation's, else one drawn for this file (see newApplicationRolePassword).
// The file appears only when all of it worked.
void createDatabase(const QString& file, const QString& scriptsDir, const QString& ownerPassword);

// The demo's master database beside the file (the one the link MASTER
// reaches, see EmbeddedConnection::masterDatabaseFor), made anew from
// schema/*.sql and demo/master/*.sql, when the scripts have a master part
// and the installation names no master of its own: its file, or empty when
// none is made. createDatabase makes it with the database, and removes it
// again when the database cannot be made.
[[nodiscard]] QString createMasterDatabase(const QString& file, const QString& scriptsDir,
                                           const QString& ownerPassword);

// The password of the database owner, used only to build a new database.
[[nodiscard]] QString ownerPassword();

// The login password: $ZELVA_PASSWORD, else asked on the terminal without
// echo. Never read from the command line.
[[nodiscard]] QString readLoginPassword(const QString& user);

// The host's database session, as the ERP host holds it: logged in, with the
// company chosen, and a database object of the host's own adopting it.
class HostSession {
public:
    // What the session may do: what the application's role allows, as the
    // ERP host's session; or only the user's own grants, for statements a
    // user types (the sql job).
    enum class Rights { Application, Own };

    // Creates the database first when the file is missing, or when it was
    // made for another db/schema and the installation named it to be
    // rebuilt then ([database] rebuild_stale); any other stale file is
    // refused as it opens.
    HostSession(const SessionSettings& settings, const QString& password, Rights rights = Rights::Application);
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    [[nodiscard]] embedded::EmbeddedConnection& connection() { return *m_connection; }
    [[nodiscard]] TDatabase& database() { return m_database; }
    [[nodiscard]] const SessionSettings& settings() const { return m_settings; }
    // True when this session had to build the database file.
    [[nodiscard]] bool created() const { return m_created; }

    // The host's own alias; the library's is "Data_Base", so the two never
    // meet in the alias registry they share.
    static constexpr const char* kAlias = "Host_Base";

private:
    SessionSettings m_settings;
    bool m_created = false;
    std::unique_ptr<embedded::EmbeddedConnection> m_connection;
    TDatabase m_database;
};

}  // namespace zelva::host
