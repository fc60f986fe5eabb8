/*
 * Answers a setting from the environment first, then from a table filled from the ini file, then
 * from the caller's default. The table sits in one process-wide object whose mutex covers both
 * filling and lookup. A reload only marks it stale, so the file is read again at the next lookup
 * that the environment does not answer.
 */
#include "platform/core/Settings.h"

#include <mutex>

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QSettings>
#include <QVariant>

namespace zelva {
namespace {

QString configFile()
{
    const QString named = qEnvironmentVariable("ZELVA_CONFIG");
    // Set but empty counts as not set here, unlike the overrides in Settings::value.
    if (!named.isEmpty())
        return named;
    const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                     : QDir::currentPath();
    return QDir(dir).filePath(QStringLiteral("zelva.conf"));
}

// The file's values by "section/key", as QSettings reads them, so each
// keeps the meaning it had when the file was parsed at every call.
class ConfigFile {
public:
    [[nodiscard]] QVariant value(const QString& key)
    {
        const std::lock_guard lock(m_mutex);
        // Read before the application object existed, the file was looked
        // for in the working folder, not beside the program.
        if (!m_read || (!m_withApplication && QCoreApplication::instance()))
            read();
        return m_values.value(key);
    }
    void forget()
    {
        const std::lock_guard lock(m_mutex);
        m_read = false;
    }

private:
    // Called with m_mutex already held by value(); locking it again here would deadlock.
    void read()
    {
        // Emptied first, so a key deleted from the file does not outlive a reload.
        m_values.clear();
        m_withApplication = QCoreApplication::instance() != nullptr;
        const QSettings ini(configFile(), QSettings::IniFormat);
        for (const QString& key : ini.allKeys())
            m_values.insert(key, ini.value(key));
        m_read = true;
    }

    std::mutex m_mutex;
    bool m_read = false;
    bool m_withApplication = false;
    QHash<QString, QVariant> m_values;
};

ConfigFile& configuration()
{
    static ConfigFile file;
    return file;
}

}  // namespace

QString Settings::value(const QString& section, const QString& key, const QString& defaultValue)
{
    // Section "development" and key "server" give ZELVA_DEVELOPMENT_SERVER.
    const QString envName = (QStringLiteral("ZELVA_") + section + QLatin1Char('_') + key).toUpper();
    // A variable set to nothing still overrides: the answer is then an empty string, not the
    // file's value.
    if (qEnvironmentVariableIsSet(envName.toLatin1().constData()))
        return qEnvironmentVariable(envName.toLatin1().constData());
    const QVariant value = configuration().value(section + QLatin1Char('/') + key);
    // Only a key absent from the file is invalid and takes the default; one present with an empty
    // value gives an empty string.
    return value.isValid() ? value.toString() : defaultValue;
}

void Settings::reload() { configuration().forget(); }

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
