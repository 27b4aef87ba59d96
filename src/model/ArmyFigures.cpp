/*
 * Sums food upkeep and hospital room over the records handed in, with the figures per troop or
 * level read from the tables.
 */
#include "model/ArmyFigures.h"

#include "model/BuildingProxy.h"

#include <cmath>

namespace vz {

std::int64_t foodUpkeep(const Rules& rules, std::span<const ArmyEntry> army,
                        const std::optional<BuffRecord>& foodBuff) {
    double eaten = 0;
    for (const ArmyEntry& entry : army) {
        if (const TroopRow* troop = rules.troops.find(entry.aid))
            eaten += static_cast<double>(entry.num) * troop->upkeep;
    }
    // The buff's times are not looked at here, so the caller passes one that works. A value of 0.2
    // turns 1000 into 800.
    if (foodBuff) eaten *= 1 - foodBuff->value;
    return static_cast<std::int64_t>(std::ceil(eaten));
}

std::int64_t woundedCapacity(const Rules& rules, std::span<const BuildingRecord> hospitals) {
    const BuildingRow* row = rules.buildings.find(BuildingProxy::HOSPITAL);
    if (!row) return 0;
    std::int64_t capacity = 0;
    // A level without a figure adds nothing.
    for (const BuildingRecord& hospital : hospitals) capacity += row->paraAt(hospital.lv).value_or(0);
    return capacity;
}

} // namespace vz
