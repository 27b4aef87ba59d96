/*
 * Works out gold prices for waiting time and for lacking resources.
 */
#include "config/GoldPrice.h"

#include <algorithm>
#include <cmath>

namespace vz::gold {

std::int64_t forTime(double seconds) {
    if (seconds < 1) return 0;
    // The price grows more slowly than the time: one hour costs 150, ten hours 1191 rather than
    // 1500.
    const double price = std::floor(seconds / (24 * std::pow(seconds / 3600, 0.1)));
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(price));
}

std::int64_t forResources(const Resources& lacking) {
    // Each resource is rounded up on its own, so 241 food costs 2; a surplus costs nothing and
    // offsets nothing.
    const auto units = [](std::int64_t num, std::int64_t unit) { return num <= 0 ? 0 : (num + unit - 1) / unit; };
    return units(lacking.food, 240) + units(lacking.stone, 240) + units(lacking.metal, 40) + units(lacking.oil, 10);
}

} // namespace vz::gold
