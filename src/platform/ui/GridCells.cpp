#include "platform/ui/GridCells.h"

#include <algorithm>
#include <utility>

#include <QAbstractItemView>

#include <QLineEdit>
#include <QPainter>
#include <QResizeEvent>
#include <QStyleOptionButton>
#include <QToolButton>

#include "platform/database/Query.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/Application.h"

namespace zelva {

namespace {

const QString kEllipsis = QStringLiteral("...");

// The editor of a masked or ellipsis cell: a line edit with the column's
// mask and, for an ellipsis column, the "..." inside it at its right. The
// button takes no focus, so the typing stays in the cell.
class CellEdit : public QLineEdit {
public:
    CellEdit(QWidget* parent, const QString& mask, bool ellipsis) : QLineEdit(parent)
    {
        setFrame(style()->styleHint(QStyle::SH_ItemView_DrawDelegateFrame, nullptr, this));
        if (!mask.isEmpty())
            setInputMask(mask);
        if (ellipsis) {
            m_button = new QToolButton(this);
            m_button->setText(kEllipsis);
            m_button->setFocusPolicy(Qt::NoFocus);
            m_button->setCursor(Qt::ArrowCursor);
        }
    }

    [[nodiscard]] QToolButton* button() const { return m_button; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLineEdit::resizeEvent(event);
        if (!m_button)
            return;
        const QRect place = editButtonRect(rect());
        m_button->setGeometry(place);
        setTextMargins(0, 0, place.width(), 0);
    }

private:
    QToolButton* m_button = nullptr;
};

}  // namespace

GridCellDelegate::GridCellDelegate(QAbstractItemView& view, Grid grid)
    : QStyledItemDelegate(&view), m_view(view), m_grid(std::move(grid))
{}

QRect editButtonRect(const QRect& cell)
{
    const int width = std::min(cell.height(), cell.width() / 2);
    return {cell.right() - width + 1, cell.top(), width, cell.height()};
}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!m_grid.showsEditButton(index)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The value keeps clear of the button, a number at its right too.
    QStyleOptionButton button;
    button.initFrom(&m_view);
    button.rect = editButtonRect(option.rect);
    QStyleOptionViewItem value(option);
    value.rect.setRight(button.rect.left() - 1);
    QStyledItemDelegate::paint(painter, value, index);
    button.text = kEllipsis;
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    m_view.style()->drawControl(QStyle::CE_PushButton, &button, painter, &m_view);
}

QWidget* GridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    const std::optional<CellColumn> column = m_grid.column(index.column());
    if (column && column->mask.isEmpty() && !column->ellipsis && column->places > 0) {
        // A number of known places is typed as in the amount edit, at them:
        // 7 for a unit value, 4 for a quantity, 2 for an amount.
        auto* edit = new AmountEdit(parent);
        edit->SetDecimals(column->places);
        edit->setFrame(edit->style()->styleHint(QStyle::SH_ItemView_DrawDelegateFrame, nullptr, edit));
        return edit;
    }
    if (!column || (column->mask.isEmpty() && !column->ellipsis))
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto* edit = new CellEdit(parent, column->mask, column->ellipsis);
    if (QToolButton* button = edit->button()) {
        const int section = index.column();
        connect(button, &QToolButton::clicked, edit, [this, edit, section] {
            if (!m_grid.column(section))
                return;
            // The editor goes with its text into the field: the hook may
            // reopen the list under it.
            auto* self = const_cast<GridCellDelegate*>(this);
            emit self->commitData(edit);
            emit self->closeEditor(edit, QAbstractItemDelegate::NoHint);
            RunGuarded([&] { m_grid.editButtonClicked(section); });
        });
    }
    return edit;
}

}  // namespace zelva
