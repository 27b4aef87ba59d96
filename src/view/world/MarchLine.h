#pragma once

#include "core/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vz {

/// A fleet's voyage as the map draws it, in map pixels, whatever kind of record it came from.
struct MarchLine {
    std::string id;
    std::int64_t uid = 0;
    int type = 0;
    int action = 0;
    std::optional<int> result;
    int to_x = 0;
    int to_y = 0;
    std::int64_t begin_time = 0;
    std::int64_t end_time = 0;
    bool isSelf = false;
    bool isFriend = false;
    bool isEnemy = false;
    Vec2 from;
    Vec2 to;
    /// While the battle at the target plays, the returning fleet is kept but not drawn.
    bool attacking = false;

    [[nodiscard]] Vec2 delta() const { return {to.x - from.x, to.y - from.y}; }
    [[nodiscard]] double distance() const;
    /// The clockwise turn, in degrees, that points a node's x axis from start to end.
    [[nodiscard]] double rotation() const;
    /// The way a ship faces, 0 east and clockwise to 7.
    [[nodiscard]] int direction() const;
    /// Where the fleet is at a server time.
    [[nodiscard]] Vec2 positionAt(std::int64_t serverTime) const;
    /// Whether the line crosses the rectangle from `low` to `high`; a line of no length never does.
    [[nodiscard]] bool crosses(Vec2 low, Vec2 high) const;

    [[nodiscard]] bool isMerchant() const { return type == 20; }
    [[nodiscard]] bool isReturning() const { return action == 3; }
};

} // namespace vz
