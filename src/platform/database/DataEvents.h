#pragma once

namespace zelva {

class TQuery;
class TField;

// What a query tells those who show or follow it (data sources, grids'
// models, detail queries). Rows are visible rows, 0-based, as RecNo() - 1
// counts them.
enum class TDataEvent {
    Opened,        // the query opened: rows and fields are new
    Closed,        // the query closed: no rows, no fields
    Reset,         // the rows changed as a whole (cancelled or applied cache,
                   // controls enabled again): read everything again
    RowsInserted,  // count rows now show from row on (Insert, Append, rows fetched later)
    RowsRemoved,   // count rows that showed from row on are gone (Delete, Cancel of an insert)
    RowChanged,    // the values of row changed (Post, Cancel of an edit)
    Scrolled,      // the current row is now row (-1 with no rows)
    FieldChanged,  // field of the current row (row) was set, in edit or insert
    StateChanged,  // State() changed
    UpdateRecord,  // Post is about to write: controls hand over what was typed
    CheckBrowse,   // the current row is about to be left (scroll, close, reopen):
                   // an observer may raise to keep it where it is
    LayoutChanged  // fields were added or changed (calculated and look-up fields)
};

struct TDataSetEvent {
    TDataEvent kind;
    int row = -1;
    int count = 0;
    TField* field = nullptr;
};

// Anything that follows a query. It is told after the query changed (before,
// for UpdateRecord and CheckBrowse). An observer removed while the others
// are being told is told nothing more, so a handler may close its window.
class TDataSetObserver {
public:
    virtual ~TDataSetObserver() = default;
    virtual void dataSetEvent(TQuery& dataSet, const TDataSetEvent& event) = 0;
    // The query is being destroyed: forget it (it has already left the list).
    virtual void dataSetDestroyed(TQuery& dataSet) = 0;
};

}  // namespace zelva
