#include "platform/core/Currency.h"

#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"
#include "platform/core/ShortDecimal.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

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
            if (fractionDigits < 4)
                fraction = fraction * 10 + d;
            else if (fractionDigits == 4)
                roundUp = d >= 5;
            ++fractionDigits;
        }
    }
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
    if (const auto d = shortDecimal(value); d && d->scale > 4) {
        const std::int64_t cut = std::int64_t(powerOfTen(d->scale - 4));
        const std::int64_t kept = d->units / cut;
        const std::int64_t rest = d->units % cut;
        return fromRaw(kept + (2 * rest >= cut ? 1 : (2 * rest <= -cut ? -1 : 0)));
    } else if (d && std::llabs(d->units) < INT64_MAX / std::int64_t(powerOfTen(4 - d->scale))) {
        return fromRaw(d->units * std::int64_t(powerOfTen(4 - d->scale)));
    }
    const double scaled = std::round(value * 10000.0);
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2e18)
        throw EConvertError(QStringLiteral("\"%1\" não é um valor válido").arg(value));
    return fromRaw(std::int64_t(scaled));
}

namespace {

// The decimal a double stands for as digits and a power of ten: the short
// decimal when there is one, else the shortest text that reads back as it.
struct Factor {
    std::int64_t units = 0;
    int scale = 0;  // value = units x 10^-scale; may be negative
};

Factor factorOf(double value)
{
    if (!std::isfinite(value))
        throw EConvertError(QStringLiteral("\"%1\" não é uma taxa válida").arg(value));
    if (const auto d = shortDecimal(value))
        return {d->units, d->scale};
    char buffer[40];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    const std::string_view text(buffer, std::size_t(end - buffer));
    const auto e = text.find('e');
    Factor f;
    int fractionDigits = 0;
    bool inFraction = false;
    for (const char c : text.substr(0, e)) {
        if (c == '.')
            inFraction = true;
        else if (c >= '0' && c <= '9') {
            f.units = f.units * 10 + (c - '0');
            fractionDigits += inFraction ? 1 : 0;
        }
    }
    int exponent = 0;
    const char* from = text.data() + e + 1;
    std::from_chars(from + (*from == '+' ? 1 : 0), text.data() + text.size(), exponent);
    f.scale = fractionDigits - exponent;
    if (value < 0)
        f.units = -f.units;
    return f;
}

// The amount times units x 10^-scale, in cents half away from zero.
Currency shareOf(Currency amount, Factor f, double shown)
{
    const auto outOfRange = [shown]() -> Currency {
        throw EConvertError(QStringLiteral("\"%1\" leva o valor para fora da faixa").arg(shown));
    };
    // Ten-thousandths times the factor: cents once divided by 10^(scale + 2).
    const __int128 product = __int128(amount.raw()) * f.units;
    const int cut = f.scale + 2;
    if (cut > 36)
        return {};
    const __int128 limit = INT64_MAX / 100;
    if (cut < 0) {
        __int128 up = product;
        for (int i = 0; i < -cut; ++i) {
            up *= 10;
            if (up > limit || up < -limit)
                return outOfRange();
        }
        return Currency::fromCents(std::int64_t(up));
    }
    __int128 divisor = 1;
    for (int i = 0; i < cut; ++i)
        divisor *= 10;
    const __int128 magnitude = product < 0 ? -product : product;
    const __int128 cents = magnitude / divisor + (2 * (magnitude % divisor) >= divisor ? 1 : 0);
    if (cents > limit)
        return outOfRange();
    return Currency::fromCents(std::int64_t(product < 0 ? -cents : cents));
}

}  // namespace

Currency Currency::aplicaTaxa(double taxa) const { return shareOf(*this, factorOf(taxa), taxa); }

Currency Currency::aplicaPercentual(double percentual) const
{
    Factor f = factorOf(percentual);
    f.scale += 2;  // the rate has the percentage's digits, two places further right
    return shareOf(*this, f, percentual);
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
    return m_raw < 0 ? QLatin1Char('-') + s : s;
}

QString Currency::toString() const
{
    const std::int64_t c = cents();
    const std::int64_t a = c < 0 ? -c : c;
    QString s = QString::number(a / 100) + QLatin1Char('.') + QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
    return c < 0 ? QLatin1Char('-') + s : s;
}

QString Currency::formatado() const { return FormatNumberMask(*this, QStringLiteral("#,##0.00")); }

}  // namespace zelva
