/*
 * Adds fields to a query that its statement does not return, and fills them row by row on demand.
 * addField registers a field, resolveAddedFields gives it a column after the statement's, and
 * calculate fills a row's own cells, through lookUp for look-up fields and then OnCalcFields. Two
 * caches save work: a flag per row in calculated, and a key index per look-up field. Changes in a
 * look-up dataset arrive through LookupWatch, which has refreshLookups drop both, so values are
 * worked out again at the next calculate. Columns must be resolved before a row is calculated,
 * since cells are addressed as stored plus the field's position in added.
 */
#include "platform/database/Query.h"

#include <cmath>

#include "platform/core/Errors.h"
#include "platform/database/QueryImpl.h"
#include "platform/database/QueryValues.h"

// The query's own fields: calculated ones, which OnCalcFields sets on each
// row, and look-up ones, which show a value of another dataset's row. Their
// values live in the row buffer after the statement's, set when first read.

namespace zelva {

using db::FieldType;
using dataset::Cell;
using Kind = db::RawValue::Kind;

namespace {

// Keeps the parts of a composite key apart: without it the keys 1, 23 and 12, 3 would both read
// 123.
const QChar kKeySeparator(0x1f);

QStringList fieldNames(const QString& names)
{
    QStringList list;
    for (const QString& name : names.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        list << name.trimmed();
    return list;
}

[[noreturn]] void noSuchField(const QString& name, const TStrings& sql)
{
    throw EDatabaseError(QStringLiteral("Campo '") + name + QStringLiteral("' não encontrado na consulta: ")
                         + dataset::statementSummary(sql));
}

}  // namespace

TFieldKind TField::FieldKind() const
{
    for (const TQuery::Impl::AddedField& f : m_query->d->added)
        if (f.field.get() == this)
            return f.kind;
    return fkData;
}

// The key of a row as the look-up index holds it: numbers of equal value
// are one key whether the engine gave them as integers or floats; a row
// with a null key matches nothing.
std::optional<QString> TQuery::Impl::keyOf(int row, const std::vector<int>& columns) const
{
    QString key;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Cell& cell = cells.at(std::size_t(row), std::size_t(columns[i]));
        if (i > 0)
            key += kKeySeparator;
        // The kind is not part of the key, so the text 3 and the number 3 give the same key.
        switch (cell.kind) {
        case Kind::Null: return std::nullopt;
        case Kind::Integer: key += QString::number(cell.integer); break;
        case Kind::Float:
            // A whole float is written as an integer: 3.0 gives 3, while 2.5 goes through
            // floatText. The bound keeps the cast within qint64 and within the whole numbers a
            // double holds exactly.
            key += std::trunc(cell.real) == cell.real && std::fabs(cell.real) < 9e15 ? QString::number(qint64(cell.real))
                                                                                    : dataset::floatText(cell.real);
            break;
        case Kind::Text: key += cells.text(cell); break;
        case Kind::Bytes: key += QString::fromLatin1(cells.bytes(cell)); break;
        }
    }
    return key;
}

TField& TQuery::AddCalculatedField(const QString& name, TFieldType type, int size)
{
    return addField(fkCalculated, name, type, size);
}

TField& TQuery::AddLookupField(const QString& name, const QString& keyFields, TQuery& lookupDataSet,
                               const QString& lookupKeyFields, const QString& resultField)
{
    const QStringList keys = fieldNames(keyFields);
    const QStringList lookupKeys = fieldNames(lookupKeyFields);
    // Keys pair up by position, the first with the first, so both lists need the same length: A;B
    // against X is refused, with 2 and 1 in the message.
    if (keys.isEmpty() || keys.size() != lookupKeys.size())
        throw EDatabaseError(QStringLiteral("Campo de pesquisa '") + name + QStringLiteral("': ") + QString::number(keys.size())
                             + QStringLiteral(" campo(s) chave e ") + QString::number(lookupKeys.size())
                             + QStringLiteral(" na pesquisa"));
    TField& field = addField(fkLookup, name, TFieldType::Unknown, 0);
    Impl::AddedField& f = d->added.back();
    f.keyFields = keys;
    // Not owned: dataSetDestroyed clears this pointer when the dataset goes away.
    f.lookup = &lookupDataSet;
    f.lookupKeyFields = lookupKeys;
    f.resultField = resultField.trimmed();
    if (!d->lookupWatch)
        d->lookupWatch = std::make_unique<LookupWatch>(*this);
    lookupDataSet.AddObserver(d->lookupWatch.get());
    // On an open query addField has already resolved the columns, but before this field had keys
    // or a dataset; this second pass finds its key columns and its type.
    if (m_active)
        d->resolveAddedFields();
    return field;
}

TField& TQuery::addField(TFieldKind kind, const QString& name, TFieldType type, int size)
{
    const QString wanted = name.trimmed();
    const bool taken = std::any_of(d->added.begin(), d->added.end(), [&wanted](const Impl::AddedField& f) {
        return f.info.name.compare(wanted, Qt::CaseInsensitive) == 0;
    });
    // Names are compared without regard to case with the fields added before; the statement's
    // columns are known, and so checked, only while the query is open.
    if (wanted.isEmpty() || taken || (m_active && d->columnIndex(wanted) >= 0))
        throw EDatabaseError(QStringLiteral("Campo '") + wanted + QStringLiteral("' já existe na consulta: ")
                             + dataset::statementSummary(SQL));
    Impl::AddedField f;
    f.kind = kind;
    f.info = db::ColumnInfo{wanted, type, size};
    // The index stays -1 until resolveAddedFields gives the field its column.
    f.field.reset(new TField(this, -1));
    d->added.push_back(std::move(f));
    if (m_active) {
        // The rows already read make room for it.
        d->cells.widen(1);
        // Comes after the cells are widened: from here on a calculated row writes to the new
        // column, which must exist in each row.
        d->resolveAddedFields();
        d->applyDisplayFormats();
        d->fieldModified.resize(d->columns.size(), false);
        notify({TDataEvent::LayoutChanged, d->current});
    }
    return *d->added.back().field;
}

// After the statement's columns, at Open or when a field is added to an open
// query: the query's own fields take their places, look-up fields find their
// keys and every row is set again.
void TQuery::Impl::resolveAddedFields()
{
    // Drops the own columns of an earlier pass, so that running this again does not append them
    // twice.
    columns.resize(stored);
    columnsChanged();
    for (std::size_t k = 0; k < added.size(); ++k) {
        AddedField& f = added[k];
        // With 5 statement columns, the first added field gets index 5 and the second 6.
        f.field->m_index = int(stored + k);
        f.keyColumns.clear();
        for (const QString& key : f.keyFields) {
            const int column = columnIndex(key);
            // Only a statement's column can be a key, because keyOf reads the cells as they are
            // and does not calculate the row first.
            if (column < 0 || std::size_t(column) >= stored)
                noSuchField(key, self.SQL);
            f.keyColumns.push_back(column);
        }
        f.indexed = false;
        f.index.clear();
        columns.push_back(f.info);
    }
    columnsChanged();
    (void)refreshLookups();
}

void TQuery::Impl::lookupsChanged()
{
    // A changed type or size alters the column itself and is told as LayoutChanged; otherwise only
    // values may differ, and Reset is enough.
    const bool layout = refreshLookups();
    if (self.m_active && columns.size() > stored)
        self.notify({layout ? TDataEvent::LayoutChanged : TDataEvent::Reset, current});
}

bool TQuery::Impl::refreshLookups()
{
    bool layout = false;
    for (std::size_t k = 0; k < added.size(); ++k) {
        AddedField& f = added[k];
        f.indexed = false;
        f.index.clear();
        // The last test skips a field whose column is not in place yet, as columns is indexed with
        // stored + k below.
        if (f.kind != fkLookup || !f.lookup || !f.lookup->m_active || columns.size() <= stored + k)
            continue;
        // A look-up field is of its result field's kind, known once the look-up dataset is open.
        const Impl& l = *f.lookup->d;
        const int result = l.columnIndex(f.resultField);
        if (result < 0)
            continue;
        // The type goes into the column list, not into the field's own info, so the next
        // resolveAddedFields starts from Unknown again.
        db::ColumnInfo& info = columns[stored + k];
        const db::ColumnInfo& from = l.columns[std::size_t(result)];
        if (info.type != from.type || info.size != from.size || info.scale != from.scale
            || info.precision != from.precision) {
            info.type = from.type;
            info.size = from.size;
            info.scale = from.scale;
            info.precision = from.precision;
            layout = true;
        }
    }
    // Only the flags are cleared here; the old values stay in the cells until calculate replaces
    // them.
    std::fill(calculated.begin(), calculated.end(), char(0));
    return layout;
}

void TQuery::Impl::calculate(int row)
{
    // Rows fetched or appended since the last call have no flag yet; they come in as not
    // calculated.
    if (std::size_t(row) >= calculated.size())
        calculated.resize(cells.rows(), char(0));
    if (calculated[std::size_t(row)])
        return;
    // Set before the work, so that a handler reading this same row returns at the test above
    // instead of recursing without end.
    calculated[std::size_t(row)] = 1;
    // Fields read in OnCalcFields read this row, and only calculated fields take values.
    struct Shown {
        // The initialisers save the previous row and flag, so nested calculations unwind in order,
        // also when the handler throws. In this body row is the parameter; in the destructor it is
        // the saved member.
        Shown(Impl& d, int row) : d(d), row(d.shownRow), calculating(d.calculating)
        {
            d.shownRow = row;
            d.calculating = true;
        }
        ~Shown()
        {
            d.shownRow = row;
            d.calculating = calculating;
        }
        Shown(const Shown&) = delete;
        Shown& operator=(const Shown&) = delete;
        Impl& d;
        int row;
        bool calculating;
    };
    try {
        // Runs before the handler, which thus finds look-up values in place and calculated fields
        // null, with nothing left from an earlier calculation.
        for (std::size_t k = 0; k < added.size(); ++k) {
            if (added[k].kind == fkLookup)
                lookUp(added[k], row);
            else
                cells.setNull(std::size_t(row), stored + k);
        }
        if (self.OnCalcFields) {
            const Shown shown(*this, row);
            self.OnCalcFields(self);
        }
    } catch (...) {
        // A failed row is not kept as done: the next read tries again and reports the error again.
        calculated[std::size_t(row)] = 0;
        throw;
    }
}

void TQuery::Impl::lookUp(AddedField& f, int row)
{
    // The column follows from the position of f inside added, so f must be the element itself,
    // never a copy.
    const std::size_t column = stored + std::size_t(&f - added.data());
    // Null is the answer for each early return below: dataset closed, null key or no match.
    cells.setNull(std::size_t(row), column);
    if (!f.lookup || !f.lookup->m_active)
        return;
    Impl& l = *f.lookup->d;
    if (!f.indexed) {
        if (l.more) {
            // Nothing of ours used these rows yet: what they tell is no news.
            const bool was = fetchingLookups;
            // Events raised by the fetch come back through LookupWatch, which ignores them while
            // this is set; otherwise they would clear flags in the middle of this calculation.
            fetchingLookups = true;
            try {
                f.lookup->fetchRows(-1);
            } catch (...) {
                fetchingLookups = was;
                throw;
            }
            fetchingLookups = was;
        }
        std::vector<int> keys;
        for (const QString& key : f.lookupKeyFields) {
            const int c = l.columnIndex(key);
            if (c < 0)
                noSuchField(key, f.lookup->SQL);
            keys.push_back(c);
        }
        f.resultColumn = l.columnIndex(f.resultField);
        if (f.resultColumn < 0)
            noSuchField(f.resultField, f.lookup->SQL);
        // The index holds row positions in the look-up dataset, not buffer rows, hence rowOf both
        // here and when the value is read. Rows with a null key are left out.
        for (int r = 0; r < l.rows; ++r)
            if (const auto key = l.keyOf(l.rowOf(r), keys))
                f.index.insert(*key, r);  // the first row of a key stays
        f.indexed = true;
    }
    const auto key = keyOf(row, f.keyColumns);
    const auto at = key ? f.index.constFind(*key) : f.index.constEnd();
    if (at == f.index.constEnd() || *at >= l.rows)
        return;
    const Cell& found = l.cells.at(std::size_t(l.rowOf(*at)), std::size_t(f.resultColumn));
    switch (found.kind) {
    case Kind::Null: break;
    case Kind::Integer: cells.setInteger(std::size_t(row), column, found.integer); break;
    case Kind::Float: cells.setReal(std::size_t(row), column, found.real); break;
    case Kind::Text:
    // Text is copied as its stored bytes with its kind, without a detour through QString, and the
    // row keeps its own copy.
    case Kind::Bytes: cells.setBytes(std::size_t(row), column, found.kind, l.cells.bytes(found)); break;
    }
}

void TQuery::LookupWatch::dataSetEvent(TQuery& /*dataSet*/, const TDataSetEvent& event)
{
    if (m_query.d->fetchingLookups)
        return;
    // Only events that can change which rows exist or what they hold matter; scrolling does not,
    // as a match depends on the key and not on the current row.
    switch (event.kind) {
    case TDataEvent::Opened:
    case TDataEvent::Closed:
    case TDataEvent::Reset:
    case TDataEvent::RowsInserted:
    case TDataEvent::RowsRemoved:
    case TDataEvent::RowChanged: m_query.d->lookupsChanged(); break;
    case TDataEvent::Scrolled:
    case TDataEvent::FieldChanged:
    case TDataEvent::StateChanged:
    case TDataEvent::UpdateRecord:
    case TDataEvent::CheckBrowse:
    case TDataEvent::LayoutChanged: break;
    }
}

void TQuery::LookupWatch::dataSetDestroyed(TQuery& dataSet)
{
    // Several fields may use the same dataset. Their pointers are cleared before lookupsChanged,
    // which would otherwise follow them into the dataset being destroyed; the fields then read as
    // null.
    for (Impl::AddedField& f : m_query.d->added)
        if (f.lookup == &dataSet)
            f.lookup = nullptr;
    m_query.d->lookupsChanged();
}

}  // namespace zelva
