#include "platform/ui/DataValueEdits.h"

#include <climits>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/core/DateTime.h"

namespace zelva {

namespace {

// Below any date the system keeps: the blank of a null date.
const QDate kNullDate(100, 1, 1);
// The blank shown for null: an empty text would be taken as none at all.
const QString kBlank = QStringLiteral(" ");

// Delete or Backspace over the whole text (or an already blank one).
bool erasesAll(const QKeyEvent& event, const QLineEdit& line)
{
    if (event.key() != Qt::Key_Delete && event.key() != Qt::Key_Backspace)
        return false;
    return line.selectedText() == line.text() || line.text().trimmed().isEmpty();
}

}  // namespace

// TDBDateEdit

TDBDateEdit::TDBDateEdit(QWidget* parent) : QDateEdit(parent), TDataControl(this)
{
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setMinimumDate(kNullDate);
    setSpecialValueText(kBlank);
    setDate(kNullDate);
    // A date set by code changes the line's text with its signals blocked.
    connect(this, &QDateEdit::dateChanged, this, [this] {
        if (m_showing)
            return;
        m_drifted = true;
        userChanged();
    });
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
        widgetChanged();
        if (!m_showing)
            m_drifted = true;
    });
}

// A date already shown, with the text it was shown in, is left as it is:
// every reopening of the query tells the edit, and setting a date lays the
// whole text out again. Whatever changes the text (the user, code, another
// format) is heard from the edit's own signal, so asking the edit for its
// date and text is left to when it did change.
void TDBDateEdit::showField(const TField* field)
{
    const QDate shown = field && !field->IsNull() ? toQDate(field->AsDateTime()) : kNullDate;
    if (!m_drifted && shown == m_shownDate)
        return;
    m_showing = true;
    setDate(shown);
    m_showing = false;
    m_shownDate = shown;
    m_drifted = false;
}

void TDBDateEdit::writeField(TField& field)
{
    if (IsNull())
        field.Clear();
    else
        field.SetAsDateTime(fromQDate(date()));
}

void TDBDateEdit::keyPressEvent(QKeyEvent* event)
{
    if (!isReadOnly() && erasesAll(*event, *lineEdit())) {
        setDate(kNullDate);
        event->accept();
        return;
    }
    QDateEdit::keyPressEvent(event);
}

void TDBDateEdit::focusOutEvent(QFocusEvent* event)
{
    QDateEdit::focusOutEvent(event);
    exited(*event);
}

// TcxDBSpinEdit

TcxDBSpinEdit::TcxDBSpinEdit(QWidget* parent) : QSpinBox(parent), TDataControl(this)
{
    setRange(INT_MIN, INT_MAX);
    setSpecialValueText(kBlank);
    setValue(INT_MIN);
    connect(this, &QSpinBox::valueChanged, this, [this] {
        if (!m_showing)
            userChanged();
    });
}

void TcxDBSpinEdit::showField(const TField* field)
{
    m_showing = true;
    setValue(field && !field->IsNull() ? field->AsInteger() : minimum());
    m_showing = false;
}

void TcxDBSpinEdit::writeField(TField& field)
{
    if (IsNull())
        field.Clear();
    else
        field.SetAsInteger(value());
}

void TcxDBSpinEdit::keyPressEvent(QKeyEvent* event)
{
    if (!isReadOnly() && erasesAll(*event, *lineEdit())) {
        setValue(minimum());
        event->accept();
        return;
    }
    QSpinBox::keyPressEvent(event);
}

void TcxDBSpinEdit::focusOutEvent(QFocusEvent* event)
{
    QSpinBox::focusOutEvent(event);
    exited(*event);
}

}  // namespace zelva
