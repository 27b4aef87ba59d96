/*
 * Works out the figures of a war report from the values passed in and keeps no state; the sums
 * over troop lists are 0 for an empty list.
 */
#include "view/mail/WarReport.h"

#include "config/TroopRow.h"
#include "protocol/MailRecords.h"

#include <algorithm>

namespace vz {
namespace {

/// The island buff that doubles what a scout reports of the troops.
constexpr int DOUBLE_SCOUTING_BUFF = 77;
constexpr int SCOUTED_CASTLE = 301;

} // namespace

std::int64_t getArmyNum(std::span<const ArmyEntry> army) {
    std::int64_t sum = 0;
    for (const ArmyEntry& entry : army) sum += entry.num;
    return sum;
}

std::int64_t getLostArmyNum(std::span<const BattleArmyEntry> army) {
    std::int64_t sum = 0;
    for (const BattleArmyEntry& entry : army) sum += entry.lost;
    return sum;
}

double getLostPower(std::span<const BattleArmyEntry> army, const Table<TroopRow>& troops) {
    double sum = 0;
    for (const BattleArmyEntry& entry : army) {
        // A troop kind missing from the table adds nothing. Ten lost at a power of 1.5 add 15.
        if (const TroopRow* troop = troops.find(entry.aid)) sum += troop->power * static_cast<double>(entry.lost);
    }
    return sum;
}

int seenArmyFactor(const MailTitle& title) {
    const bool doubled =
        std::ranges::any_of(title.buff, [](SeenBuff buff) { return buff.bid == DOUBLE_SCOUTING_BUFF; });
    return doubled ? 2 : 1;
}

// Each level keeps what the lower ones show. For sub type 301, level 1 shows nothing, 2 adds
// resources, 4 the total and 18 the details; other sub types never show resources.
ScoutSight scoutSight(int subType, int castleLevel) {
    return {.resources = subType == SCOUTED_CASTLE && castleLevel >= 2,
            .troopTotal = castleLevel >= 4,
            .troopDetails = castleLevel >= 18};
}

} // namespace vz
