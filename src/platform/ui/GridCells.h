#pragma once

#include <QStyledItemDelegate>

#include "platform/ui/Grid.h"

namespace zelva {

// Where a cell shows its "...": its right end, a square of the row's height
// (half the cell at most).
[[nodiscard]] QRect editButtonRect(const QRect& cell);

// The cells of a grid's columns: a masked column's editor takes the
// column's mask, an ellipsis column's editor and current cell show the
// "..." that clicks the grid's OnEditButtonClick, a number of known places
// is typed in the amount edit at its field's places. Other cells are Qt's
// own.
class TGridView::CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(TGridView& grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    [[nodiscard]] QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const override;

private:
    TGridView& m_grid;
};

}  // namespace zelva
