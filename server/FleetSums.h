#pragma once

#include "protocol/MailRecords.h"
#include "server/GameState.h"

#include <cstdint>

namespace vz::fleet {

// The sums and records that a fleet's voyage, work and battles share.

inline constexpr int FOLDER_WAR = 3;
inline constexpr int FOLDER_GATHER = 5;
inline constexpr int FOLDER_MONSTER = 6;

/// The troop-weighted mean speed of the troops; 1 for none.
[[nodiscard]] double speedOf(const Rules& rules, const Counts& troops);
/// What the troops' holds take together.
[[nodiscard]] std::int64_t loadOf(const Rules& rules, const Counts& troops);
[[nodiscard]] std::int64_t total(const Resources& resources);
/// The lord as a report names him.
[[nodiscard]] ReportLord reportOf(const Lord& lord);
/// The amounts that are there; a resource of none is left out.
[[nodiscard]] ResourceAmounts amountsOf(const Resources& resources);

} // namespace vz::fleet
