#pragma once

#include <cstdint>

namespace vz {

/// Amounts of the four resources, always in this order: costs, yields and rewards.
struct Resources {
    std::int64_t food = 0;
    std::int64_t stone = 0;
    std::int64_t metal = 0;
    std::int64_t oil = 0;

    constexpr Resources operator*(std::int64_t factor) const {
        return {food * factor, stone * factor, metal * factor, oil * factor};
    }
    constexpr bool operator==(const Resources&) const = default;
};

/// A count of one goods id: a reward, or what an item grants.
struct GoodsCount {
    int gid = 0;
    std::int64_t num = 0;

    constexpr bool operator==(const GoodsCount&) const = default;
};

} // namespace vz
