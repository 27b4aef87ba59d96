#pragma once

#include "config/WorldUtil.h"
#include "core/Geometry.h"

#include <optional>
#include <vector>

namespace vz::thumbnail {

// The overview's picture holds the diamond of the whole sea across its width, centred in its height. Points are
// the picture's own, from its lower left corner.

/// Where tile (x, y) lies on a picture of that size.
[[nodiscard]] Vec2 tileToPoint(double x, double y, Size picture);
/// The tile under a point of the picture, not cut to whole tiles.
[[nodiscard]] Vec2 pointToTile(Vec2 point, Size picture);

/// The tile that a tap on the overview goes to: none off the sea, the centre of the sea for any tile of the square
/// round it, else the nearest whole tile.
[[nodiscard]] std::optional<world::Tile> jumpTile(Vec2 tile);

/// One dash of a route.
struct Dash {
    Vec2 from;
    Vec2 to;
};
/// The dashed line of the merchant ship's route: a dash of 7 points begins every 12, the last cut at the end.
[[nodiscard]] std::vector<Dash> routeDashes(Vec2 from, Vec2 to);

} // namespace vz::thumbnail
