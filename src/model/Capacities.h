#pragma once

#include "config/Rules.h"
#include "protocol/CastleRecords.h"

#include <cstdint>
#include <span>

namespace vz {

class ArmsProxy;
class BuffProxy;

// The castle's capacities and the army's upkeep, as several screens show them. A buff counts only while it works.

/// The troops that one march may carry: the main building's figure at the castle level, raised by the march-limit
/// buff. Not rounded.
[[nodiscard]] double marchTroopLimit(int castleLevel, const BuffProxy& buffs, const Rules& rules, std::int64_t now);

/// The food that all troops owned eat in an hour, lowered by the troop-food buff, rounded up.
[[nodiscard]] std::int64_t foodUpkeep(const ArmsProxy& arms, const BuffProxy& buffs, const Rules& rules,
                                      std::int64_t now);

/// How many wounded the hospitals hold together, each by its level.
[[nodiscard]] std::int64_t woundedCapacity(const Rules& rules, std::span<const BuildingRecord> hospitals);

/// The ware units that the merchant ship carries at the castle level; 0 at a level that no row has.
[[nodiscard]] std::int64_t shipCapacity(int castleLevel, const Rules& rules);

} // namespace vz
