#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vz {

// The records of what lies on the sea.

/// The fish kept in a cage.
struct CageFish {
    int fid = 0;
    std::int64_t gain_time = 0; ///< from then on its output can be collected
    std::int64_t feed_time = 0; ///< from then on it is hungry
};

/// One object on the map, anchored at the corner of its square with the smallest x and y.
struct WorldObject {
    static constexpr int MAX_COORDINATE = 1200;
    static constexpr int MAX_SIZE = 9;

    int oid = 0;
    int x = 0;
    int y = 0;
    int size = 1;
    std::int64_t uid = 0; ///< owner or occupier, 0 for none
    int lv = 0;
    std::optional<std::int64_t> aid; ///< castles: the owner's alliance
    std::optional<std::string> nick; ///< castles: the owner's name
    std::optional<int> flag;         ///< castles: the owner's nation flag
    std::int64_t value = 0;          ///< castle state bits, cage durability or the amount left at a resource point
    std::int64_t mid = 0;            ///< castle fire end, or the id of the march at a cage, resource point or camp
    std::optional<CageFish> fish;    ///< absent while a cage is empty
};

/// A fleet camping on the sea: an object whose `mid` is the camping march. The rest is the client's own.
struct CampRecord : WorldObject {
    std::int64_t id = 0;
    bool isSelf = false;
    bool isFriend = false;
};

/// Cages owned and not placed, by level.
struct StoredCage {
    int lv = 0;
    std::int64_t num = 0;
};

/// A bookmark of a tile; `type` 1 favourite, 2 friend, 3 enemy.
struct SavedPoint {
    int x = 0;
    int y = 0;
    int type = 0;
    std::string name;
    std::int64_t uid = 0;
};

} // namespace vz
