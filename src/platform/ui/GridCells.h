#pragma once

#include <functional>
#include <optional>

#include <QString>
#include <QStyledItemDelegate>

class QAbstractItemView;

namespace zelva {

// Where a cell shows its "...": its right end, a square of the row's height
// (half the cell at most).
[[nodiscard]] QRect editButtonRect(const QRect& cell);

// What a cell's editor takes of its column: its mask, whether it shows the
// "...", and the places of a number field (0 for any other).
struct CellColumn {
    QString mask;
    bool ellipsis = false;
    int places = 0;
};

// The cells of a grid's columns: a masked column's editor takes the
// column's mask, an ellipsis column's editor and current cell show the
// "..." that the grid hears of, a number of known places is typed in the
// amount edit at its field's places. Other cells are Qt's own. It knows its
// grid only by what it asks of it, so the grid (Grid.h) builds on it alone.
class GridCellDelegate : public QStyledItemDelegate {
public:
    struct Grid {
        // The column of a section; none past the last.
        std::function<std::optional<CellColumn>(int section)> column;
        // Whether the cell shows its "..." now.
        std::function<bool(const QModelIndex& index)> showsEditButton;
        // The "..." of the section's cell, clicked with its editor closed.
        std::function<void(int section)> editButtonClicked;
    };

    GridCellDelegate(QAbstractItemView& view, Grid grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    [[nodiscard]] QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const override;

private:
    QAbstractItemView& m_view;
    Grid m_grid;
};

}  // namespace zelva
