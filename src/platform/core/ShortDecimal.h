#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/core/Decimal.h"

namespace zelva {

// A double keeps every decimal of up to 15 significant digits apart from
// every other: each has one nearest double, and no two share it. Amounts,
// rates and the numbers written in the system's SQL are such decimals, so
// the double standing for one gives it back exactly, and arithmetic done on
// the decimals instead of the binary values keeps the meaning of Oracle's
// NUMBER.
inline constexpr int kShortDecimalDigits = 15;

// 10^n as a double, exact for n in 0..22.
inline constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
[[nodiscard]] inline double powerOfTen(int n) { return kPowersOfTen[n]; }

// The nearest double to units x 10^-scale, for |units| below 2^53 and scale
// 0..22 (where both convert exactly, and one division rounds once).
[[nodiscard]] inline double nearestDouble(std::int64_t units, int scale) { return double(units) / powerOfTen(scale); }

namespace detail {
// The nearest integer, for magnitudes below 2^51: adding and taking away
// 1.5 x 2^52 leaves no fraction. A tie goes to even, which never matters
// here: a value whose scaled form ends in .5 has a longer decimal anyway.
[[nodiscard]] inline double nearestInteger(double x)
{
    constexpr double kShift = 6755399441055744.0;
    return (x + kShift) - kShift;
}
[[nodiscard]] std::optional<Decimal> shortDecimalOfAnyScale(double value);
}  // namespace detail

// The decimal the value is the nearest double to, units below 10^15 either
// way, scale 0..22 and no trailing zero in units while the scale is above 0;
// nothing when it stands for none (a result of binary arithmetic such as
// 0.1 + 0.2 done in double, a time of day as a fraction, a magnitude of
// 10^15 or more, infinity).
[[nodiscard]] inline std::optional<Decimal> shortDecimal(double value)
{
    // Amounts and rates mostly have four decimals or fewer: one try at four
    // places finds them, the zeros stripped give the decimal's own scale.
    // The division rounds the exact quotient of two exact numbers once, so
    // equality says value is its nearest double.
    constexpr double kFour = 1e4;
    if (std::fabs(value) < 1e11) {
        const double units = detail::nearestInteger(value * kFour);
        if (units / kFour == value) {
            std::int64_t u = std::int64_t(units);
            int scale = 4;
            while (scale > 0 && u % 10 == 0) {
                u /= 10;
                --scale;
            }
            return Decimal::fromUnits(u, scale);
        }
    }
    return detail::shortDecimalOfAnyScale(value);
}

}  // namespace zelva
