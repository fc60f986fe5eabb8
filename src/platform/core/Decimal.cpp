/*
 * Does exact decimal arithmetic on a 64-bit count of units and a number of decimal places, 1.25
 * being 125 at two places. Each operation widens its operands to 128 bits, brings them to the
 * places it needs with scaledUp or atPlaces, rounds at most once in quotient, and returns to 64
 * bits through narrowed. Values that do not fit raise EConvertError, while a number of places
 * outside 0 to 38 is a logic_error. Results keep the places they were computed at; normalized is
 * what drops trailing zeros.
 */
#include "platform/core/Decimal.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "platform/core/Errors.h"
#include "platform/core/ShortDecimal.h"
#include "platform/core/WideTens.h"

namespace zelva {
namespace {

using wide::magnitude;
using wide::ten;
using wide::Wide;

// Zero has no digits here, and 999 has three. The bound on d keeps ten() within its powers, and
// the 39 it can reach is enough for any 128-bit magnitude.
int digitsOf(Wide v)
{
    const Wide m = magnitude(v);
    int d = 0;
    while (d <= Decimal::kMaxScale && m >= ten(d))
        ++d;
    return d;
}

// Each decimal place takes one of the digits the type holds, so the message gives what is left for
// the whole part.
[[noreturn]] void tooLarge(int scale) { throw EConvertError(valueTooLarge(QString(), Decimal::kMaxDigits - scale)); }

// Units the type holds: 64 bits either way, INT64_MIN aside so that every
// number has its negative.
std::int64_t narrowed(Wide units, int scale)
{
    if (units > INT64_MAX || units < -INT64_MAX)
        tooLarge(scale);
    return std::int64_t(units);
}

// n / d rounded as asked, d above zero.
Wide quotient(Wide n, Wide d, Rounding rounding)
{
    // Rounding works on the magnitude and the sign returns at the end, so -2.5 and 2.5 round
    // alike: to 3 away from zero, to 2 under HalfEven, which moves a tie only when q is odd.
    const Wide m = magnitude(n);
    Wide q = m / d;
    const Wide rest = m % d;
    const Wide other = d - rest;  // 2 * rest could leave 128 bits
    switch (rounding) {
    case Rounding::HalfAwayFromZero: q += rest >= other ? 1 : 0; break;
    case Rounding::HalfEven: q += rest > other || (rest == other && q % 2 != 0) ? 1 : 0; break;
    case Rounding::Truncate: break;
    }
    return n < 0 ? -q : q;
}

// units x 10^by, or nothing when that leaves 128 bits.
std::optional<Wide> scaledUp(Wide units, int by)
{
    // Zero stays zero at any power; anything else times 10^39 or more is past 128 bits.
    if (by > Decimal::kMaxScale)
        return units == 0 ? std::optional<Wide>(0) : std::nullopt;
    Wide out = 0;
    if (__builtin_mul_overflow(units, ten(by), &out))
        return std::nullopt;
    return out;
}

// units x 10^-from at `to` places.
Wide atPlaces(Wide units, int from, int to, Rounding rounding)
{
    // Adding places is exact and can only fail for size; 15 at one place is 1500 at three.
    // Removing them rounds: 2675 at three places becomes 268 at two under HalfAwayFromZero.
    if (to >= from) {
        const auto up = scaledUp(units, to - from);
        if (!up)
            tooLarge(to);
        return *up;
    }
    // Below 10^39, a cut of more than 38 places leaves less than a half.
    return from - to > Decimal::kMaxScale ? Wide(0) : quotient(units, ten(from - to), rounding);
}

void requirePlaces(int places)
{
    if (places < 0 || places > Decimal::kMaxScale)
        throw std::logic_error("Decimal: casas fora de 0 a 38");
}

}  // namespace

void Decimal::outOfRange() { throw std::logic_error("Decimal: unidades ou casas fora da faixa"); }

Decimal Decimal::fromInteger(std::int64_t value) { return {narrowed(value, 0), 0, 0}; }

Decimal Decimal::fromDouble(double value)
{
    if (const auto d = shortDecimal(value))
        return *d;
    // Infinity and NaN have no digits for the parsing below to read.
    if (!std::isfinite(value))
        throw EConvertError(QStringLiteral("\"%1\" não é um número válido").arg(value));
    // 15 significant digits, "d.dddddddddddddde-05": what a double keeps
    // apart, every binary trail past them left out.
    char buffer[40];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14).ptr;
    const std::string_view text(buffer, std::size_t(end - buffer));
    // The loop skips the minus sign and the point, so units is a 15-digit magnitude; the sign
    // comes back from value at the end.
    Wide units = 0;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'e'; ++i)
        if (text[i] >= '0' && text[i] <= '9')
            units = units * 10 + (text[i] - '0');
    int exponent = 0;
    const char* from = text.data() + i + 1;
    // from_chars does not accept a leading plus, which to_chars writes for exponents from zero up.
    std::from_chars(from + (*from == '+' ? 1 : 0), text.data() + text.size(), exponent);
    // Fourteen digits follow the point, so 2.67495 is read as 267495000000000 at 14 places, and
    // the loop strips it to 267495 at 5.
    int scale = 14 - exponent;
    while (scale > 0 && units % 10 == 0) {
        units /= 10;
        --scale;
    }
    // A large number has fewer than no places: 1e15 is 10^14 at -1, and becomes 10^15 at 0.
    if (scale < 0) {
        const auto up = scaledUp(units, -scale);
        if (!up)
            tooLarge(0);
        units = *up;
        scale = 0;
    } else if (scale > kMaxScale) {
        // 1.5e-38 is 15 at 39 places and becomes 2 at 38.
        units = atPlaces(units, scale, kMaxScale, Rounding::HalfAwayFromZero);
        scale = kMaxScale;
    }
    return Decimal(narrowed(value < 0 ? -units : units, scale), scale, 0).normalized();
}

// Gives nothing instead of raising, and unlike Currency::fromString never rounds: too many digits
// are refused. Trailing zeros count as places, so "1,50" is 150 at two.
std::optional<Decimal> Decimal::parse(QStringView text)
{
    const QStringView t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        negative = t[i++] == u'-';
    Wide units = 0;
    int digits = 0;
    int scale = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c >= u'0' && c <= u'9') {
            units = units * 10 + (c - u'0');
            ++digits;
            scale += point ? 1 : 0;
            // Tested at each digit, so units never grows far enough to overflow its 128 bits.
            if (units > INT64_MAX || scale > kMaxScale)
                return std::nullopt;
        } else if ((c == u'.' || c == u',') && !point) {
            // A second separator is refused, so "1.234,56" with its thousands point does not
            // parse.
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0)
        return std::nullopt;
    return Decimal(std::int64_t(negative ? -units : units), scale, 0);
}

Decimal Decimal::fromString(QStringView text)
{
    if (const auto d = parse(text))
        return *d;
    throw EConvertError(QStringLiteral("\"%1\" não é um número válido").arg(text));
}

// 0.005 is one digit at three places; the floor at 0 keeps that from counting as -2.
int Decimal::wholeDigits() const { return std::max(0, digitsOf(m_units) - m_scale); }

bool Decimal::fits(int precision, int scale) const
{
    // Rounds first, since rounding can add a digit: 99.995 at two places is 100.00, which does not
    // fit precision 4 and scale 2. With places to spare the units stay as they are, the whole part
    // being the same.
    const Wide units = scale < m_scale ? atPlaces(m_units, m_scale, scale, Rounding::HalfAwayFromZero) : Wide(m_units);
    const int at = std::min(scale, m_scale);
    return std::max(0, digitsOf(units) - at) <= precision - scale;
}

Decimal Decimal::rounded(int places, Rounding rounding) const
{
    requirePlaces(places);
    if (places == m_scale)
        return *this;
    return {narrowed(atPlaces(m_units, m_scale, places, rounding), places), places, 0};
}

Decimal Decimal::normalized() const
{
    Decimal d = *this;
    while (d.m_scale > 0 && d.m_units % 10 == 0) {
        d.m_units /= 10;
        --d.m_scale;
    }
    return d;
}

// At four places the units are the ten-thousandths that Currency counts.
Currency Decimal::toCurrency(Rounding rounding) const { return Currency::fromRaw(rounded(4, rounding).m_units); }

double Decimal::toDouble() const
{
    constexpr std::int64_t kExactDouble = std::int64_t(1) << 53;
    // Within these bounds the units and the power of ten are both exact as doubles. Beyond them
    // the number goes through text, which from_chars rounds to the nearest double.
    if (m_units < kExactDouble && m_units > -kExactDouble && m_scale <= 22)
        return nearestDouble(m_units, m_scale);
    const std::string text = std::to_string(m_units) + "e-" + std::to_string(m_scale);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

QString Decimal::toString() const
{
    // Through the unsigned magnitude, which every units value has.
    const std::uint64_t m = m_units < 0 ? 0 - std::uint64_t(m_units) : std::uint64_t(m_units);
    QString digits = QString::number(m);
    // Pads so that a digit stands before the point: 5 at three places becomes "0005", then
    // "0.005".
    if (digits.size() <= m_scale)
        digits.prepend(QString(m_scale - digits.size() + 1, u'0'));
    if (m_scale > 0)
        digits.insert(digits.size() - m_scale, u'.');
    return m_units < 0 ? u'-' + digits : digits;
}

Decimal Decimal::operator-() const { return {-m_units, m_scale, 0}; }

Decimal Decimal::operator+(const Decimal& other) const
{
    const int scale = std::max(m_scale, other.m_scale);
    // Both go to the larger number of places, where nothing is cut and Truncate has no effect: 1.5
    // + 0.25 is 150 + 25 at two.
    const Wide sum = atPlaces(m_units, m_scale, scale, Rounding::Truncate)
                     + atPlaces(other.m_units, other.m_scale, scale, Rounding::Truncate);
    return {narrowed(sum, scale), scale, 0};
}

Decimal Decimal::operator-(const Decimal& other) const { return *this + -other; }

Decimal Decimal::times(const Decimal& other, int places, Rounding rounding) const
{
    requirePlaces(places);
    // Two 64-bit units multiply within 128 bits.
    const Wide product = Wide(m_units) * other.m_units;
    // The product has the places of both factors together and is rounded once: 2.5 x 0.03 is 75 at
    // three places, 0.08 at two when halves go away from zero.
    return {narrowed(atPlaces(product, m_scale + other.m_scale, places, rounding), places), places, 0};
}

Decimal Decimal::dividedBy(const Decimal& divisor, int places, Rounding rounding) const
{
    requirePlaces(places);
    if (divisor.isZero())
        throw EConvertError(QStringLiteral("Divisão por zero"));
    // (a / 10^sa) / (b / 10^sb) at p places: a x 10^(p + sb - sa) / b.
    const int shift = places + divisor.m_scale - m_scale;
    Wide numerator = m_units, denominator = divisor.m_units;
    if (shift >= 0) {
        const auto up = scaledUp(numerator, shift);
        if (!up)
            tooLarge(places);
        numerator = *up;
    } else {
        // A negative shift enlarges the divisor rather than cutting the dividend, so no digit is
        // lost before the rounding: 1.2345 / 5 at two places is 12345 / 500, rounded to 25.
        const auto up = scaledUp(denominator, -shift);
        if (!up)
            return {0, places, 0};  // a divisor past 128 bits leaves less than a unit
        denominator = *up;
    }
    // quotient needs a divisor above zero, so both go in as magnitudes and the sign is worked out
    // apart.
    const Wide q = quotient(magnitude(numerator), magnitude(denominator), rounding);
    return {narrowed((numerator < 0) != (denominator < 0) ? -q : q, places), places, 0};
}

int Decimal::compare(const Decimal& other) const
{
    // With different signs, or a zero, the units alone give the order. Otherwise both need the
    // same places first, which makes 1.5 and 1.50 equal.
    if (isNegative() != other.isNegative() || isZero() || other.isZero())
        return m_units < other.m_units ? -1 : (m_units > other.m_units ? 1 : 0);
    const int scale = std::max(m_scale, other.m_scale);
    const auto a = scaledUp(m_units, scale - m_scale);
    const auto b = scaledUp(other.m_units, scale - other.m_scale);
    // One past 128 bits is the larger in magnitude: the other's units are
    // no more than 64 bits.
    if (!a || !b) {
        // The operand with more places is not scaled, so at most one of the two can be empty.
        // Among negatives the larger magnitude is the smaller number.
        const int larger = !a ? 1 : -1;
        return isNegative() ? -larger : larger;
    }
    return *a < *b ? -1 : (*a > *b ? 1 : 0);
}

double rounded(double value, int places, Rounding rounding)
{
    const Decimal d = Decimal::fromDouble(value);
    // A number already short enough is not padded with zeros, which could push its units past 64
    // bits.
    return (d.scale() <= places ? d : d.rounded(places, rounding)).toDouble();
}

QString valueTooLarge(const QString& label, int wholeDigits)
{
    // More places than digits would leave a negative count, shown as 0.
    const QString room = QStringLiteral(": cabem %1 dígitos antes da vírgula.").arg(std::max(0, wholeDigits));
    return label.isEmpty() ? QStringLiteral("Valor grande demais") + room
                           : QStringLiteral("Valor grande demais para ") + label + room;
}

}  // namespace zelva
