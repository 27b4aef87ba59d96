#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace vz {

/// One stack of goods in the bag.
struct BagEntry {
    int gid = 0;
    std::int64_t num = 0;
};

/// The main quest (slot 0) and four side quests. On the wire slot n's fields are `taskn`, `statusn` and `valuen`;
/// an update carries only those that changed, so every field may be absent.
struct TaskSlots {
    static constexpr std::size_t SLOTS = 5;

    std::array<std::optional<int>, SLOTS> task;   ///< quest codes; 0 marks an empty side slot
    std::array<std::optional<int>, SLOTS> status; ///< 0 running, 1 reward ready
    std::array<std::optional<std::int64_t>, SLOTS> value;
};

} // namespace vz
