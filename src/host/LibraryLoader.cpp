/*
 * Loads the extension library from an absolute path and lets the host call its exports by name.
 * LibraryLoader owns the handle, while ExtensionLibrary looks up DBSync and LibExit as soon as the
 * file is open and sends its calls through callExport, so a failure comes out as an exception of
 * the host. LibExit must run before the handle is closed, and the destructor sees to it when
 * nobody called it.
 */
#include "host/LibraryLoader.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "platform/core/ExportRegistry.h"

namespace zelva::host {
namespace {

QString lastDlError()
{
    // dlerror() gives its message once and clears it, so call this once, right after the dl call
    // that failed.
    const char* text = dlerror();
    return text ? QString::fromLocal8Bit(text) : QStringLiteral("erro desconhecido");
}

}  // namespace

QString defaultLibraryPath()
{
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("libzelvaext.so"));
}

QString checkedLibraryPath(const QString& path)
{
    const QFileInfo info(path);
    const QString absolute = info.absoluteFilePath();
    if (!info.exists())
        throw Exception(QStringLiteral("Biblioteca não encontrada: ") + absolute);
    if (!info.isFile())
        throw Exception(QStringLiteral("A biblioteca não é um arquivo comum: ") + absolute);
    return absolute;
}

LibraryLoader::LibraryLoader(const QString& absolutePath) : m_path(absolutePath)
{
    if (!QFileInfo(m_path).isAbsolute())
        throw Exception(QStringLiteral("Caminho da biblioteca não é absoluto: ") + m_path);
    // Drops an older message, so that the text reported below belongs to this dlopen.
    dlerror();
    m_handle = dlopen(QFile::encodeName(m_path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle)
        throw Exception(QStringLiteral("Não foi possível carregar a biblioteca ") + m_path + QStringLiteral(": ")
                        + lastDlError());
}

LibraryLoader::~LibraryLoader()
{
    if (m_handle)
        dlclose(m_handle);
}

void* LibraryLoader::symbol(const char* name) const
{
    dlerror();
    void* address = dlsym(m_handle, name);
    if (!address)
        throw Exception(QStringLiteral("A biblioteca ") + m_path + QStringLiteral(" não exporta ")
                        + QString::fromLatin1(name) + QStringLiteral(": ") + lastDlError());
    return address;
}

// m_loader is built first. If either symbol is missing, the library is closed again without a call
// to LibExit.
ExtensionLibrary::ExtensionLibrary(const QString& absolutePath)
    : m_loader(absolutePath),
      m_dbSync(m_loader.function<DBSyncFunction>("DBSync")),
      m_libExit(m_loader.function<LibExitFunction>("LibExit"))
{
}

ExtensionLibrary::~ExtensionLibrary()
{
    if (m_exited)
        return;
    try {
        LibExit();
    } catch (...) {
        // Already unwinding from the job's own failure, which is the one to report.
    }
}

void ExtensionLibrary::DBSync(db::Connection& session)
{
    callExport("DBSync", [&] { m_dbSync(0, reinterpret_cast<std::intptr_t>(&session), 0); });
}

void ExtensionLibrary::openForm(const QString& exportName, bool modal)
{
    const ExportRegistry& exports = ExportRegistry::instance();
    // exportFunction casts without checking the signature, so only names registered as forms may
    // reach it.
    if (!exports.find(ExportKind::Form, exportName))
        throw Exception(QStringLiteral("\"") + exportName + QStringLiteral("\" não é uma exportação que abre "
                                                                           "formulário; use uma destas: ")
                        + exports.keys(ExportKind::Form).join(QStringLiteral(", ")));
    exportFunction<std::intptr_t, std::intptr_t>(exportName)(0, modal ? 1 : 0);
}

void ExtensionLibrary::LibExit()
{
    // Set before the call: when LibExit throws, the destructor does not call it again.
    m_exited = true;
    callExport("LibExit", [&] { m_libExit(); });
}

}  // namespace zelva::host
