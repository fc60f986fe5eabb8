/*
 * Reads the fields of one line of text by name, at the positions a RecordKind gives. The local
 * helper `at` cuts a field out as a view, and the readers trim, convert or check it, turning bad
 * content into an error that carries the line number. amount() builds on number(), and date() on
 * readDate, which returns its outcome instead of raising, so it also serves texts that belong to
 * no line.
 */
#include "frame/layout/RecordLine.h"

#include <algorithm>
#include <string>

#include <QDate>

namespace zelva::layout {
namespace {

QString quoted(const QString& t) { return QLatin1Char('"') + t + QLatin1Char('"'); }

// The number of a text of digits alone.
int digitsValue(QStringView digits)
{
    // There is no check for overflow: readDate passes two or four digits at a time.
    int n = 0;
    for (const QChar c : digits)
        n = n * 10 + (c.unicode() - u'0');
    return n;
}

// What the line holds at the field's positions; a field read as a number
// or a date is looked at in place, not copied out.
QStringView at(const QString& line, const Field& f)
{
    const qsizetype from = f.from - 1;
    if (from > line.size())
        return {};
    return QStringView(line).mid(from, std::min<qsizetype>(f.width(), line.size() - from));
}

std::optional<std::int64_t> digitsNumberOf(QStringView text)
{
    const QStringView t = text.trimmed();
    if (t.isEmpty() || !onlyDigits(t))
        return std::nullopt;
    qsizetype first = 0;
    // The last digit is kept even when it is zero, so "000" reads as 0 and not as nothing.
    while (first < t.size() - 1 && t[first] == u'0')
        ++first;
    // Eighteen digits fit in 64 bits, so the sum below cannot overflow. The leading zeros are not
    // counted: "00000000000000000042" has twenty digits and is still 42.
    if (t.size() - first > 18)
        return std::nullopt;
    std::int64_t n = 0;
    for (qsizetype i = first; i < t.size(); ++i)
        n = n * 10 + (t[i].unicode() - u'0');
    return n;
}

}  // namespace

std::optional<std::int64_t> digitsNumber(const QString& text) { return digitsNumberOf(text); }

RecordLine::RecordLine(const RecordKind& kind, const QString& text, int number)
    : m_kind(kind), m_text(text), m_number(number)
{
}

void RecordLine::fail(std::string_view field, const QString& why) const
{
    failField(QStringLiteral("Linha %1").arg(m_number), m_kind.field(field), why);
}

void RecordLine::fail(const QString& why) const
{
    throw ELayoutError(QStringLiteral("Linha %1: %2").arg(m_number).arg(why));
}

void RecordLine::requireNotLonger() const
{
    if (m_text.size() > m_kind.length())
        fail(QStringLiteral("a linha tem %1 posições, mais que as %2 do registro %3")
                 .arg(m_text.size())
                 .arg(m_kind.length())
                 .arg(QString::fromUtf8(m_kind.name().data(), qsizetype(m_kind.name().size()))));
}

QString RecordLine::raw(std::string_view name) const { return at(m_text, m_kind.field(name)).toString(); }

QString RecordLine::text(std::string_view name) const { return at(m_text, m_kind.field(name)).trimmed().toString(); }

std::int64_t RecordLine::number(std::string_view name) const
{
    const auto n = digitsNumberOf(at(m_text, m_kind.field(name)));
    // The field is copied out as a text of its own only here, for the message, once the reading
    // has failed.
    if (!n) {
        const QString r = raw(name);
        const QString t = r.trimmed();
        // Digits that are only too many say so: "não é numérico" would send the
        // user looking for a letter.
        if (!t.isEmpty() && onlyDigits(t))
            fail(name, quoted(r) + QStringLiteral(" é um valor grande demais"));
        fail(name, quoted(r) + QStringLiteral(" não é numérico"));
    }
    return *n;
}

std::optional<std::int64_t> RecordLine::numberIfAny(std::string_view name) const
{
    // Only blanks count as empty; a field of zeros goes on to number() and gives 0.
    if (at(m_text, m_kind.field(name)).trimmed().isEmpty())
        return std::nullopt;
    return number(name);
}

Currency RecordLine::amount(std::string_view name) const
{
    const std::int64_t cents = number(name);
    // The range is checked before the conversion, so that an amount too large for Currency is
    // reported with its line and field.
    if (!Currency::fitsCents(cents))
        fail(name, quoted(raw(name)) + QStringLiteral(" é um valor grande demais"));
    return Currency::fromCents(cents);
}

bool isNoDate(const QString& text)
{
    const QStringView t = QStringView(text).trimmed();
    // all_of is true for no characters, so a blank text passes here just as zeros do.
    return std::all_of(t.begin(), t.end(), [](QChar c) { return c == u'0'; });
}

// `value` is written only when the result is Valid. `fullYear` is called for the kinds without a
// four-digit year and must not be empty for them.
DateText readDate(const QString& text, Kind kind, const std::function<int(int)>& fullYear, TDateTime& value)
{
    if (isNoDate(text))
        return DateText::None;
    const QStringView t = QStringView(text).trimmed();
    const bool longYear = kind == Kind::DataDDMMAAAA || kind == Kind::DataAAAAMMDD;
    if (t.size() != (longYear ? 8 : 6) || !onlyDigits(t))
        return DateText::NotADate;
    const auto part = [t](int from, int width) { return digitsValue(t.mid(from, width)); };
    int day = 0, month = 0, year = 0;
    switch (kind) {
    case Kind::DataDDMMAAAA: day = part(0, 2), month = part(2, 2), year = part(4, 4); break;
    case Kind::DataAAAAMMDD: year = part(0, 4), month = part(4, 2), day = part(6, 2); break;
    case Kind::DataDDMMAA: day = part(0, 2), month = part(2, 2), year = fullYear(part(4, 2)); break;
    // Any kind without a case above is read as year, month, day; date() lets only DataAAMMDD come
    // this far.
    default: year = fullYear(part(0, 2)), month = part(2, 2), day = part(4, 2); break;
    }
    // QDate accepts years before 1, so they are refused apart. "31022024" as DDMMAAAA has the
    // right form and ends here.
    if (year < 1 || !QDate::isValid(year, month, day))
        return DateText::NoSuchDay;
    value = EncodeDate(year, month, day);
    return DateText::Valid;
}

std::optional<TDateTime> RecordLine::date(std::string_view name, const std::function<int(int)>& fullYear) const
{
    const Field& f = m_kind.field(name);
    const QString r = raw(name);
    const bool longYear = f.kind == Kind::DataDDMMAAAA || f.kind == Kind::DataAAAAMMDD;
    const bool shortYear = f.kind == Kind::DataDDMMAA || f.kind == Kind::DataAAMMDD;
    // Decided before the kind is looked at, so a blank or zero field gives nothing without needing
    // `fullYear`.
    if (isNoDate(r))
        return std::nullopt;
    if (!longYear && !shortYear)
        throw std::logic_error(std::string(m_kind.name()) + ": o campo " + std::string(f.name) + " não é uma data");
    // Calling an empty std::function would raise std::bad_function_call, which names neither the
    // record nor the field.
    if (shortYear && !fullYear)
        throw std::logic_error(std::string(m_kind.name()) + ": o campo " + std::string(f.name)
                               + " tem ano de dois dígitos e nenhuma regra para o século");
    TDateTime value = 0;
    switch (readDate(r, f.kind, fullYear, value)) {
    case DateText::None: return std::nullopt;
    case DateText::Valid: return value;
    // fail does not return, so this case never runs into the next one.
    case DateText::NotADate: fail(name, quoted(r) + QStringLiteral(" não é uma data"));
    case DateText::NoSuchDay: break;
    }
    fail(name, quoted(r) + QStringLiteral(" não é uma data válida"));
}

}  // namespace zelva::layout
