#pragma once

#include <array>
#include <cstddef>

namespace zelva::wide {

// Exact decimal arithmetic works on 128-bit units, which hold 38 digits:
// the widest NUMBER Oracle keeps.
using Wide = __int128;

inline constexpr int kDigits = 38;

inline constexpr std::array<Wide, kDigits + 1> kTens = [] {
    std::array<Wide, kDigits + 1> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

// 10^n, for n from 0 to 38.
[[nodiscard]] constexpr Wide ten(int n) { return kTens[std::size_t(n)]; }

[[nodiscard]] constexpr Wide magnitude(Wide v) { return v < 0 ? -v : v; }

}  // namespace zelva::wide
