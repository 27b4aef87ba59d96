#pragma once

#include "protocol/ResourceAmounts.h"
#include "protocol/WorldRecords.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace vz {

// The fish cages on the map. Each answer brings the cage's record as it is now.

/// What harvesting or stealing from a cage brings: the resources gained (amounts to add) and, for a steal, the
/// player's new energy.
struct CageHarvest {
    WorldObject cage;
    ResourceAmounts gained;
    std::optional<int> energy;
    std::optional<std::int64_t> energy_time;
};

/// Collects the output of an own cage anchored at (`x`, `y`).
struct GainFish {
    static constexpr std::string_view method = "Cage.gainFish";
    int x = 0;
    int y = 0;
    struct Answer : CageHarvest {};
};

/// Steals the output of a stranger's cage.
struct StealFish {
    static constexpr std::string_view method = "Cage.stealFish";
    int x = 0;
    int y = 0;
    struct Answer : CageHarvest {};
};

/// Feeds a hungry fish with feed from the bag.
struct FeedFish {
    static constexpr std::string_view method = "Cage.feedFish";
    int x = 0;
    int y = 0;
    struct Answer {
        WorldObject cage;
        int gid = 0;
        std::int64_t num = 0; ///< the feed's new count in the bag
    };
};

/// Takes a cage off the map into stock, with the fish in it back to the bag.
struct RecycleCage {
    static constexpr std::string_view method = "Cage.recycle";
    int x = 0;
    int y = 0;
    struct Answer {
        int cageLv = 0;
        std::optional<int> gid; ///< the fish that was in it
        int x = 0;
        int y = 0;
    };
};

/// Puts a fish from the bag into a cage.
struct PutFish {
    static constexpr std::string_view method = "Cage.putFish";
    int x = 0;
    int y = 0;
    int gid = 0;
    struct Answer {
        int gid = 0;
        WorldObject cage;
    };
};

/// Buys a fish from the store straight into a cage.
struct PutFishByStone {
    static constexpr std::string_view method = "Cage.putFishByStone";
    int x = 0;
    int y = 0;
    int gid = 0;
    struct Answer {
        std::int64_t stone = 0; ///< the new total
        WorldObject cage;
    };
};

/// Sets the fish of a cage free for stone.
struct ReleaseFish {
    static constexpr std::string_view method = "Cage.releaseFish";
    int x = 0;
    int y = 0;
    struct Answer {
        std::int64_t stone = 0; ///< stone gained, an amount to add
        WorldObject cage;
    };
};

/// Takes the fish of a cage back to the bag.
struct RecycleFish {
    static constexpr std::string_view method = "Cage.recycleFish";
    int x = 0;
    int y = 0;
    struct Answer {
        int gid = 0;
        WorldObject cage;
    };
};

/// The link bonus of the group of cages around one.
struct GetJointCount {
    static constexpr std::string_view method = "Cage.getJointCount";
    int x = 0;
    int y = 0;
    struct Answer {
        int count = 0; ///< per cent of link bonus
        bool has_castle = false;
    };
};

} // namespace vz
