#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QObject>
#include <QString>
#include <QVariant>

#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"
#include "platform/core/Decimal.h"
#include "platform/database/Connection.h"
#include "platform/database/DataEvents.h"
#include "platform/database/Strings.h"

namespace zelva {
namespace dataset {
struct UpdateChange;
struct NewValue;
}

class TDatabase;
class TDataSource;
class TQuery;

using TFieldType = db::FieldType;

// Where a field's values come from: the statement, OnCalcFields, or the row
// of a look-up dataset.
enum TFieldKind { fkData, fkCalculated, fkLookup };

// What a field tells a writer that builds the update statements from the
// fields (the original's provider): written in the update, compared in the
// WHERE of an update or delete, part of the key, kept from the client.
enum TProviderFlag : unsigned { pfInUpdate = 1u << 0, pfInWhere = 1u << 1, pfInKey = 1u << 2, pfHidden = 1u << 3 };
using TProviderFlags = unsigned;

// A column of an open query, read at the query's current row. In edit or
// insert state the setters change that row; anywhere else they raise (a
// calculated field is also set in OnCalcFields; a look-up field never is).
class TField {
public:
    [[nodiscard]] const QString& FieldName() const;
    // Its place in the query's Fields.
    [[nodiscard]] int Index() const { return m_index; }
    [[nodiscard]] TFieldType DataType() const;
    [[nodiscard]] TFieldKind FieldKind() const;
    // Declared width of a text column; 0 when it has none (numbers, dates,
    // expressions of no known width). Longer text is cut to it when set.
    [[nodiscard]] int Size() const;
    // Decimals declared for a number column (NUMBER(15,2): 2), or told by the
    // select's expression where Oracle tells them (ROUND(x, 2), CAST(x AS
    // NUMBER(15,7))); -1 when unknown, as for any other computed number.
    [[nodiscard]] int Scale() const;
    // Digits declared likewise (NUMBER(15,2): 15); 0 when unknown.
    [[nodiscard]] int Precision() const;
    [[nodiscard]] bool IsBlob() const;
    [[nodiscard]] bool IsNull() const;
    // Null reads as empty text, 0 or 0.0. Dates as text are "dd/mm/yyyy"
    // (with the time when it is not midnight); numbers without a locale and
    // never in exponent form, with every place of the column's scale
    // ("100000.00"), or, of no known scale, the digits they have ("100000",
    // "0.0001").
    [[nodiscard]] QString AsString() const;
    [[nodiscard]] int AsInteger() const;
    [[nodiscard]] qint64 AsLargeInt() const;
    [[nodiscard]] double AsFloat() const;
    // Amounts: to the ten-thousandth, never summed through double.
    [[nodiscard]] Currency AsCurrency() const;
    // A number at its column's scale, rounded half away from zero as the
    // column keeps it (a unit value of NUMBER(15,7) at 7 places, a quantity
    // at 4); of no known scale, at the places it has. Null reads as 0. Text
    // that is no number raises EConvertError naming the field; a number past
    // what 64 bits hold at the scale, the column's refusal ("Valor grande
    // demais para <label>: ...").
    [[nodiscard]] Decimal AsDecimal() const;
    [[nodiscard]] TDateTime AsDateTime() const;
    [[nodiscard]] bool AsBoolean() const;
    [[nodiscard]] QByteArray AsBytes() const;
    // The raw value: an invalid QVariant when null.
    [[nodiscard]] QVariant Value() const;

    // What a grid or a label shows, in the Brazilian form: the display format
    // when one is set (a number or date mask, as FormatNumberMask and
    // FormatDateMask take it); else dates "dd/mm/yyyy" (with " hh:nn:ss" when
    // not midnight), numbers of declared decimals grouped with them
    // ("24.018,95"), integers and codes ungrouped ("341"), other numbers
    // grouped with two decimals or every one they have ("0,125"), text as it is.
    [[nodiscard]] QString DisplayText() const;
    // What an edit shows while the user types: DisplayText without thousands
    // separators ("24018,95"), dates always in their plain form, so that
    // SetText reads it back.
    [[nodiscard]] QString Text() const;
    // Reads what a user typed: numbers in the Brazilian form ("24.018,95",
    // "-0,5"; "1.5" raises EConvertError rather than be guessed), dates
    // "dd/mm/yyyy" or "dd/mm/yy"; empty is null; text as SetAsString takes it.
    void SetText(const QString& text);
    // The mask DisplayText uses; the query keeps it by field name across
    // reopening (TQuery::SetDisplayFormat). Empty: none.
    [[nodiscard]] QString DisplayFormat() const;
    void SetDisplayFormat(const QString& mask);
    // The field as the user knows it, for messages: the label declared with
    // the query (TQuery::SetDisplayLabel), else the caption a control showing
    // the field gives it (the label beside an edit, a check box's text, a
    // grid's column title: see TDataSetObserver::fieldCaption), else the
    // column's name made readable ("CODIGO_EMPRESA": "Codigo empresa").
    [[nodiscard]] QString DisplayLabel() const;
    void SetDisplayLabel(const QString& label);
    // The field's provider flags and whether it must have a value, kept by
    // name as the display format is: a field starts written and compared
    // (pfInUpdate, pfInWhere), not required.
    [[nodiscard]] TProviderFlags ProviderFlags() const;
    void SetProviderFlags(TProviderFlags flags);
    [[nodiscard]] bool Required() const;
    void SetRequired(bool required);

    // Each setter converts to the column's kind: text into a number or date
    // column is read as one (empty text is null; text that is not a number
    // or date raises EConvertError); text longer than Size() keeps its first
    // characters; empty text is null, as Oracle keeps it.
    void SetAsString(const QString& value);
    void SetAsInteger(qint64 value);
    void SetAsFloat(double value);
    void SetAsCurrency(Currency value);
    // Rounded to the column's scale half away from zero, and past its
    // precision refused naming the field ("Valor grande demais para Valor
    // Unitário: cabem 8 dígitos antes da vírgula."), before it reaches the
    // row: the row holds what the column will keep.
    void SetAsDecimal(const Decimal& value);
    void SetAsDateTime(TDateTime value);
    void SetAsBoolean(bool value);  // 1 or 0; "T" or "F" in a text column
    void Clear();                   // null
    // Takes the variant's own type (text, integer, float; QDate/QDateTime as dates).
    void SetValue(const QVariant& value);

    // The value as fetched (or as last committed from the cache): what the
    // update statements bind as ":OLD_<name>". Null for an inserted row.
    [[nodiscard]] QVariant OldValue() const;
    [[nodiscard]] QString OldAsString() const;
    // The current value, the one posted or being edited.
    [[nodiscard]] QVariant NewValue() const;
    // Set since the current edit or insert began (a blob's "modified").
    [[nodiscard]] bool Modified() const;

private:
    friend class TQuery;
    TField(TQuery* query, int index) : m_query(query), m_index(index) {}
    void store(const dataset::NewValue& value);
    TQuery* m_query;
    int m_index;  // the column; a field of the query's own gets its place at each Open
};

// A parameter of a query, bound by name (":name" in the text).
class TParam {
public:
    [[nodiscard]] const QString& Name() const { return m_name; }
    [[nodiscard]] TFieldType DataType() const { return m_value.type; }
    [[nodiscard]] bool IsNull() const;
    void SetAsString(const QString& value);
    void SetAsInteger(qint64 value);
    void SetAsFloat(double value);
    // Bound as a number with every decimal of the amount.
    void SetAsCurrency(Currency value);
    // Bound as the number (its nearest double, which the engine reads as
    // the decimal again, to 15 significant digits); the column it is
    // written to keeps its own places.
    void SetAsDecimal(const Decimal& value);
    void SetAsDateTime(TDateTime value);
    void SetAsBoolean(bool value);  // bound as 1 or 0
    void SetNull();
    // Takes the variant's own type (text, integer, float; QDate/QDateTime as dates).
    void SetValue(const QVariant& value);
    [[nodiscard]] const db::BindValue& Bound() const { return m_value; }
    // Takes a value with its type as another parameter held it (Bound()).
    void SetBound(const db::BindValue& value);

private:
    friend class TQuery;
    explicit TParam(QString name) : m_name(std::move(name)) {}
    QVariant& given(TFieldType type);
    QString m_name;
    db::BindValue m_value;
    bool m_followsMaster = false;  // the value came from a master's row, not from the code
};

enum class LocateOption { CaseInsensitive = 1, PartialKey = 2 };

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

// What a save checks of the row it changes beyond the modify statement's
// WHERE: upWhereAll, that every column it writes still holds what was read
// (see ApplyUpdates); upWhereKeyOnly, nothing, for a row no other session
// writes.
enum TUpdateMode { upWhereAll, upWhereKeyOnly };

// The update object of a query with cached updates (UPD_<Name> on the forms):
// the statements that write one inserted, changed or deleted row. A name
// ":COL" binds the row's new value of column COL, ":OLD_COL" the value as
// fetched. A statement that is empty or only comments writes nothing, so
// a query on DUAL whose update object holds only comments keeps its rows in
// the cache alone (the in-memory tables of the screens).
class TUpdateSQL {
public:
    TStrings InsertSQL;
    TStrings ModifySQL;
    TStrings DeleteSQL;
};

// The query of the original's database engine: SQL as lines in the system's
// Oracle dialect, named parameters, and a bidirectional cursor over the rows.
class TQuery {
public:
    explicit TQuery(TDatabase& database);
    // Resolves the alias when the query runs ("Data_Base" by default).
    explicit TQuery(const QString& databaseName = QStringLiteral("Data_Base"));
    ~TQuery();
    TQuery(const TQuery&) = delete;
    TQuery& operator=(const TQuery&) = delete;

    TStrings SQL;

    // Parameters come from the text as it stands: a change to SQL is seen
    // here, keeping the values of the names that remain.
    [[nodiscard]] TParam& ParamByName(const QString& name);
    [[nodiscard]] TParam* FindParam(const QString& name);
    [[nodiscard]] int ParamCount();
    [[nodiscard]] TParam& Params(int index);

    void Open();
    void ExecSQL();
    void Close();
    // Close and Open as one step for those who show the query: the hooks run
    // as the two run them, and observers are told one Opened (reopened set)
    // in place of Closed and Opened, so a grid reads the query once and no
    // control shows it closed in between. `between` runs while the query is
    // closed (new parameters, a new text). Should it or the open fail,
    // observers are told Closed before the error travels on, so an error
    // dialog finds them showing the closed query.
    void Reopen(const std::function<void()>& between = {});
    [[nodiscard]] bool Active() const { return m_active; }
    [[nodiscard]] int RowsAffected() const { return m_rowsAffected; }

    // A move that goes to another row first tells CheckBrowse (an observer
    // may refuse it) and posts or drops the row being edited, then moves and
    // tells Scrolled. A move that stays where it is tells nothing.
    void First();
    void Next();
    void Prior();
    void Last();
    [[nodiscard]] bool Eof() const;
    [[nodiscard]] bool Bof() const;
    [[nodiscard]] bool IsEmpty() const;
    // Every row, read to the last first where the session reads in steps.
    [[nodiscard]] int RecordCount() const;
    // Where the session reads in steps (the pass-through engine), Open reads
    // the first rows and the rest comes when asked: FetchMore reads the next
    // step and tells RowsInserted. Next past the rows read, Last, RecordCount,
    // Locate, Append and the last row's Delete read what they need first. A
    // grid counts the rows read so far, never reading more by counting.
    [[nodiscard]] bool CanFetchMore() const;
    void FetchMore();
    [[nodiscard]] int FetchedRowCount() const;
    // A list of many rows shows its first ones at once: set before Open, it
    // makes Open read the first rows alone, a screenful, and the rest come
    // from the event loop a chunk at a time, told as RowsInserted, with no
    // one asking. Meanwhile the session finishes that read before it runs
    // anything else (see db::Statement::leaveHalfRead) and Close drops it;
    // what needs more rows reads them first, as above. A chunk that fails
    // is raised by the next call that reads rows. With no application
    // object, and so no event loop, Open reads as it would without it.
    bool ReadsInBackground = false;
    // 1-based number of the current row; 0 when there is none.
    [[nodiscard]] int RecNo() const;
    void SetRecNo(int recNo);

    // A visible row read without moving the cursor (for grids): row is
    // RecNo() - 1. Text as Fields(index).AsString() reads it on that row;
    // the value raw, an invalid QVariant when null or out of range.
    [[nodiscard]] QVariant RowValue(int row, int index) const;
    [[nodiscard]] QString RowText(int row, int index) const;
    // As Fields(index).DisplayText() reads it on that row.
    [[nodiscard]] QString RowDisplayText(int row, int index) const;
    // The same with the mask given in place of the field's (a grid column's
    // own display format); an empty mask is the field's.
    [[nodiscard]] QString RowDisplayText(int row, int index, const QString& mask) const;
    // The mask of the field's DisplayText, kept by name whether the query is
    // open or not, so that a screen sets it once before the first Open.
    void SetDisplayFormat(const QString& fieldName, const QString& mask);
    // The label a field's messages name it by (TField::DisplayLabel), kept
    // by name whether the query is open or not; empty drops it.
    void SetDisplayLabel(const QString& fieldName, const QString& label);
    // What a row of the query is, with its indefinite article ("um banco"),
    // for the messages that name a row; empty: "um registro".
    QString RecordName;

    [[nodiscard]] int FieldCount() const;
    [[nodiscard]] TField& Fields(int index);
    [[nodiscard]] TField& FieldByName(const QString& name);
    [[nodiscard]] TField* FindField(const QString& name);
    // Another number whenever the fields change (an open, a close, a field
    // of the query's own added), never the same in two queries: one who
    // keeps a field found by name finds it again only then.
    [[nodiscard]] quint64 FieldsVersion() const;

    // Fields of the query's own, declared before Open (or while open, when
    // observers are told LayoutChanged) and kept across reopening. They come
    // after the statement's fields in Fields, FieldByName, FieldCount and
    // RowValue, RowText and RowDisplayText, so grids show them. A name the
    // query already has is refused.
    // A calculated field holds what OnCalcFields sets on each row.
    TField& AddCalculatedField(const QString& name, TFieldType type, int size = 0);
    // A look-up field shows resultField of the row of lookupDataSet whose
    // lookupKeyFields hold this row's keyFields (names ';'-separated, in the
    // same order); null when no row matches or the look-up dataset is closed.
    // It follows the look-up dataset as it changes, and is read-only.
    TField& AddLookupField(const QString& name, const QString& keyFields, TQuery& lookupDataSet,
                           const QString& lookupKeyFields, const QString& resultField);

    // Fields are ';'-separated; values one per field. Moves to the first row
    // that matches and returns true, or stays and returns false.
    bool Locate(const QString& fields, const QVariantList& values, int options = 0);

    [[nodiscard]] TDatabase& Database() const;

    // editing
    // With CachedUpdates, Post and Delete change only the rows held here;
    // ApplyUpdates writes them through UpdateObject, CommitUpdates forgets
    // them once written, CancelUpdates brings back the rows as fetched.
    // Without it, Post and Delete write through UpdateObject at once; a query
    // with neither is read-only.
    bool CachedUpdates = false;
    TUpdateSQL* UpdateObject = nullptr;
    TUpdateMode UpdateMode = upWhereAll;

    [[nodiscard]] TDataSetState State() const;
    // A row being edited or inserted, not yet posted.
    [[nodiscard]] bool Editing() const
    {
        const TDataSetState s = State();
        return s == dsEdit || s == dsInsert;
    }
    // A new row before the current one (Insert) or after the last (Append).
    void Insert();
    void Append();
    // Room in the open query for `count` rows about to be inserted or
    // appended; a hint for a long run, it changes no row.
    void ReserveRows(int count);
    // On an empty query Edit inserts, as the original's datasets did.
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    // Whether a field was set since the current edit or insert began.
    [[nodiscard]] bool Modified() const;

    [[nodiscard]] bool UpdatesPending() const;
    // Runs, in the order the rows were first changed, the insert, modify or
    // delete statement of every pending row, inside a transaction of the
    // query's database (started here when none is open, and then committed
    // or rolled back here). On failure nothing of the cache changes and the
    // error travels on. A row in edit or insert is posted first.
    // A changed row that another session changed since it was read is no
    // lost update: each column the modify statement writes from a field
    // holding that column as read ("UPDATE ... SET MULTA = NVL(:MULTA, 0)"
    // over "SELECT MULTA ...") must still hold the value read, or already
    // the one written; else the save is refused with "O registro foi
    // alterado por outro usuário. Reabra-o para ver a alteração.", nothing
    // written, the cache as it was (UpdateMode upWhereKeyOnly checks nothing).
    void ApplyUpdates();
    void CommitUpdates();
    void CancelUpdates();

    // What the forms hook; each gets the query. A Before hook that raises
    // stops what it comes before. A move runs BeforeScroll, then tells
    // CheckBrowse, moves, tells Scrolled and runs AfterScroll (the last two
    // only when the row changed); Insert, Append and Delete move as well, and
    // so does Cancel of an insert. AfterScroll also follows AfterOpen when
    // there are rows.
    std::function<void(TQuery&)> BeforeOpen;
    std::function<void(TQuery&)> AfterOpen;
    std::function<void(TQuery&)> BeforeClose;
    std::function<void(TQuery&)> AfterClose;
    std::function<void(TQuery&)> BeforeScroll;
    std::function<void(TQuery&)> AfterScroll;
    std::function<void(TQuery&)> BeforeInsert;
    std::function<void(TQuery&)> OnNewRecord;  // a new row, before it counts as modified
    std::function<void(TQuery&)> AfterInsert;
    std::function<void(TQuery&)> BeforeEdit;
    std::function<void(TQuery&)> AfterEdit;
    std::function<void(TQuery&)> BeforePost;
    std::function<void(TQuery&)> AfterPost;
    std::function<void(TQuery&)> BeforeCancel;
    std::function<void(TQuery&)> AfterCancel;
    std::function<void(TQuery&)> BeforeDelete;
    std::function<void(TQuery&)> AfterDelete;
    // Sets the calculated fields of a row (with the usual setters, the query
    // in browse state) the first time one of its calculated or look-up values
    // is read (a grid painting the row, a field read on the current row), and
    // again once the row was changed or posted. Fields read in it read that
    // row, whichever is current; look-up fields are already set.
    std::function<void(TQuery&)> OnCalcFields;

    // master and detail
    // A detail query follows the current row of its data source's query (the
    // master). Open gives each parameter the code did not set itself the
    // master's field of the same name (":CODIGO" takes field CODIGO); with
    // the master on no row, or closed, they are null. An open detail reopens
    // when the master moves to a row of other values, posts one, is reset or
    // reopened, and closes with it; a closed detail stays closed. A row being
    // edited in the detail is posted first; changes still held in its cache
    // make the master refuse to leave its row (closing the master drops them).
    void SetDataSource(TDataSource* dataSource);
    [[nodiscard]] TDataSource* DataSource() const;

    // observers
    // Data sources, models and detail queries follow the query through its
    // events; the single hooks above are the screens' own.
    void AddObserver(TDataSetObserver* observer);
    void RemoveObserver(TDataSetObserver* observer);
    // Between the two, observers are told nothing; the last EnableControls
    // tells them Reset, so they read the query again as a whole. Calls nest.
    void DisableControls();
    void EnableControls();
    [[nodiscard]] bool ControlsDisabled() const;

    // The form a query belongs to, so that closing every query of a form
    // (FechaQueries) can find them.
    QObject* Owner = nullptr;
    [[nodiscard]] static std::vector<TQuery*> OwnedBy(const QObject* owner);

private:
    friend class TField;
    friend class TDatabase;
    enum class Move { First, Prior, Next, Last, To };
    class MasterLink;
    struct MasterValue {
        TParam* param;
        db::BindValue value;
    };
    // For the database object: it is going away, or its session changes.
    void databaseGone(TDatabase* database);
    void dropStatement();
    [[nodiscard]] bool editing() const;
    void requireActive() const;
    void checkBrowseMode();
    void leaveRow();
    void scroll(Move move, int to = -1);
    void arrived(int from);
    void postRecord();
    void run(const std::function<void(TQuery&)>& hook);
    void writeUpdates(const std::vector<dataset::UpdateChange>& changes);
    TField& addField(TFieldKind kind, const QString& name, TFieldType type, int size);
    // Reads up to `limit` more rows (every one when negative), telling RowsInserted.
    void fetchRows(int limit);
    // The first rows at Open; for a query that reads in the background, the
    // statement is then left half read and the event loop reads the rest.
    void fetchOpening(db::Statement& statement, const db::Connection& session);
    [[nodiscard]] bool readsInBackgroundHere() const;
    // Leaves the query's statement half read, the session to finish it
    // through this query; false when the session will not let it wait.
    [[nodiscard]] bool leaveHalfRead();
    void readChunk();
    class LookupWatch;
    void newRecord(bool append);
    void requireWritable() const;
    void notify(const TDataSetEvent& event);
    [[nodiscard]] std::vector<MasterValue> masterValues();
    void followMaster(bool always);
    void reopenWithMaster();
    void tellUntoldClose();
    void keepMasterRow();

    struct Impl;
    std::unique_ptr<Impl> d;
    bool m_active = false;
    int m_rowsAffected = 0;
};

}  // namespace zelva
