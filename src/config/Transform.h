#pragma once

#include "config/BuildingRow.h"
#include "config/Resources.h"
#include "config/Rules.h"

#include <cstdint>
#include <vector>

namespace vz::transform {

// Turning a castle building into another kind at its level.

/// The gold that the change of a building of level `lv` costs.
[[nodiscard]] constexpr std::int64_t price(int lv) {
    return std::int64_t{lv} * 50;
}

/// The resources that the change asks: what the building's own kind cost at the level below, counted in the order
/// stone, food, metal, oil and up to the first of them that is nothing; none at level 1.
[[nodiscard]] Resources cost(const BuildingRow& row, int lv);

/// The kinds that a building of kind `bid` may become, in kind order: every kind of the table but the citadel,
/// the academy and its own.
[[nodiscard]] std::vector<int> targets(const Rules& rules, int bid);

} // namespace vz::transform
