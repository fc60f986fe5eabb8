/*
 * Turns raw column values into text, and reads typed text back into numbers and dates. valueText
 * chooses the conversion by the column's type first and the value's stored type second; it hands
 * numbers to numberText, which falls back on floatText when the scale cannot be applied. In the
 * other direction, parseFloat and parseDateTime answer nullopt for text they cannot read and leave
 * it to the caller to decide what that means. No state is kept between calls.
 */
#include "platform/database/QueryValues.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <QDateTime>

#include "platform/core/Decimal.h"
#include "platform/core/Errors.h"
#include "platform/database/Strings.h"

namespace zelva::dataset {

using db::FieldType;

QString floatText(double value)
{
    // The largest double has 309 digits, the smallest 324 places before its
    // last: "fixed" is the shortest text that reads back, never an exponent.
    char buffer[400];
    // to_chars writes no terminator, so the length has to come from end.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return ec == std::errc{} ? QString::fromLatin1(buffer, end - buffer) : QString();
}

QString numberText(double value, int scale)
{
    // Infinities and NaN have no places to fill, so they skip the rounding. Otherwise 1.5 at scale
    // 2 gives "1.50".
    if (scale < 0 || !std::isfinite(value))
        return floatText(value);
    try {
        return Decimal::fromDouble(value).rounded(std::min(scale, Decimal::kMaxScale)).toString();
    } catch (const EConvertError&) {
        return floatText(value);  // past what 64 bits hold at the scale
    }
}

QString numberText(qint64 value, int scale)
{
    const QString whole = QString::number(value);
    // The zeros are added as text and the value never passes through a double, so a large qint64
    // keeps all its digits.
    return scale <= 0 ? whole : whole + u'.' + QString(scale, u'0');
}

bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool: return true;
    default: return false;
    }
}

QString valueText(const QVariant& v, FieldType type, int scale)
{
    if (!v.isValid() || v.isNull())
        return {};
    // Must come before the switch, or a date held as a Double would be written as a plain number.
    if (type == FieldType::DateTime && isNumber(v))
        return DateTimeToStr(v.toDouble());
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return numberText(v.toDouble(), scale);
    case QMetaType::LongLong:
    case QMetaType::Int: return numberText(v.toLongLong(), scale);
    case QMetaType::QByteArray: return QString::fromLatin1(v.toByteArray());
    default: return v.toString();
    }
}

namespace {

// Whole numbers of up to 15 digits, what fields are mostly set from, are
// exact as doubles: read without the locale's parser, to the same value.
std::optional<double> wholeNumber(QStringView text)
{
    // 999999999999999 is below 2^53, so each whole number of this length has its own double, and n
    // cannot overflow.
    constexpr qsizetype kExactDigits = 15;
    const auto blank = [](char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    qsizetype a = 0, b = text.size();
    while (a < b && blank(text[a].unicode()))
        ++a;
    while (b > a && blank(text[b - 1].unicode()))
        --b;
    const bool negative = a < b && text[a] == u'-';
    if (negative)
        ++a;
    // Blank text, a lone "-" and longer numbers are left to parseFloat's slower path, as is
    // anything that holds a character other than a digit.
    if (a == b || b - a > kExactDigits)
        return std::nullopt;
    qint64 n = 0;
    for (qsizetype i = a; i < b; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        n = n * 10 + (c - u'0');
    }
    // Negating the double rather than n keeps the sign of "-0".
    return negative ? -double(n) : double(n);
}

}  // namespace

std::optional<double> parseFloat(const QString& text)
{
    if (const auto n = wholeNumber(text))
        return n;
    QString t = text.trimmed();
    if (!t.contains(QLatin1Char('.')) && t.count(QLatin1Char(',')) == 1)
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

std::optional<TDateTime> parseDateTime(const QString& text)
{
    const QString t = text.trimmed();
    // A format must match the whole text, so a shorter one cannot drop a time that was typed. A
    // date alone gives midnight.
    for (const char* format : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd"}) {
        const QDateTime dt = QDateTime::fromString(t, QLatin1String(format));
        if (dt.isValid())
            return fromQDateTime(dt);
    }
    return std::nullopt;
}

QString statementSummary(const TStrings& sql)
{
    QString text = sql.Lines().join(QLatin1Char(' ')).simplified();
    // The dots come on top of the 200, so a cut summary has 203 characters.
    if (text.size() > 200)
        text = text.left(200) + QStringLiteral("...");
    return text;
}

void closedDataSet() { throw EDatabaseError(QStringLiteral("Operação não permitida em uma consulta fechada")); }

}  // namespace zelva::dataset
