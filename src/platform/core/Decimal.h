#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

#include <QString>

#include "platform/core/Currency.h"

namespace zelva {

// How a number gives up the places it cannot keep: the system's three
// roundings, each named once and called by that name.
enum class Rounding {
    // Oracle's ROUND, and what a NUMBER(p,s) column keeps of a value written
    // to it: 0.125 is 0.13, -0.125 is -0.13.
    HalfAwayFromZero,
    // A value exactly halfway goes to the even neighbour, as Delphi's Round
    // and the purchase notes' tax roundings do: 0.125 is 0.12, 0.135 is 0.14.
    HalfEven,
    // Oracle's TRUNC: the places beyond are dropped, 0.129 is 0.12, -0.129 is -0.12.
    Truncate,
};

// A decimal number at its scale, as a NUMBER(p,s) column holds it: units x
// 10^-scale in 64 bits (every amount's ten-thousandths fit) and up to 38
// places. The scale belongs to the value ("100000.00" is not
// "100000"), while comparison and arithmetic go by the number. A product or
// a quotient is worked out in 128 bits and rounded once to the places asked;
// what leaves 64 bits raises EConvertError ("Valor grande demais"), never
// wraps round to another number.
class Decimal {
public:
    static constexpr int kMaxDigits = 18;
    static constexpr int kMaxScale = 38;

    constexpr Decimal() = default;
    // units x 10^-scale, the scale 0 to 38; our own mistake, not input,
    // when out of range.
    [[nodiscard]] static constexpr Decimal fromUnits(std::int64_t units, int scale)
    {
        if (scale < 0 || scale > kMaxScale || units == INT64_MIN)
            outOfRange();
        return {units, scale, 0};
    }
    // A whole number, at scale 0; INT64_MIN, which has no negative, raises
    // EConvertError.
    [[nodiscard]] static Decimal fromInteger(std::int64_t value);
    // An amount at its four places, without loss.
    constexpr Decimal(Currency amount) : m_units(amount.raw()), m_scale(4) {}
    // The decimal the double stands for: the one it was made from when that
    // had 15 significant digits or fewer (ShortDecimal.h), else the double
    // rounded to 15 significant digits (0.1 + 0.2 done in binary is 0.3), at
    // the fewest places that hold it. Infinity, NaN and a magnitude of 10^18
    // or more raise EConvertError.
    [[nodiscard]] static Decimal fromDouble(double value);
    // "1234.5678", "-0,5", " 7 ", ".25": an optional sign, digits and at most
    // one "." or ",", every place kept (the scale is the places written).
    // Nothing for what is no such number, or one past 64 bits.
    [[nodiscard]] static std::optional<Decimal> parse(QStringView text);
    // The same, raising EConvertError naming the text.
    [[nodiscard]] static Decimal fromString(QStringView text);

    [[nodiscard]] constexpr std::int64_t units() const { return m_units; }
    [[nodiscard]] constexpr int scale() const { return m_scale; }
    [[nodiscard]] constexpr bool isZero() const { return m_units == 0; }
    [[nodiscard]] constexpr bool isNegative() const { return m_units < 0; }
    // Digits before the point: 0 for a magnitude below 1.
    [[nodiscard]] int wholeDigits() const;
    // Whether a NUMBER(precision, scale) column keeps it, once rounded to
    // the scale: no more than precision - scale digits before the point.
    [[nodiscard]] bool fits(int precision, int scale) const;

    // The number at exactly `places` places: rounded when it has more,
    // padded with zeros when it has fewer.
    [[nodiscard]] Decimal rounded(int places, Rounding rounding = Rounding::HalfAwayFromZero) const;
    // The number without the zeros its last places hold ("2.50" is "2.5").
    [[nodiscard]] Decimal normalized() const;
    // The amount, rounded to its four places.
    [[nodiscard]] Currency toCurrency(Rounding rounding = Rounding::HalfAwayFromZero) const;
    // For a store that keeps only binary floating point: the nearest double,
    // which fromDouble reads back as this number.
    [[nodiscard]] double toDouble() const;
    // "100000.00", "-0.5", "0.0001": every place of the scale, "." before
    // them, never an exponent; what files and the database read.
    [[nodiscard]] QString toString() const;

    [[nodiscard]] Decimal operator-() const;
    // Exact, at the larger of the two scales.
    [[nodiscard]] Decimal operator+(const Decimal& other) const;
    [[nodiscard]] Decimal operator-(const Decimal& other) const;
    // The product worked out whole and rounded once to `places` places (a
    // 7-place unit value times a 4-place quantity has 11 places before it
    // is rounded to the 2 of the amount).
    [[nodiscard]] Decimal times(const Decimal& other, int places, Rounding rounding = Rounding::HalfAwayFromZero) const;
    // The quotient to `places` places, rounded once; a divisor of zero raises.
    [[nodiscard]] Decimal dividedBy(const Decimal& divisor, int places,
                                    Rounding rounding = Rounding::HalfAwayFromZero) const;

    // By the number: 2.50 equals 2.5.
    [[nodiscard]] bool operator==(const Decimal& other) const { return compare(other) == 0; }
    [[nodiscard]] std::strong_ordering operator<=>(const Decimal& other) const { return compare(other) <=> 0; }

private:
    constexpr Decimal(std::int64_t units, int scale, int) : m_units(units), m_scale(scale) {}
    [[noreturn]] static void outOfRange();
    [[nodiscard]] int compare(const Decimal& other) const;

    std::int64_t m_units = 0;
    int m_scale = 0;
};

// A double rounded to so many places as the decimal it stands for
// (Decimal::fromDouble): for the routines that compute in double and round
// where they store, as the system does.
[[nodiscard]] double rounded(double value, int places, Rounding rounding);

// "Valor grande demais para Valor: cabem 13 dígitos antes da vírgula.": a
// number past what its column or type keeps, named by its label when it has
// one; the one wording of the engine's precision refusal and of the
// dataset's.
[[nodiscard]] QString valueTooLarge(const QString& label, int wholeDigits);

}  // namespace zelva
