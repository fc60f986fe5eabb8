/*
 * Keeps the edited view of a query's rows as indices: the view lists record numbers, and each
 * record points at a shown buffer row and a database one. No cell values are touched here.
 * Tracking has to start before the first insert, hide or cached change, since until then a visible
 * number is itself the buffer row. Cached changes also go into a pending list, which commit turns
 * into the new baseline, and an undo list, which cancel replays backwards.
 */
#include "platform/database/QueryJournal.h"

#include <algorithm>

namespace zelva::dataset {

void EditJournal::track(int rows)
{
    if (m_tracked)
        return;
    m_records.clear();
    m_view.clear();
    m_records.reserve(std::size_t(rows));
    m_view.reserve(std::size_t(rows));
    for (int r = 0; r < rows; ++r) {
        m_records.push_back(Record{r, r});
        m_view.push_back(r);
    }
    m_tracked = true;
}

void EditJournal::reserve(std::size_t rows)
{
    m_records.reserve(m_records.size() + rows);
    m_view.reserve(m_view.size() + rows);
    m_pending.reserve(m_pending.size() + rows);
    m_undo.reserve(m_undo.size() + rows);
}

void EditJournal::reset()
{
    m_tracked = false;
    m_records.clear();
    m_view.clear();
    m_pending.clear();
    m_undo.clear();
}

int EditJournal::insert(int at, int row)
{
    m_records.push_back(Record{row, -1});
    const int record = int(m_records.size()) - 1;
    m_view.insert(m_view.begin() + at, record);
    return record;
}

void EditJournal::appendRows(int firstRow, int count)
{
    // Untracked rows need no entry: a visible number already equals its buffer row.
    if (!m_tracked)
        return;
    for (int r = firstRow; r < firstRow + count; ++r) {
        m_records.push_back(Record{r, r});
        // After inserts the record number can differ from r, so it is taken from the list's size.
        m_view.push_back(int(m_records.size()) - 1);
    }
}

void EditJournal::hide(int at) { m_view.erase(m_view.begin() + at); }

void EditJournal::written(int record, int row)
{
    Record& r = m_records[std::size_t(record)];
    r.current = r.original = row;
}

void EditJournal::cachePost(int record, int row, bool inserted, int at)
{
    Record& r = m_records[std::size_t(record)];
    r.current = row;
    if (inserted) {
        r.pending = Pending::Inserted;
        m_pending.push_back(record);
        m_undo.push_back(Undo{true, record, at});
    } else if (r.pending == Pending::None) {
        r.pending = Pending::Modified;
        m_pending.push_back(record);
    }
}

void EditJournal::cacheDelete(int at)
{
    const int record = m_view[std::size_t(at)];
    Record& r = m_records[std::size_t(record)];
    if (r.pending == Pending::Inserted) {
        // Never written: it leaves no trace to apply.
        m_pending.erase(std::find(m_pending.begin(), m_pending.end(), record));
        r.pending = Pending::None;
    } else {
        if (r.pending == Pending::None)
            m_pending.push_back(record);
        r.pending = Pending::Deleted;
    }
    // Logged even for a dropped insert, because cancel's undo of that insert expects to find the
    // record in the view.
    m_undo.push_back(Undo{false, record, at});
}

std::vector<EditJournal::Change> EditJournal::pendingChanges() const
{
    std::vector<Change> changes;
    changes.reserve(m_pending.size());
    for (const int record : m_pending) {
        const Record& r = m_records[std::size_t(record)];
        if (r.pending != Pending::None)
            changes.push_back({r.pending, r.current, r.original});
    }
    return changes;
}

void EditJournal::commit()
{
    for (const int record : m_pending) {
        Record& r = m_records[std::size_t(record)];
        r.original = r.pending == Pending::Deleted ? -1 : r.current;
        r.pending = Pending::None;
    }
    m_pending.clear();
    m_undo.clear();
}

bool EditJournal::cancel()
{
    if (m_undo.empty() && m_pending.empty())
        return false;
    // Indices hold only in reverse order. With view 0,1,2, deleting at place 1 twice removes
    // records 1 and 2; undoing gives 0,2 and then 0,1,2.
    for (auto u = m_undo.rbegin(); u != m_undo.rend(); ++u) {
        if (u->inserted)
            m_view.erase(std::find(m_view.begin(), m_view.end(), u->record));
        else
            m_view.insert(m_view.begin() + u->index, u->record);
    }
    for (const int record : m_pending) {
        Record& r = m_records[std::size_t(record)];
        if (r.original >= 0)
            r.current = r.original;
        r.pending = Pending::None;
    }
    m_pending.clear();
    m_undo.clear();
    return true;
}

}  // namespace zelva::dataset
