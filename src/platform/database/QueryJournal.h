#pragma once

#include <vector>

namespace zelva::dataset {

// Rows as edited. Until the first change the visible rows are the fetched
// ones in order and none of this is kept, so reading costs nothing more. A
// record's values are a row of the buffer: the one it shows (current) and
// the one written in the database (original, -1 for a row not yet there).
// Changes of the visible rows are kept too, so that cancelling the cache
// undoes them in reverse and every row comes back to its place.
class EditJournal {
public:
    enum class Pending { None, Inserted, Modified, Deleted };
    // A pending record as the update object writes it.
    struct Change {
        Pending kind;
        int current;
        int original;
    };

    [[nodiscard]] int rowOf(int visible) const
    {
        return m_tracked ? m_records[std::size_t(m_view[std::size_t(visible)])].current : visible;
    }
    [[nodiscard]] int originalOf(int visible) const
    {
        return m_tracked ? m_records[std::size_t(m_view[std::size_t(visible)])].original : visible;
    }

    // From here on each of the rows visible so far is a record.
    void track(int rows);
    // Room for `rows` more records inserted and posted one after another.
    void reserve(std::size_t rows);
    void reset();

    [[nodiscard]] int recordAt(int visible) const { return m_view[std::size_t(visible)]; }
    [[nodiscard]] int currentOf(int record) const { return m_records[std::size_t(record)].current; }
    [[nodiscard]] int originalOfRecord(int record) const { return m_records[std::size_t(record)].original; }

    // A new record of buffer row `row`, not yet in the database, showing at
    // visible place `at`; returns it.
    int insert(int at, int row);
    // `count` rows read later, buffer rows from `firstRow` on, show after the others.
    void appendRows(int firstRow, int count);
    // The row at visible place `at` no longer shows.
    void hide(int at);
    // The record now shows buffer row `row`, which is also what the database holds.
    void written(int record, int row);
    // With cached updates: the record shows buffer row `row`, pending until applied.
    void cachePost(int record, int row, bool inserted, int at);
    // With cached updates: the record at visible place `at` is deleted (call before hide).
    void cacheDelete(int at);

    [[nodiscard]] bool hasPending() const { return !m_pending.empty(); }
    // In the order the records were first changed.
    [[nodiscard]] std::vector<Change> pendingChanges() const;
    // What was applied is now what the database holds.
    void commit();
    // Back to the rows as fetched (or last committed); false when there was nothing to undo.
    bool cancel();
    [[nodiscard]] int visibleCount() const { return int(m_view.size()); }

private:
    struct Record {
        int current;
        int original;
        Pending pending = Pending::None;
    };
    struct Undo {
        bool inserted;
        int record;
        int index;
    };
    bool m_tracked = false;
    std::vector<Record> m_records;
    std::vector<int> m_view;     // the visible records, in order
    std::vector<int> m_pending;  // records changed, in the order of their first change
    std::vector<Undo> m_undo;
};

}  // namespace zelva::dataset
