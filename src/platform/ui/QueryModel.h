#pragma once

#include <vector>

#include <QAbstractTableModel>
#include <QString>

#include "platform/database/Query.h"

class QTableView;

namespace zelva {

// A column of a grid over a query: which field it shows and how.
struct TGridColumn {
    // Not explicit, so that a screen lists its columns as {"NR_TITULO", "Título"}.
    TGridColumn(QString fieldName, QString caption = QString(), int width = 0, bool visible = true, int decimals = -1)
        : FieldName(std::move(fieldName)), Caption(std::move(caption)), Width(width), Visible(visible), Decimals(decimals)
    {
    }
    QString FieldName;
    QString Caption;     // empty: the field's name
    int Width = 0;       // in pixels; 0 leaves it to the view
    bool Visible = true;
    int Decimals = -1;   // for floats; -1 writes the shortest exact text
};

// The one table model the grids show a query through: a row per record, a
// column per field (or per given column). It reads rows by number, so the
// query's cursor stays where the screen left it, and all formatting is
// done here, free of the locale.
//
// The model holds what it showed at the last refresh(): after the query is
// reopened, changes rows or closes, the screen calls refresh().
class TQueryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TQueryModel(TQuery& query, QObject* parent = nullptr);
    // Raises when a column names a field the open query does not have.
    TQueryModel(TQuery& query, std::vector<TGridColumn> columns, QObject* parent = nullptr);

    [[nodiscard]] TQuery& Query() const { return m_query; }
    [[nodiscard]] const std::vector<TGridColumn>& Columns() const { return m_columns; }
    // The query's field shown in a column of the model, -1 when none.
    [[nodiscard]] int fieldIndex(int column) const;

    // Takes the query's rows and fields as they are now. A column naming a
    // field the query lacks raises, and the model keeps what it showed.
    void refresh();
    // Widths and hidden columns onto a view of this model.
    void applyColumns(QTableView& view) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Puts the row in edit, sets the field and posts it. A value the field
    // refuses cancels the edit and goes to the error dialog; the cursor
    // comes back to its row either way.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    [[nodiscard]] bool editable() const;
    [[nodiscard]] std::vector<int> resolve() const;

    TQuery& m_query;
    std::vector<TGridColumn> m_columns;
    bool m_allFields;
    std::vector<int> m_fields;  // the query's field of each column
    std::vector<TFieldType> m_types;  // their kinds, as of the last refresh
    int m_rows = 0;
};

}  // namespace zelva
