/*
 * Works out how many wounded the held resources can heal and what a choice costs. `fillHeal` gives
 * one number for each row of the list, `planHeal` turns such numbers into a plan, and costs stay
 * doubled until `wholeCost`.
 */
#include "model/HealPlan.h"

#include "config/HealCost.h"
#include "core/Saturating.h"

#include <algorithm>
#include <cstdint>

namespace vz {

Resources HealPlan::wholeCost() const {
    return heal::wholeCost(doubledCost);
}

std::vector<std::int64_t> fillHeal(std::span<const ArmyEntry> wounded, const Table<TroopRow>& troops,
                                   const Resources& held) {
    std::vector<std::int64_t> chosen(wounded.size(), 0);
    Resources spent;
    for (std::size_t row = 0; row < wounded.size(); ++row) {
        const TroopRow* troop = troops.find(wounded[row].aid);
        if (troop == nullptr) continue;
        const std::int64_t count = std::max<std::int64_t>(0, wounded[row].num);
        chosen[row] = heal::fitting(*troop, count, spent, held);
        // With kinds of 5, 4 and 3 where only 2 of the second fit, the result is 5, 2, 0. The
        // partial kind is not added to `spent`, as nothing after it is weighed.
        if (chosen[row] < count) break;
        spent = heal::add(spent, heal::doubledCost(*troop, count));
    }
    return chosen;
}

HealPlan planHeal(std::span<const ArmyEntry> wounded, std::span<const std::int64_t> chosen,
                  const Table<TroopRow>& troops) {
    HealPlan plan;
    for (std::size_t row = 0; row < wounded.size() && row < chosen.size(); ++row) {
        const TroopRow* troop = troops.find(wounded[row].aid);
        // The inner maximum keeps the upper bound from falling below 0, which `std::clamp` does
        // not allow. Of 6 wounded, a choice of 9 becomes 6 and −2 becomes 0.
        const std::int64_t num = std::clamp<std::int64_t>(chosen[row], 0, std::max<std::int64_t>(0, wounded[row].num));
        if (troop == nullptr || num == 0) continue;
        plan.army.push_back({wounded[row].aid, num});
        plan.count = saturatingAdd(plan.count, num);
        plan.doubledCost = heal::add(plan.doubledCost, heal::doubledCost(*troop, num));
        plan.seconds += heal::seconds(*troop, num);
    }
    return plan;
}

} // namespace vz
