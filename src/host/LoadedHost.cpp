/*
 * Opens the session, loads the library and hands the one to the other. The constructors delegate
 * so that the settings and the password are worked out once and serve both the session and the
 * hand over. The session is declared first, so the library is unloaded while the connection still
 * exists.
 */
#include "host/LoadedHost.h"

#include "host/HandOver.h"

namespace zelva::host {

QString libraryPath(const CommonOptions& options)
{
    return checkedLibraryPath(options.library.value_or(defaultLibraryPath()));
}

void reportCreation(const HostSession& session, QTextStream& out)
{
    if (session.created())
        out << "Banco de dados criado: " << session.settings().databaseFile << '\n';
}

LoadedHost::LoadedHost(const CommonOptions& options, QTextStream& out)
    : LoadedHost(options, resolveSessionSettings(options), out)
{
}

LoadedHost::LoadedHost(const CommonOptions& options, const SessionSettings& settings, QTextStream& out)
    : LoadedHost(options, settings, readLoginPassword(settings.user), out)
{
}

LoadedHost::LoadedHost(const CommonOptions& options, const SessionSettings& settings, const QString& password,
                       QTextStream& out)
    : session(settings, password), library(libraryPath(options))
{
    HandOver handOver(session.database(),
                      {settings.user, settings.databaseFile, password, options.language, settings.empresa});
    library.DBSync(session.connection());
    // Reached only when DBSync returned; a throw skips both the commit and the report.
    handOver.Commit();
    reportCreation(session, out);
}

}  // namespace zelva::host
