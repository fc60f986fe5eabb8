#pragma once

#include <cstdint>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <sqlite3.h>

#include "platform/core/Errors.h"

namespace zelva::bench {

// One statement of a physical floor, straight on the engine's handle: the
// rows a job needs, each read by its key, prepared once and bound again for
// every key.
class KeyStatement {
public:
    KeyStatement(sqlite3* db, const char* sql)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
            throw Exception(QString::fromUtf8(sqlite3_errmsg(db)));
    }
    ~KeyStatement() { sqlite3_finalize(m_stmt); }
    KeyStatement(const KeyStatement&) = delete;
    KeyStatement& operator=(const KeyStatement&) = delete;

    void bind(int i, std::int64_t value)
    {
        sqlite3_reset(m_stmt);
        sqlite3_bind_int64(m_stmt, i, value);
    }
    void bindDate(int i, double value)
    {
        sqlite3_reset(m_stmt);
        sqlite3_bind_double(m_stmt, i, value);
    }
    // Binds a text, copied.
    void bindText(int i, const QByteArray& value)
    {
        sqlite3_reset(m_stmt);
        sqlite3_bind_text(m_stmt, i, value.constData(), int(value.size()), SQLITE_TRANSIENT);
    }
    // Binds a column of another statement's row as it holds it.
    void bindColumn(int i, const KeyStatement& from, int column)
    {
        sqlite3_reset(m_stmt);
        sqlite3_bind_value(m_stmt, i, sqlite3_column_value(from.m_stmt, column));
    }
    [[nodiscard]] bool next() { return sqlite3_step(m_stmt) == SQLITE_ROW; }
    // For binds and columns of other types, after bind() reset it.
    [[nodiscard]] sqlite3_stmt* handle() const { return m_stmt; }
    // The one row a key finds.
    [[nodiscard]] bool row() { return next(); }
    [[nodiscard]] std::int64_t integer(int column) const { return sqlite3_column_int64(m_stmt, column); }
    [[nodiscard]] bool isNull(int column) const { return sqlite3_column_type(m_stmt, column) == SQLITE_NULL; }
    // A column of the row as its text, empty when null.
    [[nodiscard]] QByteArrayView text(int column) const
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
        return {text, sqlite3_column_bytes(m_stmt, column)};
    }
    // Every column of the row taken as what it holds, summed so that none
    // is left unread.
    [[nodiscard]] std::int64_t take() const
    {
        std::int64_t sum = 0;
        for (int i = 0, n = sqlite3_column_count(m_stmt); i < n; ++i) {
            switch (sqlite3_column_type(m_stmt, i)) {
            case SQLITE_INTEGER: sum += sqlite3_column_int64(m_stmt, i); break;
            case SQLITE_FLOAT: sum += std::int64_t(sqlite3_column_double(m_stmt, i)); break;
            case SQLITE_NULL: break;
            default: sum += *sqlite3_column_text(m_stmt, i) + sqlite3_column_bytes(m_stmt, i); break;
            }
        }
        return sum;
    }
    // Every column of the row from the first given made the text a screen
    // shows; their lengths.
    [[nodiscard]] qsizetype takeAsText(int first = 0) const
    {
        qsizetype sum = 0;
        for (int i = first, n = sqlite3_column_count(m_stmt); i < n; ++i) {
            switch (sqlite3_column_type(m_stmt, i)) {
            case SQLITE_INTEGER: sum += QString::number(sqlite3_column_int64(m_stmt, i)).size(); break;
            case SQLITE_FLOAT: sum += QString::number(sqlite3_column_double(m_stmt, i)).size(); break;
            case SQLITE_NULL: break;
            default:
                sum += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i)),
                                         sqlite3_column_bytes(m_stmt, i))
                           .size();
            }
        }
        return sum;
    }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

// One read transaction over a floor's look-ups, as one statement holds its
// read lock while it runs: without it every look-up takes and drops the
// file's lock again.
class ReadTransaction {
public:
    explicit ReadTransaction(sqlite3* db) : m_db(db) { sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr); }
    ~ReadTransaction() { sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr); }
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

private:
    sqlite3* m_db;
};

}  // namespace zelva::bench
