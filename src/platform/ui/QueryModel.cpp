#include "platform/ui/QueryModel.h"

#include <QRegularExpression>
#include <QTableView>

#include "platform/ui/Application.h"

namespace zelva {

namespace {

bool isNumeric(TFieldType type) { return type == TFieldType::Integer || type == TFieldType::Float; }

// A small negative rounded to zero shows as 0, not "-0.00".
QString fixedText(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    if (text.startsWith(QLatin1Char('-')) && !text.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        text.remove(0, 1);
    return text;
}

}  // namespace

TQueryModel::TQueryModel(TQuery& query, QObject* parent)
    : QAbstractTableModel(parent), m_query(query), m_allFields(true)
{
    refresh();
}

TQueryModel::TQueryModel(TQuery& query, std::vector<TGridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), m_query(query), m_columns(std::move(columns)), m_allFields(false)
{
    refresh();
}

int TQueryModel::fieldIndex(int column) const
{
    return column >= 0 && std::size_t(column) < m_fields.size() ? m_fields[std::size_t(column)] : -1;
}

// Fields are looked up before the reset begins, so that a wrong name leaves
// the model whole.
std::vector<int> TQueryModel::resolve() const
{
    std::vector<int> fields;
    if (m_allFields) {
        if (m_query.Active())
            for (int i = 0; i < m_query.FieldCount(); ++i)
                fields.push_back(i);
        return fields;
    }
    for (const TGridColumn& column : m_columns) {
        if (!m_query.Active()) {
            fields.push_back(-1);
            continue;
        }
        const TField& field = m_query.FieldByName(column.FieldName);
        for (int i = 0; i < m_query.FieldCount(); ++i)
            if (&m_query.Fields(i) == &field)
                fields.push_back(i);
    }
    return fields;
}

void TQueryModel::refresh()
{
    std::vector<int> fields = resolve();
    beginResetModel();
    m_fields = std::move(fields);
    m_types.clear();
    for (int field : m_fields)
        m_types.push_back(field >= 0 ? m_query.Fields(field).DataType() : TFieldType::Unknown);
    if (m_allFields) {
        m_columns.clear();
        for (int field : m_fields)
            m_columns.push_back(TGridColumn{m_query.Fields(field).FieldName()});
    }
    m_rows = m_query.Active() ? m_query.RecordCount() : 0;
    endResetModel();
}

void TQueryModel::applyColumns(QTableView& view) const
{
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        view.setColumnHidden(int(c), !m_columns[c].Visible);
        if (m_columns[c].Width > 0)
            view.setColumnWidth(int(c), m_columns[c].Width);
    }
}

int TQueryModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }

int TQueryModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_columns.size()); }

QVariant TQueryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const std::size_t c = std::size_t(index.column());
    const int field = m_fields[c];
    // Rows the query no longer has (changed without a refresh) read as blank.
    if (field < 0 || !m_query.Active() || index.row() >= m_query.RecordCount() || field >= m_query.FieldCount())
        return {};
    const TFieldType type = m_types[c];
    switch (role) {
    case Qt::DisplayRole: {
        const int decimals = m_columns[c].Decimals;
        if (decimals >= 0 && isNumeric(type)) {
            const QVariant value = m_query.RowValue(index.row(), field);
            if (!value.isValid())
                return QString();
            bool ok = false;
            const double number = value.toDouble(&ok);
            if (ok)
                return fixedText(number, decimals);
        }
        return m_query.RowText(index.row(), field);
    }
    // The editor starts from the whole value, not the rounded one.
    case Qt::EditRole: return m_query.RowText(index.row(), field);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(isNumeric(type) ? Qt::AlignRight | Qt::AlignVCenter
                                                                 : Qt::AlignLeft | Qt::AlignVCenter));
    default: return {};
    }
}

QVariant TQueryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || std::size_t(section) >= m_columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const TGridColumn& column = m_columns[std::size_t(section)];
    switch (role) {
    case Qt::DisplayRole: return column.Caption.isEmpty() ? column.FieldName : column.Caption;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(isNumeric(m_types[std::size_t(section)]) ? Qt::AlignRight | Qt::AlignVCenter
                                                                                          : Qt::AlignLeft | Qt::AlignVCenter));
    default: return {};
    }
}

bool TQueryModel::editable() const { return m_query.Active() && (m_query.CachedUpdates || m_query.UpdateObject); }

Qt::ItemFlags TQueryModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (!index.isValid())
        return result;
    const int field = fieldIndex(index.column());
    const TFieldType type = m_types[std::size_t(index.column())];
    if (editable() && field >= 0 && type != TFieldType::Blob && type != TFieldType::Memo)
        result |= Qt::ItemIsEditable;
    return result;
}

bool TQueryModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)
        || !(flags(index) & Qt::ItemIsEditable) || index.row() >= m_query.RecordCount())
        return false;
    const int field = m_fields[std::size_t(index.column())];
    const int back = m_query.RecNo();
    const bool wasEof = m_query.Eof();
    const bool wasBof = m_query.Bof();
    // Back to where the screen's loop or detail left the cursor, its ends
    // included.
    const auto restore = [&] {
        if (back == 0 || m_query.State() != dsBrowse)
            return;
        if (wasEof)
            m_query.Last();
        else if (wasBof)
            m_query.First();
        else
            m_query.SetRecNo(back);
    };
    bool posted = false;
    // Called from the view's editor inside the event loop: a failure goes
    // to the error dialog here instead of unwinding through Qt.
    RunGuarded([&] {
        try {
            m_query.SetRecNo(index.row() + 1);
            m_query.Edit();
            m_query.Fields(field).SetValue(value);
            m_query.Post();
            posted = true;
        } catch (...) {
            m_query.Cancel();
            restore();
            throw;
        }
        restore();
    });
    if (posted)
        emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    return posted;
}

}  // namespace zelva
