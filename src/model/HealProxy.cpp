/*
 * Keeps a list of the wounded by troop kind, replaced whole by `setWounded` and added to after a
 * battle by `updateWarArmy`.
 */
#include "model/HealProxy.h"

#include <algorithm>

namespace vz {

void HealProxy::setWounded(std::optional<std::vector<ArmyEntry>> wounded) {
    wounded_ = std::move(wounded).value_or(std::vector<ArmyEntry>{});
    std::erase_if(wounded_, [](const ArmyEntry& entry) { return entry.num <= 0; });
    std::ranges::sort(wounded_, {}, &ArmyEntry::aid);
}

std::int64_t HealProxy::getTotalWoundedNum() const {
    std::int64_t total = 0;
    for (const ArmyEntry& entry : wounded_) total += entry.num;
    return total;
}

void HealProxy::updateWarArmy(std::span<const BattleArmyEntry> army) {
    for (const BattleArmyEntry& entry : army) {
        if (entry.wound == 0) continue;
        const auto found = std::ranges::find(wounded_, entry.aid, &ArmyEntry::aid);
        if (found == wounded_.end()) {
            wounded_.push_back({entry.aid, entry.wound});
        } else {
            // With 5 stored, 3 more from the battle make the same entry 8.
            found->num += entry.wound;
        }
    }
    // Sent after the whole army is merged, so a listener that reads the total gets the full one.
    if (getTotalWoundedNum() > 0) events_->dispatch(WoundedAdded{});
}

} // namespace vz
