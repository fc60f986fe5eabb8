/*
 * Turns text, doubles, integers and database values into a count of ten-thousandths, and that
 * count back into text. Text and whole units are scaled here in 64-bit integers behind range
 * checks; doubles and rates go through Decimal, which rounds them and raises when the result does
 * not fit. Every rate or percentage ends in the aplicaTaxa that takes a Decimal, so the rounding
 * to the cent is done in one place.
 */
#include "platform/core/Currency.h"

#include <QVariant>

#include "platform/core/Decimal.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"

namespace zelva {

Currency Currency::fromString(const QString& text)
{
    const QString t = text.trimmed();
    const auto refuse = [&text]() -> Currency {
        throw EConvertError(QStringLiteral("\"%1\" não é um valor válido").arg(text));
    };
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        negative = t[i++] == u'-';
    std::int64_t whole = 0;
    int wholeDigits = 0;
    while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128) {
        // Checked before the multiplication, with room for one more digit and a rounded fraction:
        // whole parts up to 922337203685469 pass, and their raw value still fits 64 bits.
        if (whole > (INT64_MAX / 10000 - 9) / 10)
            return refuse();
        whole = whole * 10 + (t[i++].unicode() - u'0');
        ++wholeDigits;
    }
    std::int64_t fraction = 0;
    int fractionDigits = 0;
    bool roundUp = false;
    if (i < t.size() && (t[i] == u'.' || t[i] == u',')) {
        ++i;
        while (i < t.size() && t[i].unicode() >= u'0' && t[i].unicode() <= u'9') {
            const int d = t[i++].unicode() - u'0';
            // Four decimals are kept and the fifth alone decides the rounding. "0.99995" keeps
            // 9999 and rounds up, and the sum below carries it to 10000, which is 1.
            if (fractionDigits < 4)
                fraction = fraction * 10 + d;
            else if (fractionDigits == 4)
                roundUp = d >= 5;
            ++fractionDigits;
        }
    }
    // A character left over refuses the text, and so does a sign or separator without a digit;
    // "5," and ",5" both pass.
    if (i != t.size() || (wholeDigits == 0 && fractionDigits == 0))
        return refuse();
    for (int k = fractionDigits; k < 4; ++k)
        fraction *= 10;
    const std::int64_t raw = whole * 10000 + fraction + (roundUp ? 1 : 0);
    return fromRaw(negative ? -raw : raw);
}

Currency Currency::fromDouble(double value)
{
    // The decimal the double stands for, rounded to four places as written
    // (2.67495 is 2.6750, though its double lies just below it).
    return Decimal::fromDouble(value).toCurrency(Rounding::HalfAwayFromZero);
}

// The share is the rate times the amount, rounded once to the cent.
Currency Currency::aplicaTaxa(const Decimal& taxa) const
{
    return Decimal(*this).times(taxa, 2, Rounding::HalfAwayFromZero).toCurrency();
}

Currency Currency::aplicaPercentual(const Decimal& percentual) const
{
    // The rate has the percentage's digits, two places further right.
    const Decimal& p = percentual;
    // 2.5% is 25 at one place, so its rate is 25 at three places, 0.025, exact and without a
    // division. Only a percentage of more than 36 places is divided, and rounded.
    return aplicaTaxa(p.scale() + 2 <= Decimal::kMaxScale ? Decimal::fromUnits(p.units(), p.scale() + 2)
                                                          : p.dividedBy(Decimal::fromInteger(100), Decimal::kMaxScale));
}

Currency Currency::aplicaTaxa(double taxa) const { return aplicaTaxa(Decimal::fromDouble(taxa)); }

Currency Currency::aplicaPercentual(double percentual) const
{
    return aplicaPercentual(Decimal::fromDouble(percentual));
}

Currency Currency::fromValue(const QVariant& value)
{
    // Only null counts as 0: empty text that is not null reaches fromString, which raises.
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QString: return fromString(value.toString());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return fromUnits(value.toLongLong());
    default: return fromDouble(value.toDouble());
    }
}

Currency Currency::fromUnits(std::int64_t units)
{
    std::int64_t raw = 0;
    if (__builtin_mul_overflow(units, std::int64_t(10000), &raw))
        throw EConvertError(QStringLiteral("\"%1\" não é um valor válido").arg(units));
    return fromRaw(raw);
}

QString Currency::exactText() const
{
    const std::int64_t a = m_raw < 0 ? -m_raw : m_raw;
    QString s = QString::number(a / 10000);
    if (const std::int64_t f = a % 10000) {
        QString decimals = QStringLiteral("%1").arg(f, 4, 10, QLatin1Char('0'));
        while (decimals.endsWith(QLatin1Char('0')))
            decimals.chop(1);
        s += QLatin1Char('.') + decimals;
    }
    // The sign goes on last, since the whole part of -0.5 is 0 and would lose it.
    return m_raw < 0 ? QLatin1Char('-') + s : s;
}

QString Currency::toString() const
{
    // The sign is taken after rounding, so -0.0049 shows as "0.00" and not "-0.00".
    const std::int64_t c = cents();
    const std::int64_t a = c < 0 ? -c : c;
    QString s = QString::number(a / 100) + QLatin1Char('.') + QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
    return c < 0 ? QLatin1Char('-') + s : s;
}

QString Currency::formatado() const { return FormatNumberMask(*this, QStringLiteral("#,##0.00")); }

}  // namespace zelva
