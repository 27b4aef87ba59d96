#pragma once

#include "config/Table.h"

#include <cstdint>
#include <span>

namespace vz {

struct ArmyEntry;
struct BattleArmyEntry;
struct MailTitle;
struct TroopRow;

// The figures of a war report, worked out from its troop lists.

/// The troops a scout counted.
[[nodiscard]] std::int64_t getArmyNum(std::span<const ArmyEntry> army);
/// The troops a side lost.
[[nodiscard]] std::int64_t getLostArmyNum(std::span<const BattleArmyEntry> army);
/// The power a side lost: each kind's power, which may have decimals, times its losses.
[[nodiscard]] double getLostPower(std::span<const BattleArmyEntry> army, const Table<TroopRow>& troops);

/// 2 when the scouted lord had the island buff that doubles what a scout reports of his troops, else 1.
[[nodiscard]] int seenArmyFactor(const MailTitle& title);

/// What a successful scout shows, by the level of the player's castle: the better his watch, the more he learns.
struct ScoutSight {
    bool resources = false;
    bool troopTotal = false;
    bool troopDetails = false;
};
[[nodiscard]] ScoutSight scoutSight(int subType, int castleLevel);

} // namespace vz
