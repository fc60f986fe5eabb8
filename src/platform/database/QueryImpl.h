#pragma once

// The parts of a query, shared by the units that implement it: Query.cpp
// (the cursor, editing, observers), QueryFields.cpp, QueryParams.cpp and
// QueryMaster.cpp; the rows, the edit journal and the update writing have
// units of their own.

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QHash>
#include <QStringList>
#include <QTimer>

#include "platform/database/DataSource.h"
#include "platform/database/Query.h"
#include "platform/database/QueryJournal.h"
#include "platform/database/QueryRows.h"
#include "platform/database/QueryUpdates.h"

namespace zelva {

// How a detail query hears its master: through the master's data source,
// so a disabled data source stops the following as it stops the controls.
class TQuery::MasterLink : public TDataLink {
public:
    explicit MasterLink(TQuery& detail) : m_detail(detail) {}
    bool relinking = false;       // the code changes the data source: it decides itself
    bool closedByMaster = false;  // so it opens again with the master

protected:
    void dataEvent(const TDataSetEvent& event) override;

private:
    TQuery& m_detail;
};

// Follows the look-up datasets of a query's look-up fields: what they show
// changes with them.
class TQuery::LookupWatch : public TDataSetObserver {
public:
    explicit LookupWatch(TQuery& query) : m_query(query) {}
    void dataSetEvent(TQuery& dataSet, const TDataSetEvent& event) override;
    void dataSetDestroyed(TQuery& dataSet) override;

private:
    TQuery& m_query;
};

struct TQuery::Impl {
    using Cell = dataset::Cell;

    explicit Impl(TQuery& query) : self(query) {}
    TQuery& self;
    std::unique_ptr<MasterLink> master;
    std::vector<TDataSetObserver*> observers;
    int controlsDisabled = 0;
    // What the observers last saw before the controls were disabled.
    bool disabledActive = false;
    TDataSetState disabledState = dsInactive;
    bool closedWhileDisabled = false;
    // Reopen closes without telling, and the next event tells it: Opened as
    // reopened, any other after Closed.
    bool reopening = false;
    bool closeUntold = false;
    // The current row a reopening closed on, as its observers last saw it:
    // opened again on the same fields, formats and values, they are told
    // the row is unchanged. Kept for a query of no fields of its own, whose
    // values are all the statement's; a mask set on the open query is seen
    // by no one until its next open, which then tells of no unchanged row.
    struct ClosedRow {
        bool kept = false;
        quint64 fieldsVersion = 0;
        // Each column's kind, width and decimals: its name is in the
        // fields' version.
        struct Shape {
            db::FieldType type;
            int size;
            int scale;
            int precision;
            bool operator==(const Shape&) const = default;
        };
        std::vector<Shape> shapes;
        std::vector<QString> formats;
        std::vector<Cell> cells;  // none: no current row
        std::string bytes;        // the texts of the cells
    };
    ClosedRow closedRow;
    bool formatsUntold = false;
    void keepClosedRow();
    [[nodiscard]] bool sameAsClosedRow();
    // Set while a move leaves its row, so that the edit it ends is not told
    // as a move of its own.
    bool moving = false;
    struct Moving {
        explicit Moving(Impl& d) : d(d), was(d.moving) { d.moving = true; }
        ~Moving() { d.moving = was; }
        Moving(const Moving&) = delete;
        Moving& operator=(const Moving&) = delete;
        Impl& d;
        bool was;
    };

    TDatabase* fixed = nullptr;
    QString alias;
    TDatabase* attached = nullptr;

    QStringList parsedLines;
    bool parsed = false;
    std::vector<std::unique_ptr<TParam>> params;
    std::vector<QString> bindNames;  // the parameters' names as statements take them

    // The prepared statement stays while the text and the session do, so a
    // statement run again with new values is not prepared again.
    std::unique_ptr<db::Statement> statement;
    db::Connection* statementSession = nullptr;
    QStringList statementLines;

    std::vector<db::ColumnInfo> columns;
    // The columns' names as they were when last looked at, and a count that
    // moves whenever they turn out otherwise: a query reopened over and over
    // has the same ones, and what is made of the names is made again only
    // when they change. Looked at when first asked after the columns changed
    // (columnsChanged).
    mutable std::vector<QString> knownNames;
    mutable quint64 namesGeneration = 0;
    mutable bool namesChecked = false;
    [[nodiscard]] quint64 columnNamesGeneration() const;
    void columnsChanged() { namesChecked = false; }
    // Column look-up by name, for the names of indexedGeneration: the first
    // column of a name by its case-folded form, and by each spelling asked for.
    mutable QHash<QString, int> columnsByName;
    mutable QHash<QString, int> columnsByFoldedName;
    mutable quint64 indexedGeneration = ~quint64(0);
    // Told when the fields change: other column names, or other field
    // objects. A query reopened with the columns it had keeps its fields, so
    // the controls on it keep the ones they found.
    quint64 fieldsVersion = nextFieldsVersion();
    quint64 versionedGeneration = ~quint64(0);
    const TField* versionedFields = nullptr;
    [[nodiscard]] quint64 currentFieldsVersion();
    [[nodiscard]] static quint64 nextFieldsVersion();
    // Display formats by upper-case field name, and as they apply to the
    // open query's columns.
    QHash<QString, QString> displayFormats;
    std::vector<QString> upperNames;             // each column's name in upper case
    quint64 upperNamesGeneration = ~quint64(0);  // the names upperNames holds
    quint64 formatsGeneration = ~quint64(0);     // the names formats hold the masks for; none after a mask is set
    QHash<QString, QString> displayLabels;  // by upper-case field name
    // Provider flags and required marks set by name (upper case); a field
    // not here has the defaults.
    struct FieldMarks {
        TProviderFlags flags = pfInUpdate | pfInWhere;
        bool required = false;
    };
    QHash<QString, FieldMarks> fieldMarks;
    std::vector<QString> formats;
    dataset::RowBuffer cells;
    std::vector<TField> fields;
    int rows = 0;  // visible rows
    // The statement stands on a row not read yet; the session reads `step`
    // rows at a time (0: all at Open; -1: a query that reads in the
    // background, the rest at once when asked).
    bool more = false;
    int step = 0;
    // A query that reads in the background: the timer that brings its next
    // chunk, whether the rest is left to it, and the failure of a chunk,
    // kept for the next call that reads rows.
    std::unique_ptr<QTimer> reader;
    bool readingInBackground = false;
    std::exception_ptr readFailure;
    // Lets go of a read left to the event loop, rows unread: the statement
    // goes with it, and with it what the engine held for it.
    void dropBackgroundRead();
    int current = -1;
    bool eof = true;
    bool bof = true;

    dataset::EditJournal journal;
    TDataSetState state = dsInactive;
    int editRow = -1;     // buffer row being edited
    int editRecord = -1;  // its record
    bool modified = false;
    std::vector<bool> fieldModified;

    dataset::UpdateWriter updates;

    // The query's own fields, after the statement's `stored` columns.
    struct AddedField {
        TFieldKind kind;
        db::ColumnInfo info;
        std::unique_ptr<TField> field;
        // A look-up field's keys, look-up dataset and result; the keys'
        // columns here are found at Open, and the look-up dataset's rows are
        // indexed by key on first use.
        QStringList keyFields;
        TQuery* lookup = nullptr;
        QStringList lookupKeyFields;
        QString resultField;
        std::vector<int> keyColumns;
        QHash<QString, int> index;
        int resultColumn = -1;
        bool indexed = false;
    };
    std::vector<AddedField> added;
    std::unique_ptr<LookupWatch> lookupWatch;
    std::size_t stored = 0;
    // Per buffer row: its calculated and look-up values are set.
    std::vector<char> calculated;
    bool calculating = false;
    bool fetchingLookups = false;  // the look-up datasets read on for us: no news to us
    // The buffer row the fields read instead of the current one: the row
    // being edited, or the one OnCalcFields is setting.
    int shownRow = -1;

    // Sets the query's own values of a buffer row, once.
    void calculate(int row);
    void lookUp(AddedField& f, int row);
    // The key of a buffer row as a look-up index holds it; nullopt when null.
    [[nodiscard]] std::optional<QString> keyOf(int row, const std::vector<int>& columns) const;
    // What the look-up datasets show changed: every row is set again, and
    // observers are told.
    void lookupsChanged();
    // The same, telling no one; true when a look-up field's kind changed.
    [[nodiscard]] bool refreshLookups();
    void resolveAddedFields();
    [[nodiscard]] const db::ColumnInfo& columnOf(const TField& field) const;
    [[nodiscard]] TField& fieldAt(std::size_t index)
    {
        return index < fields.size() ? fields[index] : *added[index - fields.size()].field;
    }

    [[nodiscard]] int rowOf(int visible) const { return journal.rowOf(visible); }
    [[nodiscard]] int originalOf(int visible) const { return journal.originalOf(visible); }

    void resetEditing()
    {
        journal.reset();
        editRow = editRecord = shownRow = -1;
        modified = false;
    }

    void beginEdit(int row, int record, TDataSetState newState)
    {
        editRow = shownRow = row;
        editRecord = record;
        state = newState;
        modified = false;
        fieldModified.assign(columns.size(), false);
    }

    void endEdit()
    {
        editRow = editRecord = shownRow = -1;
        state = dsBrowse;
        modified = false;
        fieldModified.assign(columns.size(), false);
    }

    // Where a move would put the cursor.
    [[nodiscard]] int target(Move move, int to) const;
    // Moves the cursor: Next past the last row stays on it with Eof set,
    // Prior before the first with Bof, as the original's cursors did.
    void place(Move move, int to);
    void placeCursor(int at);
    // Reads up to `limit` more rows (all when negative); how many came.
    int fetch(int limit);
    // No rows, no fields: the query is closed.
    void clearRows();

    // The current row's value; a null one when there is no current row.
    // Reading a value of the query's own fields may set them first.
    [[nodiscard]] const Cell& cellAt(bool active, int index) const
    {
        static const Cell none{};
        if (!active || current < 0 || current >= rows)
            return none;
        const int row = shownRow >= 0 ? shownRow : rowOf(current);
        if (std::size_t(index) >= stored)
            const_cast<Impl*>(this)->calculate(row);
        return cells.at(std::size_t(row), std::size_t(index));
    }

    // A visible row's value without moving the cursor; the row being
    // edited reads from its edit buffer, as the current row does.
    [[nodiscard]] const Cell& cellOfRow(bool active, int visible, int index) const
    {
        static const Cell none{};
        if (!active || visible < 0 || visible >= rows || index < 0 || std::size_t(index) >= columns.size())
            return none;
        const int row = visible == current && editRow >= 0 ? editRow : rowOf(visible);
        if (std::size_t(index) >= stored)
            const_cast<Impl*>(this)->calculate(row);
        return cells.at(std::size_t(row), std::size_t(index));
    }

    // The texts of a value: as AsString reads it, and as a grid shows it
    // (grouped) or an edit holds it (not grouped).
    [[nodiscard]] QString cellText(const Cell& cell, int index) const;
    // The mask given (a grid column's own), else the field's.
    [[nodiscard]] QString shownText(const Cell& cell, int index, bool grouped, const QString* ownMask = nullptr) const;
    void applyDisplayFormats();

    // A value of a buffer row (-1: null) as a statement binds it.
    [[nodiscard]] db::BindValue bindValue(int row, int column) const;
    // The current row's value of a column, as a statement binds it: null
    // with no current row.
    [[nodiscard]] db::BindValue currentBindValue(int column) const;
    [[nodiscard]] int columnIndex(QStringView name) const;
    [[nodiscard]] int columnIndex(const QString& name) const;

    db::Statement& prepared(db::Connection& session, const TStrings& sql);
    // Every parameter must have been given a value, if only NULL.
    void bindAll(db::Statement& target, const TStrings& sql) const;
};

}  // namespace zelva
