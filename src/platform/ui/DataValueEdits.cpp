#include "platform/ui/DataValueEdits.h"

#include <climits>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"

namespace zelva {

namespace {

// Below any date the system keeps: the blank of a null date.
const QDate kNullDate(100, 1, 1);
// Amounts below a hundred billion; one cent below the lowest is null.
constexpr double kMaxAmount = 99'999'999'999.99;
constexpr double kNullAmount = -kMaxAmount - 0.01;
// The blank shown for null: an empty text would be taken as none at all.
const QString kBlank = QStringLiteral(" ");

// Delete or Backspace over the whole text (or an already blank one).
bool erasesAll(const QKeyEvent& event, const QLineEdit& line)
{
    if (event.key() != Qt::Key_Delete && event.key() != Qt::Key_Backspace)
        return false;
    return line.selectedText() == line.text() || line.text().trimmed().isEmpty();
}

// "24.018,95", "-3,5", "1234", as the system reads what users type.
Currency amountFromText(const QString& text)
{
    const std::optional<QString> plain = PlainNumberText(text);
    if (!plain)
        throw EConvertError(QStringLiteral("\"%1\" não é um valor válido").arg(text));
    return Currency::fromString(*plain);
}

}  // namespace

// TDBDateEdit

TDBDateEdit::TDBDateEdit(QWidget* parent) : QDateEdit(parent), TDataControl(this)
{
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setMinimumDate(kNullDate);
    setSpecialValueText(kBlank);
    setDate(kNullDate);
    connect(this, &QDateEdit::dateChanged, this, [this] {
        if (!m_showing)
            userChanged();
    });
}

void TDBDateEdit::showField(const TField* field)
{
    m_showing = true;
    setDate(field && !field->IsNull() ? toQDate(field->AsDateTime()) : kNullDate);
    m_showing = false;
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

// TcxDBCurrencyEdit

TcxDBCurrencyEdit::TcxDBCurrencyEdit(QWidget* parent) : QDoubleSpinBox(parent), TDataControl(this)
{
    setDecimals(2);
    setRange(kNullAmount, kMaxAmount);
    setSpecialValueText(kBlank);
    setValue(kNullAmount);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QDoubleSpinBox::valueChanged, this, [this] {
        if (!m_showing)
            userChanged();
    });
}

QString TcxDBCurrencyEdit::textFromValue(double value) const { return Currency::fromDouble(value).formatado(); }

double TcxDBCurrencyEdit::valueFromText(const QString& text) const
{
    try {
        return amountFromText(text).toDouble();
    } catch (const EConvertError&) {
        return minimum();
    }
}

// Digits, the thousands' dots, one comma with at most two decimals, a sign
// in front.
QValidator::State TcxDBCurrencyEdit::validate(QString& text, int& /*pos*/) const
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t == QLatin1String("-"))
        return QValidator::Intermediate;
    const qsizetype comma = t.indexOf(QLatin1Char(','));
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        const bool sign = i == 0 && c == QLatin1Char('-');
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const bool dot = c == QLatin1Char('.') && (comma < 0 || i < comma);
        if (!sign && !digit && !dot && i != comma)
            return QValidator::Invalid;
    }
    if (comma >= 0 && (t.lastIndexOf(QLatin1Char(',')) != comma || t.size() - comma - 1 > decimals()))
        return QValidator::Invalid;
    try {
        const double value = amountFromText(t).toDouble();
        return value > minimum() && value <= maximum() ? QValidator::Acceptable : QValidator::Invalid;
    } catch (const EConvertError&) {
        return QValidator::Intermediate;
    }
}

void TcxDBCurrencyEdit::showField(const TField* field)
{
    m_showing = true;
    setValue(field && !field->IsNull() ? field->AsCurrency().toDouble() : minimum());
    m_showing = false;
}

// From the text as typed, so no binary fraction comes between the user and
// the field.
void TcxDBCurrencyEdit::writeField(TField& field)
{
    if (IsNull())
        field.Clear();
    else
        field.SetAsCurrency(amountFromText(cleanText()));
}

void TcxDBCurrencyEdit::keyPressEvent(QKeyEvent* event)
{
    if (!isReadOnly() && erasesAll(*event, *lineEdit())) {
        setValue(minimum());
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Period && (event->modifiers() & Qt::KeypadModifier)) {
        QKeyEvent comma(event->type(), Qt::Key_Comma, event->modifiers(), QStringLiteral(","));
        QDoubleSpinBox::keyPressEvent(&comma);
        event->setAccepted(comma.isAccepted());
        return;
    }
    QDoubleSpinBox::keyPressEvent(event);
}

void TcxDBCurrencyEdit::focusOutEvent(QFocusEvent* event)
{
    QDoubleSpinBox::focusOutEvent(event);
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
