#pragma once

#include "config/Rules.h"
#include "protocol/CastleRecords.h"

#include <cstdint>
#include <optional>
#include <span>

namespace vz {

/// The island buff that lowers the food the troops eat.
inline constexpr int TROOP_FOOD_BUFF = 8;

/// The food that the troops eat in an hour, rounded up: each troop's upkeep, lowered by the share of a food buff
/// that works. Troops the table does not know eat nothing.
[[nodiscard]] std::int64_t foodUpkeep(const Rules& rules, std::span<const ArmyEntry> army,
                                      const std::optional<BuffRecord>& foodBuff);

/// How many wounded the hospitals hold together, each by its level.
[[nodiscard]] std::int64_t woundedCapacity(const Rules& rules, std::span<const BuildingRecord> hospitals);

} // namespace vz
