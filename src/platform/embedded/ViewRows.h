#pragma once

#include <vector>

#include <QByteArrayList>
#include <QStringList>

struct sqlite3;
struct sqlite3_stmt;

namespace zelva::embedded {

// SQLite counts no row of an INSERT, UPDATE or DELETE of a view that
// INSTEAD OF triggers write; Oracle counts each row of the view a trigger
// ran for, whatever the trigger wrote. So a dataset writing through such a
// view learns that its one row was written, and "DELETE FROM V" tells how
// many rows it took. SQLite's trace tells each run of a trigger, by name,
// with the statement it runs under: those runs are the rows.
class ViewRows {
public:
    // For the connection's whole life: the object outlives the connection.
    explicit ViewRows(sqlite3* db) : m_db(db) {}
    ViewRows(const ViewRows&) = delete;
    ViewRows& operator=(const ViewRows&) = delete;

    // While one lives, the runs of the triggers (their SQLite names) under
    // the statement are counted; with no trigger, nothing is.
    class Counting {
    public:
        Counting(ViewRows& rows, sqlite3_stmt* statement, const QStringList& triggers);
        ~Counting();
        Counting(const Counting&) = delete;
        Counting& operator=(const Counting&) = delete;
        [[nodiscard]] bool counts() const { return !m_triggers.isEmpty(); }
        // The statement's rows: the triggers' runs where it writes a view
        // through them, else SQLite's own count.
        [[nodiscard]] int rows(int sqliteChanges) const { return counts() ? m_runs : sqliteChanges; }

    private:
        friend class ViewRows;
        ViewRows& m_rows;
        sqlite3_stmt* m_statement;
        QByteArrayList m_triggers;
        int m_runs = 0;
    };

private:
    static int traced(unsigned kind, void* context, void* statement, void* text);
    void watch(bool on);

    sqlite3* m_db;
    std::vector<Counting*> m_counting;  // innermost last
};

}  // namespace zelva::embedded
