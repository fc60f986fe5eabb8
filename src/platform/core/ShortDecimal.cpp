#include "platform/core/ShortDecimal.h"

namespace zelva {
namespace {

constexpr int kMaxScale = 22;
constexpr double kUnitsLimit = 1e15;

}  // namespace

// The smallest scale that gives the value back is the decimal's: a longer
// one would be the same decimal with zeros after it.
std::optional<Decimal> detail::shortDecimalOfAnyScale(double value)
{
    if (!(std::fabs(value) < kUnitsLimit))
        return std::nullopt;
    for (int scale = 0; scale <= kMaxScale; ++scale) {
        const double scaled = value * kPowersOfTen[scale];
        if (std::fabs(scaled) >= kUnitsLimit)
            return std::nullopt;
        const double units = nearestInteger(scaled);
        if (units / kPowersOfTen[scale] == value)
            return Decimal::fromUnits(std::int64_t(units), scale);
    }
    return std::nullopt;
}

}  // namespace zelva
