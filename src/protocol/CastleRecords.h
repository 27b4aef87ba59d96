#pragma once

#include <cstdint>
#include <map>

namespace vz {

// The records of the castle, its troops and its island buffs. Ids, times and amounts are 64-bit throughout.

/// One building of the castle.
struct BuildingRecord {
    static constexpr int SLOTS = 9;

    int pos = 0; ///< castle slot 0 to 8; slot 4 holds the main building
    int bid = 0;
    int lv = 0;
    int status = 0; ///< 0 idle, 1 upgrading, 2 working
    std::int64_t begin_time = 0;
    std::int64_t end_time = 0;
};

/// A count of troops of one kind: owned, away, wounded, trained, healed or returned.
struct ArmyEntry {
    int aid = 0;
    std::int64_t num = 0;

    constexpr bool operator==(const ArmyEntry&) const = default;
};

/// The troops chosen for a march, by troop id. On the wire the ids are written as text.
using ArmyMap = std::map<int, std::int64_t>;

/// One troop kind of one side in a battle report; `lost` and `wound` are amounts.
struct BattleArmyEntry {
    int aid = 0;
    std::int64_t kill = 0;
    std::int64_t lost = 0;
    std::int64_t wound = 0;
    std::int64_t rest = 0;
};

/// An active island buff; `value` is a fraction, 0.2 for 20 %.
struct BuffRecord {
    int bid = 0;
    double value = 0;
    std::int64_t begin_time = 0;
    std::int64_t end_time = 0;
};

} // namespace vz
