#include "platform/core/DisplayFormat.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include <QRegularExpression>

#include "platform/core/Decimal.h"

namespace zelva {
namespace {

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// What a number mask asks for. Text before the first and after the last
// digit place is printed as it stands ("-R$ ,0.00").
struct NumberMask {
    int decimals = 0;
    int minimumDigits = 0;
    bool grouped = false;
    bool signed_ = true;  // false for a negative section, which writes its own sign
    QString prefix;
    QString suffix;
};

bool lugarDigito(QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char(',') || c == QLatin1Char('.'); }

NumberMask readMask(const QString& section)
{
    NumberMask m;
    qsizetype first = 0;
    while (first < section.size() && !lugarDigito(section[first]))
        ++first;
    qsizetype last = section.size() - 1;
    while (last >= first && !lugarDigito(section[last]))
        --last;
    m.prefix = section.left(first);
    m.suffix = section.mid(last + 1);
    const QString mask = section.mid(first, last - first + 1);
    const qsizetype point = mask.indexOf(QLatin1Char('.'));
    const QString integerPart = point < 0 ? mask : mask.left(point);
    if (point >= 0)
        for (qsizetype i = point + 1; i < mask.size(); ++i)
            if (mask[i] == QLatin1Char('0') || mask[i] == QLatin1Char('#'))
                ++m.decimals;
    m.grouped = integerPart.contains(QLatin1Char(','));
    m.minimumDigits = int(integerPart.count(QLatin1Char('0')));
    return m;
}

// The section of "positive;negative;zero" that shows the value: the
// negative one (when written) prints the magnitude with its own sign, the
// zero one (when written) a zero.
NumberMask readMask(const QString& mask, bool negative, bool zero)
{
    const QStringList sections = mask.split(QLatin1Char(';'));
    if (zero && sections.size() > 2 && !sections[2].isEmpty())
        return readMask(sections[2]);
    if (negative && sections.size() > 1 && !sections[1].isEmpty()) {
        NumberMask m = readMask(sections[1]);
        m.signed_ = false;
        return m;
    }
    return readMask(sections[0]);
}

void groupThousands(QString& digits)
{
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char('.'));
}

// The digits of a rounded number laid out as the mask asks; a number that
// rounds to zero shows no sign.
QString layOut(const NumberMask& m, bool negative, QString digits, const QString& fraction)
{
    const bool zero = digits.count(QLatin1Char('0')) == digits.size() && fraction.count(QLatin1Char('0')) == fraction.size();
    if (digits == QLatin1String("0") && m.minimumDigits == 0)
        digits.clear();
    while (digits.size() < m.minimumDigits)
        digits.prepend(QLatin1Char('0'));
    if (m.grouped)
        groupThousands(digits);
    QString result = digits;
    if (m.decimals > 0)
        result += QLatin1Char(',') + fraction;
    if (negative && !zero && m.signed_)
        result.prepend(QLatin1Char('-'));
    return m.prefix + result + m.suffix;
}

}  // namespace

QString FormatNumberMask(double value, const QString& mask)
{
    // The decimal the double stands for, as a number column would hand it
    // over; past what that holds, the double's own digits.
    if (std::isfinite(value) && std::fabs(value) < 1e18)
        return FormatNumberMask(Decimal::fromDouble(value), mask);
    const NumberMask m = readMask(mask, value < 0, value == 0);
    const QString text = QString::number(std::abs(value), 'f', m.decimals);
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    return layOut(m, value < 0, dot < 0 ? text : text.left(dot), dot < 0 ? QString() : text.mid(dot + 1));
}

QString FormatNumberMask(Currency value, const QString& mask) { return FormatNumberMask(Decimal(value), mask); }

QString FormatNumberMask(const Decimal& value, const QString& mask)
{
    // The mask's places, rounded half away from zero on the number's own
    // digits, so no binary fraction moves the last place.
    const NumberMask m = readMask(mask, value.isNegative(), value.isZero());
    const Decimal shown = m.decimals < value.scale() ? value.rounded(m.decimals, Rounding::HalfAwayFromZero) : value;
    const QString text = shown.toString();
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    const qsizetype sign = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    const QString digits = dot < 0 ? text.mid(sign) : text.mid(sign, dot - sign);
    QString fraction = dot < 0 ? QString() : text.mid(dot + 1);
    fraction += QString(m.decimals - fraction.size(), QLatin1Char('0'));
    return layOut(m, value.isNegative(), digits, fraction);
}

QString FormatDateMask(TDateTime value, const QString& mask)
{
    const QDateTime moment = toQDateTime(value);
    const QDate date = moment.date();
    const QTime time = moment.time();
    QString out;
    bool afterHour = false;
    for (qsizetype i = 0; i < mask.size();) {
        const auto at = [&](const char* token) {
            return mask.mid(i, qsizetype(qstrlen(token))).compare(QLatin1String(token), Qt::CaseInsensitive) == 0;
        };
        if (at("yyyy")) {
            out += QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
            i += 4;
        } else if (at("yy")) {
            out += twoDigits(date.year() % 100);
            i += 2;
        } else if (at("dd")) {
            out += twoDigits(date.day());
            i += 2;
        } else if (at("hh")) {
            out += twoDigits(time.hour());
            afterHour = true;
            i += 2;
        } else if (at("h")) {
            out += QString::number(time.hour());
            afterHour = true;
            ++i;
        } else if (at("nn") || (afterHour && at("mm"))) {
            out += twoDigits(time.minute());
            i += 2;
        } else if (at("mm")) {
            out += twoDigits(date.month());
            i += 2;
        } else if (at("ss")) {
            out += twoDigits(time.second());
            i += 2;
        } else {
            out += mask[i];
            ++i;
        }
    }
    return out;
}

QString FormatFloatText(double value, bool grouped)
{
    // The decimal the double stands for, as FormatNumberMask reads it; past
    // what that holds, the shortest digits that read back as the double.
    QString text;
    if (std::isfinite(value) && std::fabs(value) < 1e18) {
        text = Decimal::fromDouble(std::abs(value)).normalized().toString();
    } else {
        char buffer[400];
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::abs(value), std::chars_format::fixed);
        if (ec != std::errc{})
            return QString::number(value);
        text = QString::fromLatin1(buffer, end - buffer);
    }
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    QString digits = dot < 0 ? text : text.left(dot);
    QString fraction = dot < 0 ? QString() : text.mid(dot + 1);
    while (fraction.size() < 2)
        fraction += QLatin1Char('0');
    if (grouped)
        groupThousands(digits);
    return (value < 0 ? QStringLiteral("-") : QString()) + digits + QLatin1Char(',') + fraction;
}

std::optional<QString> PlainNumberText(const QString& typed)
{
    const QString t = typed.trimmed();
    qsizetype i = 0;
    QString plain;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        if (t[i] == u'-')
            plain += QLatin1Char('-');
        ++i;
    }
    const auto digitAt = [&t](qsizetype k) { return k < t.size() && t[k] >= u'0' && t[k] <= u'9'; };
    int groupDigits = 0;  // digits since the start or the last point
    bool grouping = false;
    int wholeDigits = 0;
    for (; i < t.size() && t[i] != u','; ++i) {
        if (digitAt(i)) {
            plain += t[i];
            ++groupDigits;
            ++wholeDigits;
        } else if (t[i] == u'.') {
            // Only "1.234" or "12.345.678": up to three digits first, exactly three after each point.
            if (groupDigits == 0 || groupDigits > 3 || (grouping && groupDigits != 3))
                return std::nullopt;
            if (!(digitAt(i + 1) && digitAt(i + 2) && digitAt(i + 3) && !digitAt(i + 4)))
                return std::nullopt;
            grouping = true;
            groupDigits = 0;
        } else {
            return std::nullopt;
        }
    }
    if (grouping && groupDigits != 3)
        return std::nullopt;
    QString fraction;
    if (i < t.size()) {  // the decimal comma
        for (++i; i < t.size(); ++i) {
            if (!digitAt(i))
                return std::nullopt;
            fraction += t[i];
        }
    }
    if (wholeDigits == 0 && fraction.isEmpty())
        return std::nullopt;
    if (wholeDigits == 0)
        plain += QLatin1Char('0');
    return fraction.isEmpty() ? plain : plain + QLatin1Char('.') + fraction;
}

std::optional<TDateTime> DateTimeFromText(const QString& typed)
{
    static const QRegularExpression form(
        QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4}|\\d{2})(?: (\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?$"));
    const QRegularExpressionMatch m = form.match(typed.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    int year = m.captured(3).toInt();
    if (m.capturedLength(3) == 2)
        year += year < 50 ? 2000 : 1900;
    const QDate date(year, m.captured(2).toInt(), m.captured(1).toInt());
    const QTime time = m.capturedLength(4) == 0 ? QTime(0, 0) : QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return fromQDate(date) + EncodeTime(time.hour(), time.minute(), time.second());
}

}  // namespace zelva
