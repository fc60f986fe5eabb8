/*
 * Turns a screen's control entries into Qt widgets and arranges them in their containers.
 * makeControl builds one widget from one entry, and layOut then takes the widgets of one
 * container, paired with their entries, and places them by row and column, either as a column of
 * rows or as a grid. The kind predicates decide along the way which controls get a caption, which
 * grow and which stretch down. Layout passes its result upward through a dynamic property on the
 * container, so an inner container has to be laid out before the one that holds it.
 */
#include "platform/forms/FormControls.h"

#include <algorithm>
#include <map>

#include <QBoxLayout>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QVariant>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include "platform/forms/LookupButton.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DataCheckGroup.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataValueEdits.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Grid.h"

namespace zelva::forms {

namespace {

// Wide enough for "dd/mm/aaaa" and for "99.999.999,99": the kit's edits
// keep these unless the entry gives a width.
constexpr int kDateWidth = 90;
constexpr int kAmountWidth = 120;

// An empty text gives an empty list, where split alone would give a list of one empty string and
// callers testing isEmpty would take it for a value. "1;0" gives "1" and "0". The pointer is read
// at once, so it must not be null.
QStringList listOf(const char* text)
{
    return *text ? QString::fromUtf8(text).split(QLatin1Char(';')) : QStringList();
}

// Fields, lists, tabs and group boxes take the row's width left to them;
// the date, amount and number edits keep the kit's width.
bool growsAcross(Kind kind)
{
    // makeControl gives the date and amount edits a fixed width, so a stretch factor would only
    // open a gap beside them.
    const bool kitWidth = kind == Kind::DateEdit || kind == Kind::AmountEdit || kind == Kind::SpinEdit;
    return (isField(kind) && !kitWidth) || isGrid(kind) || kind == Kind::PageControl || kind == Kind::GroupBox;
}

// Whether a laid-out container takes the height left to it in its parent.
const char* const kFillsDown = "zelvaFillsDown";

// Memos, lists and tabs take the container's height left to them, and so
// does a container holding one.
bool fillsDown(const LaidControl& c)
{
    // A declared height is fixed on the widget, so spare height given to its row would be left as
    // blank space.
    if (c.declaration->height > 0)
        return false;
    switch (c.declaration->kind) {
    case Kind::Memo:
    case Kind::Grid:
    case Kind::TableView:
    case Kind::PageControl: return true;
    // A widget that layOut never marked has no such property; the invalid QVariant then reads as
    // false and the widget keeps its natural height.
    default: return c.widget->property(kFillsDown).toBool();
    }
}

// One filling control is enough to make the whole row take spare height.
bool fillsDown(const std::vector<LaidControl>& row)
{
    return std::any_of(row.begin(), row.end(), [](const LaidControl& c) { return fillsDown(c); });
}

QLabel* captionFor(QWidget& container, const LaidControl& control)
{
    auto* label = new QLabel(QString::fromUtf8(control.declaration->caption), &container);
    // The buddy lets an ampersand shortcut in the caption move the focus to the control.
    label->setBuddy(control.widget);
    return label;
}

// The controls of a row side by side, each field after its caption (the
// first one's when the row has none of its own).
QHBoxLayout* rowOf(QWidget& container, const std::vector<LaidControl>& controls, bool firstCaptioned)
{
    // Made without a parent: the caller has to add it to a layout, which then owns it.
    auto* row = new QHBoxLayout;
    bool stretched = false;
    bool pushed = false;
    QVBoxLayout* stack = nullptr;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const LaidControl& c = controls[i];
        if (c.declaration->pushRight) {
            row->addStretch();
            pushed = true;
        }
        // The first control not stacked closes the open stack. The stretch at its foot keeps the
        // stacked controls at the top, and clearing the pointer makes a later stacked control
        // start a column of its own: stacked A and B, plain C, stacked D give two columns with C
        // between them.
        if (!c.declaration->stacked && stack) {
            stack->addStretch();
            stack = nullptr;
        }
        if (c.declaration->stacked) {
            if (!stack) {
                stack = new QVBoxLayout;
                row->addLayout(stack);
            }
            stack->addWidget(c.widget);
            continue;
        }
        // With firstCaptioned the caller has already placed the first control's caption, so adding
        // it here would show it twice.
        if (isField(c.declaration->kind) && *c.declaration->caption && !(i == 0 && firstCaptioned))
            row->addWidget(captionFor(container, c));
        // A declared width is fixed on the widget, so only controls without one compete for the
        // row's spare width.
        const bool grows = c.declaration->width == 0 && growsAcross(c.declaration->kind);
        row->addWidget(c.widget, grows ? 1 : 0);
        stretched = stretched || grows;
    }
    if (stack)
        stack->addStretch();
    // When nothing absorbs the spare width, this keeps the controls at the left at their own size.
    // After a pushRight control it is left out, as a second stretch would share the free space and
    // pull that control away from the right end.
    if (!stretched && !pushed)
        row->addStretch();
    return row;
}

// Each cell's controls in their row and column, a field's caption in the
// cell before it; the columns of fields share the width, the rows of
// lists the height.
void layOutGrid(QWidget& container, const std::vector<LaidControl>& controls)
{
    auto* grid = new QGridLayout(&container);
    grid->setVerticalSpacing(3);
    // The map visits cells by row and then by column, and controls sharing a cell keep the order
    // they were given in.
    std::map<std::pair<int, int>, std::vector<LaidControl>> cells;
    for (const LaidControl& c : controls)
        cells[{c.declaration->row, c.declaration->column}].push_back(c);
    int last = 0;
    bool filled = false;
    for (const auto& [at, cell] : cells) {
        const auto [row, column] = at;
        const LaidControl& first = cell.front();
        // The caption takes the cell at column - 1, so a captioned field needs column 1 or higher;
        // in column 0 its caption is not shown.
        if (isField(first.declaration->kind) && *first.declaration->caption && column > 0)
            grid->addWidget(captionFor(container, first), row, column - 1);
        // Several controls in one cell are wrapped in a row of their own, and the spans of the
        // first one count for the whole cell.
        if (cell.size() == 1)
            grid->addWidget(first.widget, row, column, first.declaration->rowSpan, first.declaration->columnSpan);
        else
            grid->addLayout(rowOf(container, cell, true), row, column, first.declaration->rowSpan, first.declaration->columnSpan);
        if (isField(first.declaration->kind))
            grid->setColumnStretch(column, 1);
        if (fillsDown(cell)) {
            grid->setRowStretch(row, 1);
            filled = true;
        }
        // Ends as the first row below all cells: a cell at row 2 with rowSpan 2 gives 4.
        last = std::max(last, row + first.declaration->rowSpan);
    }
    // With no filling cell, the empty row after the last one takes the spare height, which keeps
    // the others together at the top.
    if (!filled)
        grid->setRowStretch(last, 1);
    container.setProperty(kFillsDown, filled);
}

}  // namespace

// The class given for a kind must agree with what makeControl creates for it. Some kinds share a
// class, such as Panel and Line, so the class alone does not tell the kind. The references stay
// valid, as meta-objects are static.
const QMetaObject& classOf(Kind kind)
{
    switch (kind) {
    case Kind::Label: return QLabel::staticMetaObject;
    case Kind::Edit: return TDBEdit::staticMetaObject;
    case Kind::MaskEdit: return TDBMaskEdit::staticMetaObject;
    case Kind::Memo: return TDBMemo::staticMetaObject;
    case Kind::Text: return TDBText::staticMetaObject;
    case Kind::CheckBox: return TDBCheckBox::staticMetaObject;
    case Kind::RadioButton: return QRadioButton::staticMetaObject;
    case Kind::ComboBox:
    case Kind::DropDownList: return TDBComboBox::staticMetaObject;
    case Kind::LookupComboBox: return TDBLookupComboBox::staticMetaObject;
    case Kind::RadioGroup: return TDBRadioGroup::staticMetaObject;
    case Kind::CheckGroup: return TDBCheckGroup::staticMetaObject;
    case Kind::DateEdit: return zelva::DateEdit::staticMetaObject;
    case Kind::AmountEdit: return zelva::AmountEdit::staticMetaObject;
    case Kind::SpinEdit: return TcxDBSpinEdit::staticMetaObject;
    case Kind::LookupButton: return zelva::LookupButton::staticMetaObject;
    case Kind::Button: return QPushButton::staticMetaObject;
    case Kind::ToolButton: return QToolButton::staticMetaObject;
    case Kind::Grid: return TDBGrid::staticMetaObject;
    case Kind::TableView: return TcxGridDBTableView::staticMetaObject;
    case Kind::PageControl: return QTabWidget::staticMetaObject;
    case Kind::Page: return QWidget::staticMetaObject;
    case Kind::Panel:
    case Kind::Line: return QFrame::staticMetaObject;
    case Kind::GroupBox: return QGroupBox::staticMetaObject;
    }
    // Reached only by a value outside the enumeration, since each Kind has its case above.
    return QWidget::staticMetaObject;
}

// Decides which controls get a separate caption label. Check boxes and the two groups are left out
// because they draw their caption themselves.
bool isField(Kind kind)
{
    switch (kind) {
    case Kind::Edit:
    case Kind::MaskEdit:
    case Kind::Memo:
    case Kind::Text:
    case Kind::ComboBox:
    case Kind::DropDownList:
    case Kind::LookupComboBox:
    case Kind::DateEdit:
    case Kind::AmountEdit:
    case Kind::SpinEdit: return true;
    default: return false;
    }
}

// Adds to the fields the controls that hold a value but carry their own caption; grids are not
// counted here.
bool isDataAware(Kind kind)
{
    return isField(kind) || kind == Kind::CheckBox || kind == Kind::RadioGroup || kind == Kind::CheckGroup;
}

// A check box counts both as a button and as data-aware, so the two tests do not exclude each
// other.
bool isButton(Kind kind)
{
    return kind == Kind::Button || kind == Kind::ToolButton || kind == Kind::LookupButton || kind == Kind::CheckBox
           || kind == Kind::RadioButton;
}

bool isGrid(Kind kind) { return kind == Kind::Grid || kind == Kind::TableView; }

// A PageControl is not counted: it holds pages, and the pages hold the controls.
bool isContainer(Kind kind) { return kind == Kind::Page || kind == Kind::Panel || kind == Kind::GroupBox; }

// The Qt parent owns the result and deletes it; with a null parent the caller does.
QWidget* makeControl(const ControlDeclaration& declaration, QWidget* parent)
{
    const QString caption = QString::fromUtf8(declaration.caption);
    QWidget* widget = nullptr;
    switch (declaration.kind) {
    case Kind::Label: widget = new QLabel(caption, parent); break;
    case Kind::Edit:
    case Kind::MaskEdit: {
        auto* edit = declaration.kind == Kind::MaskEdit ? new TDBMaskEdit(parent) : new TDBEdit(parent);
        edit->CharCase = declaration.charCase;
        // Zero means the entry sets no limit, so the edit keeps its own.
        if (declaration.maxLength > 0)
            edit->setMaxLength(declaration.maxLength);
        widget = edit;
        break;
    }
    case Kind::Memo: {
        auto* memo = new TDBMemo(parent);
        memo->MaxLength = declaration.maxLength;
        widget = memo;
        break;
    }
    case Kind::Text: {
        auto* text = new TDBText(parent);
        text->setFrameShape(declaration.flat ? QFrame::NoFrame : QFrame::StyledPanel);
        if (declaration.alignRight)
            text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        widget = text;
        break;
    }
    case Kind::CheckBox: {
        // The values come before the box is bound: a query already open is
        // shown at once, and compared with these.
        auto* box = new TDBCheckBox(parent);
        box->setText(caption);
        const QStringList values = listOf(declaration.values);
        // The box's own defaults stay for whatever the list leaves out: "1;0" sets both values,
        // "1" only the checked one.
        if (!values.isEmpty())
            box->ValueChecked = values.first();
        if (values.size() > 1)
            box->ValueUnchecked = values.at(1);
        widget = box;
        break;
    }
    case Kind::RadioButton: widget = new QRadioButton(caption, parent); break;
    case Kind::ComboBox:
    case Kind::DropDownList: {
        auto* combo = new TDBComboBox(parent);
        combo->SetItems(listOf(declaration.items));
        combo->SetStyle(declaration.kind == Kind::DropDownList ? csDropDownList : csDropDown);
        widget = combo;
        break;
    }
    case Kind::LookupComboBox: widget = new TDBLookupComboBox(parent); break;
    case Kind::RadioGroup: {
        auto* group = new TDBRadioGroup(parent);
        group->setTitle(caption);
        group->SetItems(listOf(declaration.items));
        group->SetValues(listOf(declaration.values));
        widget = group;
        break;
    }
    case Kind::CheckGroup: {
        auto* group = new TDBCheckGroup(parent);
        group->setTitle(caption);
        group->SetItems(listOf(declaration.items));
        widget = group;
        break;
    }
    case Kind::DateEdit:
        widget = new zelva::DateEdit(parent);
        // Never narrower than the date beside its calendar button.
        widget->setFixedWidth(std::max(kDateWidth, widget->minimumSizeHint().width()));
        break;
    case Kind::AmountEdit:
        widget = new zelva::AmountEdit(parent);
        // A width in the entry replaces this one further down.
        widget->setFixedWidth(kAmountWidth);
        break;
    case Kind::SpinEdit: widget = new TcxDBSpinEdit(parent); break;
    case Kind::LookupButton: widget = new zelva::LookupButton(parent); break;
    case Kind::Button: {
        auto* button = new QPushButton(caption, parent);
        button->setFlat(declaration.flat);
        widget = button;
        break;
    }
    case Kind::ToolButton: {
        auto* button = new QToolButton(parent);
        button->setText(caption);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        widget = button;
        break;
    }
    case Kind::Grid: widget = new TDBGrid(parent); break;
    case Kind::TableView: widget = new TcxGridDBTableView(parent); break;
    case Kind::PageControl: widget = new QTabWidget(parent); break;
    case Kind::Page: widget = new QWidget(parent); break;
    case Kind::Panel: {
        auto* panel = new QFrame(parent);
        // layOut recognises a flat panel by this NoFrame shape, so the two must change together.
        panel->setFrameShape(declaration.flat ? QFrame::NoFrame : QFrame::Box);
        widget = panel;
        break;
    }
    case Kind::GroupBox: widget = new QGroupBox(caption, parent); break;
    case Kind::Line: {
        auto* line = new QFrame(parent);
        line->setFrameShape(QFrame::HLine);
        widget = line;
        break;
    }
    }
    if (*declaration.name)
        widget->setObjectName(QString::fromUtf8(declaration.name));
    if (*declaration.hint)
        widget->setToolTip(QString::fromUtf8(declaration.hint));
    // A control placed by hand leaves here, so the entry's own width and height are not applied.
    // layOut passes over it by the same at.width, which must therefore be above zero for the place
    // to count.
    if (declaration.at.width > 0) {
        widget->setGeometry(declaration.at.left, declaration.at.top, declaration.at.width, declaration.at.height);
        return widget;
    }
    // A date edit is never narrower than the date and its calendar button.
    if (declaration.width > 0)
        widget->setFixedWidth(declaration.kind == Kind::DateEdit
                                  ? std::max(declaration.width, widget->minimumSizeHint().width())
                                  : declaration.width);
    if (declaration.height > 0)
        widget->setFixedHeight(declaration.height);
    return widget;
}

void layOut(QWidget& container, const std::vector<LaidControl>& controls, QBoxLayout* into, bool grid)
{
    std::vector<LaidControl> flowing;
    for (const LaidControl& c : controls)
        if (c.declaration->at.width == 0)
            flowing.push_back(c);
    // Returns before any layout is created, so a container holding only hand-placed controls gets
    // none and is not marked as filling.
    if (flowing.empty())
        return;
    // The grid is installed on the container itself, so into is not used in this case.
    if (grid) {
        layOutGrid(container, flowing);
        return;
    }
    // The loop below cuts rows out of neighbouring entries, so equal row numbers must stand
    // together. Being stable, the sort keeps the given order for entries with the same row and
    // column.
    std::stable_sort(flowing.begin(), flowing.end(), [](const LaidControl& a, const LaidControl& b) {
        return a.declaration->row != b.declaration->row ? a.declaration->row < b.declaration->row : a.declaration->column < b.declaration->column;
    });
    QBoxLayout* column = into ? into : new QVBoxLayout(&container);
    // A flat panel is a part of its parent's rows: no margins, and no room
    // of its own below them.
    const auto* frame = qobject_cast<QFrame*>(&container);
    const bool flatPanel = !into && frame && frame->frameShape() == QFrame::NoFrame;
    if (flatPanel)
        column->setContentsMargins(0, 0, 0, 0);
    // The form layout shared by the current run of field rows, which is what aligns their
    // captions; null when no run is open.
    QFormLayout* fields = nullptr;
    bool filled = false;
    // Each pass takes one run of equal row numbers: rows 0, 0, 1, 3 give three passes, and the
    // missing 2 leaves no gap.
    for (auto from = flowing.begin(); from != flowing.end();) {
        const auto to = std::find_if(from, flowing.end(), [&](const LaidControl& c) { return c.declaration->row != from->declaration->row; });
        const std::vector<LaidControl> row(from, to);
        from = to;
        const LaidControl& first = row.front();
        // A single pushRight control does not count as alone, because only rowOf puts the stretch
        // before it.
        const bool alone = row.size() == 1 && !first.declaration->pushRight;
        const bool namedCaption = first.declaration->kind == Kind::Label && row.size() > 1 && isField(row[1].declaration->kind);
        // A field alone and without a caption lies across, as a memo on its page.
        const bool captioned = *first.declaration->caption || !alone;
        // A lone edit captioned "Nome" becomes a form row, a lone memo without a caption does not,
        // and an edit without a caption followed by a button does, with an empty label that keeps
        // it in line with its neighbours.
        if (namedCaption || (isField(first.declaration->kind) && captioned)) {
            if (!fields) {
                fields = new QFormLayout;
                // The style leaves no room between a long caption and its
                // field under some platforms: the room is the kit's.
                fields->setHorizontalSpacing(6);
                if (into)
                    fields->setContentsMargins(8, 8, 8, 0);
                column->addLayout(fields);
            }
            if (namedCaption) {
                const std::vector<LaidControl> captioned(row.begin() + 1, row.end());
                // The cast holds because namedCaption requires Kind::Label, which makeControl
                // builds as a QLabel.
                static_cast<QLabel*>(first.widget)->setBuddy(captioned.front().widget);
                fields->addRow(first.widget, rowOf(container, captioned, true));
                continue;
            }
            QLabel* caption = captionFor(container, first);
            // Added directly, the field can use the whole field column; one with a fixed width or
            // with neighbours goes through rowOf, whose trailing stretch keeps it at the left.
            if (alone && first.declaration->width == 0)
                fields->addRow(caption, first.widget);
            else
                fields->addRow(caption, rowOf(container, row, true));
            continue;
        }
        // Ends the run, so fields after this row start a new form layout and align only among
        // themselves.
        fields = nullptr;
        const bool fills = fillsDown(row);
        // A filling control is added directly even with a declared width; other controls with a
        // width go through rowOf to stay at the left at that size.
        if (alone && (first.declaration->width == 0 || fills))
            column->addWidget(first.widget, fills ? 1 : 0);
        else
            column->addLayout(rowOf(container, row, false), fills ? 1 : 0);
        filled = filled || fills;
    }
    // Without a filling row, the stretch holds the rows at the top of the container.
    if (!filled && !flatPanel)
        column->addStretch();
    container.setProperty(kFillsDown, filled);
}

}  // namespace zelva::forms
