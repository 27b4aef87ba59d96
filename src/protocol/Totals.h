#pragma once

#include <cstdint>
#include <optional>

namespace vz {

/// The player's new totals that an answer brings beside its own fields, each absent when unchanged. Amounts to add
/// never travel here: the messages that carry them name them as such.
struct Totals {
    std::optional<std::int64_t> food;
    std::optional<std::int64_t> stone;
    std::optional<std::int64_t> metal;
    std::optional<std::int64_t> oil;
    std::optional<std::int64_t> water;
    std::optional<std::int64_t> gold;
    std::optional<std::int64_t> exp;
    std::optional<int> lv; ///< the player's level
    std::optional<int> energy;
    std::optional<std::int64_t> energy_time;
};

} // namespace vz
