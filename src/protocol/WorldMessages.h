#pragma once

#include "protocol/WorldRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vz {

// The map: objects around the view, single tiles, bookmarks, relocation and cages.

/// The objects around a centre tile; the answer names the square it describes.
struct GetWorldObjects {
    static constexpr std::string_view method = "World.getObjects";
    int x = 0;
    int y = 0;
    struct Answer {
        int x = 0;
        int y = 0;
        int range = 0; ///< half the side of the square, in tiles
        std::vector<WorldObject> objects;
    };
};

/// One tile afresh; an empty tile comes back without `point`.
struct GetWorldPoint {
    static constexpr std::string_view method = "World.getPoint";
    int x = 0;
    int y = 0;
    struct Answer {
        int x = 0;
        int y = 0;
        std::optional<WorldObject> point;
    };
};

/// A tile changed; without `object` it is empty now.
struct WorldUpdated {
    static constexpr std::string_view method = "World.updated";
    int x = 0;
    int y = 0;
    std::optional<WorldObject> object;
};

/// A castle, the player's or another's, moved away from (`from_x`, `from_y`).
struct UserTeleported {
    static constexpr std::string_view method = "User.teleport";
    int from_x = 0;
    int from_y = 0;
    WorldObject castle;
};

struct GetSavedPoints {
    static constexpr std::string_view method = "World.getSavePoints";
    struct Answer {
        std::vector<SavedPoint> points;
    };
};

/// Bookmarks a tile.
struct SavePoint {
    static constexpr std::string_view method = "World.savePoint";
    int x = 0;
    int y = 0;
    int type = 0;
    std::string name;
    struct Answer {};
};

/// Gives the bookmark of a tile a new kind and name.
struct UpdatePoint {
    static constexpr std::string_view method = "World.updatePoint";
    int x = 0;
    int y = 0;
    int type = 0;
    std::string name;
    struct Answer {};
};

struct DeletePoint {
    static constexpr std::string_view method = "World.deletePoint";
    int x = 0;
    int y = 0;
    struct Answer {};
};

/// Puts out the fire in the own castle, for stone.
struct DouseFire {
    static constexpr std::string_view method = "World.douseFire";
    struct Answer {
        std::optional<std::int64_t> stone; ///< the new total
    };
};

/// Moves the castle to the anchor (`x`, `y`) with a relocation item.
struct TeleportByProps {
    static constexpr std::string_view method = "World.teleportByProps";
    int x = 0;
    int y = 0;
    struct Answer {
        int gid = 0;
        std::int64_t num = 0; ///< the item's new count
        WorldObject castle;
    };
};

/// Moves the castle for gold.
struct TeleportByGold {
    static constexpr std::string_view method = "World.teleportByGold";
    int x = 0;
    int y = 0;
    struct Answer {
        std::int64_t gold = 0; ///< the new total
        WorldObject castle;
    };
};

/// Places a stored cage of level `lv` on a tile.
struct PutCage {
    static constexpr std::string_view method = "World.putCage";
    int lv = 1;
    int x = 0;
    int y = 0;
    struct Answer {
        int lv = 0;
        std::int64_t num = 0; ///< the cages of that level left in stock
        WorldObject cage;
    };
};

/// How fast a resource point is being gathered.
struct GetGatherSpeed {
    static constexpr std::string_view method = "World.getGatherSpeed";
    int x = 0;
    int y = 0;
    struct Answer {
        std::int64_t begin_time = 0;
        double speed = 0;
    };
};

} // namespace vz
