#pragma once

#include <cstdint>

namespace vz {

/// One player level. The top level has `exp` 0: there is none after it.
struct LevelRow {
    static constexpr int topLevel = 50;

    int lv = 0;
    /// The experience that completes this level; the player's experience counts within the level.
    std::int64_t exp = 0;
    std::int64_t power = 0;
};

} // namespace vz
