#pragma once

#include <QDir>
#include <QStringList>

namespace zelva::test {

// The .sql scripts of a folder of the sources ("db/schema", "db/demo"), in
// the file-name order they run in.
inline QStringList sourceScripts(const QString& folder)
{
    QStringList files;
    const QDir dir(QStringLiteral(ZELVA_SOURCE_DIR) + QLatin1Char('/') + folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        files << dir.filePath(name);
    return files;
}

}  // namespace zelva::test
