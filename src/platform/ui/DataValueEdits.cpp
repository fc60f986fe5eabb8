/*
 * Two edits bound to a database field, one for a time of day and one for a whole number. showField
 * puts the field's value on screen and writeField takes it back, clearing the field when the edit
 * is blank. What the user changes is reported through userChanged, kept apart from changes the
 * program makes, and losing the focus goes through exited.
 */
#include "platform/ui/DataValueEdits.h"

#include <climits>
#include <cmath>

#include <QFocusEvent>
#include <QKeyEvent>

#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"

namespace zelva {

namespace {

// The blank shown for null: an empty text would be taken as none at all.
const QString kBlank = QStringLiteral(" ");
const QString kTimeFormat = QStringLiteral("HH:mm");

// Delete or Backspace over the whole text (or an already blank one).
bool erasesAll(const QKeyEvent& event, const QLineEdit& line)
{
    if (event.key() != Qt::Key_Delete && event.key() != Qt::Key_Backspace)
        return false;
    return line.selectedText() == line.text() || line.text().trimmed().isEmpty();
}

}  // namespace

// TDBTimeEdit

TDBTimeEdit::TDBTimeEdit(QWidget* parent) : QLineEdit(parent), TDataControl(this)
{
    setInputMask(QStringLiteral("99:99;_"));
    setSizePolicy(QSizePolicy::Fixed, sizePolicy().verticalPolicy());
    // textEdited comes only from the user's typing, textChanged also from setText, so showField
    // never counts as an edit by the user.
    connect(this, &QLineEdit::textEdited, this, [this] { userChanged(); });
    connect(this, &QLineEdit::textChanged, this, [this] { widgetChanged(); });
}

// The mask's text with nothing typed is its separator alone.
bool TDBTimeEdit::IsNull() const { return QString(text()).remove(QLatin1Char(':')).trimmed().isEmpty(); }

QSize TDBTimeEdit::sizeHint() const
{
    QSize size = QLineEdit::sizeHint();
    size.setWidth(fontMetrics().horizontalAdvance(QStringLiteral("00:000")) + 12);
    return size;
}

// A text already shown is left alone, as the plain edit leaves it.
void TDBTimeEdit::showField(const TField* field)
{
    const QString shown =
        field && !field->IsNull() ? toQDateTime(field->AsDateTime()).time().toString(kTimeFormat) : QString();
    if (shown != text())
        setText(shown);
}

void TDBTimeEdit::writeField(TField& field)
{
    // An unfinished time such as "09:3" is neither blank nor valid, so it throws before the field
    // is touched.
    if (IsNull()) {
        field.Clear();
        return;
    }
    const QTime time = QTime::fromString(text(), kTimeFormat);
    if (!time.isValid())
        throw EConvertError(QLatin1Char('\'') + displayText() + QStringLiteral("' não é uma hora válida (campo ")
                            + field.DisplayLabel() + QLatin1Char(')'));
    // floor drops the old time of day: a field at 45000.75 keeps day 45000. Seconds are written as
    // zero.
    const TDateTime day = field.IsNull() ? 0 : std::floor(field.AsDateTime());
    field.SetAsDateTime(day + EncodeTime(time.hour(), time.minute(), 0));
}

void TDBTimeEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    exited(*event);
    if (!hasFocus() && !ExitRejected() && Field() && !Modified())
        showField(Field());
}

// TcxDBSpinEdit

TcxDBSpinEdit::TcxDBSpinEdit(QWidget* parent) : QSpinBox(parent), TDataControl(this)
{
    // The range comes first: the box's default one, 0 to 99, would clamp INT_MIN to 0. A field
    // that really holds INT_MIN shows as null.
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
    // setValue emits valueChanged too; the flag keeps a value shown from the field from passing as
    // the user's.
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
        // m_showing is false here, so emptying the box counts as a change by the user.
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
