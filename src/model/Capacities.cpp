/*
 * Works out march, food, hospital and ship figures from the tables, applying island buffs as they
 * stand at the server time passed in. Nothing is stored, so a caller asks again after the level,
 * troops, buffs or time change. A missing table row counts as 0.
 */
#include "model/Capacities.h"

#include "model/ArmsProxy.h"
#include "model/BuffProxy.h"
#include "model/BuildingProxy.h"

#include <cmath>

namespace vz {
namespace {

/// The value of the buff of an island-buff row while it works, else 0.
double workingBuff(const BuffProxy& buffs, int row, std::int64_t now) {
    const BuffRow* found = buffs.getBuffById(row);
    // The time test is needed because a row keeps its buff past the end.
    return found != nullptr && found->buff && isActive(*found->buff, now) ? found->buff->value : 0;
}

} // namespace

double marchTroopLimit(int castleLevel, const BuffProxy& buffs, const Rules& rules, std::int64_t now) {
    const BuildingRow* main = rules.buildings.find(BuildingProxy::MAIN_BUILDING);
    const double base = main == nullptr ? 0 : static_cast<double>(main->paraAt(castleLevel).value_or(0));
    // A base of 1000 with a buff of 0.25 gives 1250. The result is not rounded here.
    return base * (1 + workingBuff(buffs, IslandBuffRow::marchLimit, now));
}

std::int64_t foodUpkeep(const ArmsProxy& arms, const BuffProxy& buffs, const Rules& rules, std::int64_t now) {
    double upkeep = 0;
    for (const ArmyEntry& entry : arms.getArmy()) {
        const TroopRow* troop = rules.troops.find(entry.aid);
        // Counts below 0 can stay in the owned list; they must not lower what the others eat.
        if (troop != nullptr && entry.num > 0) upkeep += static_cast<double>(entry.num) * troop->upkeep;
    }
    // The buff comes off the whole sum: 0.2 leaves 80 of 100. Without a working buff the factor is
    // 1.
    upkeep *= 1 - workingBuff(buffs, IslandBuffRow::troopFood, now);
    // Fractions such as 0.8 are not exact: a product a hair above a whole number is that number.
    return static_cast<std::int64_t>(std::ceil(upkeep - 1e-9));
}

std::int64_t woundedCapacity(const Rules& rules, std::span<const BuildingRecord> hospitals) {
    const BuildingRow* row = rules.buildings.find(BuildingProxy::HOSPITAL);
    if (!row) return 0;
    std::int64_t capacity = 0;
    for (const BuildingRecord& hospital : hospitals) capacity += row->paraAt(hospital.lv).value_or(0);
    return capacity;
}

std::int64_t shipCapacity(int castleLevel, const Rules& rules) {
    // The castle level itself is the key of the ship row.
    const ShipRow* ship = rules.ships.find(castleLevel);
    return ship == nullptr ? 0 : ship->weight;
}

} // namespace vz
