// How the rows of the goods, store, island-buff and quest tables are read.

#include "config/GoodsRow.h"
#include "config/IslandBuffRow.h"
#include "config/QuestRow.h"
#include "config/ShopRow.h"
#include "config/TableJson.h"

namespace vz::tablejson {

// Every column but `para2` must be present, as the readers throw on a missing one. `para2` is
// asked for with `contains` first, so a row without it gets 0, while one that has it must lie
// within 0 to 1000.
template <>
GoodsRow decode<GoodsRow>(const Json& row, int key) {
    return {.gid = key,
            .type = number(row, "type"),
            .para = integer(row, "para", 0, std::numeric_limits<std::int64_t>::max()),
            .para2 = row.contains("para2") ? number(row, "para2", 0, 1000) : 0,
            .name = number(row, "name"),
            .desc = number(row, "desc"),
            .icon = name(row, "icon"),
            .color = number(row, "color"),
            .canUse = flag(row, "canUse"),
            .canUseAll = flag(row, "canUseAll"),
            .useLv = number(row, "useLv", 1, 50)};
}

// The page bounds are the first and last values of `ShopRow::Page`, so a page added to that enum
// after `others` needs the upper bound moved too. A price of 0 is refused: nothing in the store is
// free.
template <>
ShopRow decode<ShopRow>(const Json& row, int key) {
    return {.gid = key,
            .shopPage = number(row, "shopPage", ShopRow::resources, ShopRow::others),
            .shopOrder = number(row, "shopOrder", 1),
            .curPrice = integer(row, "curPrice", 1),
            .isHot = flag(row, "isHot")};
}

// The table's key becomes `row`, not `type`. Active buffs are matched by `type`, which is why
// `Rules::islandBuffOfType` has to search the rows.
template <>
IslandBuffRow decode<IslandBuffRow>(const Json& row, int key) {
    return {.row = key,
            .type = number(row, "type"),
            .title = number(row, "title"),
            .desc = number(row, "desc"),
            .tips = number(row, "tips"),
            .icon = number(row, "icon"),
            .contains = numbers(row, "contains")};
}

// A target below 1 is refused. The resource reward comes from the row's own `food`, `stone`,
// `metal` and `oil` columns, which must be there even when 0, and the goods from `item`, a list of
// pairs: [[2079, 1]] gives one of goods 2079.
template <>
QuestRow decode<QuestRow>(const Json& row, int key) {
    return {.code = key,
            .type = number(row, "type"),
            .para1 = number(row, "para1"),
            .para2 = number(row, "para2", 1),
            .title = number(row, "title"),
            .desc = number(row, "desc"),
            .icon1 = name(row, "icon1"),
            .exp = integer(row, "exp"),
            .gold = integer(row, "gold"),
            .reward = resourceColumns(row),
            .item = goodsCounts(row, "item")};
}

} // namespace vz::tablejson
