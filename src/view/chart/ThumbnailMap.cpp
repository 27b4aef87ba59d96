/*
 * Converts between tiles and points of the picture, picks the tile a tap leads to and cuts a route
 * into dashes.
 */
#include "view/chart/ThumbnailMap.h"

#include "protocol/WorldRecords.h"

#include <algorithm>
#include <cmath>

namespace vz::thumbnail {
namespace {

constexpr double SEA = WorldObject::MAX_COORDINATE;
/// The square round the centre that counts as the centre itself.
constexpr double CENTRE_LOW = 520;
constexpr double CENTRE_HIGH = 680;
constexpr int CENTRE = 600;
constexpr double DASH = 7;
constexpr double DASH_EVERY = 12;

} // namespace

// Tile (0, 0) is the top corner of the diamond, (SEA, 0) the right one at half the height. The
// last term is the empty band below the diamond, which is half as high as it is wide.
Vec2 tileToPoint(double x, double y, Size picture) {
    const double s = picture.width / (2 * SEA);
    return {(x - y + SEA) * s, (SEA - (x + y) / 2) * s + (picture.height - picture.width / 2) / 2};
}

// The exact inverse: u is half of x - y and v half of x + y, so their sum and difference give the
// tile back.
Vec2 pointToTile(Vec2 point, Size picture) {
    const double u = point.x * SEA / picture.width - SEA / 2;
    const double v = SEA / 2 - (point.y - picture.height / 2) * 2 * SEA / picture.width;
    return {u + v, v - u};
}

std::optional<world::Tile> jumpTile(Vec2 tile) {
    // Written as a negation so that a NaN is refused too.
    if (!(tile.x >= 0 && tile.y >= 0 && tile.x <= SEA && tile.y <= SEA)) return std::nullopt;
    if (tile.x > CENTRE_LOW && tile.x < CENTRE_HIGH && tile.y > CENTRE_LOW && tile.y < CENTRE_HIGH) {
        return world::Tile{CENTRE, CENTRE};
    }
    return world::Tile{static_cast<int>(std::floor(tile.x + 0.5)), static_cast<int>(std::floor(tile.y + 0.5))};
}

std::vector<Dash> routeDashes(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    const double length = std::hypot(way.x, way.y);
    std::vector<Dash> dashes;
    if (!(length > 0)) return dashes;
    const Vec2 along{way.x / length, way.y / length};
    // A length of 30 gives 3 dashes: 0 to 7, 12 to 19 and 24 to 30.
    const auto count = static_cast<std::size_t>(std::floor(length / DASH_EVERY)) + 1;
    dashes.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double start = static_cast<double>(i) * DASH_EVERY;
        const double end = std::min(start + DASH, length);
        dashes.push_back({from + Vec2{along.x * start, along.y * start}, from + Vec2{along.x * end, along.y * end}});
    }
    return dashes;
}

} // namespace vz::thumbnail
