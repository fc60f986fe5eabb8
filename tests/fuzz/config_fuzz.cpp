// Any bytes as the installation's configuration file and as the components'
// translation file: the settings read from it are text or their default,
// and the localizer either loads it or refuses it with an Exception, never
// otherwise.

#include <QFile>
#include <QTemporaryDir>

#include "FuzzSupport.h"
#include "platform/core/Errors.h"
#include "platform/core/Settings.h"
#include "platform/ui/Translation.h"

namespace {

using namespace zelva;

QString& fileName()
{
    static QTemporaryDir dir;
    static QString file = dir.filePath(QStringLiteral("zelva.conf"));
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    zelva::fuzz::startApplication(argc, argv);
    qputenv("ZELVA_CONFIG", fileName().toLocal8Bit());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    {
        QFile out(fileName());
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            zelva::fuzz::finding(QStringLiteral("cannot write the file"));
        out.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    Settings::reload();
    (void)Settings::value(QStringLiteral("database"), QStringLiteral("role_password"));
    (void)Settings::developmentServer();
    (void)Settings::value(QStringLiteral("database"), QStringLiteral("engine"), QStringLiteral("embedded"));
    (void)Settings::value(QStringLiteral("database"), QStringLiteral("rebuild_stale"));

    TcxLocalizer localizer;
    try {
        localizer.LoadFromFile(fileName());
    } catch (const Exception&) {
        return 0;
    }
    for (int i = -1; i <= localizer.LanguageCount(); ++i) {
        localizer.SetLanguageIndex(i);
        localizer.Active = true;
        (void)localizer.Translate(QStringLiteral("cxSDatePopupToday"), QStringLiteral("Hoje"));
    }
    return 0;
}
