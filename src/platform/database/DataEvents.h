#pragma once

#include <QString>

namespace zelva {

class TQuery;
class TField;

// What a query tells those who show or follow it (data sources, grids'
// models, detail queries). Rows are visible rows, 0-based, as RecNo() - 1
// counts them; when an event is told, RecNo() - 1 is already the current row
// after the change. Where one action changes rows and state, the rows' event
// comes first, then StateChanged.
enum class TDataEvent {
    Opened,        // the query opened: rows and fields are new, row is the
                   // current row (0, or -1 with no rows); no Scrolled follows.
                   // Also a change of State(): no StateChanged comes with it.
                   // With reopened set, the query closed on its way here
                   // (TQuery::Reopen) and no Closed was told
    Closed,        // the query closed: no rows, no fields, State() inactive
                   // (no StateChanged comes with it). Reopening tells Closed
                   // then Opened, or, through Reopen, one Opened
    Reset,         // the rows changed as a whole (CancelUpdates, the last
                   // EnableControls, a change of what look-up fields show):
                   // read every row again; row is the current row
    RowsInserted,  // count rows now show from row on. Insert and Append: the
                   // new row, which is current; rows read later (FetchMore,
                   // and whatever needs every row): the current row stays
    RowsRemoved,   // count rows that showed from row on are gone (Delete,
                   // Cancel of an insert); the current row is RecNo() - 1
    RowChanged,    // the values of row changed (Post, Cancel of an edit)
    Scrolled,      // the cursor moved to another row (row; -1 with no rows).
                   // Told only when the row changed, not for Eof or Bof alone
    FieldChanged,  // field of the current row (row) was set, in edit or insert
    StateChanged,  // State() changed: Edit, Insert, Append, Post, Cancel, Delete of a row in edit
    UpdateRecord,  // Post is about to write, or the row being edited is about
                   // to be left: controls hand over what was typed
    CheckBrowse,   // the current row (row) is about to be left: a move, Insert,
                   // Append, Delete, Close (closing true). An observer may
                   // raise to keep it where it is, which stops the action
    LayoutChanged  // fields were added to the open query, or a look-up field's
                   // kind became known: read the fields and every row again
};

struct TDataSetEvent {
    TDataEvent kind;
    int row = -1;
    int count = 0;
    TField* field = nullptr;
    // CheckBrowse told because the query closes: whatever is pending is
    // dropped, so only what must see the close (not refuse a move) acts.
    bool closing = false;
    // Opened told in place of Closed then Opened: whatever Closed drops
    // (a detail's rows and pending changes) goes here as well.
    bool reopened = false;
    // Opened as reopened on a current row with the fields, formats and
    // values of the one it closed on (or again on none): what showed that
    // row and was not changed since shows this one.
    bool unchanged = false;
};

// Anything that follows a query. It is told after the query changed (before,
// for UpdateRecord and CheckBrowse). An observer removed while the others
// are being told is told nothing more, so a handler may close its window;
// one added meanwhile waits for the next event. While the query's controls
// are disabled, observers are told only UpdateRecord and CheckBrowse.
class TDataSetObserver {
public:
    virtual ~TDataSetObserver() = default;
    virtual void dataSetEvent(TQuery& dataSet, const TDataSetEvent& event) = 0;
    // The query is being destroyed: forget it (it has already left the list).
    virtual void dataSetDestroyed(TQuery& dataSet) = 0;
    // The caption the field shows under on the screen, where the observer
    // shows it (a control's label, a grid column's title); empty otherwise.
    [[nodiscard]] virtual QString fieldCaption(const QString& fieldName) const { return {}; }
};

}  // namespace zelva
