#pragma once

#include <cstdint>
#include <string>

namespace vz {

/// One item or fish that a lord can hold, by goods id.
struct GoodsRow {
    /// The kinds of goods that the client itself interprets; the server gives meaning to the others.
    enum Kind : int { speedUp = 1, foodPack = 2, stonePack = 3, metalPack = 4, oilPack = 5, amount = 8, fish = 21 };

    int gid = 0;
    int type = 0;
    /// Seconds of a speed-up, or the amount that a pack or an amount item holds.
    std::int64_t para = 0;
    /// Of goods that start an island buff, its strength in per cent; 0 for the others.
    int para2 = 0;
    int name = 0;
    int desc = 0;
    /// The picture "goods/<icon>.png" and its rarity frame "goods/item_bg<color>.png".
    std::string icon;
    int color = 0;
    bool canUse = false;
    bool canUseAll = false;
    /// The player level from which the resource screen offers this pack to one who holds none.
    int useLv = 0;
};

} // namespace vz
