/*
 * Finds the logo folder through the settings, falling back to one beside the executable, and
 * serves each bank's PNG from a mutex-guarded cache shared by the whole process.
 */
#include "boletos/layouts/LogotiposBancos.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QMutex>

#include "platform/core/Settings.h"

namespace zelva::boletos {

QString PastaLogotipos()
{
    return Settings::value(QStringLiteral("boletos"), QStringLiteral("logotipos"),
                           QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("logotipos-bancos")));
}

QImage LogotipoBanco(const QString& codigo)
{
    // Every layout holds every bank's logo: read each file once per folder.
    static QMutex guarda;
    // Keyed by full path, so a changed folder setting causes a fresh read. A failed load is cached
    // too, as a null image.
    static QHash<QString, QImage> lidos;
    const QString arquivo = QDir(PastaLogotipos()).filePath(codigo + QStringLiteral(".png"));
    const QMutexLocker trava(&guarda);
    const auto it = lidos.constFind(arquivo);
    if (it != lidos.constEnd())
        return *it;
    const QImage logotipo(arquivo);
    lidos.insert(arquivo, logotipo);
    return logotipo;
}

}  // namespace zelva::boletos
