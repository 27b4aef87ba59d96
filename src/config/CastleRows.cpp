// How the rows of the castle's tables are read: troops, buildings and player levels.

#include "config/BuildingRow.h"
#include "config/LevelRow.h"
#include "config/TableJson.h"
#include "config/TroopRow.h"

namespace vz::tablejson {
namespace {

// Reads a list that must hold exactly `count` whole numbers, none below 0. Anything else throws
// with the field's name instead of yielding a shorter list, since a missing value would shift the
// figures of all later levels.
std::vector<std::int64_t> perLevel(const Json& row, std::string_view field, std::size_t count) {
    const auto& list = row.at(std::string(field));
    if (!list.is_array() || list.size() != count) {
        throw std::invalid_argument(fmt::format("`{}` does not hold {} values", field, count));
    }
    std::vector<std::int64_t> values;
    for (const auto& value : list) {
        // The check is on the JSON type, so 3.0 and "3" are refused as well as -3.
        if (!value.is_number_integer() || value.get<std::int64_t>() < 0) {
            throw std::invalid_argument(fmt::format("`{}` holds something else than amounts", field));
        }
        values.push_back(value.get<std::int64_t>());
    }
    return values;
}

} // namespace

template <>
TroopRow decode<TroopRow>(const Json& row, int key) {
    // The id comes from the table's key, not from a field of the row.
    TroopRow troop{.aid = key,
                   .name = number(row, "name"),
                   .building = number(row, "building", 1, 10),
                   .level = number(row, "level", 1, BuildingRow::topLevel),
                   .armylv = number(row, "armylv", 1),
                   .health = number(row, "health"),
                   .attack = number(row, "attack"),
                   .defence = number(row, "defence"),
                   .speed = number(row, "speed", 1),
                   .load = number(row, "load"),
                   .range = number(row, "range"),
                   .cost = resourceColumns(row),
                   .time = number(row, "time"),
                   .heal_time = number(row, "heal_time"),
                   .upkeep = fraction(row, "upkeep"),
                   .power = fraction(row, "power")};
    return troop;
}

template <>
BuildingRow decode<BuildingRow>(const Json& row, int key) {
    // The level count fixes the length of every list. With 30 levels, `time` and `resource` hold
    // 29 entries, as the top level has no upgrade, `power`, `exp` and `para` hold 30, and
    // `information` holds 31 with its heading.
    constexpr auto levels = static_cast<std::size_t>(BuildingRow::topLevel);
    BuildingRow building{.bid = key,
                         .name = number(row, "name"),
                         .desc = number(row, "desc"),
                         .canbuild = number(row, "canbuild", 1, BuildingRow::topLevel),
                         .time = perLevel(row, "time", levels - 1),
                         .power = perLevel(row, "power", levels),
                         .exp = perLevel(row, "exp", levels),
                         .para = perLevel(row, "para", levels)};
    // The costs are not plain numbers, so perLevel() cannot read them and their count is checked
    // here.
    const auto& costs = row.at("resource");
    if (!costs.is_array() || costs.size() != levels - 1) {
        throw std::invalid_argument(fmt::format("`resource` does not hold {} costs", levels - 1));
    }
    for (const auto& cost : costs) building.resource.push_back(resourceList(cost));

    const auto& information = row.at("information");
    if (!information.is_array() || information.size() != levels + 1) {
        throw std::invalid_argument(fmt::format("`information` does not hold a heading and {} rows", levels));
    }
    // The helpers read a named field of an object, so a bare array is first wrapped in an object
    // with one field. That name is also what perLevel() puts in its error message.
    building.informationHeader = numbers(Json{{"heading", information[0]}}, "heading");
    // Entry 0 is the heading, so the source row of level lv is at [lv], but it is stored at [lv -
    // 1] like the other figures.
    for (std::size_t lv = 1; lv <= levels; ++lv) {
        // Each row must be as wide as the heading: under four headings, a row of three or five
        // figures is refused.
        auto cells = perLevel(Json{{"row", information[lv]}}, "row", building.informationHeader.size());
        building.information.push_back(std::move(cells));
    }
    return building;
}

template <>
LevelRow decode<LevelRow>(const Json& row, int key) {
    // The key of the row is the level itself.
    return {.lv = key, .exp = integer(row, "exp"), .power = integer(row, "power")};
}

} // namespace vz::tablejson
