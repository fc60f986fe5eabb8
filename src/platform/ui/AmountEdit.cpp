#include "platform/ui/AmountEdit.h"

#include <algorithm>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QValidator>

#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"
#include "platform/ui/ControlCaption.h"

namespace zelva {

namespace {

// A hundred billion less a cent: an amount of more digits is no typing.
constexpr Currency kMaxAmount = Currency::fromCents(9'999'999'999'999);

// Digits, the thousands' dots, one comma with at most the edit's places, a
// sign in front where the range goes below zero. What is no number yet
// ("1.2" on the way to "1.234") is let through, to be refused when the edit
// is left.
class AmountValidator final : public QValidator {
public:
    explicit AmountValidator(AmountEdit& edit) : QValidator(&edit), m_edit(edit) {}

    State validate(QString& input, int&) const override
    {
        const QString t = input.trimmed();
        const bool signAllowed = m_edit.Low().isNegative();
        if (t.isEmpty() || (t == QLatin1String("-") && signAllowed))
            return Intermediate;
        const qsizetype comma = t.indexOf(QLatin1Char(','));
        if (comma >= 0
            && (m_edit.Decimals() == 0 || t.lastIndexOf(QLatin1Char(',')) != comma
                || t.size() - comma - 1 > m_edit.Decimals()))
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
        const std::optional<Decimal> value = Decimal::parse(*plain);
        if (!value || *value > m_edit.High() || *value < m_edit.Low())
            return Invalid;
        return Acceptable;
    }

private:
    AmountEdit& m_edit;
};

}  // namespace

AmountEdit::AmountEdit(QWidget* parent)
    : QLineEdit(parent), TDataControl(this), m_low(-Decimal(kMaxAmount)), m_high(kMaxAmount)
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

void AmountEdit::SetRange(const Decimal& low, const Decimal& high)
{
    m_low = low;
    m_high = high;
}

int AmountEdit::Decimals() const { return m_fieldDecimals >= 0 ? m_fieldDecimals : m_decimals; }

void AmountEdit::SetDecimals(int decimals) { m_decimals = std::clamp(decimals, 0, Decimal::kMaxScale); }

Decimal AmountEdit::numberOf(const QString& text, const QString& caption) const
{
    const std::optional<QString> plain = PlainNumberText(text.trimmed());
    const std::optional<Decimal> value = plain ? Decimal::parse(*plain) : std::nullopt;
    if (!value)
        throw EConvertError(QLatin1Char('\'') + text + QStringLiteral("' não é um valor válido (campo ") + caption
                            + QLatin1Char(')'));
    return *value;
}

// "24.018,95" at the edit's places, rounded half away from zero where the
// number has more.
QString AmountEdit::shown(const Decimal& value) const
{
    const int places = Decimals();
    return FormatNumberMask(value,
                            places > 0 ? QStringLiteral("#,##0.") + QString(places, u'0') : QStringLiteral("#,##0"));
}

std::optional<Decimal> AmountEdit::DecimalValue() const
{
    if (IsNull())
        return std::nullopt;
    return numberOf(text(), captionOf(this));
}

std::optional<Currency> AmountEdit::Value() const
{
    const std::optional<Decimal> value = DecimalValue();
    return value ? std::optional<Currency>(value->toCurrency()) : std::nullopt;
}

void AmountEdit::SetValue(std::optional<Decimal> value) { setText(value ? shown(*value) : QString()); }

// The places are the field's; a text already shown is left alone, as the
// plain edit leaves it.
void AmountEdit::showField(const TField* field)
{
    m_fieldDecimals = field ? field->Scale() : -1;
    if (const QString text = field && !field->IsNull() ? shown(field->AsDecimal()) : QString(); text != this->text())
        setText(text);
}

void AmountEdit::writeField(TField& field)
{
    if (IsNull())
        field.Clear();
    else
        field.SetAsDecimal(numberOf(text(), field.DisplayLabel()));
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

// Shown again as the system writes numbers: "1234,5" becomes "1.234,50".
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
        const std::optional<QString> plain = PlainNumberText(text().trimmed());
        if (const std::optional<Decimal> value = plain ? Decimal::parse(*plain) : std::nullopt)
            setText(shown(*value));
    }
}

}  // namespace zelva
