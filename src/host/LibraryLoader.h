#pragma once

#include <cstdint>

#include <QString>

#include "platform/core/Errors.h"
#include "platform/database/Connection.h"

namespace zelva::host {

// The library file beside the zelva-host executable.
[[nodiscard]] QString defaultLibraryPath();

// A path given by the user, made absolute and checked to name a regular
// file, so dlopen never falls back on a search path.
[[nodiscard]] QString checkedLibraryPath(const QString& path);

// One loaded shared object: dlopen with RTLD_NOW on construction (every
// symbol resolved up front, so a broken build fails here and not in the
// middle of a job), dlclose on destruction.
class LibraryLoader {
public:
    explicit LibraryLoader(const QString& absolutePath);
    ~LibraryLoader();
    LibraryLoader(const LibraryLoader&) = delete;
    LibraryLoader& operator=(const LibraryLoader&) = delete;

    [[nodiscard]] void* symbol(const char* name) const;
    template <typename F>
    [[nodiscard]] F* function(const char* name) const
    {
        return reinterpret_cast<F*>(symbol(name));
    }
    [[nodiscard]] const QString& path() const { return m_path; }

private:
    QString m_path;
    void* m_handle = nullptr;
};

// The extension library as the host uses it: DBSync on load of a session,
// the form-opening exports, and LibExit before it is unloaded.
class ExtensionLibrary {
public:
    using DBSyncFunction = void(std::intptr_t, std::intptr_t, std::intptr_t);
    using LibExitFunction = void();
    using FormExportFunction = void(std::intptr_t, std::intptr_t);

    explicit ExtensionLibrary(const QString& absolutePath);
    // Calls LibExit when the job did not get to it (a failure on the way).
    ~ExtensionLibrary();

    // The session goes over as the address of the host's connection object.
    void DBSync(db::Connection& session);
    // Exports that open a form: (ignored, modal flag).
    void openForm(const QString& exportName, bool modal);
    void LibExit();
    // The file loaded, for another handle on it (its other exports).
    [[nodiscard]] const QString& path() const { return m_loader.path(); }

    // The exports that open a form, in the order the window's menu lists them.
    [[nodiscard]] static const QStringList& formExports();

private:
    LibraryLoader m_loader;
    DBSyncFunction* m_dbSync;
    LibExitFunction* m_libExit;
    bool m_exited = false;
};

}  // namespace zelva::host
