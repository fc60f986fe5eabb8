/*
 * Turns the cells of a query's current row into typed values and text, and writes typed values
 * back into the row being edited. A read takes the cell from cellAt() and converts it by the kind
 * of value it holds, falling back to parsing its text when it holds text or bytes. A write goes
 * the other way: the setters convert by the column's declared type and end in store(), which
 * checks the query's state, sets the cell and tells the observers. Display text passes through
 * shownText(), whose masks applyDisplayFormats() must have laid out, one per column, beforehand.
 * Masks, labels and marks live in the query under upper-case field names, so they do not depend on
 * the letter case of a name.
 */
#include "platform/database/Query.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/Decimal.h"
#include "platform/core/DisplayFormat.h"
#include "platform/database/ConstraintWording.h"
#include "platform/core/Errors.h"
#include "platform/database/QueryImpl.h"
#include "platform/database/QueryValues.h"

namespace zelva {

// A field reads the query's current row and, in edit or insert state,
// writes the row being edited.

using db::FieldType;
using dataset::Cell;
using dataset::NewValue;
using dataset::closedDataSet;
using dataset::floatText;
using dataset::numberText;
using dataset::parseDateTime;
using dataset::parseFloat;
using dataset::valueText;
using Kind = db::RawValue::Kind;

namespace {

// Numbers go through their decimal, so a value such as 0.125 rounds as
// written rather than as stored in binary.
QString maskedNumber(const Cell& cell, double number, const QString& mask)
{
    // INT64_MIN has no positive counterpart in 64 bits, so it takes the double path below instead
    // of the exact one.
    if (cell.kind == Kind::Integer && cell.integer != INT64_MIN)
        return FormatNumberMask(Decimal::fromInteger(cell.integer), mask);
    return FormatNumberMask(number, mask);
}

}  // namespace

// A field of the query's own keeps its name and kind while the query is
// closed, so a screen may still name it.
const db::ColumnInfo& TQuery::Impl::columnOf(const TField& field) const
{
    // The index counts only while it falls within the columns at hand. Otherwise the field is
    // sought by address among the added ones, and one found in neither place ends in
    // closedDataSet().
    if (field.m_index >= 0 && std::size_t(field.m_index) < columns.size())
        return columns[std::size_t(field.m_index)];
    for (const AddedField& f : added)
        if (f.field.get() == &field)
            return f.info;
    closedDataSet();
}

// The plain text of a cell, with no mask. The column decides how a number reads: in a DateTime
// column it is a date, elsewhere it is written at the column's scale.
QString TQuery::Impl::cellText(const Cell& cell, int index) const
{
    // Tested before the column is looked up, so a null cell needs no valid index.
    if (cell.kind == Kind::Null)
        return {};
    const db::ColumnInfo& column = columns[std::size_t(index)];
    const bool isDate = column.type == FieldType::DateTime;
    switch (cell.kind) {
    case Kind::Null: return {};
    case Kind::Text: return cells.text(cell);
    case Kind::Bytes: return QString::fromLatin1(cells.bytes(cell));
    case Kind::Integer: return isDate ? DateTimeToStr(double(cell.integer)) : numberText(cell.integer, column.scale);
    case Kind::Float: return isDate ? DateTimeToStr(cell.real) : numberText(cell.real, column.scale);
    }
    return {};
}

// Fills formats with one mask per column, in column order, for shownText() to index without a
// lookup by name. Two generation marks save work: upperNames is rebuilt when the column names
// change, and formats when either the names or the masks have.
void TQuery::Impl::applyDisplayFormats()
{
    // Even with no masks declared, formats needs an entry for each column, since shownText()
    // indexes it unchecked.
    if (displayFormats.isEmpty()) {
        formats.assign(columns.size(), QString());
        return;
    }
    // A query opened again has the same columns and, unless a mask was set
    // meanwhile, the formats it had: their upper-case names and masks stay.
    const quint64 names = columnNamesGeneration();
    if (formatsGeneration == names && formats.size() == columns.size())
        return;
    // Kept apart from the formats: when a mask alone has changed, the names need no second
    // upper-casing.
    if (upperNamesGeneration != names) {
        upperNames.clear();
        for (const db::ColumnInfo& c : columns)
            upperNames.push_back(c.name.toUpper());
        upperNamesGeneration = names;
    }
    // A column without a declared mask keeps an empty one, which shownText() takes as leave to
    // choose its own.
    formats.assign(columns.size(), QString());
    for (std::size_t i = 0; i < columns.size(); ++i)
        formats[i] = displayFormats.value(upperNames[i]);
    formatsGeneration = names;
}

// The text a screen shows. DisplayText() asks for it grouped, and Text() ungrouped, without
// thousands separators or a date mask. A mask passed in ownMask replaces the column's, even when
// it is empty. Cells that hold no number skip the masks altogether.
QString TQuery::Impl::shownText(const Cell& cell, int index, bool grouped, const QString* ownMask) const
{
    if (cell.kind != Kind::Integer && cell.kind != Kind::Float)
        return cellText(cell, index);
    const db::ColumnInfo& column = columns[std::size_t(index)];
    // A double holds integers exactly only up to 2^53, so the integer paths below go back to
    // cell.integer for their digits.
    const double number = cell.kind == Kind::Integer ? double(cell.integer) : cell.real;
    QString mask = ownMask ? *ownMask : formats[std::size_t(index)];
    if (column.type == FieldType::DateTime)
        return mask.isEmpty() || !grouped ? DateTimeToStr(number) : FormatDateMask(number, mask);
    // A number held in a text or blob column is shown as it reads, without mask or grouping.
    if (column.type == FieldType::String || column.type == FieldType::Memo || column.type == FieldType::Blob)
        return cellText(cell, index);
    // A scale of 2 gives "#,##0.00", so 1234.5 shows its two places even with no mask declared.
    if (mask.isEmpty() && column.scale > 0)
        mask = QStringLiteral("#,##0.") + QString(column.scale, QLatin1Char('0'));
    // Ungrouped text keeps the places but loses the commas: "#,##0.00" becomes "###0.00".
    if (!mask.isEmpty()) {
        if (!grouped)
            mask.remove(QLatin1Char(','));
        return maskedNumber(cell, number, mask);
    }
    // A column of unknown type is judged by the cell: an integer in it is shown as whole, a float
    // is not unless the scale is 0.
    const bool whole = column.type == FieldType::Integer || column.scale == 0
                       || (column.type == FieldType::Unknown && cell.kind == Kind::Integer);
    if (whole && cell.kind == Kind::Integer)
        return QString::number(cell.integer);
    // Below 9e15, which is under 2^53, a double with no fraction converts to qint64 exactly: 3.0
    // shows as "3". A fraction found in a whole column, such as 2.5, goes on to FormatFloatText()
    // and is not hidden.
    if (whole && std::trunc(number) == number && std::fabs(number) < 9e15)
        return QString::number(qint64(number));
    return FormatFloatText(number, grouped && !whole);
}

// TField

const QString& TField::FieldName() const { return m_query->d->columnOf(*this).name; }
TFieldType TField::DataType() const { return m_query->d->columnOf(*this).type; }

QVariant TField::Value() const
{
    const Cell& cell = m_query->d->cellAt(m_query->m_active, m_index);
    return m_query->d->cells.value(cell);
}

bool TField::IsNull() const
{
    const Cell& cell = m_query->d->cellAt(m_query->m_active, m_index);
    return cell.kind == Kind::Null;
}

QString TField::AsString() const
{
    return m_query->d->cellText(m_query->d->cellAt(m_query->m_active, m_index), m_index);
}

int TField::AsInteger() const { return int(AsLargeInt()); }

// Null reads as 0, so a caller that must tell the two apart asks IsNull() first. With the default
// rounding mode a float of 2.5 gives 2 and 3.5 gives 4. Text must be an integer from end to end,
// apart from spaces around it.
qint64 TField::AsLargeInt() const
{
    const Cell& cell = m_query->d->cellAt(m_query->m_active, m_index);
    switch (cell.kind) {
    case Kind::Null: return 0;
    case Kind::Integer: return cell.integer;
    // A float read as an integer rounds as the original's Round does: half to even.
    case Kind::Float: return qint64(std::nearbyint(cell.real));
    case Kind::Text:
    case Kind::Bytes: break;
    }
    const QString text = AsString();
    // A failed conversion also returns 0, so only ok tells it from a real zero. Text that is empty
    // or all spaces fails here too, unlike a null cell.
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    if (!ok)
        throw EConvertError(QLatin1Char('\'') + text + QStringLiteral("' não é um valor inteiro válido (campo ") + DisplayLabel()
                            + QLatin1Char(')'));
    return n;
}

namespace {

// What a cell holds as a number; text and bytes are read through AsString.
std::optional<double> numberIn(const Cell& cell)
{
    // An empty result means that the text has to be parsed, not that the cell is null: null is
    // 0.0. AsFloat() and AsDateTime() share this and differ in how they parse the text.
    switch (cell.kind) {
    case Kind::Null: return 0.0;
    case Kind::Integer: return double(cell.integer);
    case Kind::Float: return cell.real;
    case Kind::Text:
    case Kind::Bytes: break;
    }
    return std::nullopt;
}

}  // namespace

double TField::AsFloat() const
{
    if (const auto n = numberIn(m_query->d->cellAt(m_query->m_active, m_index)))
        return *n;
    const QString text = AsString();
    const auto d = parseFloat(text);
    if (!d)
        throw EConvertError(QLatin1Char('\'') + text + QStringLiteral("' não é um valor numérico válido (campo ") + DisplayLabel()
                            + QLatin1Char(')'));
    return *d;
}

Currency TField::AsCurrency() const
{
    const Cell& cell = m_query->d->cellAt(m_query->m_active, m_index);
    // Null is settled before the conversion, so it gives a default amount and not an error.
    if (cell.kind == Kind::Null)
        return {};
    // A number the amount type cannot hold is refused naming the field, as
    // a text that is no number is: never wrapped round to another amount.
    try {
        switch (cell.kind) {
        case Kind::Integer: return Currency::fromUnits(cell.integer);
        case Kind::Float: return Currency::fromDouble(cell.real);
        default: return Currency::fromString(AsString());
        }
    } catch (const EConvertError&) {
        // The kind of the cell picks the wording: a number can fail only by not fitting, while a
        // text is reported as no valid number.
        if (cell.kind == Kind::Integer || cell.kind == Kind::Float)
            throw EConvertError(QLatin1Char('\'') + AsString() + QStringLiteral("' não cabe num valor em dinheiro (campo ")
                                + DisplayLabel() + QLatin1Char(')'));
        throw EConvertError(QLatin1Char('\'') + AsString() + QStringLiteral("' não é um valor numérico válido (campo ")
                            + DisplayLabel() + QLatin1Char(')'));
    }
}

namespace {

// The digits before the point a column of the field keeps.
int wholeDigitsOf(const db::ColumnInfo& column)
{
    // A negative scale counts as 0. Precision 10 with scale 2 leaves 8 digits; with no declared
    // precision, the limit is what Decimal itself can hold.
    const int scale = std::max(column.scale, 0);
    return column.precision > 0 ? column.precision - scale : Decimal::kMaxDigits - scale;
}

}  // namespace

// Reads the cell as a decimal at the column's scale: 12.347 in a column of scale 2 gives 12.35.
// Null gives the default Decimal.
Decimal TField::AsDecimal() const
{
    const Cell& cell = m_query->d->cellAt(m_query->m_active, m_index);
    const db::ColumnInfo& column = m_query->d->columnOf(*this);
    Decimal value;
    if (cell.kind == Kind::Text || cell.kind == Kind::Bytes) {
        const QString text = AsString();
        // Parsed outside the try below, so that text which is no number keeps its own message and
        // is not reported as too large.
        const auto typed = Decimal::parse(text);
        if (!typed)
            throw EConvertError(QLatin1Char('\'') + text + QStringLiteral("' não é um valor numérico válido (campo ")
                                + DisplayLabel() + QLatin1Char(')'));
        value = *typed;
    }
    try {
        if (cell.kind == Kind::Integer)
            value = Decimal::fromInteger(cell.integer);
        else if (cell.kind == Kind::Float)
            value = Decimal::fromDouble(cell.real);
        // A negative scale leaves the places as they are; one beyond Decimal's own limit is cut to
        // that limit. The rounding sits inside the try, so a failure there is reported as a value
        // too large for the field.
        return column.scale >= 0 ? value.rounded(std::min(column.scale, Decimal::kMaxScale)) : value;
    } catch (const EConvertError&) {
        throw EConvertError(valueTooLarge(DisplayLabel(), wholeDigitsOf(column)));
    }
}

// Null gives 0, which is itself a date number; IsNull() tells them apart.
TDateTime TField::AsDateTime() const
{
    if (const auto n = numberIn(m_query->d->cellAt(m_query->m_active, m_index)))
        return *n;
    const QString text = AsString();
    const auto d = parseDateTime(text);
    if (!d)
        throw EConvertError(QLatin1Char('\'') + text + QStringLiteral("' não é uma data válida (campo ") + DisplayLabel()
                            + QLatin1Char(')'));
    return *d;
}

bool TField::AsBoolean() const
{
    const Cell& cell = m_query->d->cellAt(m_query->m_active, m_index);
    switch (cell.kind) {
    case Kind::Null: return false;
    case Kind::Integer: return cell.integer != 0;
    case Kind::Float: return cell.real != 0.0;
    case Kind::Text:
    case Kind::Bytes: break;
    }
    const QString text = AsString();
    const QString t = text.trimmed().toUpper();
    // The first letter alone decides, in either case: "Sim" and "10" are true, "false" and "01"
    // are false. Text that is empty but not null matches neither list and is refused.
    if (!t.isEmpty() && QStringLiteral("TSY1").contains(t.front()))
        return true;
    if (!t.isEmpty() && QStringLiteral("FN0").contains(t.front()))
        return false;
    throw EConvertError(QLatin1Char('\'') + text + QStringLiteral("' não é um valor lógico válido (campo ") + DisplayLabel()
                        + QLatin1Char(')'));
}

// Text and bytes come from the cell store as bytes; a number is first written out as AsString()
// does it.
QByteArray TField::AsBytes() const
{
    const Cell& cell = m_query->d->cellAt(m_query->m_active, m_index);
    switch (cell.kind) {
    case Kind::Null: return {};
    case Kind::Text:
    case Kind::Bytes: return m_query->d->cells.bytes(cell);
    default: return AsString().toUtf8();
    }
}

int TField::Size() const { return m_query->d->columnOf(*this).size; }
int TField::Scale() const { return m_query->d->columnOf(*this).scale; }
int TField::Precision() const { return m_query->d->columnOf(*this).precision; }

QString TField::DisplayText() const
{
    return m_query->d->shownText(m_query->d->cellAt(m_query->m_active, m_index), m_index, true);
}

QString TField::Text() const
{
    return m_query->d->shownText(m_query->d->cellAt(m_query->m_active, m_index), m_index, false);
}

// The declared mask only. A column with a scale and no mask gives empty text here, though
// shownText() builds a mask for it.
QString TField::DisplayFormat() const { return m_query->d->displayFormats.value(FieldName().toUpper()); }

void TField::SetDisplayFormat(const QString& mask) { m_query->SetDisplayFormat(FieldName(), mask); }

// The label declared on the query comes first, then the first observer that offers a caption, then
// a name made from the field's own. The error messages here use it, so they follow the label too.
QString TField::DisplayLabel() const
{
    const QString name = FieldName();
    const QString declared = m_query->d->displayLabels.value(name.toUpper());
    if (!declared.isEmpty())
        return declared;
    for (const TDataSetObserver* observer : m_query->d->observers)
        if (const QString caption = observer->fieldCaption(name); !caption.isEmpty())
            return caption;
    return readableName(name);
}

void TField::SetDisplayLabel(const QString& label) { m_query->SetDisplayLabel(FieldName(), label); }

TProviderFlags TField::ProviderFlags() const { return m_query->d->fieldMarks.value(FieldName().toUpper()).flags; }

// The first write adds the field's entry, leaving its required mark at the default; the readers
// use value(), which adds nothing.
void TField::SetProviderFlags(TProviderFlags flags) { m_query->d->fieldMarks[FieldName().toUpper()].flags = flags; }

bool TField::Required() const { return m_query->d->fieldMarks.value(FieldName().toUpper()).required; }

void TField::SetRequired(bool required) { m_query->d->fieldMarks[FieldName().toUpper()].required = required; }

bool TField::IsBlob() const
{
    const TFieldType type = DataType();
    return type == TFieldType::Blob || type == TFieldType::Memo;
}

namespace {

const QString& notEditing()
{
    static const QString message = QStringLiteral("O conjunto de dados não está em modo de edição ou inserção");
    return message;
}

// The words in what carry their own article and accents, as in "um valor inteiro válido", and so
// are read as UTF-8.
QString convertMessage(const QString& text, const char* what, const QString& field)
{
    return QLatin1Char('\'') + text + QStringLiteral("' não é ") + QString::fromUtf8(what) + QStringLiteral(" (campo ") + field
           + QLatin1Char(')');
}

}  // namespace

// The one way into the row for the value setters, Clear() included. The checks come before the
// cell is touched, so a refused write leaves the row and its marks as they were.
void TField::store(const dataset::NewValue& value)
{
    TQuery::Impl& d = *m_query->d;
    if (!m_query->m_active)
        closedDataSet();
    const TFieldKind fieldKind = FieldKind();
    // A lookup field is refused even while calculated fields are being worked out.
    if (fieldKind == fkLookup)
        throw EDatabaseError(QStringLiteral("O campo '") + DisplayLabel() + QStringLiteral("' é somente leitura"));
    if (d.calculating && fieldKind != fkCalculated)
        throw EDatabaseError(QStringLiteral("Em OnCalcFields só se dá valor a campos calculados (campo ") + FieldName()
                             + QLatin1Char(')'));
    if (!d.calculating && d.state != dsEdit && d.state != dsInsert)
        throw EDatabaseError(notEditing() + QStringLiteral(" (campo ") + DisplayLabel() + QLatin1Char(')'));
    // The cell written is in shownRow, while the notice at the end gives current, the position
    // among the query's rows.
    const auto row = std::size_t(d.shownRow);
    const auto column = std::size_t(m_index);
    d.cells.set(row, column, value);
    // A calculated value is no edit: it must not mark the row modified, and clearing the
    // calculated mark below would undo the very calculation that is running.
    if (d.calculating)
        return;
    // The marks are set before the notice goes out, so an observer that asks Modified() sees this
    // change.
    d.modified = true;
    d.fieldModified[column] = true;
    // What is calculated from the row follows what was typed.
    if (row < d.calculated.size())
        d.calculated[row] = 0;
    m_query->notify({TDataEvent::FieldChanged, d.current, 0, this});
}

// Parses the text by the column's type. For numbers and dates, text of nothing but spaces clears
// the field; in text and blob columns only truly empty text does, and spaces are kept.
void TField::SetAsString(const QString& value)
{
    switch (DataType()) {
    case TFieldType::Integer: {
        const QString t = value.trimmed();
        if (t.isEmpty())
            return Clear();
        bool ok = false;
        const qint64 n = t.toLongLong(&ok);
        if (!ok)
            throw EConvertError(convertMessage(value, "um valor inteiro válido", DisplayLabel()));
        return store(NewValue::ofInteger(n));
    }
    case TFieldType::Float: {
        if (value.trimmed().isEmpty())
            return Clear();
        const auto n = parseFloat(value);
        if (!n)
            throw EConvertError(convertMessage(value, "um valor numérico válido", DisplayLabel()));
        return store(NewValue::ofReal(*n));
    }
    case TFieldType::DateTime: {
        if (value.trimmed().isEmpty())
            return Clear();
        const auto t = parseDateTime(value);
        if (!t)
            throw EConvertError(convertMessage(value, "uma data válida", DisplayLabel()));
        return store(NewValue::ofReal(*t));
    }
    // One byte for each character, matching how cellText() reads bytes back.
    case TFieldType::Blob:
        if (value.isEmpty())
            return Clear();
        return store(NewValue::ofBytes(value.toLatin1()));
    case TFieldType::String:
    case TFieldType::Memo:
    case TFieldType::Unknown: break;
    }
    // Oracle keeps no empty text: it is null.
    if (value.isEmpty())
        return Clear();
    // Longer text is cut without an error: "ABCDEF" in a field of size 4 is stored as "ABCD". A
    // size of 0 sets no limit.
    const int size = Size();
    store(NewValue::ofText(size > 0 && value.size() > size ? QStringView(value).left(size) : QStringView(value)));
}

// Text columns go through SetAsString(), so its rule on length holds for numbers too. A column of
// unknown type keeps an integer here and a real in SetAsFloat().
void TField::SetAsInteger(qint64 value)
{
    switch (DataType()) {
    case TFieldType::Integer:
    case TFieldType::Unknown: return store(NewValue::ofInteger(value));
    case TFieldType::Float:
    case TFieldType::DateTime: return store(NewValue::ofReal(double(value)));
    case TFieldType::String:
    case TFieldType::Memo:
    case TFieldType::Blob: return SetAsString(QString::number(value));
    }
}

void TField::SetAsFloat(double value)
{
    switch (DataType()) {
    // Rounded as the original's integer fields did: half to even.
    case TFieldType::Integer: return store(NewValue::ofInteger(qint64(std::nearbyint(value))));
    case TFieldType::Float:
    case TFieldType::DateTime:
    case TFieldType::Unknown: return store(NewValue::ofReal(value));
    case TFieldType::String:
    case TFieldType::Memo:
    case TFieldType::Blob: return SetAsString(floatText(value));
    }
}

// Text columns take the amount's exact digits; the others take it as a double, under the rules of
// SetAsFloat().
void TField::SetAsCurrency(Currency value)
{
    switch (DataType()) {
    case TFieldType::String:
    case TFieldType::Memo:
    case TFieldType::Blob: return SetAsString(value.exactText());
    default: return SetAsFloat(value.toDouble());
    }
}

// Rounds to the column's places, checks that the result fits, then stores an integer or a real.
// Text columns take the number as written, with neither step.
void TField::SetAsDecimal(const Decimal& value)
{
    switch (DataType()) {
    case TFieldType::String:
    case TFieldType::Memo:
    case TFieldType::Blob: return SetAsString(value.toString());
    default: break;
    }
    const db::ColumnInfo& column = m_query->d->columnOf(*this);
    const int scale = std::min(column.scale, Decimal::kMaxScale);
    // Rounding comes before the check because it can add a digit: with precision 4 and scale 2,
    // 99.996 becomes 100.00, which needs three whole digits where the column keeps two.
    const Decimal kept = scale >= 0 && scale < value.scale() ? value.rounded(scale) : value;
    const bool fits = column.precision > 0 ? kept.fits(column.precision, std::max(scale, 0))
                                           : kept.wholeDigits() <= wholeDigitsOf(column);
    if (!fits)
        throw EConvertError(valueTooLarge(DisplayLabel(), wholeDigitsOf(column)));
    // units() is the number itself only at scale 0; a value that still has places is rounded to
    // none first.
    if (DataType() == TFieldType::Integer && kept.scale() == 0)
        return store(NewValue::ofInteger(kept.units()));
    if (DataType() == TFieldType::Integer)
        return store(NewValue::ofInteger(kept.rounded(0).units()));
    store(NewValue::ofReal(kept.toDouble()));
}

// An integer column keeps the day and drops the time: 45000.75 is stored as 45000. floor() goes
// down for negative values as well, so -0.25 becomes -1.
void TField::SetAsDateTime(TDateTime value)
{
    switch (DataType()) {
    case TFieldType::Integer: return store(NewValue::ofInteger(qint64(std::floor(value))));
    case TFieldType::Float:
    case TFieldType::DateTime:
    case TFieldType::Unknown: return store(NewValue::ofReal(value));
    case TFieldType::String:
    case TFieldType::Memo:
    case TFieldType::Blob: return SetAsString(DateTimeToStr(value));
    }
}

// AsBoolean() reads both forms back. A blob falls to the default branch and so ends up with the
// text "1" or "0".
void TField::SetAsBoolean(bool value)
{
    switch (DataType()) {
    case TFieldType::String:
    case TFieldType::Memo: return SetAsString(value ? QStringLiteral("T") : QStringLiteral("F"));
    default: return SetAsInteger(value ? 1 : 0);
    }
}

// Takes text as typed by a user. Numbers pass through PlainNumberText() and dates through
// DateTimeFromText(), where SetAsString() uses its own parsers.
void TField::SetText(const QString& text)
{
    const QString t = text.trimmed();
    switch (DataType()) {
    case TFieldType::Integer:
    case TFieldType::Float: {
        if (t.isEmpty())
            return Clear();
        const auto plain = PlainNumberText(t);
        const bool integer = DataType() == TFieldType::Integer;
        if (integer) {
            // A decimal point is refused even when only zeros follow it, so "12.0" is no integer.
            // The conversion overwrites ok, which then also covers numbers out of range.
            bool ok = plain && !plain->contains(QLatin1Char('.'));
            const qint64 n = ok ? plain->toLongLong(&ok) : 0;
            if (!ok)
                throw EConvertError(convertMessage(text, "um valor inteiro válido", DisplayLabel()));
            return store(NewValue::ofInteger(n));
        }
        // The digits typed are the number, at the column's places: no binary
        // fraction comes between the keys and the row.
        if (const auto typed = plain ? Decimal::parse(*plain) : std::nullopt)
            return SetAsDecimal(*typed);
        // Reached when there is no plain text or Decimal cannot take it. from_chars() ignores the
        // locale and stops at the first character it cannot use, so the end is checked to refuse a
        // number with something after it.
        const QByteArray c = plain ? plain->toLatin1() : QByteArray();
        double n = 0;
        const auto [end, ec] = std::from_chars(c.constData(), c.constData() + c.size(), n);
        if (!plain || ec != std::errc{} || end != c.constData() + c.size())
            throw EConvertError(convertMessage(text, "um valor numérico válido", DisplayLabel()));
        return store(NewValue::ofReal(n));
    }
    case TFieldType::DateTime: {
        if (t.isEmpty())
            return Clear();
        const auto when = DateTimeFromText(t);
        if (!when)
            throw EConvertError(convertMessage(text, "uma data válida", DisplayLabel()));
        return store(NewValue::ofReal(*when));
    }
    case TFieldType::String:
    case TFieldType::Memo:
    case TFieldType::Blob:
    case TFieldType::Unknown: break;
    }
    // The untrimmed text goes on, so spaces typed around a word are kept.
    SetAsString(text);
}

// Clearing is a write like another: it needs edit or insert state, marks the field modified and
// tells the observers.
void TField::Clear() { store(NewValue::null()); }

// Picks the setter by the type the variant holds; that setter then converts to the column's type.
// Types not listed go in as their text.
void TField::SetValue(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return Clear();
    switch (value.typeId()) {
    case QMetaType::Bool: return SetAsBoolean(value.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort: return SetAsInteger(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: return SetAsFloat(value.toDouble());
    case QMetaType::QDate: return SetAsDateTime(fromQDate(value.toDate()));
    case QMetaType::QDateTime: return SetAsDateTime(fromQDateTime(value.toDateTime()));
    case QMetaType::QByteArray:
        // These columns take the bytes untouched. In others the bytes are read as Latin-1 text and
        // parsed by the column's type.
        if (DataType() == TFieldType::Blob || DataType() == TFieldType::Memo || DataType() == TFieldType::Unknown)
            return store(NewValue::ofBytes(value.toByteArray()));
        return SetAsString(QString::fromLatin1(value.toByteArray()));
    default: return SetAsString(value.toString());
    }
}

// The value from the row that originalOf() gives for the current one. An invalid variant means
// there is no such row, or no current row; a null value there is a separate case.
QVariant TField::OldValue() const
{
    const TQuery::Impl& d = *m_query->d;
    if (!m_query->m_active || d.current < 0 || d.current >= d.rows)
        return {};
    const int row = d.originalOf(d.current);
    if (row < 0)
        return {};
    return d.cells.value(d.cells.at(std::size_t(row), std::size_t(m_index)));
}

QString TField::OldAsString() const { return valueText(OldValue(), DataType(), Scale()); }

// Shares its name with dataset::NewValue, which is why store() spells its parameter type in full.
// Before "::" a function's name is passed over, so NewValue::ofInteger() still finds the type.
QVariant TField::NewValue() const { return Value(); }

// The marks count only in edit or insert state; outside it the answer is false whatever they hold.
bool TField::Modified() const
{
    const TQuery::Impl& d = *m_query->d;
    return (d.state == dsEdit || d.state == dsInsert) && d.fieldModified[std::size_t(m_index)];
}

}  // namespace zelva
