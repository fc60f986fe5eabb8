#include "platform/core/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace zelva {
namespace {

QString configFile()
{
    const QString named = qEnvironmentVariable("ZELVA_CONFIG");
    if (!named.isEmpty())
        return named;
    const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                     : QDir::currentPath();
    return QDir(dir).filePath(QStringLiteral("zelva.conf"));
}

}  // namespace

QString Settings::value(const QString& section, const QString& key, const QString& defaultValue)
{
    const QString envName = (QStringLiteral("ZELVA_") + section + QLatin1Char('_') + key).toUpper();
    if (qEnvironmentVariableIsSet(envName.toLatin1().constData()))
        return qEnvironmentVariable(envName.toLatin1().constData());
    const QString file = configFile();
    if (!QFileInfo::exists(file))
        return defaultValue;
    QSettings ini(file, QSettings::IniFormat);
    return ini.value(section + QLatin1Char('/') + key, defaultValue).toString();
}

QString Settings::developmentServer()
{
    return value(QStringLiteral("development"), QStringLiteral("server"), QStringLiteral("data/zelva.db"));
}

QString Settings::developmentUser()
{
    return value(QStringLiteral("development"), QStringLiteral("user"), QStringLiteral("ZELVA"));
}

QString Settings::developmentPassword()
{
    return value(QStringLiteral("development"), QStringLiteral("password"));
}

}  // namespace zelva
