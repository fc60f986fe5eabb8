#include "platform/ui/DateEdit.h"

#include <QFocusEvent>

#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"
#include "platform/ui/ControlCaption.h"

namespace zelva {

DateEdit::DateEdit(QWidget* parent) : QLineEdit(parent), TDataControl(this)
{
    setInputMask(QStringLiteral("99/99/9999;_"));
    // Standing alone, what is typed is the edit's own.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (DataSource())
            userChanged();
    });
    connect(this, &QLineEdit::textChanged, this, [this] { widgetChanged(); });
}

// The mask's text with nothing typed is its separators alone.
bool DateEdit::IsNull() const { return QString(text()).remove(QLatin1Char('/')).trimmed().isEmpty(); }

TDateTime DateEdit::dateOf(const QString& caption) const
{
    const std::optional<TDateTime> day = DateTimeFromText(text());
    if (!day)
        throw EConvertError(QLatin1Char('\'') + displayText() + QStringLiteral("' não é uma data válida (campo ") + caption
                            + QLatin1Char(')'));
    return *day;
}

std::optional<TDateTime> DateEdit::Value() const
{
    if (IsNull())
        return std::nullopt;
    return dateOf(captionOf(this));
}

void DateEdit::SetValue(std::optional<TDateTime> value) { setText(value ? DateToStr(*value) : QString()); }

// A text already shown is left alone, as the plain edit leaves it.
void DateEdit::showField(const TField* field)
{
    if (const QString shown = field && !field->IsNull() ? DateToStr(field->AsDateTime()) : QString(); shown != text())
        setText(shown);
}

void DateEdit::writeField(TField& field)
{
    if (IsNull())
        field.Clear();
    else
        field.SetAsDateTime(dateOf(field.DisplayLabel()));
}

void DateEdit::checkValue()
{
    if (!Field())
        (void)Value();
}

void DateEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    exited(*event);
    if (!hasFocus() && !ExitRejected() && Field() && !Modified())
        showField(Field());
}

}  // namespace zelva
