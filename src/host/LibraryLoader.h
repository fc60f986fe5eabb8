#pragma once

#include <cstdint>
#include <functional>

#include <QByteArray>
#include <QString>

#include "platform/core/Errors.h"
#include "platform/database/Connection.h"

namespace zelva::host {

// An exception thrown by an export is an object of the library: its what()
// is code of the library. The host may unload the library before it prints
// the failure, so the text is copied into an exception of the host's own
// while the library is still there.
template <typename Call>
void callExport(const char* name, Call&& call)
{
    try {
        call();
    } catch (const EAbort&) {
        throw EAbort();
    } catch (const std::exception& e) {
        throw Exception(QString::fromUtf8(e.what()));
    } catch (...) {
        throw Exception(QStringLiteral("A exportação ") + QString::fromLatin1(name)
                        + QStringLiteral(" falhou com uma exceção desconhecida."));
    }
}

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

    explicit ExtensionLibrary(const QString& absolutePath);
    // Calls LibExit when the job did not get to it (a failure on the way).
    ~ExtensionLibrary();

    // The session goes over as the address of the host's connection object.
    void DBSync(db::Connection& session);
    // The form exports the library registered: (ignored, modal flag).
    void openForm(const QString& exportName, bool modal);
    void LibExit();
    // Any other export, called through callExport; valid while the library
    // is loaded.
    template <typename... Args>
    [[nodiscard]] std::function<void(Args...)> exportFunction(const QString& exportName) const
    {
        QByteArray name = exportName.toLatin1();
        auto* call = m_loader.function<void(Args...)>(name.constData());
        return [call, name = std::move(name)](Args... args) { callExport(name.constData(), [&] { call(args...); }); };
    }

private:
    LibraryLoader m_loader;
    DBSyncFunction* m_dbSync;
    LibExitFunction* m_libExit;
    bool m_exited = false;
};

}  // namespace zelva::host
