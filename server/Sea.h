#pragma once

#include "config/WorldUtil.h"
#include "protocol/WorldRecords.h"

#include <cstdint>
#include <map>
#include <vector>

namespace vz {

/// The objects on the sea, each under its anchor, and which tile each of them covers.
class Sea {
public:
    Sea();

    /// Whether a size-by-size square at (x, y) lies on the map, outside the centre, and holds nothing.
    [[nodiscard]] bool isFree(int x, int y, int size) const;

    /// Places an object on free tiles; false, and nothing placed, otherwise.
    bool place(const WorldObject& object);

    /// Takes away the object that covers a tile, if any.
    void remove(int x, int y);

    /// The object that covers a tile, or none.
    [[nodiscard]] const WorldObject* at(int x, int y) const;
    [[nodiscard]] WorldObject* at(int x, int y);

    /// Each object that covers a tile of the square of half-side `range` round (x, y), once, by anchor.
    [[nodiscard]] std::vector<WorldObject> around(int x, int y, int range) const;

    [[nodiscard]] const std::map<std::int64_t, WorldObject>& objects() const { return objects_; }

private:
    std::map<std::int64_t, WorldObject> objects_;
    /// Per tile, the anchor's tile id plus one, or 0 for an empty tile.
    std::vector<std::int32_t> cover_;
};

} // namespace vz
