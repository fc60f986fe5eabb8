/*
 * Keeps a query's rows in memory, moves a cursor over them and tells observers what changed. Open
 * binds, executes and reads the first rows; later moves fetch more while the statement has some
 * left. An edit works on a spare row of the cell store, and the journal says which stored row a
 * visible position shows, so posting, cancelling and deleting swap or hide rows instead of copying
 * values back. Row count, cursor and journal must agree before notify is called, because observers
 * read the query from inside their handlers.
 */
#include "platform/database/Query.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <utility>

#include <QScopeGuard>
#include <QVarLengthArray>

#include "platform/core/Errors.h"
#include "platform/database/ConstraintWording.h"
#include "platform/database/Database.h"
#include "platform/database/QueryImpl.h"
#include "platform/database/QueryValues.h"
#include "platform/database/SqlText.h"

namespace zelva {

using db::FieldType;
using dataset::closedDataSet;
using dataset::statementSummary;

namespace {

// Every query alive, so that the queries of a form can be found by owner.
std::vector<TQuery*>& liveQueries()
{
    static std::vector<TQuery*> queries;
    return queries;
}

}  // namespace

// the cursor and the values statements bind

int TQuery::Impl::target(Move move, int to) const
{
    // Tells where a move would end without making it. The steps are held inside the rows read: of
    // 5 rows, Next from 4 gives min(5, 4) = 4. Move::To comes back unchecked, so its callers pass
    // a row that exists.
    if (rows == 0)
        return -1;
    switch (move) {
    case Move::First: return 0;
    case Move::Prior: return std::max(current - 1, 0);
    case Move::Next: return std::min(current + 1, rows - 1);
    case Move::Last: return rows - 1;
    case Move::To: return to;
    }
    return current;
}

void TQuery::Impl::place(Move move, int to)
{
    // Worked out before current changes, because Next and Prior recognise the end by the cursor
    // standing still. Of 3 rows, Next from 1 goes to 2 with eof false; one more Next stays at 2
    // and sets eof, so a loop that tests Eof still handles the last row.
    const int at = target(move, to);
    switch (move) {
    case Move::First:
        bof = true;
        eof = rows == 0;
        break;
    case Move::Last:
        eof = true;
        bof = rows == 0;
        break;
    case Move::Next:
        bof = false;
        eof = at == current;
        break;
    case Move::Prior:
        eof = false;
        bof = at == current;
        break;
    case Move::To: bof = eof = false; break;
    }
    current = at;
}

void TQuery::Impl::clearRows()
{
    // The prepared statement is not touched, so opening the same text again can reuse it. Both eof
    // and bof end up true, as for a query without rows.
    resetEditing();
    state = dsInactive;
    cells.reset(0);
    columns.clear();
    columnsChanged();
    stored = 0;
    calculated.clear();
    rows = 0;
    more = false;
    current = -1;
    eof = bof = true;
}

int TQuery::Impl::fetch(int limit)
{
    // A place in the cell store, not a visible position: the spare rows of edits lie there too.
    // After 10 rows read and one edit copy, the next batch starts at stored row 11 but shows from
    // position 10.
    const int firstRow = int(cells.rows());
    int count = 0;
    // The rows read before a step that fails are rows of the query all the same.
    const auto counted = qScopeGuard([&] {
        journal.appendRows(firstRow, count);
        rows += count;
    });
    // While more is true the statement already stands on a row not taken yet, so that row is
    // appended before next() is asked. A negative limit reads to the end.
    while (more && (limit < 0 || count < limit)) {
        cells.append(*statement);
        ++count;
        more = statement->next();
    }
    return count;
}

void TQuery::fetchRows(int limit)
{
    // A failure kept from an earlier read is raised here, once: the exchange empties it, and more
    // is cleared first so that the statement is not read again.
    if (d->readFailure) {
        d->more = false;
        std::rethrow_exception(std::exchange(d->readFailure, nullptr));
    }
    const int from = d->rows;
    if (const int count = d->fetch(limit))
        notify({TDataEvent::RowsInserted, from, count});
}

bool TQuery::CanFetchMore() const { return m_active && d->more; }

void TQuery::FetchMore()
{
    if (CanFetchMore())
        fetchRows(d->step);
}

int TQuery::FetchedRowCount() const { return m_active ? d->rows : 0; }

void TQuery::Impl::placeCursor(int at)
{
    // Used after rows came or went under the cursor. With 4 rows left, position 4 is pulled back
    // to 3; both end marks are cleared, and a caller that wants eof sets it afterwards.
    if (rows == 0) {
        current = -1;
        eof = bof = true;
        return;
    }
    current = std::clamp(at, 0, rows - 1);
    eof = bof = false;
}

db::BindValue TQuery::Impl::bindValue(int row, int column) const
{
    using Kind = db::RawValue::Kind;
    const FieldType declared = columns[std::size_t(column)].type;
    // A negative row stands for no row and gives a null that still has a type; an undetermined
    // column is declared as text.
    if (row < 0)
        return {declared == FieldType::Unknown ? FieldType::String : declared, QVariant()};
    const Cell& cell = cells.at(std::size_t(row), std::size_t(column));
    switch (cell.kind) {
    case Kind::Integer:
        // A whole day number may be stored as an integer. It goes out as a double, 45000 as
        // 45000.0, because that is the form a driver conversion to a date looks for.
        if (declared == FieldType::DateTime)
            return {FieldType::DateTime, QVariant(double(cell.integer))};
        return {FieldType::Integer, QVariant(cell.integer)};
    case Kind::Float:
        return {declared == FieldType::DateTime ? FieldType::DateTime : FieldType::Float, QVariant(cell.real)};
    case Kind::Text:
        return {declared == FieldType::Memo ? FieldType::Memo : FieldType::String, QVariant(cells.text(cell))};
    case Kind::Bytes: return {FieldType::Blob, QVariant(cells.bytes(cell))};
    case Kind::Null: break;
    }
    return {declared == FieldType::Unknown ? FieldType::String : declared, QVariant()};
}

db::BindValue TQuery::Impl::currentBindValue(int column) const
{
    if (current < 0 || current >= rows)
        return bindValue(-1, column);
    // During an edit the values come from the spare row, so a statement bound to the current row
    // sees what was set before it is posted.
    return bindValue(editRow >= 0 ? editRow : rowOf(current), column);
}

// Rows are read by name many times over the same columns (a writer reads
// dozens of fields of each of thousands of rows): the names are hashed once.
int TQuery::Impl::columnIndex(QStringView name) const { return columnIndex(name.toString()); }

int TQuery::Impl::columnIndex(const QString& name) const
{
    // A look-up's few columns are found faster by reading them than by
    // hashing them first.
    constexpr std::size_t kFewColumns = 8;
    if (columns.size() <= kFewColumns) {
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (SameName(columns[i].name, name))
                return int(i);
        return -1;
    }
    // The maps hold for one generation of column names and are rebuilt when the names change.
    if (const quint64 names = columnNamesGeneration(); indexedGeneration != names) {
        columnsByName.clear();
        columnsByFoldedName.clear();
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const QString folded = columns[i].name.toCaseFolded();
            // The first column of a repeated name wins, as in the short search above, so the
            // answer does not depend on how many columns there are.
            if (!columnsByFoldedName.contains(folded))
                columnsByFoldedName.insert(folded, int(i));
        }
        indexedGeneration = names;
    }
    if (const auto known = columnsByName.constFind(name); known != columnsByName.cend())
        return *known;
    const int index = columnsByFoldedName.value(name.toCaseFolded(), -1);
    // A spelling that was found is remembered as it was asked for, and the next look-up skips the
    // folding. Misses are not stored.
    if (index >= 0)
        columnsByName.insert(name, index);
    return index;
}

db::Statement& TQuery::Impl::prepared(db::Connection& session, const TStrings& sql)
{
    // A statement is reused while both the session and the lines of text are the same. The old one
    // is released before the new is prepared, and the session and lines are noted after success,
    // so a failed prepare leaves nothing to reuse.
    if (!statement || statementSession != &session || statementLines != sql.Lines()) {
        statement.reset();
        statement = session.prepare(sql.Text());
        statementSession = &session;
        statementLines = sql.Lines();
    }
    return *statement;
}

// TQuery

TQuery::TQuery(TDatabase& database) : d(std::make_unique<Impl>(*this))
{
    // While fixed is set no alias is looked up. The alias is noted as well, because it is what
    // remains to search by once that database is gone.
    d->fixed = &database;
    d->alias = database.DatabaseName();
    d->attached = &database;
    database.attach(this);
    liveQueries().push_back(this);
}

TQuery::TQuery(const QString& databaseName) : d(std::make_unique<Impl>(*this))
{
    // The alias is resolved at the first use of Database(), so the query may be made before the
    // database object exists.
    d->alias = databaseName;
    liveQueries().push_back(this);
}

TQuery::~TQuery()
{
    d->dropBackgroundRead();
    if (d->attached)
        d->attached->detach(this);
    auto& all = liveQueries();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    while (!d->observers.empty()) {
        // Taken off the list before it is told, so that an observer may remove others or destroy
        // itself in answer; the loop looks at the list afresh each time.
        TDataSetObserver* observer = d->observers.back();
        d->observers.pop_back();
        observer->dataSetDestroyed(*this);
    }
    // The queries that lookup fields read from may live longer than this one, so the watch on them
    // is withdrawn.
    for (const Impl::AddedField& f : d->added)
        if (f.lookup)
            f.lookup->RemoveObserver(d->lookupWatch.get());
}

void TQuery::AddObserver(TDataSetObserver* observer)
{
    if (std::find(d->observers.begin(), d->observers.end(), observer) == d->observers.end())
        d->observers.push_back(observer);
}

void TQuery::RemoveObserver(TDataSetObserver* observer)
{
    d->observers.erase(std::remove(d->observers.begin(), d->observers.end(), observer), d->observers.end());
}

void TQuery::DisableControls()
{
    // A close held back by Reopen has to be told now: once the count is above zero, notify would
    // drop it.
    tellUntoldClose();
    // Calls nest; the outermost one notes the state that EnableControls compares with.
    if (d->controlsDisabled++ == 0) {
        d->disabledActive = m_active;
        d->disabledState = State();
        d->closedWhileDisabled = false;
    }
}

// Observers missed everything meanwhile: an open or a close is told as such
// (fields may be new), anything else as one Reset.
void TQuery::EnableControls()
{
    // A surplus call is ignored, and an inner one just lowers the count.
    if (d->controlsDisabled == 0 || --d->controlsDisabled > 0)
        return;
    // Needed because a query closed and opened again looks active at both ends, though its fields
    // may be new.
    const bool reopened = d->disabledActive && d->closedWhileDisabled;
    if (d->disabledActive && (reopened || !m_active))
        notify({TDataEvent::Closed});
    if (m_active && (!d->disabledActive || reopened)) {
        notify({TDataEvent::Opened, d->current});
    } else if (m_active) {
        notify({TDataEvent::Reset, d->current});
        if (State() != d->disabledState)
            notify({TDataEvent::StateChanged, d->current});
    }
}

bool TQuery::ControlsDisabled() const { return d->controlsDisabled > 0; }

// Each observer is told once; one removed by an earlier one's handler is
// skipped, and one added meanwhile waits for the next event. With controls
// disabled, what was typed still reaches the row before it is written or
// left.
void TQuery::notify(const TDataSetEvent& event)
{
    // The next event settles a close held back by Reopen. An Opened absorbs it and is marked
    // reopened; another kind of event is preceded by a Closed of its own. The flag is cleared
    // first, since both ways call notify again.
    if (d->closeUntold) {
        d->closeUntold = false;
        if (event.kind == TDataEvent::Opened) {
            TDataSetEvent reopened = event;
            reopened.reopened = true;
            notify(reopened);
            return;
        }
        notify({TDataEvent::Closed});
    }
    if (d->observers.empty())
        return;
    if (d->controlsDisabled > 0 && event.kind != TDataEvent::UpdateRecord && event.kind != TDataEvent::CheckBrowse)
        return;
    // An observer told may detach itself or another: the ones to tell are
    // taken first, on the stack for the few a query has.
    const QVarLengthArray<TDataSetObserver*, 8> told(d->observers.cbegin(), d->observers.cend());
    for (TDataSetObserver* observer : told)
        if (std::find(d->observers.begin(), d->observers.end(), observer) != d->observers.end())
            observer->dataSetEvent(*this, event);
}

std::vector<TQuery*> TQuery::OwnedBy(const QObject* owner)
{
    std::vector<TQuery*> owned;
    for (TQuery* query : liveQueries())
        if (query->Owner == owner)
            owned.push_back(query);
    return owned;
}

void TQuery::databaseGone(TDatabase* database)
{
    if (d->attached != database)
        return;
    dropStatement();
    d->attached = nullptr;
    if (d->fixed == database)
        d->fixed = nullptr;
}

// A statement with rows not read yet reads them first, while its session is there.
void TQuery::dropStatement()
{
    if (m_active && d->more)
        fetchRows(-1);
    // The rows stay readable from memory; it is the next Open or ExecSQL that prepares anew.
    d->statement.reset();
    d->statementSession = nullptr;
    d->updates.drop();
}

TDatabase& TQuery::Database() const
{
    TDatabase* database = d->fixed;
    if (!database)
        database = TDatabase::FindDatabase(d->alias);
    if (!database)
        throw EDatabaseError(QStringLiteral("Banco de dados '") + d->alias + QStringLiteral("' não encontrado"));
    // An alias can lead to another database than last time, after a rename or once a new object is
    // registered. The query then changes its attachment and drops the statement made on the former
    // session, reading that statement's remaining rows first.
    if (d->attached != database) {
        if (d->attached)
            d->attached->detach(const_cast<TQuery*>(this));
        database->attach(const_cast<TQuery*>(this));
        d->attached = database;
        const_cast<TQuery*>(this)->dropStatement();
    }
    return *database;
}


void TQuery::ExecSQL()
{
    // The statement runs again: the rows it has not given yet are read first.
    if (m_active && d->more)
        fetchRows(-1);
    db::Connection& session = Database().Session();
    (void)FindParam(QString());
    try {
        db::Statement& statement = d->prepared(session, SQL);
        d->bindAll(statement, SQL);
        statement.execute();
        m_rowsAffected = statement.rowsAffected();
        // Rows the command gives back are stepped through and dropped, so that nothing is left
        // unread on the statement.
        if (statement.columnCount() > 0)
            while (statement.next()) {
            }
    } catch (const EDatabaseError& e) {
        raiseInUserWords(e, this, [this](const QString& column) {
            // The refused value is found by a parameter with the column's name. Without one the
            // text is empty.
            const TParam* param = FindParam(column);
            return param ? refusedValueText(param->Bound()) : QString();
        });
    }
}

void TQuery::Open()
{
    if (m_active)
        return;
    // The hook runs before the text and parameters are used, so it may still change them.
    run(BeforeOpen);
    db::Connection& session = Database().Session();
    // Parameters that follow the master take its values just before binding, so the detail rows
    // match the master as it stands now.
    for (const MasterValue& m : masterValues()) {
        m.param->m_value = m.value;
        m.param->m_followsMaster = true;
    }
    db::Statement* prepared = nullptr;
    try {
        prepared = &d->prepared(session, SQL);
        d->bindAll(*prepared, SQL);
        if (readsInBackgroundHere())
            prepared->mayLeaveHalfRead();
        prepared->execute();
    } catch (const EDatabaseError& e) {
        raiseInUserWords(e, this, {});
    }
    db::Statement& statement = *prepared;
    const int columns = statement.columnCount();
    if (columns == 0)
        throw EDatabaseError(QStringLiteral("O comando não retorna registros: ") + statementSummary(SQL));
    // Columns of the statement come first and added fields after them. With 5 and 2, indexes 0 to
    // 4 are stored and 5 and 6 are worked out here; other methods test against stored to tell them
    // apart.
    d->stored = std::size_t(columns);
    d->cells.reset(d->stored + d->added.size(), d->stored);
    d->rows = 0;
    d->journal.reset();
    fetchOpening(statement, session);
    d->columns.clear();
    d->columnsChanged();
    for (int c = 0; c < columns; ++c)
        d->columns.push_back(statement.column(c));
    // The fields are the columns' places: the same count keeps them.
    if (d->fields.size() != std::size_t(columns)) {
        // Clearing ends the life of the TField objects, so pointers to them held elsewhere are no
        // longer good after the column count changes.
        d->fields.clear();
        for (int c = 0; c < columns; ++c)
            d->fields.push_back(TField(this, c));
    }
    d->calculated.clear();
    try {
        d->resolveAddedFields();
    } catch (...) {
        // Rows and columns are already in place but the query is not active yet; without this it
        // would stay closed with data in it.
        d->dropBackgroundRead();
        d->clearRows();
        throw;
    }
    d->applyDisplayFormats();
    // A column the statement could not type (an expression, null in the
    // first row) takes the kind of its first value.
    for (int c = 0; c < columns; ++c) {
        auto& type = d->columns[std::size_t(c)].type;
        // The search covers the rows read so far. A column that is null in all of them stays
        // Unknown.
        for (int r = 0; type == FieldType::Unknown && r < d->rows; ++r) {
            switch (d->cells.at(std::size_t(r), std::size_t(c)).kind) {
            case db::RawValue::Kind::Integer: type = FieldType::Integer; break;
            case db::RawValue::Kind::Float: type = FieldType::Float; break;
            case db::RawValue::Kind::Text: type = FieldType::String; break;
            case db::RawValue::Kind::Bytes: type = FieldType::Blob; break;
            case db::RawValue::Kind::Null: break;
            }
        }
    }
    m_rowsAffected = 0;
    d->resetEditing();
    d->endEdit();
    // Set before the cursor is placed and observers are told, so that their questions are answered
    // as for an open query.
    m_active = true;
    if (d->master)
        d->master->closedByMaster = false;
    d->place(Move::First, -1);
    TDataSetEvent opened{TDataEvent::Opened, d->current};
    // Compared after the cursor is placed, since it concerns the current row, and before notify,
    // which clears closeUntold. Outside a Reopen it stays false.
    opened.unchanged = d->closeUntold && d->sameAsClosedRow();
    d->closedRow.kept = false;
    d->formatsUntold = false;
    notify(opened);
    run(AfterOpen);
    if (d->rows > 0)
        run(AfterScroll);
}

// An edit in progress is dropped, as closing a form drops what was typed.
void TQuery::Close()
{
    if (d->master)
        d->master->closedByMaster = false;
    const bool wasActive = m_active;
    if (wasActive) {
        run(BeforeClose);
        // Told while the rows are still there, as observers may look at the current one.
        notify({TDataEvent::CheckBrowse, d->current, 0, nullptr, true});
        // Lets EnableControls tell a query that was closed and opened again from one that stayed
        // open.
        if (d->controlsDisabled > 0)
            d->closedWhileDisabled = true;
    }
    d->closedRow.kept = false;
    // Has to come before clearRows, which empties the cells the copy is made from.
    if (wasActive && d->reopening)
        d->keepClosedRow();
    m_active = false;
    d->dropBackgroundRead();
    d->clearRows();
    if (wasActive) {
        // Inside Reopen the Closed is just noted, and notify joins it to the Opened that follows.
        if (d->reopening)
            d->closeUntold = true;
        else
            notify({TDataEvent::Closed});
        run(AfterClose);
    }
}

void TQuery::Reopen(const std::function<void()>& between)
{
    // Disabled controls already hear a close and an open as one, at the end.
    if (!m_active || d->controlsDisabled > 0 || d->observers.empty()) {
        Close();
        if (between)
            between();
        Open();
        return;
    }
    d->reopening = true;
    try {
        Close();
        // The flag covers the Close alone; a Close made by the callback below is then an ordinary
        // one.
        d->reopening = false;
        if (between)
            between();
        Open();
    } catch (...) {
        d->reopening = false;
        // The callback or the opening failed, so no Opened will absorb the close. Observers are
        // told it now, or they would go on showing a query that is shut.
        tellUntoldClose();
        throw;
    }
}

void TQuery::tellUntoldClose()
{
    if (!d->closeUntold)
        return;
    d->closeUntold = false;
    notify({TDataEvent::Closed});
}

bool TQuery::editing() const { return m_active && (d->state == dsEdit || d->state == dsInsert); }

void TQuery::requireActive() const
{
    if (!m_active)
        closedDataSet();
}

// The row being edited ends before the cursor leaves it: observers may
// refuse first, then the edit is posted when something was set and dropped
// otherwise, as the original's datasets did.
void TQuery::leaveRow()
{
    run(BeforeScroll);
    notify({TDataEvent::CheckBrowse, d->current});
    // Marks that the row is left by a move. A Cancel made from checkBrowseMode then leaves the
    // scroll hooks to that move, and they do not run twice.
    const Impl::Moving moving(*d);
    checkBrowseMode();
}

void TQuery::scroll(Move move, int to)
{
    requireActive();
    // Last needs the whole result. Next needs one more batch when it stands on the last row read:
    // with 50 rows read and current 49, 50 >= 50 fetches, so the end of a batch is not taken for
    // the end of the data.
    if (d->more && (move == Move::Last || (move == Move::Next && d->current + 1 >= d->rows)))
        fetchRows(move == Move::Last ? -1 : d->step);
    // A loop over every row with no one to tell and no hook to run moves
    // the cursor alone: reading stays as cheap as it was.
    const bool quiet = d->observers.empty() && !BeforeScroll && !AfterScroll;
    // A move that stays on its row, as Next on the last one, has just the end marks to set. With
    // an edit in progress the long way is taken even then, since the edit must be posted or
    // dropped.
    if (!editing() && (quiet || d->target(move, to) == d->current)) {
        d->place(move, to);
        return;
    }
    leaveRow();
    // Read after leaveRow, because dropping an inserted row can itself shift the cursor.
    const int from = d->current;
    d->place(move, to);
    arrived(from);
}

void TQuery::arrived(int from)
{
    if (d->current == from)
        return;
    notify({TDataEvent::Scrolled, d->current});
    run(AfterScroll);
}

void TQuery::run(const std::function<void(TQuery&)>& hook)
{
    if (hook)
        hook(*this);
}

void TQuery::First() { scroll(Move::First); }
void TQuery::Last() { scroll(Move::Last); }
void TQuery::Next() { scroll(Move::Next); }
void TQuery::Prior() { scroll(Move::Prior); }

bool TQuery::Eof() const { return !m_active || d->eof; }
bool TQuery::Bof() const { return !m_active || d->bof; }
bool TQuery::IsEmpty() const { return !m_active || d->rows == 0; }

int TQuery::RecordCount() const
{
    requireActive();
    // An exact count costs reading all that is left; FetchedRowCount gives the number so far
    // without that.
    if (d->more)
        const_cast<TQuery*>(this)->fetchRows(-1);
    return d->rows;
}

int TQuery::RecNo() const { return m_active && d->current >= 0 ? d->current + 1 : 0; }

void TQuery::SetRecNo(int recNo)
{
    requireActive();
    // Numbers start at 1 outside and at 0 inside: 3 moves to row 2. A number beyond the rows read
    // brings in the rest, and one still outside the range is ignored without an error.
    if (recNo > d->rows && d->more)
        fetchRows(-1);
    if (recNo < 1 || recNo > d->rows)
        return;
    scroll(Move::To, recNo - 1);
}

QVariant TQuery::RowValue(int row, int index) const { return d->cells.value(d->cellOfRow(m_active, row, index)); }

QString TQuery::RowText(int row, int index) const { return d->cellText(d->cellOfRow(m_active, row, index), index); }

QString TQuery::RowDisplayText(int row, int index) const
{
    return d->shownText(d->cellOfRow(m_active, row, index), index, true);
}

QString TQuery::RowDisplayText(int row, int index, const QString& mask) const
{
    return d->shownText(d->cellOfRow(m_active, row, index), index, true, mask.isEmpty() ? nullptr : &mask);
}

void TQuery::SetDisplayFormat(const QString& fieldName, const QString& mask)
{
    // A screen sets its formats again at each open, by names written as
    // the keys are: those are looked up as they stand, and the same mask
    // changes nothing.
    const bool asKey = std::none_of(fieldName.cbegin(), fieldName.cend(), [](QChar c) {
        return c.unicode() >= 0x80 || c.isSpace() || (c >= u'a' && c <= u'z');
    });
    // "Valor " has small letters and a blank and becomes VALOR, while VALOR is used as it stands.
    // Names with letters outside ASCII take the slower way too.
    const QString key = asKey ? fieldName : fieldName.trimmed().toUpper();
    if (const auto known = d->displayFormats.constFind(key);
        known == d->displayFormats.cend() ? mask.isEmpty() : *known == mask)
        return;
    if (mask.isEmpty())
        d->displayFormats.remove(key);
    else
        d->displayFormats.insert(key, mask);
    d->formatsGeneration = ~quint64(0);
    if (m_active) {
        d->applyDisplayFormats();
        // Makes keepClosedRow keep nothing, so the next reopening counts as changed and controls
        // show the row under the new mask.
        d->formatsUntold = true;
    }
}

void TQuery::SetDisplayLabel(const QString& fieldName, const QString& label)
{
    if (label.isEmpty())
        d->displayLabels.remove(fieldName.toUpper());
    else
        d->displayLabels.insert(fieldName.toUpper(), label);
}

int TQuery::FieldCount() const { return int(d->columns.size()); }

TField& TQuery::Fields(int index)
{
    if (index < 0 || std::size_t(index) >= d->columns.size())
        throw EDatabaseError(QStringLiteral("Índice de campo fora dos limites: ") + QString::number(index));
    return d->fieldAt(std::size_t(index));
}

void TQuery::Impl::keepClosedRow()
{
    // With added fields the stored cells do not tell all that is shown, and with an untold format
    // the same cells show differently. Nothing is kept then, and the next Opened is not marked
    // unchanged.
    if (!added.empty() || formatsUntold)
        return;
    ClosedRow& kept = closedRow;
    kept.fieldsVersion = currentFieldsVersion();
    kept.shapes.clear();
    for (const db::ColumnInfo& c : columns)
        kept.shapes.push_back({c.type, c.size, c.scale, c.precision});
    kept.formats = formats;
    kept.cells.clear();
    kept.bytes.clear();
    if (current >= 0 && current < rows)
        for (std::size_t c = 0; c < stored; ++c) {
            Cell cell = cellAt(true, int(c));
            if (cell.kind == db::RawValue::Kind::Text || cell.kind == db::RawValue::Kind::Bytes) {
                const std::string_view text = cells.stored(cell);
                // Text and bytes lie in the cell store and go with it, so they are copied and the
                // cell is aimed at the copy: ABC and then DE get offsets 0 and 3.
                cell.offset = kept.bytes.size();
                kept.bytes.append(text);
            }
            kept.cells.push_back(cell);
        }
    kept.kept = true;
}

bool TQuery::Impl::sameAsClosedRow()
{
    const ClosedRow& kept = closedRow;
    if (!kept.kept || !added.empty() || kept.fieldsVersion != currentFieldsVersion() || kept.formats != formats)
        return false;
    const bool sameColumns = std::equal(columns.begin(), columns.end(), kept.shapes.begin(), kept.shapes.end(),
                                        [](const db::ColumnInfo& c, const ClosedRow::Shape& shape) {
                                            return ClosedRow::Shape{c.type, c.size, c.scale, c.precision} == shape;
                                        });
    if (!sameColumns)
        return false;
    const bool hasRow = current >= 0 && current < rows;
    // Without a row on one side the two are the same just when the other has none either.
    if (!hasRow || kept.cells.empty())
        return !hasRow && kept.cells.empty();
    for (std::size_t c = 0; c < stored; ++c) {
        const Cell& now = cellAt(true, int(c));
        const Cell& was = kept.cells[c];
        if (now.kind != was.kind)
            return false;
        switch (now.kind) {
        case db::RawValue::Kind::Null: break;
        case db::RawValue::Kind::Integer:
            if (now.integer != was.integer)
                return false;
            break;
        case db::RawValue::Kind::Float:
            // Compared bit by bit: a NaN equals itself, and 0.0 differs from -0.0, which at worst
            // shows the row once more.
            if (std::bit_cast<quint64>(now.real) != std::bit_cast<quint64>(was.real))
                return false;
            break;
        case db::RawValue::Kind::Text:
        case db::RawValue::Kind::Bytes:
            if (cells.stored(now) != std::string_view(kept.bytes).substr(std::size_t(was.offset), was.size))
                return false;
            break;
        }
    }
    return true;
}

quint64 TQuery::Impl::nextFieldsVersion()
{
    // One counter serves all queries, so a version got from one query is not mistaken for that of
    // another.
    static std::atomic<quint64> last{0};
    return ++last;
}

quint64 TQuery::Impl::columnNamesGeneration() const
{
    // The names are compared once after the columns change. The number rises when they differ, so
    // reopening the same statement keeps the name maps and the fields version.
    if (!namesChecked) {
        const bool same = knownNames.size() == columns.size()
                          && std::equal(columns.begin(), columns.end(), knownNames.begin(),
                                        [](const db::ColumnInfo& c, const QString& n) { return c.name == n; });
        if (!same) {
            knownNames.clear();
            for (const db::ColumnInfo& c : columns)
                knownNames.push_back(c.name);
            ++namesGeneration;
        }
        namesChecked = true;
    }
    return namesGeneration;
}

quint64 TQuery::Impl::currentFieldsVersion()
{
    const quint64 names = columnNamesGeneration();
    // The address counts as well as the names: when the fields are stored elsewhere, pointers to
    // them are stale though the names are equal. A holder can compare versions instead of finding
    // its fields again.
    if (versionedGeneration != names || versionedFields != fields.data()) {
        versionedGeneration = names;
        versionedFields = fields.data();
        fieldsVersion = nextFieldsVersion();
    }
    return fieldsVersion;
}

quint64 TQuery::FieldsVersion() const { return d->currentFieldsVersion(); }

TField* TQuery::FindField(const QString& name)
{
    // Grids and controls ask for their fields at every reopening: a name
    // without blanks around it is looked up as it stands.
    const bool padded = !name.isEmpty() && (name.front().isSpace() || name.back().isSpace());
    const int index = d->columnIndex(padded ? name.trimmed() : name);
    return index < 0 ? nullptr : &d->fieldAt(std::size_t(index));
}

TField& TQuery::FieldByName(const QString& name)
{
    TField* field = FindField(name);
    if (!field)
        throw EDatabaseError(QStringLiteral("Campo '") + name + QStringLiteral("' não encontrado na consulta: ")
                             + statementSummary(SQL));
    return *field;
}

namespace {

bool matches(const QVariant& cell, FieldType type, const QVariant& wanted, int options)
{
    const bool cellNull = !cell.isValid() || cell.isNull();
    // A null finds null cells and nothing else, and a null cell matches no value, not even an
    // empty text.
    if (!wanted.isValid() || wanted.isNull())
        return cellNull;
    if (cellNull)
        return false;
    if (wanted.typeId() == QMetaType::QDate || wanted.typeId() == QMetaType::QDateTime) {
        if (!dataset::isNumber(cell))
            return false;
        const TDateTime day = wanted.typeId() == QMetaType::QDate ? fromQDate(wanted.toDate())
                                                                   : fromQDateTime(wanted.toDateTime());
        // Dates are day numbers, so half a second is 0.5 / 86400, about 0.0000058. Within that
        // distance two times count as equal, which absorbs the rounding of fractions.
        return std::fabs(cell.toDouble() - day) < 0.5 / 86400.0;
    }
    // Two numbers are compared as numbers, so 2 finds 2.0, and PartialKey has no say. A number
    // against a text goes on to the comparison of texts.
    if (dataset::isNumber(wanted) && dataset::isNumber(cell))
        return cell.toDouble() == wanted.toDouble();
    const QString have = dataset::valueText(cell, type);
    const QString want = dataset::valueText(wanted, FieldType::Unknown);
    const auto cs = (options & int(LocateOption::CaseInsensitive)) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (options & int(LocateOption::PartialKey))
        return have.startsWith(want, cs);
    return have.compare(want, cs) == 0;
}

}  // namespace

bool TQuery::Locate(const QString& fields, const QVariantList& values, int options)
{
    requireActive();
    std::vector<int> columns;
    for (const QString& name : fields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        TField& field = FieldByName(name.trimmed());
        columns.push_back(field.m_index);
    }
    if (columns.empty() || std::size_t(values.size()) != columns.size())
        throw EDatabaseError(QStringLiteral("Locate: ") + QString::number(columns.size()) + QStringLiteral(" campo(s) e ")
                             + QString::number(values.size()) + QStringLiteral(" valor(es)"));
    if (d->more)
        fetchRows(-1);
    // The row being edited is posted first, so the search sees what was typed.
    const bool left = editing();
    // Remembered so that the row is left once: here for an edit, or further down when a match on
    // another row is found.
    if (left)
        leaveRow();
    for (int r = 0; r < d->rows; ++r) {
        // The journal turns the visible position into a place in the cell store; r stays the
        // position the cursor is given.
        const auto row = std::size_t(d->rowOf(r));
        bool all = true;
        for (std::size_t k = 0; all && k < columns.size(); ++k) {
            const int c = columns[k];
            // Added fields have no value from the statement, so they are worked out for this row
            // before being compared.
            if (std::size_t(c) >= d->stored)
                d->calculate(int(row));
            all = matches(d->cells.value(d->cells.at(row, std::size_t(c))), d->columns[std::size_t(c)].type,
                          values[qsizetype(k)], options);
        }
        if (all) {
            // Without an edit the row is left just when a match lies elsewhere, so a search that
            // finds nothing keeps the cursor and runs no scroll hook.
            if (r != d->current && !left)
                leaveRow();
            const int from = d->current;
            d->place(Move::To, r);
            arrived(from);
            return true;
        }
    }
    return false;
}

// editing

TDataSetState TQuery::State() const { return m_active ? d->state : dsInactive; }
bool TQuery::Modified() const { return m_active && d->modified; }
bool TQuery::UpdatesPending() const { return m_active && d->journal.hasPending(); }

void TQuery::requireWritable() const
{
    if (!CachedUpdates && !UpdateObject)
        throw EDatabaseError(QStringLiteral("Não é possível modificar um conjunto de dados somente leitura: ")
                             + statementSummary(SQL));
}

void TQuery::checkBrowseMode()
{
    if (!editing())
        return;
    // Controls hand over typed values in answer to this, which can set modified, so the flag is
    // read afterwards.
    notify({TDataEvent::UpdateRecord, d->current});
    if (d->modified)
        postRecord();
    else
        Cancel();
}

void TQuery::Insert() { newRecord(false); }
void TQuery::Append() { newRecord(true); }

void TQuery::ReserveRows(int count)
{
    requireActive();
    if (count <= 0)
        return;
    // Texts of the declared widths, plain ASCII as nearly every text a
    // program writes is, take these bytes a row.
    std::size_t textWidth = 0;
    // Adds up the declared widths: texts of 40 and 10 reserve 50 a row. Columns without a declared
    // size add nothing.
    for (const db::ColumnInfo& c : d->columns)
        if (c.type == db::FieldType::String && c.size > 0)
            textWidth += std::size_t(c.size);
    d->cells.reserveRows(std::size_t(count), textWidth);
    d->journal.reserve(std::size_t(count));
}

void TQuery::newRecord(bool append)
{
    requireActive();
    requireWritable();
    run(BeforeInsert);
    leaveRow();
    if (append && d->more)
        fetchRows(-1);
    d->journal.track(d->rows);
    // Insert takes the current row's place and pushes it down. Of 3 rows with the cursor on 1,
    // Insert gives 1 and Append 3; in an empty query both give 0.
    const int at = append || d->rows == 0 ? d->rows : std::max(d->current, 0);
    const int row = int(d->cells.appendNulls());
    const int record = d->journal.insert(at, row);
    // Count, cursor and edit state are brought in line before the two events, as observers will
    // read the new row.
    ++d->rows;
    d->placeCursor(at);
    d->beginEdit(row, record, dsInsert);
    notify({TDataEvent::RowsInserted, at, 1});
    notify({TDataEvent::StateChanged, at});
    if (OnNewRecord) {
        try {
            OnNewRecord(*this);
        } catch (...) {
            // A handler that fails takes its new row with it, so no half-filled record stays in
            // edit.
            Cancel();
            throw;
        }
    }
    // Defaults given by the new-record handler are no change of the user's.
    d->modified = false;
    d->fieldModified.assign(d->columns.size(), false);
    run(AfterInsert);
    run(AfterScroll);
}

void TQuery::Edit()
{
    requireActive();
    if (editing())
        return;
    requireWritable();
    if (d->rows == 0) {
        Insert();
        return;
    }
    run(BeforeEdit);
    d->journal.track(d->rows);
    const int record = d->journal.recordAt(d->current);
    // The edit is made on a copy, and the row as read stays untouched. Cancel can then simply
    // forget the copy, and a write has the former values at hand.
    const int row = int(d->cells.copyRow(std::size_t(d->journal.currentOf(record))));
    d->beginEdit(row, record, dsEdit);
    notify({TDataEvent::StateChanged, d->current});
    run(AfterEdit);
}

void TQuery::Post()
{
    requireActive();
    if (!editing())
        return;
    // Told before writing, so that values still in the controls reach the row. Unlike
    // checkBrowseMode, this posts a record in which nothing was modified as well.
    notify({TDataEvent::UpdateRecord, d->current});
    postRecord();
}

void TQuery::postRecord()
{
    run(BeforePost);
    const bool inserting = d->state == dsInsert;
    const int record = d->editRecord;
    if (!CachedUpdates) {
        // Written at once; a failure leaves the row in edit, as it was.
        const int original = d->journal.originalOfRecord(record);
        // The change names two stored rows, the one with the new values and the one it came from.
        writeUpdates({{inserting ? dataset::ukInsert : dataset::ukModify, d->editRow, original}});
        d->journal.written(record, d->editRow);
    } else {
        d->journal.cachePost(record, d->editRow, inserting, d->current);
    }
    if (std::size_t(d->editRow) < d->calculated.size())
        d->calculated[std::size_t(d->editRow)] = 0;
    d->endEdit();
    notify({TDataEvent::RowChanged, d->current, 1});
    notify({TDataEvent::StateChanged, d->current});
    run(AfterPost);
}

void TQuery::Cancel()
{
    if (!editing())
        return;
    run(BeforeCancel);
    const bool inserting = d->state == dsInsert;
    // Within a move the move itself runs the scroll hooks.
    const bool scrolls = inserting && !d->moving;
    if (scrolls)
        run(BeforeScroll);
    // Kept for the events, since placeCursor may move off the row that is going away.
    const int row = d->current;
    if (inserting) {
        // An inserted row has to leave the list again. A cancelled edit needs no such step,
        // because the journal still shows the row as it was.
        d->journal.hide(d->current);
        --d->rows;
        d->placeCursor(d->current);
    }
    d->endEdit();
    notify({inserting ? TDataEvent::RowsRemoved : TDataEvent::RowChanged, row, 1});
    notify({TDataEvent::StateChanged, d->current});
    run(AfterCancel);
    if (scrolls)
        run(AfterScroll);
}

void TQuery::Delete()
{
    requireActive();
    // A new row was not written yet, so deleting it is the same as giving it up, and the delete
    // hooks do not run.
    if (d->state == dsInsert) {
        Cancel();
        return;
    }
    if (d->rows == 0)
        throw EDatabaseError(QStringLiteral("Não é possível executar esta operação em um conjunto de dados vazio"));
    requireWritable();
    run(BeforeDelete);
    run(BeforeScroll);
    notify({TDataEvent::CheckBrowse, d->current});
    const bool wasEditing = editing();
    // Deleting the last row read brings the next one, which becomes current.
    if (d->more && d->current == d->rows - 1)
        fetchRows(d->step);
    d->journal.track(d->rows);
    const int index = d->current;
    if (!CachedUpdates) {
        // A row without an original, below 0, has no counterpart to delete in the database, so
        // nothing is written.
        const int original = d->journal.originalOf(index);
        if (original >= 0)
            writeUpdates({{dataset::ukDelete, original, original}});
    } else {
        d->journal.cacheDelete(index);
    }
    // An edit in progress on the row is dropped here without being posted.
    d->endEdit();
    d->journal.hide(index);
    --d->rows;
    // Of 3 rows, deleting 1 leaves the cursor at 1 on the row that followed. Deleting 2 leaves two
    // rows, so the cursor is pulled back to 1 and eof is set.
    d->placeCursor(index);
    // Deleting the last row leaves the cursor past the end, so a loop of
    // "delete or next" ends.
    if (index >= d->rows)
        d->eof = true;
    notify({TDataEvent::RowsRemoved, index, 1});
    if (wasEditing)
        notify({TDataEvent::StateChanged, d->current});
    run(AfterDelete);
    run(AfterScroll);
}

void TQuery::ApplyUpdates()
{
    requireActive();
    // Brings a row still in edit into the journal, so that it is written with the others.
    Post();
    if (!d->journal.hasPending())
        return;
    using Pending = dataset::EditJournal::Pending;
    std::vector<dataset::UpdateChange> changes;
    for (const dataset::EditJournal::Change& c : d->journal.pendingChanges()) {
        switch (c.kind) {
        // An insertion has no former row, hence -1. A deletion has no new one, so it names the
        // former row in both places.
        case Pending::Inserted: changes.push_back({dataset::ukInsert, c.current, -1}); break;
        case Pending::Modified: changes.push_back({dataset::ukModify, c.current, c.original}); break;
        case Pending::Deleted: changes.push_back({dataset::ukDelete, c.original, c.original}); break;
        case Pending::None: break;
        }
    }
    // The journal still holds the changes afterwards, so they can be applied again if the caller's
    // transaction fails. CommitUpdates is what settles them.
    writeUpdates(changes);
}

void TQuery::CommitUpdates()
{
    if (m_active)
        d->journal.commit();
}

void TQuery::CancelUpdates()
{
    if (!m_active)
        return;
    // The edit in progress goes first, so that the journal is taken back without a row half in
    // use.
    Cancel();
    if (!d->journal.cancel())
        return;
    // Taken from the journal, since deleted rows come back and inserted ones go, and the old count
    // no longer fits.
    d->rows = d->journal.visibleCount();
    d->placeCursor(d->current);
    notify({TDataEvent::Reset, d->current});
}

void TQuery::writeUpdates(const std::vector<dataset::UpdateChange>& changes)
{
    // The writer is given look-ups rather than rows. The first reads a column from a stored row,
    // with nullopt for an unknown name. The second describes a column and answers null for added
    // fields too, as these are not columns of the statement.
    d->updates.write(
        *this, changes,
        [this](int row, QStringView column) -> std::optional<db::BindValue> {
            const int index = d->columnIndex(column);
            if (index < 0)
                return std::nullopt;
            return d->bindValue(row, index);
        },
        [this](QStringView column) -> const db::ColumnInfo* {
            const int index = d->columnIndex(column);
            return index < 0 || std::size_t(index) >= d->stored ? nullptr : &d->columns[std::size_t(index)];
        });
}

}  // namespace zelva
