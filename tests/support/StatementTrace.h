#pragma once

#include <QString>
#include <QStringList>

#include <sqlite3.h>

namespace zelva::test {

// The statements SQLite starts on a connection from construction to stop(),
// in its own text: for a test that checks how often a table is read.
class StatementTrace {
public:
    explicit StatementTrace(sqlite3* db) : m_db(db)
    {
        sqlite3_trace_v2(
            m_db, SQLITE_TRACE_STMT,
            [](unsigned, void* list, void* stmt, void*) {
                static_cast<QStringList*>(list)->append(
                    QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(stmt))));
                return 0;
            },
            &m_statements);
    }
    ~StatementTrace() { stop(); }
    StatementTrace(const StatementTrace&) = delete;
    StatementTrace& operator=(const StatementTrace&) = delete;

    void stop()
    {
        if (m_db)
            sqlite3_trace_v2(m_db, 0, nullptr, nullptr);
        m_db = nullptr;
    }
    [[nodiscard]] const QStringList& statements() const { return m_statements; }
    [[nodiscard]] qsizetype countContaining(QLatin1StringView text) const
    {
        qsizetype n = 0;
        for (const QString& sql : m_statements)
            n += sql.contains(text) ? 1 : 0;
        return n;
    }

private:
    sqlite3* m_db;
    QStringList m_statements;
};

}  // namespace zelva::test
