#pragma once

// The demo database of the source tree for a benchmark: every script of
// db/schema, then of db/demo, each folder in the order of its file names.
#include <QDir>
#include <QString>
#include <QStringList>

#include "platform/embedded/EmbeddedConnection.h"

namespace zelva::bench {

inline void createDemoDatabase(const QString& file)
{
    QStringList scripts;
    for (const char* folder : {"/db/schema", "/db/demo"}) {
        const QDir d(QStringLiteral(ZELVA_SOURCE_DIR) + QLatin1String(folder));
        for (const QString& name : d.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
            scripts << d.filePath(name);
    }
    embedded::EmbeddedConnection::create(file, scripts, QStringLiteral("bench"));
}

}  // namespace zelva::bench
