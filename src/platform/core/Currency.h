#pragma once

#include <cstdint>

#include <QString>

class QVariant;

namespace zelva {

class Decimal;

// An amount of money: fixed point with four decimals, held as a
// 64-bit count of ten-thousandths, so no binary fraction ever reaches a
// bar code or a bank file.
class Currency {
public:
    constexpr Currency() = default;

    [[nodiscard]] static constexpr Currency fromRaw(std::int64_t tenThousandths)
    {
        Currency c;
        c.m_raw = tenThousandths;
        return c;
    }
    [[nodiscard]] static constexpr Currency fromCents(std::int64_t cents) { return fromRaw(cents * 100); }
    // A whole number of reais, as an integer column holds it; beyond what
    // the type holds (some 922 trillion either way) raises EConvertError
    // rather than wrapping round to another amount.
    [[nodiscard]] static Currency fromUnits(std::int64_t units);
    // Whether fromCents can hold so many cents (some 922 trillion reais
    // either way): a field of a file may carry more digits than that.
    [[nodiscard]] static constexpr bool fitsCents(std::int64_t cents)
    {
        return cents <= INT64_MAX / 100 && cents >= -(INT64_MAX / 100);
    }
    // Reads "1234.56", "-0.5", "1234,56": an optional sign, digits, and up to
    // four decimals after one "." or ","; more decimals round half away from
    // zero. Anything else raises EConvertError naming the text.
    [[nodiscard]] static Currency fromString(const QString& text);
    // The nearest amount to a number the database kept as binary floating
    // point (half away from zero); out of range raises EConvertError.
    [[nodiscard]] static Currency fromDouble(double value);
    // The amount a value of a number column holds, as TField::AsCurrency
    // reads one (a row read raw, a look-up's result): whole units, the
    // decimal a double stands for, or text as fromString reads it; null is 0.
    [[nodiscard]] static Currency fromValue(const QVariant& value);

    [[nodiscard]] constexpr std::int64_t raw() const { return m_raw; }
    // Whole cents, half away from zero, as the bar code and the files write them.
    [[nodiscard]] constexpr std::int64_t cents() const
    {
        return m_raw >= 0 ? (m_raw + 50) / 100 : -((-m_raw + 50) / 100);
    }
    // "1234.56": two decimals after rounding to cents, "." as separator.
    [[nodiscard]] QString toString() const;
    // "1.234,56": the amount as the system shows it ("#,##0.00" with the
    // Brazilian separators), whatever the machine's locale.
    [[nodiscard]] QString formatado() const;
    // "1234.5", "0.0001": every decimal kept, as a number column stores it.
    [[nodiscard]] QString exactText() const;
    // For a store that only keeps binary floating point; reading it back
    // through fromDouble gives this amount again.
    [[nodiscard]] constexpr double toDouble() const { return double(m_raw) / 10000.0; }

    constexpr bool operator==(const Currency&) const = default;
    constexpr auto operator<=>(const Currency&) const = default;
    constexpr Currency operator+(Currency o) const { return fromRaw(m_raw + o.m_raw); }
    constexpr Currency operator-(Currency o) const { return fromRaw(m_raw - o.m_raw); }
    constexpr Currency& operator+=(Currency o) { m_raw += o.m_raw; return *this; }
    constexpr Currency& operator-=(Currency o) { m_raw -= o.m_raw; return *this; }
    // An amount a whole number of times (a daily rate over the days).
    constexpr Currency operator*(std::int64_t times) const { return fromRaw(m_raw * times); }
    // The share of the amount a rate (0.03) or a percentage (3 for 3%) gives,
    // rounded to the cent half away from zero, as Oracle's ROUND(x, 2): the
    // one rounding of every fine, interest, discount and tax on an amount.
    // A rate read from its column is taken exactly; one given as a double is
    // the decimal it stands for (0.033 is 0.033, not the binary number just
    // below it), so the share is the one a hand calculation gives; out of
    // range raises EConvertError.
    [[nodiscard]] Currency aplicaTaxa(const Decimal& taxa) const;
    [[nodiscard]] Currency aplicaPercentual(const Decimal& percentual) const;
    [[nodiscard]] Currency aplicaTaxa(double taxa) const;
    [[nodiscard]] Currency aplicaPercentual(double percentual) const;

private:
    std::int64_t m_raw = 0;
};

}  // namespace zelva
