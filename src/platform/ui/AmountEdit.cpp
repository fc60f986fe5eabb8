#include "platform/ui/AmountEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QValidator>

#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"
#include "platform/ui/ControlCaption.h"

namespace zelva {

namespace {

constexpr Currency kMaxAmount = Currency::fromCents(9'999'999'999'999);

// Digits, the thousands' dots, one comma with at most two decimals, a sign
// in front where the range goes below zero. What is no amount yet ("1.2"
// on the way to "1.234") is let through, to be refused when the edit is
// left.
class AmountValidator final : public QValidator {
public:
    explicit AmountValidator(AmountEdit& edit) : QValidator(&edit), m_edit(edit) {}

    State validate(QString& input, int&) const override
    {
        const QString t = input.trimmed();
        const bool signAllowed = m_edit.Low() < Currency();
        if (t.isEmpty() || (t == QLatin1String("-") && signAllowed))
            return Intermediate;
        const qsizetype comma = t.indexOf(QLatin1Char(','));
        if (comma >= 0 && (t.lastIndexOf(QLatin1Char(',')) != comma || t.size() - comma - 1 > 2))
            return Invalid;
        for (qsizetype i = 0; i < t.size(); ++i) {
            const QChar c = t[i];
            const bool sign = i == 0 && c == QLatin1Char('-') && signAllowed;
            const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
            const bool dot = c == QLatin1Char('.') && (comma < 0 || i < comma);
            if (!sign && !digit && !dot && i != comma)
                return Invalid;
        }
        const std::optional<QString> plain = PlainNumberText(t);
        if (!plain)
            return Intermediate;
        const Currency value = Currency::fromString(*plain);
        if (value > m_edit.High() || value < m_edit.Low())
            return Invalid;
        return Acceptable;
    }

private:
    AmountEdit& m_edit;
};

}  // namespace

AmountEdit::AmountEdit(QWidget* parent)
    : QLineEdit(parent), TDataControl(this), m_low(Currency() - kMaxAmount), m_high(kMaxAmount)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new AmountValidator(*this));
    // Standing alone, what is typed is the edit's own.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (DataSource())
            userChanged();
    });
    connect(this, &QLineEdit::textChanged, this, [this] { widgetChanged(); });
}

void AmountEdit::SetRange(Currency low, Currency high)
{
    m_low = low;
    m_high = high;
}

Currency AmountEdit::amountOf(const QString& text, const QString& caption) const
{
    const std::optional<QString> plain = PlainNumberText(text.trimmed());
    if (!plain)
        throw EConvertError(QLatin1Char('\'') + text + QStringLiteral("' não é um valor válido (campo ") + caption
                            + QLatin1Char(')'));
    return Currency::fromString(*plain);
}

std::optional<Currency> AmountEdit::Value() const
{
    if (IsNull())
        return std::nullopt;
    return amountOf(text(), captionOf(this));
}

void AmountEdit::SetValue(std::optional<Currency> value) { setText(value ? value->formatado() : QString()); }

// A text already shown is left alone, as the plain edit leaves it.
void AmountEdit::showField(const TField* field)
{
    if (const QString shown = field && !field->IsNull() ? field->AsCurrency().formatado() : QString(); shown != text())
        setText(shown);
}

void AmountEdit::writeField(TField& field)
{
    if (IsNull())
        field.Clear();
    else
        field.SetAsCurrency(amountOf(text(), field.DisplayLabel()));
}

void AmountEdit::checkValue()
{
    if (!Field())
        (void)Value();
}

void AmountEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Period && (event->modifiers() & Qt::KeypadModifier)) {
        QKeyEvent comma(event->type(), Qt::Key_Comma, event->modifiers(), QStringLiteral(","));
        QLineEdit::keyPressEvent(&comma);
        event->setAccepted(comma.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// Shown again as the system writes amounts: "1234,5" becomes "1.234,50".
void AmountEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    exited(*event);
    if (hasFocus() || ExitRejected())
        return;
    if (Field()) {
        if (!Modified())
            showField(Field());
    } else if (!IsNull()) {
        if (const std::optional<QString> plain = PlainNumberText(text().trimmed()))
            setText(Currency::fromString(*plain).formatado());
    }
}

}  // namespace zelva
