#pragma once

#include <memory>

#include <QFile>
#include <QString>
#include <QVariant>

#include <sqlite3.h>

namespace zelva::test {

// Runs one statement on a database file below the embedded engine, as
// another program would (to leave a file as an older build made it, or to
// look into one the engine refuses). Gives the first column of the first row
// as an integer, an invalid value when there is no row, and SQLite's message
// when the statement fails, so that a failing check shows it.
inline QVariant rawSqlite(const QString& file, const char* sql)
{
    sqlite3* raw = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close_v2);
    const auto error = [&db] { return QVariant(QString::fromUtf8(sqlite3_errmsg(db.get()))); };
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(db.get(), sql, -1, &prepared, nullptr) != SQLITE_OK)
        return error();
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> stmt(prepared, sqlite3_finalize);
    const int rc = sqlite3_step(stmt.get());
    if (rc == SQLITE_ROW)
        return qint64(sqlite3_column_int64(stmt.get(), 0));
    return rc == SQLITE_DONE ? QVariant() : error();
}

}  // namespace zelva::test
