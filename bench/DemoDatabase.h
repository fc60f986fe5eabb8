#pragma once

#include <memory>

#include <QTemporaryDir>

#include "platform/embedded/EmbeddedConnection.h"
#include "support/SourceScripts.h"

namespace zelva::bench {

// The demo database made afresh from db/schema and db/demo in the folder,
// opened as its owner ZELVA.
inline std::unique_ptr<embedded::EmbeddedConnection> BaseDemo(const QTemporaryDir& dir)
{
    const QString file = dir.filePath(QStringLiteral("demo.db"));
    embedded::EmbeddedConnection::create(
        file, test::sourceScripts(QStringLiteral("db/schema")) + test::sourceScripts(QStringLiteral("db/demo")),
        QStringLiteral("bench"));
    return embedded::EmbeddedConnection::open(file, QStringLiteral("ZELVA"), QStringLiteral("bench"));
}

}  // namespace zelva::bench
