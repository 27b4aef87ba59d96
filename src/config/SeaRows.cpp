// How the rows of the sea's tables are read, and of the nation list and the settings grid.

#include "config/CageRow.h"
#include "config/FishRow.h"
#include "config/MonsterRow.h"
#include "config/NationRow.h"
#include "config/PortRow.h"
#include "config/SettingRow.h"
#include "config/ShipRow.h"
#include "config/TableJson.h"
#include "config/WareRow.h"
#include "config/WorldUtil.h"

namespace vz::tablejson {

// The two lists are read ahead of the row so that their sizes can be checked first. `desc` must
// hold exactly two remarks, as both are copied by index into a fixed array; `rewardShow` may be
// empty.
template <>
MonsterRow decode<MonsterRow>(const Json& row, int key) {
    const auto remarks = numbers(row, "desc");
    if (remarks.size() != 2) throw std::invalid_argument("`desc` does not hold two remarks");
    auto rewards = numbers(row, "rewardShow");
    if (rewards.size() > 4) throw std::invalid_argument("`rewardShow` holds more than four goods");
    return {.lv = key,
            .name = number(row, "name"),
            .desc = {remarks[0], remarks[1]},
            .animation = number(row, "animation"),
            .role = number(row, "role"),
            .rewardShow = std::move(rewards),
            .firstReward = goodsCounts(row, "firstReward")};
}

// Both times must be at least 1, while `hProp` has no bound of its own here.
template <>
FishRow decode<FishRow>(const Json& row, int key) {
    FishRow fish{.fid = key,
                 .ani = number(row, "ani", 1),
                 .name = number(row, "name"),
                 .output = resourceColumns(row),
                 .pTime = number(row, "pTime", 1),
                 .hTime = number(row, "hTime", 1),
                 .hProp = number(row, "hProp")};
    const auto& out = fish.output;
    // Each comparison counts as 0 or 1. Food 30 with the rest 0 gives 1 and passes; food 30 with
    // oil 5 gives 2 and throws. `sea::outputOf` relies on this, as it reports only the first
    // resource above 0.
    if ((out.food > 0) + (out.stone > 0) + (out.metal > 0) + (out.oil > 0) != 1) {
        throw std::invalid_argument("a fish yields other than exactly one resource");
    }
    return fish;
}

// `addbuf` may have a fraction, unlike the whole-number columns, but may not be negative.
template <>
CageRow decode<CageRow>(const Json& row, int key) {
    return {.lv = key, .life = number(row, "life", 1), .addbuf = fraction(row, "addbuf")};
}

// The level must lie within 0 to 5, and a ware always has a price.
template <>
WareRow decode<WareRow>(const Json& row, int key) {
    return {.gid = key,
            .icon = name(row, "icon"),
            .name = number(row, "name"),
            .level = number(row, "level", 0, 5),
            .price = number(row, "price", 1)};
}

// Ports are looked up by tile id, so a key that disagrees with the coordinates would put the port
// on one tile and answer for another. The coordinates are checked to lie within 0 to 1200 before
// the id is made from them.
template <>
PortRow decode<PortRow>(const Json& row, int key) {
    PortRow port{.x = number(row, "x", 0, 1200),
                 .y = number(row, "y", 0, 1200),
                 .name = number(row, "name"),
                 .animations = name(row, "animations")};
    if (world::getId(port.x, port.y) != key) throw std::invalid_argument("the key is not the tile id of `x` and `y`");
    return port;
}

// The castle level is the key, and each ship carries at least one unit.
template <>
ShipRow decode<ShipRow>(const Json& row, int key) {
    return {.lv = key, .weight = number(row, "weight", 1)};
}

template <>
NationRow decode<NationRow>(const Json& row, int key) {
    return {.flag = key, .name = number(row, "name")};
}

// `scene` may be left out; the empty string then marks an entry that opens nothing.
template <>
SettingRow decode<SettingRow>(const Json& row, int key) {
    return {.entry = key,
            .icon = name(row, "icon"),
            .name = number(row, "name"),
            .scene = row.contains("scene") ? name(row, "scene") : std::string()};
}

} // namespace vz::tablejson
