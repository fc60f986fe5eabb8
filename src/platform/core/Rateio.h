#pragma once

#include <cstdint>
#include <vector>

#include <QVariant>

namespace zelva {

// An amount as whole cents, half away from zero; null is 0.
[[nodiscard]] std::int64_t Centavos(const QVariant& valor);

// Splits an amount of cents over parts in proportion to their weights (the
// parts' own amounts, or their percentages), each share rounded to the
// cent half away from zero, and the last part taking what the rounding left,
// so the shares always add up to the amount. Parts of weight 0 get 0; with
// no weight at all the last part takes the whole amount. No parts, no shares.
[[nodiscard]] std::vector<std::int64_t> RateiaCentavos(const std::vector<std::int64_t>& pesos, std::int64_t total);

}  // namespace zelva
