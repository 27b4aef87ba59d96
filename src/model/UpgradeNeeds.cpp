#include "model/UpgradeNeeds.h"

#include "model/BuildingProxy.h"

#include <array>

namespace vz {

namespace {

constexpr int MAIN_SLOT = 4;

UpgradeNeed developmentNeed(int lv, const BuildingProxy& castle) {
    // Up to level 8 the rule counts the other buildings; from 9 on every slot must be built to a level.
    if (lv <= 8) {
        const int others = static_cast<int>(castle.getData().size()) - 1;
        const int wanted = (lv - 4) * 2;
        return {.text = Text::buildingsNeeded, .figure = wanted, .met = others >= wanted};
    }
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
        const bool met = castle.getLevelByPos(MAIN_SLOT).value_or(0) > building.lv;
        needs.rows.push_back({.text = Text::castleLevelNeeded, .figure = building.lv + 1, .met = met});
        needs.castleLevelHolds = met;
    }
    if (building.lv > 4) {
        needs.rows.push_back(developmentNeed(building.lv, castle));
        needs.developmentHolds = needs.rows.back().met;
    }
    const std::array<UpgradeNeed, 4> amounts{{{.resource = "stone", .amount = cost->stone},
                                              {.resource = "food", .amount = cost->food},
                                              {.resource = "metal", .amount = cost->metal},
                                              {.resource = "oil", .amount = cost->oil}}};
    const std::array<std::int64_t, 4> owned{held.stone, held.food, held.metal, held.oil};
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        UpgradeNeed need = amounts[i];
        if (need.amount <= 0) continue;
        need.met = owned[i] >= need.amount;
        if (!need.met) needs.lack.push_back({need.resource, need.amount - owned[i]});
        needs.rows.push_back(need);
    }
    return needs;
}

const TroopRow* nextTroop(const Rules& rules, int bid, int lv) {
    if (bid < 2 || bid > 5) return nullptr;
    const int first = *TroopRow::firstOfList(bid);
    int next = first;
    for (int aid = first; aid < first + TroopRow::listLength; ++aid) {
        const TroopRow* troop = rules.troops.find(aid);
        if (troop && troop->level <= lv) next = aid + 1;
    }
    if (next >= first + TroopRow::listLength) return nullptr;
    return rules.troops.find(next);
}

} // namespace vz
