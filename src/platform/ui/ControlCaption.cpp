/*
 * Finds the words a user would read as a control's name, going from the texts given to it outright
 * to those merely placed near it. For the layout it climbs to the first parent whose layout tree
 * holds the control, records the way down as steps, and asks captionAt about each step from the
 * innermost outwards. Positions on screen are compared only when no parent's layout holds the
 * control.
 */
#include "platform/ui/ControlCaption.h"

#include <vector>

#include <QAbstractButton>
#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>

#include "platform/ui/DataControl.h"

namespace zelva {
namespace {

// "&Valor  total :" loses its mark, then its double space, then one closing colon, and the last
// trim takes the space left before that colon: "Valor total".
QString clean(QString text)
{
    text.remove(QLatin1Char('&'));
    text = text.simplified();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

// A label that shows a field's value (TDBText) names nothing: it is a value
// beside others, never their caption.
bool isCaption(const QLabel* label)
{
    // A null label is no caption, so labelText can pass on the result of a failed cast.
    return label && label->textFormat() != Qt::RichText && !dynamic_cast<const TDataControl*>(label);
}

QString labelText(QLayoutItem* item)
{
    const auto* label = item ? qobject_cast<const QLabel*>(item->widget()) : nullptr;
    return isCaption(label) ? clean(label->text()) : QString();
}

// Unlike pathTo, this also looks inside widgets: a panel that contains the control counts as
// holding it. An empty cell (a null item) holds nothing.
bool holds(QLayoutItem* item, const QWidget* control)
{
    if (!item)
        return false;
    if (item->widget())
        return item->widget() == control || item->widget()->isAncestorOf(control);
    if (const QLayout* inner = item->layout())
        for (int i = 0; i < inner->count(); ++i)
            if (holds(inner->itemAt(i), control))
                return true;
    return false;
}

// The layouts from the top one down to the one that holds the control
// itself, with the place of the item followed in each.
struct Step {
    QLayout* layout;
    int index;
};

// On success the path runs from the outermost layout to the innermost. A branch that fails takes
// its own step off again, so a false result leaves the path as it came.
bool pathTo(QLayout* layout, const QWidget* control, std::vector<Step>& path)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == control) {
            path.push_back({layout, i});
            return true;
        }
        if (item->layout()) {
            path.push_back({layout, i});
            if (pathTo(item->layout(), control, path))
                return true;
            path.pop_back();
        }
    }
    return false;
}

QString captionAt(const Step& step, const QWidget* control)
{
    if (auto* form = qobject_cast<QFormLayout*>(step.layout)) {
        // The step's index counts layout items, not rows, so the row is found by asking which
        // field holds the control, even deep in a nested layout.
        for (int row = 0; row < form->rowCount(); ++row)
            if (holds(form->itemAt(row, QFormLayout::FieldRole), control))
                return labelText(form->itemAt(row, QFormLayout::LabelRole));
        return {};
    }
    if (auto* grid = qobject_cast<QGridLayout*>(step.layout)) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(step.index, &row, &column, &rows, &columns);
        // For a control at row 2, column 1, the cell at (2, 0) is asked first and the one at (1,
        // 1) only if that gives no text.
        if (column > 0)
            if (const QString left = labelText(grid->itemAtPosition(row, column - 1)); !left.isEmpty())
                return left;
        return row > 0 ? labelText(grid->itemAtPosition(row - 1, column)) : QString();
    }
    if (qobject_cast<QBoxLayout*>(step.layout) && step.index > 0)
        return labelText(step.layout->itemAt(step.index - 1));
    return {};
}

// A label placed by hand on the control's line, ending left of it.
QString labelOnTheLeft(const QWidget* control)
{
    const QWidget* parent = control->parentWidget();
    const QRect at = control->geometry();
    if (!parent || at.isEmpty())
        return {};
    const QLabel* nearest = nullptr;
    for (const QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const QRect l = label->geometry();
        if (!isCaption(label) || l.isEmpty() || l.right() > at.left() || l.bottom() < at.top() || l.top() > at.bottom())
            continue;
        if (!nearest || l.right() > nearest->geometry().right())
            nearest = label;
    }
    return nearest ? clean(nearest->text()) : QString();
}

}  // namespace

QString captionOf(const QWidget* control)
{
    if (!control)
        return {};
    if (const QString named = clean(control->accessibleName()); !named.isEmpty())
        return named;
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        if (const QString text = clean(button->text()); !text.isEmpty())
            return text;
    if (const auto* box = qobject_cast<const QGroupBox*>(control))
        if (const QString title = clean(box->title()); !title.isEmpty())
            return title;
    // The whole window is searched, as a buddy may sit under another parent. Its text is final,
    // even when nothing is left after cleaning.
    for (const QLabel* label : control->window()->findChildren<QLabel*>())
        if (label->buddy() == control)
            return clean(label->text());
    for (const QWidget* holder = control->parentWidget(); holder; holder = holder->parentWidget()) {
        if (!holder->layout())
            continue;
        std::vector<Step> path;
        if (!pathTo(holder->layout(), control, path))
            continue;
        for (auto step = path.rbegin(); step != path.rend(); ++step)
            if (const QString caption = captionAt(*step, control); !caption.isEmpty())
                return caption;
        // The first layout that holds the control decides: without a caption there, neither outer
        // parents nor screen positions are tried.
        return {};
    }
    return labelOnTheLeft(control);
}

}  // namespace zelva
