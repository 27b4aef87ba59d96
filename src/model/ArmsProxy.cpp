/*
 * Keeps two troop lists, those owned and those away, and works out the troops at home as the
 * difference instead of storing them. A march leaving or returning changes the away list alone,
 * while battle losses come off both lists, since the troops lost were owned and away at once.
 */
#include "model/ArmsProxy.h"

#include <algorithm>

namespace vz {
namespace {

/// Takes an amount from the entry of a troop kind, and drops the entry when exactly none are left.
void subtract(std::vector<ArmyEntry>& list, int aid, std::int64_t num) {
    // The iterator advances only when nothing is erased, because erase already returns the next
    // entry. The subtraction happens inside the condition, after the id has matched. Taking 7 from
    // 5 leaves an entry of -2, as only exactly 0 drops it.
    for (auto entry = list.begin(); entry != list.end();) {
        if (entry->aid == aid && (entry->num -= num) == 0) {
            entry = list.erase(entry);
        } else {
            ++entry;
        }
    }
}

std::int64_t positiveSum(const std::vector<ArmyEntry>& list) {
    std::int64_t sum = 0;
    // A negative entry must not cancel other kinds: 10 and -3 sum to 10, not 7.
    for (const ArmyEntry& entry : list) sum += std::max<std::int64_t>(0, entry.num);
    return sum;
}

} // namespace

void ArmsProxy::add(std::vector<ArmyEntry>& list, int aid, std::int64_t num) {
    const auto found = std::ranges::find(list, aid, &ArmyEntry::aid);
    if (found == list.end()) {
        list.push_back({aid, num});
    } else {
        found->num += num;
    }
}

void ArmsProxy::setData(std::vector<ArmyEntry> owned, std::span<const ArmyEntry> away) {
    army_ = std::move(owned);
    marchArmy_.clear();
    for (const ArmyEntry& entry : away) add(marchArmy_, entry.aid, entry.num);
}

std::vector<ArmyEntry> ArmsProxy::getCityArmy() const {
    std::vector<ArmyEntry> home;
    for (const ArmyEntry& owned : army_) {
        // One match is enough, because add keeps the away list to one entry per kind. With 10
        // owned and 4 away, 6 are at home.
        const auto away = std::ranges::find(marchArmy_, owned.aid, &ArmyEntry::aid);
        const std::int64_t num = away == marchArmy_.end() ? owned.num : owned.num - away->num;
        if (num > 0) home.push_back({owned.aid, num});
    }
    std::ranges::sort(home, {}, &ArmyEntry::aid);
    return home;
}

std::int64_t ArmsProxy::getTotalArmyNum() const {
    return positiveSum(army_);
}

std::int64_t ArmsProxy::getTotalCityArmyNum() const {
    return positiveSum(getCityArmy());
}

void ArmsProxy::go(const ArmyMap& army) {
    for (const auto& [aid, num] : army) add(marchArmy_, aid, num);
}

void ArmsProxy::back(std::span<const ArmyEntry> army) {
    for (const ArmyEntry& entry : army) subtract(marchArmy_, entry.aid, entry.num);
}

void ArmsProxy::updateWarArmy(std::span<const BattleArmyEntry> army) {
    for (const BattleArmyEntry& entry : army) {
        // Subtracting 0 would still drop an entry that stands at 0.
        if (entry.lost == 0) continue;
        subtract(army_, entry.aid, entry.lost);
        subtract(marchArmy_, entry.aid, entry.lost);
    }
}

double ArmsProxy::getSpeed(const ArmyMap& army) const {
    double weighted = 0;
    std::int64_t count = 0;
    for (const auto& [aid, num] : army) {
        // A troop that no table knows has no speed to weigh: it is left out of both sums.
        const TroopRow* troop = rules_->troops.find(aid);
        if (troop == nullptr) continue;
        weighted += static_cast<double>(troop->speed) * static_cast<double>(num);
        count += num;
    }
    // The fallback also avoids a division by zero when no troop is known. 100 troops of speed 10
    // and 300 of speed 20 give 7000 / 400 = 17.5.
    return count <= 0 ? 1 : weighted / static_cast<double>(count);
}

std::optional<int> ArmsProxy::getDefaultArmsCode(int bid, int lv) const {
    const std::optional<int> first = TroopRow::firstOfList(bid);
    if (!first) return std::nullopt;
    // Walks up the building's block of consecutive ids to the first troop above the level, and
    // answers with the id before it. This relies on levels not falling along the block. If the
    // second troop is the first one locked, the answer is the first id.
    for (int aid = *first; aid < *first + TroopRow::listLength; ++aid) {
        const TroopRow* troop = rules_->troops.find(aid);
        if (troop == nullptr || troop->level <= lv) continue;
        // Even the first troop is locked, and the id before it is outside the block.
        if (aid == *first) return std::nullopt;
        return aid - 1;
    }
    return *first + TroopRow::listLength - 1;
}

} // namespace vz
