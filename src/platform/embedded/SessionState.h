#pragma once

#include <functional>
#include <optional>

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QStringList>

#include "platform/core/DateTime.h"

namespace zelva::embedded {

// What an Oracle session remembers between statements, one per connection:
// the SQL functions and the package stand-ins read and change it.
struct SessionState {
    QString user;           // upper case, as USER gives it
    qint64 uid = 0;         // as UID gives it
    qint64 company = 1;     // ZELVA.PKG_ZELVA.SET_EMPRESA / GET_EMPRESA
    QStringList enabledRoles;
    // Rows a package keeps in its own variables for the session (PL/SQL
    // collections), by qualified package name: they outlive a rollback,
    // as package state does.
    QHash<QString, QList<QVariantList>> packageRows;
    // ZELVA.PKG_RPL: the databases the session writes in replication mode,
    // by the link it reaches them over ("" for its own database), so what
    // it writes there is not sent on again by the replication. Package
    // state: a rollback leaves it as it is.
    QSet<QString> replicationMode;
    QString nlsDateFormat = QStringLiteral("DD/MM/RRRR");
    QString nlsNumericCharacters = QStringLiteral(".,");  // decimal, then group
    // SYSDATE; tests set it to put the server clock where they need it.
    std::function<TDateTime()> clock = [] { return Now(); };
};

}  // namespace zelva::embedded
