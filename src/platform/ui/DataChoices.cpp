/*
 * Translates between a field's value and a choice on screen for a check box, a combo with its own
 * items, a combo filled from another dataset and a radio group. In each, showField finds the
 * choice that stands for the field's value and writeField gives back the value of the choice made.
 * Clicks, activations and typing report through userChanged; choices set by code do not come that
 * way. Items and their values are paired by index, so whatever refills either one shows the field
 * again.
 */
#include "platform/ui/DataChoices.h"

#include <algorithm>

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/ui/ChoiceButtons.h"
#include "platform/ui/QueryModel.h"

namespace zelva {

namespace {

// Whether a ';'-separated list of values holds the text.
bool listHolds(const QString& list, const QString& text)
{
    // Case and the spaces around a listed value do not matter: the list "S; Sim" holds "sim". The
    // text itself is compared untrimmed.
    const QStringList values = list.split(QLatin1Char(';'));
    return std::any_of(values.begin(), values.end(),
                       [&](const QString& v) { return v.trimmed().compare(text, Qt::CaseInsensitive) == 0; });
}

// Several values may be read as one state, but only the first is written: "S;Sim" writes "S".
QString firstOf(const QString& list) { return list.section(QLatin1Char(';'), 0, 0).trimmed(); }

// The keys that change a combo's choice or text; Tab and the rest pass.
bool changesChoice(const QKeyEvent& event)
{
    // These keys leave the field or close a dialog, so they must keep working in a read-only
    // combo.
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter: return false;
    default: return true;
    }
}

}  // namespace

void SetComboReadOnly(QComboBox& combo, bool readOnly)
{
    // QComboBox has no read-only state, so a dynamic property keeps it and the mouse is shut out
    // by attribute. Keys are refused in the keyPressEvent of the combos below.
    combo.setProperty("readOnly", readOnly);
    combo.setAttribute(Qt::WA_TransparentForMouseEvents, readOnly);
    if (QLineEdit* line = combo.lineEdit())
        line->setReadOnly(readOnly);
}

bool ComboReadOnly(const QComboBox& combo) { return combo.property("readOnly").toBool(); }

// TDBCheckBox

TDBCheckBox::TDBCheckBox(QWidget* parent) : QCheckBox(parent), TDataControl(this)
{
    connect(this, &QCheckBox::clicked, this, [this] { userChanged(); });
}

void TDBCheckBox::showField(const TField* field)
{
    // No field, a null or a value outside ValueChecked all show as unchecked; ValueUnchecked
    // matters only for writing.
    setChecked(field && !field->IsNull() && listHolds(ValueChecked, field->AsString()));
}

void TDBCheckBox::writeField(TField& field) { field.SetText(firstOf(isChecked() ? ValueChecked : ValueUnchecked)); }

void TDBCheckBox::focusOutEvent(QFocusEvent* event)
{
    QCheckBox::focusOutEvent(event);
    exited(*event);
}

// Qt calls this on a click before it emits clicked, so when OnEditing refuses, the mark never
// changes and needs no undoing. With no OnEditing set, the click goes through.
void TDBCheckBox::nextCheckState()
{
    if (OnEditing && !OnEditing())
        return;
    QCheckBox::nextCheckState();
}

// TDBComboBox

TDBComboBox::TDBComboBox(QWidget* parent) : QComboBox(parent), TDataControl(this)
{
    setEditable(true);
    // Otherwise Enter would add the typed text as an item, which has no partner in m_values.
    setInsertPolicy(QComboBox::NoInsert);
    hookLineEdit();
    connect(this, &QComboBox::activated, this, [this] { userChanged(); });
}

// Qt makes a new line edit each time the combo becomes editable, without the read-only state or
// connections of the old one. Call this once per line, or one keystroke would report twice.
void TDBComboBox::hookLineEdit()
{
    if (QLineEdit* line = lineEdit()) {
        line->setReadOnly(ReadOnly());
        connect(line, &QLineEdit::textEdited, this, [this] { userChanged(); });
    }
}

QStringList TDBComboBox::Items() const
{
    QStringList items;
    for (int i = 0; i < count(); ++i)
        items << itemText(i);
    return items;
}

void TDBComboBox::SetItems(const QStringList& items)
{
    clear();
    addItems(items);
    // Filling an empty combo can make Qt select its first item, so the choice is set from the
    // field again.
    showField(Field());
}

void TDBComboBox::SetValues(const QStringList& values)
{
    m_values = values;
    // No signal of the model tells of new values, so the index is dropped by hand.
    m_indexed = false;
    showField(Field());
}

// Items past the end of the values stand for themselves: with items "Aberto" and "Fechado" and the
// single value "A", index 0 gives "A" and index 1 gives "Fechado".
QString TDBComboBox::value(int index) const { return index < m_values.size() ? m_values.at(index) : itemText(index); }

void TDBComboBox::SetStyle(TComboBoxStyle style)
{
    if (style == Style())
        return;
    setEditable(style == csDropDown);
    hookLineEdit();
    showField(Field());
}

void TDBComboBox::showField(const TField* field)
{
    const QString text = field ? field->Text() : QString();
    const int index = itemIndexOf(text);
    // Selecting -1 empties the line, so the text is set after it. An editable combo thus still
    // shows a value that is no item's; a plain one shows nothing.
    setCurrentIndex(index);
    if (isEditable())
        setEditText(index >= 0 ? itemText(index) : text);
}

// Every reopening shows the field: the items are indexed by their value
// once, and again when they (or the model, the role read or the values)
// change.
int TDBComboBox::itemIndexOf(const QString& value)
{
    const QAbstractItemModel* items = model();
    // A replaced model is disconnected so that it can't drop the index of the new one. When a
    // model dies its pointer is cleared, so another made at the same address is not mistaken for
    // it.
    if (items != m_indexedModel) {
        if (m_indexedModel)
            disconnect(m_indexedModel, nullptr, this, nullptr);
        m_indexedModel = items;
        m_indexed = false;
        const auto changed = [this] { m_indexed = false; };
        connect(items, &QAbstractItemModel::rowsInserted, this, changed);
        connect(items, &QAbstractItemModel::rowsRemoved, this, changed);
        connect(items, &QAbstractItemModel::rowsMoved, this, changed);
        connect(items, &QAbstractItemModel::dataChanged, this, changed);
        connect(items, &QAbstractItemModel::modelReset, this, changed);
        connect(items, &QAbstractItemModel::layoutChanged, this, changed);
        connect(items, &QObject::destroyed, this, [this] { m_indexedModel = nullptr; });
    }
    // Qt reads an item's edit role in an editable combo and its display role in a plain one, so a
    // change of style can change the values taken from item texts.
    if (!m_indexed || m_indexedEditable != isEditable()) {
        m_itemIndex.clear();
        // Run backwards so that the first of equal values wins: with "A" at 3 and at 1, the entry
        // for 1 overwrites that for 3.
        for (int i = count() - 1; i >= 0; --i)
            m_itemIndex.insert(this->value(i), i);
        m_indexed = true;
        m_indexedEditable = isEditable();
    }
    return m_itemIndex.value(value, -1);
}

// The item shown, or the one whose text was typed, writes its value; text
// typed that is no item's is written as it stands.
void TDBComboBox::writeField(TField& field)
{
    const QString text = currentText();
    // The current item is tried first because texts may repeat: with two items "Outro" valued "1"
    // and "2", choosing the second writes "2", where a search by text would stop at the first. Its
    // text is compared because typing can leave the old item current.
    const int index = currentIndex() >= 0 && itemText(currentIndex()) == text
                          ? currentIndex()
                          : findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    field.SetText(index >= 0 ? value(index) : text);
}

void TDBComboBox::keyPressEvent(QKeyEvent* event)
{
    if (ReadOnly() && changesChoice(*event)) {
        event->ignore();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void TDBComboBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    exited(*event);
}

// TDBLookupComboBox

TDBLookupComboBox::TDBLookupComboBox(QWidget* parent) : QComboBox(parent), TDataControl(this)
{
    connect(this, &QComboBox::activated, this, [this] {
        if (!m_showing)
            userChanged();
    });
    connect(this, &QComboBox::currentIndexChanged, this, [this] { widgetChanged(); });
}

void TDBLookupComboBox::SetListSource(TDataSource* listSource)
{
    m_list.SetDataSource(listSource);
    fillList();
}

void TDBLookupComboBox::SetKeyField(const QString& keyField)
{
    m_keyField = keyField;
    fillList();
}

void TDBLookupComboBox::SetListField(const QString& listField)
{
    m_listField = listField;
    fillList();
}

void TDBLookupComboBox::ListLink::dataEvent(const TDataSetEvent& event)
{
    // Moves and state changes in the list's dataset leave the combo alone; otherwise each scroll
    // would clear and refill it.
    switch (event.kind) {
    case TDataEvent::Opened:
    case TDataEvent::Closed:
    case TDataEvent::Reset:
    case TDataEvent::RowsInserted:
    case TDataEvent::RowsRemoved:
    case TDataEvent::RowChanged:
    case TDataEvent::LayoutChanged: m_combo.fillList(); break;
    case TDataEvent::Scrolled:
    case TDataEvent::FieldChanged:
    case TDataEvent::StateChanged:
    case TDataEvent::UpdateRecord:
    case TDataEvent::CheckBrowse: break;
    }
}

// Reading the list to its end tells of the rows read: no news here.
void TDBLookupComboBox::fillList()
{
    // Counting the records can raise row events that come back here through ListLink. Clearing in
    // mid-loop would part the items from their keys.
    if (m_filling)
        return;
    m_filling = m_showing = true;
    widgetChanged();
    clear();
    m_keys.clear();
    m_keyIndex = -1;
    if (m_list.Active()) {
        TQuery& list = *m_list.DataSet();
        // Items and keys are added together, one per row, so a combo index is also a position in
        // m_keys and a row of the dataset; showField and writeField rely on this. If either field
        // is not found, the combo stays empty.
        m_keyIndex = fieldIndexOf(list, m_keyField);
        const int shown = fieldIndexOf(list, m_listField.isEmpty() ? m_keyField : m_listField);
        if (m_keyIndex >= 0 && shown >= 0)
            for (int row = 0, rows = list.RecordCount(); row < rows; ++row) {
                addItem(list.RowDisplayText(row, shown));
                m_keys << list.RowText(row, m_keyIndex);
            }
    }
    m_filling = m_showing = false;
    showField(Field());
}

void TDBLookupComboBox::showField(const TField* field)
{
    m_showing = true;
    // A key that is not in the list gives -1, so nothing is selected; of repeated keys the first
    // row is taken.
    setCurrentIndex(field && !field->IsNull() ? int(m_keys.indexOf(field->AsString())) : -1);
    m_showing = false;
}

void TDBLookupComboBox::writeField(TField& field)
{
    const int row = currentIndex();
    // The value comes from the dataset's row and not from the text in m_keys, which serves only
    // for finding. Without a choice, an active list or a key field, the field becomes null.
    if (row < 0 || !m_list.Active() || m_keyIndex < 0)
        field.Clear();
    else
        field.SetValue(m_list.DataSet()->RowValue(row, m_keyIndex));
}

void TDBLookupComboBox::keyPressEvent(QKeyEvent* event)
{
    if (ReadOnly() && changesChoice(*event)) {
        event->ignore();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void TDBLookupComboBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    exited(*event);
}

// TDBRadioGroup

TDBRadioGroup::TDBRadioGroup(QWidget* parent) : QGroupBox(parent), TDataControl(this)
{
    new QVBoxLayout(this);
    connect(&m_buttons, &QButtonGroup::idClicked, this, [this] { userChanged(); });
    // Works whichever signal comes first when the mark moves from 0 to 2: if 2 is reported on
    // before 0 is reported off, the id 0 no longer matches and m_checked stays 2.
    connect(&m_buttons, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        widgetChanged();
        if (checked)
            m_checked = id;
        else if (id == m_checked)
            m_checked = -1;
    });
}

void TDBRadioGroup::SetItems(const QStringList& items)
{
    m_items = items;
    widgetChanged();
    makeChoiceButtons<QRadioButton>(m_buttons, *this, items);
    // The old buttons left the group before they were deleted, so no toggle reset m_checked. Left
    // stale, it could equal the index to show, and check would return with the new button
    // unmarked.
    m_checked = m_buttons.checkedId();
    if (m_columns > 1)
        layButtons();
    showField(Field());
}

void TDBRadioGroup::SetColumns(int columns)
{
    m_columns = std::max(1, columns);
    layButtons();
}

void TDBRadioGroup::layButtons()
{
    const QMargins margins = layout()->contentsMargins();
    // A widget accepts no second layout while it has one. Deleting the layout leaves the buttons
    // alive, as they belong to the group box.
    delete layout();
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(margins);
    const int count = int(m_buttons.buttons().size());
    // Rounded up, and filled down each column: 7 items in 3 columns take 3 rows, so item 4 lands
    // in row 1 of column 1 and item 6 alone in column 2.
    const int rows = std::max(1, (count + m_columns - 1) / m_columns);
    for (int i = 0; i < count; ++i)
        grid->addWidget(m_buttons.button(i), i % rows, i / rows);
}

void TDBRadioGroup::SetValues(const QStringList& values)
{
    m_values = values;
    widgetChanged();
    showField(Field());
}

QString TDBRadioGroup::value(int index) const
{
    // A missing or empty value falls back to the item's text, so values may be given for some
    // items only.
    if (index < m_values.size() && !m_values[index].isEmpty())
        return m_values[index];
    return m_items.value(index);
}

// None checked needs the group's exclusiveness off for a moment. The
// button already checked is left alone: asking the group which one is
// walks its buttons, and every reopening of the query shows the field.
void TDBRadioGroup::check(int index)
{
    if (index == m_checked)
        return;
    if (QAbstractButton* button = m_buttons.button(index)) {
        button->setChecked(true);
        return;
    }
    if (!m_buttons.checkedButton())
        return;
    m_buttons.setExclusive(false);
    for (QAbstractButton* button : m_buttons.buttons())
        button->setChecked(false);
    m_buttons.setExclusive(true);
}

void TDBRadioGroup::showField(const TField* field)
{
    int index = -1;
    if (field && !field->IsNull()) {
        const QString text = field->Text();
        // Stops at the first item whose value matches. A null field, or a value no item has,
        // leaves -1, which unchecks all the buttons.
        for (int i = 0; i < m_items.size() && index < 0; ++i)
            if (value(i) == text)
                index = i;
    }
    check(index);
}

void TDBRadioGroup::writeField(TField& field)
{
    const int index = ItemIndex();
    field.SetText(index >= 0 ? value(index) : QString());
}

// The focus sits on the buttons: the group is left when it goes to a
// control outside it.
bool TDBRadioGroup::eventFilter(QObject* watched, QEvent* event)
{
    // Arrow keys move the focus between the buttons, and that must not count as leaving the field.
    if (event->type() == QEvent::FocusOut) {
        QWidget* next = QApplication::focusWidget();
        if (!next || !isAncestorOf(next))
            exited(*static_cast<QFocusEvent*>(event));
    }
    return QGroupBox::eventFilter(watched, event);
}

}  // namespace zelva
