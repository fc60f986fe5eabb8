#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include <QByteArray>
#include <QCryptographicHash>
#include <QHash>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

namespace zelva::test {

// One digest for each table of a database, read below the engine on a
// connection that reads everything (the owner's): what a session may not
// change, taken before and after it ran. A table's rows count in any order.
// The tables a session writes for itself are named in `own`: left out when
// mapped to an empty condition, else read only where the condition holds
// (the other users' rows).
using TableDigests = std::map<QString, QByteArray>;

inline TableDigests tableDigests(sqlite3* db, const QHash<QString, QString>& own = {})
{
    TableDigests digests;
    QStringList tables;
    sqlite3_stmt* list = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite%'", -1, &list,
                       nullptr);
    while (sqlite3_step(list) == SQLITE_ROW)
        tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
    sqlite3_finalize(list);
    for (const QString& table : tables) {
        const auto rule = own.constFind(table);
        if (rule != own.cend() && rule->isEmpty())
            continue;
        QString sql = QStringLiteral("SELECT * FROM \"") + table + u'"';
        if (rule != own.cend())
            sql += QStringLiteral(" WHERE ") + *rule;
        sqlite3_stmt* rows = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &rows, nullptr) != SQLITE_OK) {
            digests[table] = QByteArray("unreadable: ") + sqlite3_errmsg(db);
            continue;
        }
        std::vector<QByteArray> hashes;
        while (sqlite3_step(rows) == SQLITE_ROW) {
            QCryptographicHash row(QCryptographicHash::Md5);
            for (int c = 0; c < sqlite3_column_count(rows); ++c) {
                const char type = char('0' + sqlite3_column_type(rows, c));
                const auto* bytes = static_cast<const char*>(sqlite3_column_blob(rows, c));
                row.addData(QByteArrayView(&type, 1));
                row.addData(QByteArray::number(sqlite3_column_bytes(rows, c)) + ':');
                if (bytes)
                    row.addData(QByteArrayView(bytes, sqlite3_column_bytes(rows, c)));
            }
            hashes.push_back(row.result());
        }
        sqlite3_finalize(rows);
        std::sort(hashes.begin(), hashes.end());
        QCryptographicHash all(QCryptographicHash::Md5);
        for (const QByteArray& h : hashes)
            all.addData(h);
        digests[table] = all.result();
    }
    return digests;
}

// The tables whose digests differ, or that one side lacks.
inline QStringList changedTables(const TableDigests& before, const TableDigests& after)
{
    QStringList changed;
    for (const auto& [table, digest] : before) {
        const auto found = after.find(table);
        if (found == after.end() || found->second != digest)
            changed << table;
    }
    for (const auto& [table, digest] : after)
        if (!before.count(table))
            changed << table;
    return changed;
}

}  // namespace zelva::test
