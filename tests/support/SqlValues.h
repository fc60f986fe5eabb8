#pragma once

#include <QString>
#include <QStringList>

#include "platform/database/Connection.h"

namespace zelva::test {

// The first column of every row of a select, as text ("null" for null).
inline QStringList firstColumn(db::Connection& connection, const QString& sql)
{
    auto s = connection.prepare(sql);
    s->execute();
    QStringList r;
    while (s->next())
        r << (s->value(0).isNull() ? QStringLiteral("null") : s->value(0).toString());
    return r;
}

// The first column of the first row, or "<nenhuma linha>".
inline QString firstValue(db::Connection& connection, const QString& sql)
{
    const QStringList r = firstColumn(connection, sql);
    return r.isEmpty() ? QStringLiteral("<nenhuma linha>") : r.front();
}

}  // namespace zelva::test
