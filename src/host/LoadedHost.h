#pragma once

#include <QString>
#include <QTextStream>

#include "host/CommandLine.h"
#include "host/HostSession.h"
#include "host/LibraryLoader.h"

namespace zelva::host {

// The library the command line names (--lib), else the one beside the
// program, checked to be a file.
[[nodiscard]] QString libraryPath(const CommonOptions& options);

// Says so when the session had to build the database file.
void reportCreation(const HostSession& session, QTextStream& out);

// The host's part of every job that needs the library: session, load, hand
// over, DBSync, commit, and a word when the database had to be built. The
// password row is deleted by DBSync before the commit, so it never reaches
// the file. Loaded, the library's exports and screens are registered.
struct LoadedHost {
    HostSession session;
    ExtensionLibrary library;

    LoadedHost(const CommonOptions& options, QTextStream& out);

private:
    LoadedHost(const CommonOptions& options, const SessionSettings& settings, QTextStream& out);
    LoadedHost(const CommonOptions& options, const SessionSettings& settings, const QString& password,
               QTextStream& out);
};

}  // namespace zelva::host
