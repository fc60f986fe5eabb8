/*
 * Checks a path or web address and then passes it to the opener in charge, which is the desktop's
 * unless a FileOpenerScope has installed another. The installed opener is one pointer shared by
 * the whole process.
 */
#include "platform/shell/FileOpener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace zelva {

namespace {

// The desktop's own association: Qt hands the file's URL to the platform
// (xdg-open on a Linux desktop) as an argument list.
class DesktopOpener : public FileOpener {
public:
    bool open(const QString& path) override { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }
    bool openAddress(const QUrl& address) override { return QDesktopServices::openUrl(address); }
};

// Returns the pointer by reference so that the scopes can replace it; null means that none is
// installed.
FileOpener*& installedOpener()
{
    static FileOpener* opener = nullptr;
    return opener;
}

}  // namespace

// The earlier opener is saved before the new one is set, so scopes can nest, provided they end in
// the reverse order. The scope does not own the opener, which must outlive it.
FileOpenerScope::FileOpenerScope(FileOpener& opener) : m_previous(installedOpener()) { installedOpener() = &opener; }

FileOpenerScope::~FileOpenerScope() { installedOpener() = m_previous; }

FileOpener& CurrentFileOpener()
{
    static DesktopOpener desktop;
    return installedOpener() ? *installedOpener() : desktop;
}

QString CheckedFilePath(const QString& path)
{
    if (path.trimmed().isEmpty())
        return {};
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return {};
    // A relative path is resolved against the current directory here, so the opener does not
    // depend on it.
    return info.absoluteFilePath();
}

bool OpenWithDesktop(const QString& path)
{
    const QString checked = CheckedFilePath(path);
    if (checked.isEmpty())
        return false;
    return CurrentFileOpener().open(checked);
}

QString CheckedFolderPath(const QString& path)
{
    if (path.trimmed().isEmpty())
        return {};
    const QFileInfo info(path);
    if (!info.exists() || !info.isDir())
        return {};
    return info.absoluteFilePath();
}

bool OpenFolderWithDesktop(const QString& path)
{
    const QString checked = CheckedFolderPath(path);
    if (checked.isEmpty())
        return false;
    return CurrentFileOpener().open(checked);
}

bool OpenAddressWithDesktop(const QUrl& address)
{
    const QString scheme = address.scheme().toLower();
    // Schemes such as file: or mailto: stop here, as does an http address without a host.
    if (!address.isValid() || (scheme != u"http" && scheme != u"https") || address.host().isEmpty())
        return false;
    return CurrentFileOpener().openAddress(address);
}

}  // namespace zelva
