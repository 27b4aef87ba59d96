/*
 * Works out the lines of an upgrade or transformation sheet, whether each is met, and which troop
 * the next level unlocks. Both sheets turn their costs into the same four resource lines and pass
 * them through `addLine`, which keeps the rows and the list of lacking resources in step. Upgrade
 * rows come in a fixed order: castle level, development, then resources.
 */
#include "model/UpgradeNeeds.h"

#include "config/Transform.h"
#include "model/BuildingProxy.h"

#include <array>

namespace vz {

namespace {

/// The resource lines of a cost in the order that the sheets list them, with what the player holds of each.
struct Line {
    std::string_view resource;
    std::int64_t amount;
    std::int64_t owned;
};

std::array<Line, 4> linesOf(const Resources& cost, const Resources& held) {
    return {{{"stone", cost.stone, held.stone},
             {"food", cost.food, held.food},
             {"metal", cost.metal, held.metal},
             {"oil", cost.oil, held.oil}}};
}

// Holding exactly the amount meets the line. With 300 held of 500 the row is unmet and 200 goes to
// the lacking resources.
void addLine(UpgradeNeeds& needs, const Line& line) {
    UpgradeNeed need{.resource = line.resource, .amount = line.amount, .met = line.owned >= line.amount};
    if (!need.met) needs.lack.push_back({line.resource, line.amount - line.owned});
    needs.rows.push_back(need);
}

UpgradeNeed developmentNeed(int lv, const BuildingProxy& castle) {
    // Up to level 8 the rule counts the other buildings; from 9 on every slot must be built to a level.
    if (lv <= 8) {
        // The caller asks only above level 4, so the wanted count starts at 2 for level 5 and
        // reaches 8 at level 8. One entry is taken off so that the rest are the others.
        const int others = static_cast<int>(castle.getData().size()) - 1;
        const int wanted = (lv - 4) * 2;
        return {.text = Text::buildingsNeeded, .figure = wanted, .met = others >= wanted};
    }
    // Level 9 asks for 3 and level 19 for 13; from level 20 the distance narrows, and 17 is asked.
    const int level = lv < 20 ? lv - 6 : lv - 3;
    return {.text = Text::allBuildingsAtLevel, .figure = level, .met = castle.isReachToLevel(level)};
}

} // namespace

std::optional<UpgradeNeeds> upgradeNeeds(const BuildingRecord& building, const BuildingRow& row,
                                         const BuildingProxy& castle, const Resources& held) {
    const std::optional<Resources> cost = row.upgradeCost(building.lv);
    if (!cost || !row.upgradeTime(building.lv)) return std::nullopt;
    UpgradeNeeds needs;
    if (building.bid != BuildingProxy::MAIN_BUILDING) {
        // A building at level 7 needs the castle at 8 or more. A castle without a main building
        // counts as level 0, which leaves the rule unmet.
        const bool met = castle.getLevelByPos(BuildingProxy::MAIN_SLOT).value_or(0) > building.lv;
        needs.rows.push_back({.text = Text::castleLevelNeeded, .figure = building.lv + 1, .met = met});
        needs.castleLevelHolds = met;
    }
    // This rule holds for the main building as well, whose sheet then starts with it.
    if (building.lv > 4) {
        needs.rows.push_back(developmentNeed(building.lv, castle));
        needs.developmentHolds = needs.rows.back().met;
    }
    for (const Line& line : linesOf(*cost, held)) {
        if (line.amount > 0) addLine(needs, line);
    }
    return needs;
}

UpgradeNeeds transformNeeds(const BuildingRecord& building, const BuildingRow& row, const Resources& held) {
    UpgradeNeeds needs;
    const std::array<Line, 4> lines = linesOf(transform::cost(row, building.lv), held);
    if (building.lv <= 1) {
        // The first two lines are stone and food by the order in `linesOf`. Asking 0 of 0 is met,
        // so nothing is added to the lacking resources.
        addLine(needs, {lines[0].resource, 0, 0});
        addLine(needs, {lines[1].resource, 0, 0});
        return needs;
    }
    for (const Line& line : lines) {
        if (line.amount > 0) addLine(needs, line);
    }
    return needs;
}

const TroopRow* nextTroop(const Rules& rules, int bid, int lv) {
    // The dereference below relies on this range check.
    if (bid < 2 || bid > 5) return nullptr;
    const int first = *TroopRow::firstOfList(bid);
    int next = first;
    for (int aid = first; aid < first + TroopRow::listLength; ++aid) {
        const TroopRow* troop = rules.troops.find(aid);
        // The scan goes on past locked or absent ids, so the highest unlocked id decides. With the
        // first three unlocked `next` ends at `first + 3`; with none it stays at `first`, and with
        // the last one unlocked it runs past the list and yields no troop.
        if (troop && troop->level <= lv) next = aid + 1;
    }
    if (next >= first + TroopRow::listLength) return nullptr;
    return rules.troops.find(next);
}

} // namespace vz
