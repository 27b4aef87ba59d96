#pragma once

#include "config/Resources.h"
#include "config/Table.h"
#include "config/TroopRow.h"
#include "protocol/CastleRecords.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vz {

/// What healing the chosen numbers of the wounded comes to.
struct HealPlan {
    /// One entry for each kind with a number chosen, in the order of the wounded list.
    std::vector<ArmyEntry> army;
    std::int64_t count = 0;
    /// Twice the resources it costs, so that the halves of a troop's heal cost stay whole.
    Resources doubledCost;
    double seconds = 0;

    /// The cost as the player pays it: halves rounded up.
    [[nodiscard]] Resources wholeCost() const;
    [[nodiscard]] double food() const { return static_cast<double>(doubledCost.food) / 2; }
    [[nodiscard]] double stone() const { return static_cast<double>(doubledCost.stone) / 2; }
    [[nodiscard]] double metal() const { return static_cast<double>(doubledCost.metal) / 2; }
    [[nodiscard]] double oil() const { return static_cast<double>(doubledCost.oil) / 2; }
};

/// The most of the wounded that `held` pays for, taken kind by kind in the list's order: each kind whole while all
/// of it fits, then as many of the first kind that does not fit as do, and none of the kinds after it. A kind that
/// the table lacks takes none and stops nothing.
[[nodiscard]] std::vector<std::int64_t> fillHeal(std::span<const ArmyEntry> wounded, const Table<TroopRow>& troops,
                                                 const Resources& held);

/// The cost and time of healing `chosen[i]` of each `wounded[i]`; a number outside 0 to the wounded count is held
/// within it, and a kind that the table lacks counts for nothing.
[[nodiscard]] HealPlan planHeal(std::span<const ArmyEntry> wounded, std::span<const std::int64_t> chosen,
                                const Table<TroopRow>& troops);

} // namespace vz
