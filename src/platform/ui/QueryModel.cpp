/*
 * Turns a query's rows into table cells and keeps the views in step with it. Events come through
 * Link to dataEvent, which announces an exact insertion or removal or else falls back to reset;
 * reset has resolve match the columns to field numbers, and data then reads cells by row number
 * without moving the cursor. Edits go back through setData, which does move it. Once resolve has
 * run, m_fields, m_types and m_masks run parallel to m_columns, and m_columnsVersion tells whether
 * results worked out earlier still fit. applyColumns carries widths and hidden marks to the header
 * after a reset.
 */
#include "platform/ui/QueryModel.h"

#include <algorithm>

#include <QFont>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>

#include "platform/ui/Application.h"

namespace zelva {

namespace {

bool isNumeric(TFieldType type) { return type == TFieldType::Integer || type == TFieldType::Float; }

}  // namespace

// Through the query's index of its names: a grid looks up each of its
// columns at every reopening.
int fieldIndexOf(TQuery& query, const QString& name)
{
    // The name is compared again, so a field that FindField gives under another name counts as not
    // found.
    const TField* field = query.FindField(name);
    return field && field->FieldName().compare(name, Qt::CaseInsensitive) == 0 ? field->Index() : -1;
}

TQueryModel::TQueryModel(QObject* parent) : QAbstractTableModel(parent) {}

TQueryModel::TQueryModel(TQuery& query, QObject* parent)
    : QAbstractTableModel(parent), m_ownSource(std::make_unique<TDataSource>(&query)), m_allFields(true)
{
    // While a constructor runs, fieldsChanging is this class's empty version: a reset made from
    // here does not reach a subclass's override.
    SetDataSource(m_ownSource.get());
}

TQueryModel::TQueryModel(TQuery& query, std::vector<TGridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), m_ownSource(std::make_unique<TDataSource>(&query)), m_columns(std::move(columns))
{
    SetDataSource(m_ownSource.get());
}

// The link leaves the data source before the model's own goes.
TQueryModel::~TQueryModel() { m_link.SetDataSource(nullptr); }

// The link tells Closed and Opened as it leaves and starts showing a query;
// with nothing open to show, the columns stand over no rows.
void TQueryModel::SetDataSource(TDataSource* dataSource)
{
    m_link.SetDataSource(dataSource);
    if (!m_link.Active())
        reset(true, true);
}

void TQueryModel::Link::dataEvent(const TDataSetEvent& event) { m_model.dataEvent(event); }

QString TQueryModel::Link::fieldCaption(const QString& fieldName) const
{
    // The first column of the field that has a caption names it, without ampersands: "&Nome" gives
    // "Nome".
    for (const TGridColumn& column : m_model.m_columns)
        if (column.FieldName.compare(fieldName, Qt::CaseInsensitive) == 0 && !column.Caption.isEmpty())
            return QString(column.Caption).remove(QLatin1Char('&'));
    return {};
}

void TQueryModel::dataEvent(const TDataSetEvent& event)
{
    switch (event.kind) {
    case TDataEvent::Opened:
    case TDataEvent::LayoutChanged: reset(true); break;
    // Told while the data source may still look active (being disabled or
    // given another query): the rows are gone all the same.
    case TDataEvent::Closed: reset(true, true); break;
    case TDataEvent::Reset: reset(false); break;
    case TDataEvent::RowsInserted: {
        const TQuery* query = DataSet();
        // The event is followed row by row only if it explains the whole difference: with 10 rows
        // shown, 5 inserted at row 10 need a query that now holds 15. Otherwise m_rows would drift
        // from the query, so everything is read again.
        if (event.count <= 0 || event.row < 0 || event.row > m_rows || !query
            || query->FetchedRowCount() != m_rows + event.count) {
            reset(false);
            break;
        }
        m_changing = true;
        // The query already holds the new rows while beginInsertRows still lets views read the old
        // numbering. With 2 rows put in at 3, old row 3 is read from query row 5. The shift is
        // cleared before m_rows grows, as from then on both numberings agree.
        m_shiftFrom = event.row;
        m_shift = event.count;
        beginInsertRows(QModelIndex(), event.row, event.row + event.count - 1);
        m_shiftFrom = -1;
        m_shift = 0;
        m_rows += event.count;
        endInsertRows();
        m_changing = false;
        tellCurrentRow();
        break;
    }
    case TDataEvent::RowsRemoved: {
        const TQuery* query = DataSet();
        if (event.count <= 0 || event.row < 0 || event.row + event.count > m_rows || !query
            || query->FetchedRowCount() != m_rows - event.count) {
            reset(false);
            break;
        }
        m_changing = true;
        // The mirror of the insertion: with 2 rows removed at 3, old rows 3 and 4 have nothing
        // left to read and show blank, while old row 5 is read from query row 3 until
        // beginRemoveRows returns.
        m_goneFrom = event.row;
        m_shiftFrom = event.row + event.count;
        m_shift = -event.count;
        beginRemoveRows(QModelIndex(), event.row, event.row + event.count - 1);
        m_goneFrom = m_shiftFrom = -1;
        m_shift = 0;
        m_rows -= event.count;
        endRemoveRows();
        m_changing = false;
        tellCurrentRow();
        break;
    }
    case TDataEvent::RowChanged:
    case TDataEvent::FieldChanged:
        // A change of one field announces the whole row. An event for a row not shown, or a model
        // without columns, has no valid index to announce.
        if (event.row >= 0 && event.row < m_rows && !m_columns.empty())
            emit dataChanged(index(event.row, 0), index(event.row, columnCount() - 1));
        break;
    case TDataEvent::Scrolled: emit currentRowChanged(event.row); break;
    // Link's event mask leaves these three out; they are listed so that the switch names them.
    case TDataEvent::StateChanged:
    case TDataEvent::UpdateRecord:
    case TDataEvent::CheckBrowse: break;
    }
}

void TQueryModel::tellCurrentRow()
{
    // RecNo counts from 1 and the model's rows from 0, so record 5 is told as row 4. The link is
    // asked first because DataSet may be null.
    emit currentRowChanged(m_rows > 0 && m_link.Active() ? DataSet()->RecNo() - 1 : -1);
}

void TQueryModel::reset(bool newFields, bool closed)
{
    // Set before fieldsChanging, so that a SetColumns called from there only stores its columns
    // and leaves the matching to the resolve below.
    m_resetting = m_changing = true;
    if (newFields)
        fieldsChanging();
    beginResetModel();
    const bool active = !closed && m_link.Active();
    resolve(active);
    m_rows = active ? DataSet()->FetchedRowCount() : 0;
    endResetModel();
    m_resetting = m_changing = false;
    if (closed)
        emit currentRowChanged(-1);
    else
        tellCurrentRow();
}

// A column whose field the query lacks shows blank, as a grid column bound
// to a field that is not there does. Fields found for the same columns in
// the same fields of the same query stand; their kinds are read again, as a
// look-up field's becomes known with its name unchanged.
void TQueryModel::resolve(bool active)
{
    TQuery* query = DataSet();
    const quint64 fields = active ? query->FieldsVersion() : 0;
    if (active && m_resolved.query == query && m_resolved.fields == fields && m_resolved.columns == m_columnsVersion) {
        for (std::size_t c = 0; c < m_fields.size(); ++c)
            m_types[c] = m_fields[c] >= 0 ? query->Fields(m_fields[c]).DataType() : TFieldType::Unknown;
        return;
    }
    if (m_allFields) {
        m_columns.clear();
        if (active)
            for (int i = 0; i < query->FieldCount(); ++i)
                m_columns.emplace_back(query->Fields(i).FieldName());
        // Raised before m_resolved is filled in below, so that the rebuilt list counts as the
        // resolved one and the next pass over the same fields can return early.
        ++m_columnsVersion;
    }
    m_fields.clear();
    m_types.clear();
    for (const TGridColumn& column : m_columns) {
        const int field = active ? fieldIndexOf(*query, column.FieldName) : -1;
        m_fields.push_back(field);
        m_types.push_back(field >= 0 ? query->Fields(field).DataType() : TFieldType::Unknown);
    }
    // Masks depend on the columns alone, so they are parsed again only when the version has moved,
    // not when the query's fields have.
    if (m_maskedColumns != m_columnsVersion) {
        m_masks.clear();
        for (const TGridColumn& column : m_columns)
            m_masks.emplace_back(column.EditMask);
        m_maskedColumns = m_columnsVersion;
    }
    // An inactive pass leaves an empty record whose null query matches no open one, so the next
    // active pass looks every field up again.
    m_resolved = active ? Resolved{query, fields, m_columnsVersion} : Resolved{};
}

void TQueryModel::SetColumns(std::vector<TGridColumn> columns)
{
    // Worked out before the move, while both lists are whole. The same names, formats and masks in
    // the same order, with a Width of 120 in place of 80, take the light path below. A model that
    // was showing all fields always resets.
    const bool sameFields = !m_allFields && columns.size() == m_columns.size()
                            && std::equal(columns.begin(), columns.end(), m_columns.begin(),
                                          [](const TGridColumn& a, const TGridColumn& b) {
                                              return a.FieldName.compare(b.FieldName, Qt::CaseInsensitive) == 0
                                                     && a.DisplayFormat == b.DisplayFormat && a.EditMask == b.EditMask;
                                          });
    m_allFields = false;
    m_columns = std::move(columns);
    ++m_columnsVersion;
    // Called from fieldsChanging: a nested reset would clear m_resetting and m_changing before the
    // outer one is done.
    if (m_resetting)
        return;
    if (!sameFields) {
        reset(false);
        return;
    }
    resolve(m_link.Active());
    if (!m_columns.empty()) {
        // Besides repainting the captions, this signal runs the apply connected in showIn, which
        // is how new widths and hidden marks reach the header without a reset.
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        if (m_rows > 0)
            emit dataChanged(index(0, 0), index(m_rows - 1, columnCount() - 1), {Qt::TextAlignmentRole});
    }
}

int TQueryModel::fieldIndex(int column) const
{
    return column >= 0 && std::size_t(column) < m_fields.size() ? m_fields[std::size_t(column)] : -1;
}

// Caption, padding and the room of the sort mark, as the header's style
// measures a section.
int TQueryModel::captionWidth(const QTableView& view, int column, std::size_t font) const
{
    const QHeaderView* header = view.horizontalHeader();
    const QString text = headerData(column, Qt::Horizontal).toString();
    const QStyle* style = header->style();
    // The cache is keyed by the caption alone, so headers of different fonts replace each other's
    // entry; comparing font and style keeps one from taking the other's width.
    if (const auto known = m_captionWidths.constFind(text);
        known != m_captionWidths.cend() && known->font == font && known->style == style)
        return known->width;
    QStyleOptionHeader option;
    option.initFrom(header);
    option.section = column;
    option.text = text;
    option.sortIndicator = QStyleOptionHeader::SortDown;
    option.fontMetrics = header->fontMetrics();
    const int width = style->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width();
    m_captionWidths.insert(text, {font, style, width});
    return width;
}

void TQueryModel::applyColumns(QTableView& view) const
{
    // Each change of a section lays the header out again: only what differs
    // is set, and nothing when the header holds what was set last for the
    // same columns under the same font and style. The header's font is
    // hashed once for all its captions.
    const QHeaderView* header = view.horizontalHeader();
    // An entry stays until its header is destroyed, even when it is no longer held, so each header
    // is watched once and its signals are not connected twice.
    const auto known = m_applied.find(header);
    if (known == m_applied.end())
        watch(*header);
    Applied& applied = known == m_applied.end() ? m_applied[header] : *known;
    if (applied.held && applied.columns == m_columnsVersion && applied.style == header->style()
        && applied.defaultSize == header->defaultSectionSize() && applied.font == header->font())
        return;
    const std::size_t font = qHash(header->font());
    std::vector<Section> wanted;
    wanted.reserve(m_columns.size());
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        // A Width of 80 under a caption that measures 95 gives 95; a Width of 0 starts from the
        // header's default size.
        const int width = m_columns[c].Width > 0 ? m_columns[c].Width : header->defaultSectionSize();
        wanted.push_back({!m_columns[c].Visible, std::max(width, captionWidth(view, int(c), font))});
    }
    const Applied given{wanted, true, m_columnsVersion, header->font(), header->style(), header->defaultSectionSize()};
    // The inputs changed but the sections came out the same: only the record is renewed, and the
    // header is not laid out again.
    if (applied.held && applied.sections == wanted) {
        applied = given;
        return;
    }
    // While this is set, the handler in watch ignores the resizes made here; otherwise they would
    // mark the record as not held.
    m_applying = true;
    for (std::size_t c = 0; c < wanted.size(); ++c) {
        const int column = int(c);
        if (view.isColumnHidden(column) != wanted[c].hidden)
            view.setColumnHidden(column, wanted[c].hidden);
        if (view.columnWidth(column) != wanted[c].width)
            view.setColumnWidth(column, wanted[c].width);
    }
    m_applying = false;
    applied = given;
}

// A section the user resized gets its width back at the next reset.
void TQueryModel::watch(const QHeaderView& header) const
{
    const QHeaderView* watched = &header;
    const auto changed = [this, watched] {
        if (!m_applying)
            m_applied[watched].held = false;
    };
    connect(watched, &QHeaderView::sectionResized, this, changed);
    connect(watched, &QHeaderView::sectionCountChanged, this, changed);
    // The pointer is only a key by now. Removing it keeps a later header at the same address from
    // inheriting this one's record and going unwatched.
    connect(watched, &QObject::destroyed, this, [this, watched] { m_applied.remove(watched); });
}

void TQueryModel::showIn(QTableView& view)
{
    // The model goes in first, since the header has its sections only then. The view is the
    // context of both connections below, so they end with it, and a view since given another model
    // is left alone.
    view.setModel(this);
    applyColumns(view);
    QTableView* shown = &view;
    const auto apply = [this, shown] {
        if (shown->model() == this)
            applyColumns(*shown);
    };
    connect(this, &QAbstractItemModel::modelReset, shown, apply);
    connect(this, &QAbstractItemModel::headerDataChanged, shown, apply);
}

int TQueryModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }

int TQueryModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_columns.size()); }

int TQueryModel::queryRow(int row) const
{
    // Outside beginInsertRows and beginRemoveRows both marks are -1 and the row passes through
    // unchanged.
    if (m_goneFrom >= 0 && row >= m_goneFrom && row < m_shiftFrom)
        return -1;
    if (m_shiftFrom >= 0 && row >= m_shiftFrom)
        return row + m_shift;
    return row;
}

QString TQueryModel::cellText(int row, std::size_t column) const
{
    // Checks nothing itself: data has already made sure of the link, the row and the field.
    const TQuery& query = *DataSet();
    return m_masks[column].Shown(query.RowDisplayText(row, m_fields[column], m_columns[column].DisplayFormat));
}

QVariant TQueryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const std::size_t c = std::size_t(index.column());
    // SetColumns can store a longer list before resolve has run, so a column valid for columnCount
    // may have no field yet.
    if (c >= m_fields.size())
        return {};
    const int field = m_fields[c];
    const TQuery* query = DataSet();
    const int row = queryRow(index.row());
    // The query can change before the model hears of it, so row and field are held against the
    // query's own counts, not m_rows.
    if (field < 0 || !m_link.Active() || row < 0 || row >= query->FetchedRowCount() || field >= query->FieldCount())
        return {};
    const QStringList marcas = checkValues(int(c));
    if (!marcas.isEmpty()) {
        switch (role) {
        case Qt::CheckStateRole:
            // Only the first value ticks the box: with "1;0", a field showing "0", blank or
            // anything else is unticked. The display and edit roles stay blank so that no text
            // stands beside the box.
            return query->RowDisplayText(row, field) == marcas.value(0) ? Qt::Checked : Qt::Unchecked;
        case Qt::DisplayRole:
        case Qt::EditRole: return {};
        default: break;
        }
    }
    switch (role) {
    case Qt::DisplayRole: return cellText(row, c);
    // A column's own format may round: the editor starts from the field's
    // whole value, which SetText reads back.
    case Qt::EditRole: return query->RowDisplayText(row, field);
    case Qt::TextAlignmentRole: {
        const TAlignment alignment = m_columns[c].Alignment.value_or(isNumeric(m_types[c]) ? taRightJustify : taLeftJustify);
        return QVariant::fromValue(qtAlignment(alignment));
    }
    case Qt::ForegroundRole: {
        const QColor colour = RowTextColor ? RowTextColor(*DataSet(), row) : QColor();
        return colour.isValid() ? QVariant(colour) : QVariant();
    }
    case Qt::BackgroundRole: {
        const QColor colour = RowBackColor ? RowBackColor(*DataSet(), row) : QColor();
        return colour.isValid() ? QVariant(colour) : QVariant();
    }
    case Qt::FontRole: {
        if (!RowItalic || !RowItalic(*DataSet(), row))
            return {};
        QFont font;
        font.setItalic(true);
        return font;
    }
    default: return {};
    }
}

QVariant TQueryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || std::size_t(section) >= m_columns.size()
        || std::size_t(section) >= m_types.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const std::size_t c = std::size_t(section);
    const TGridColumn& column = m_columns[c];
    switch (role) {
    case Qt::DisplayRole: return column.Caption.isEmpty() ? column.FieldName : column.Caption;
    case Qt::TextAlignmentRole: {
        // The header falls back in steps: its own alignment, then the column's, then the field's
        // kind, so an integer column with neither set has its caption on the right.
        const TAlignment data = column.Alignment.value_or(isNumeric(m_types[c]) ? taRightJustify : taLeftJustify);
        return QVariant::fromValue(qtAlignment(column.HeaderAlignment.value_or(data)));
    }
    default: return {};
    }
}

bool TQueryModel::editable() const
{
    const TQuery* query = DataSet();
    // With neither CachedUpdates nor an UpdateObject, flags marks no cell as editable or
    // checkable, and setData then refuses them all.
    return m_link.Active() && (query->CachedUpdates || query->UpdateObject);
}

Qt::ItemFlags TQueryModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (!index.isValid() || std::size_t(index.column()) >= m_types.size())
        return result;
    const int field = fieldIndex(index.column());
    const TFieldType type = m_types[std::size_t(index.column())];
    if (editable() && field >= 0 && type != TFieldType::Blob && type != TFieldType::Memo
        && !(std::size_t(index.column()) < m_columns.size() && m_columns[std::size_t(index.column())].ReadOnly))
        result |= checkValues(index.column()).isEmpty() ? Qt::ItemIsEditable : Qt::ItemIsUserCheckable;
    return result;
}

const TEditMask& TQueryModel::editMask(int column) const
{
    // Returned by reference, so it has to outlive the call.
    static const TEditMask none;
    return column >= 0 && std::size_t(column) < m_masks.size() ? m_masks[std::size_t(column)] : none;
}

QStringList TQueryModel::checkValues(int column) const
{
    if (column < 0 || std::size_t(column) >= m_columns.size() || m_columns[std::size_t(column)].CheckValues.isEmpty())
        return {};
    const QStringList marcas = m_columns[std::size_t(column)].CheckValues.split(QLatin1Char(';'));
    // Two entries even when the text has one: "1" gives "1" and an empty string, which is what
    // unticking then writes. An empty list is how data, flags and setData know an ordinary column.
    return {marcas.value(0), marcas.value(1)};
}

bool TQueryModel::setData(const QModelIndex& index, const QVariant& entrada, int role)
{
    const QStringList marcas = checkValues(index.column());
    // A check box writes its value for the state, as a user's typing would.
    const bool marca = !marcas.isEmpty() && role == Qt::CheckStateRole;
    // Runs before the index is checked: an invalid index has column -1, for which checkValues and
    // editMask give their empty answers.
    const QVariant value = marca ? QVariant(entrada.toInt() == Qt::Checked ? marcas.value(0) : marcas.value(1))
                           : entrada.typeId() == QMetaType::QString
                               ? QVariant(editMask(index.column()).Typed(entrada.toString()))
                               : entrada;
    // The order matters: flags grants the bit only with an active link and a field found, so
    // DataSet can be used in the last test and m_fields holds a real field number after it.
    if ((role != Qt::EditRole && !marca) || !index.isValid()
        || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)
        || !(flags(index) & (marcas.isEmpty() ? Qt::ItemIsEditable : Qt::ItemIsUserCheckable))
        || index.row() >= DataSet()->FetchedRowCount())
        return false;
    TQuery& query = *DataSet();
    const int field = m_fields[std::size_t(index.column())];
    const auto setField = [&] {
        // Text is what a user typed; other values keep their type.
        if (value.typeId() == QMetaType::QString)
            query.Fields(field).SetText(value.toString());
        else
            query.Fields(field).SetValue(value);
    };
    if (m_keepsRowInEdit) {
        bool set = false;
        RunGuarded([&] {
            // From browsing, the cursor moves to the cell's row and stays there in edit. With
            // record 4 already in edit, only model row 3 is taken. Nothing is posted here, and a
            // failure caught by RunGuarded leaves set false.
            if (query.State() == dsBrowse) {
                query.SetRecNo(index.row() + 1);
                query.Edit();
            } else if (query.RecNo() != index.row() + 1) {
                return;
            }
            setField();
            set = true;
        });
        return set;
    }
    // Read before SetRecNo below moves the cursor; restore has nothing else to go by.
    const int back = query.RecNo();
    const bool wasEof = query.Eof();
    const bool wasBof = query.Bof();
    // Back to where the screen's loop or detail left the cursor, its ends
    // included.
    const auto restore = [&] {
        if (back == 0 || query.State() != dsBrowse)
            return;
        if (wasEof)
            query.Last();
        else if (wasBof)
            query.First();
        else
            query.SetRecNo(back);
    };
    bool posted = false;
    // Called from the view's editor inside the event loop: a failure goes
    // to the error dialog here instead of unwinding through Qt.
    RunGuarded([&] {
        try {
            query.SetRecNo(index.row() + 1);
            query.Edit();
            setField();
            query.Post();
            posted = true;
        } catch (...) {
            // Cancel comes before restore, which does nothing unless the query is back in
            // dsBrowse. The rethrow hands the error to RunGuarded, and posted stays false for the
            // view.
            query.Cancel();
            restore();
            throw;
        }
        restore();
    });
    return posted;
}

bool TQueryModel::canFetchMore(const QModelIndex& parent) const
{
    // The table is flat, so a valid parent has nothing to fetch. Active is asked before DataSet,
    // which may be null.
    return !parent.isValid() && m_link.Active() && DataSet()->CanFetchMore();
}

// The rows arrive as the query tells them.
void TQueryModel::fetchMore(const QModelIndex& parent)
{
    // m_rows is left alone: were it raised here, a RowsInserted event for the same rows would fail
    // the count check in dataEvent and force a reset.
    if (canFetchMore(parent))
        RunGuarded([this] { DataSet()->FetchMore(); });
}

}  // namespace zelva
