#pragma once

#include <cstdint>

namespace vz {

/// What the store sells of one goods id, and where.
struct ShopRow {
    /// Page 1 is priced in stone, every other page in gold.
    enum Page : int { resources = 0, fish = 1, buffs = 2, others = 3 };

    int gid = 0;
    int shopPage = 0;
    int shopOrder = 0;
    std::int64_t curPrice = 0;
    bool isHot = false;
};

} // namespace vz
