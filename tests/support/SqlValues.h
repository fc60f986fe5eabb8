#pragma once

#include <QString>
#include <QStringList>

#include "platform/database/Connection.h"
#include "platform/database/Query.h"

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

// The rest of a run statement's rows, each "a|b|c" (a null as "-").
inline QStringList remainingRows(db::Statement& statement)
{
    QStringList rows;
    while (statement.next()) {
        QStringList row;
        for (int c = 0; c < statement.columnCount(); ++c) {
            const QVariant v = statement.value(c);
            row << (v.isNull() ? QStringLiteral("-") : v.toString());
        }
        rows << row.join(u'|');
    }
    return rows;
}

// Every row of a select, each "a|b|c" (a null as "-").
inline QStringList rowsOf(db::Connection& connection, const QString& sql)
{
    auto statement = connection.prepare(sql);
    statement->execute();
    return remainingRows(*statement);
}

// The first column of the first row, or "<nenhuma linha>".
inline QString firstValue(db::Connection& connection, const QString& sql)
{
    const QStringList r = firstColumn(connection, sql);
    return r.isEmpty() ? QStringLiteral("<nenhuma linha>") : r.front();
}

// The rows of a select on "Data_Base", columns joined by "|" and rows by
// " / " (a null as empty text), for one comparison in a test.
inline QString linhasDaConsulta(const QString& sql)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(sql);
    q.Open();
    QStringList linhas;
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList colunas;
        for (int i = 0; i < q.FieldCount(); ++i)
            colunas << q.Fields(i).AsString();
        linhas << colunas.join(u'|');
    }
    return linhas.join(QStringLiteral(" / "));
}

}  // namespace zelva::test
