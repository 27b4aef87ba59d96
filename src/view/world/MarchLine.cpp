/*
 * Derives the length, turn, eight-way heading, current position and box crossing of a voyage from
 * its two end points.
 */
#include "view/world/MarchLine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vz {

double MarchLine::distance() const {
    const Vec2 d = delta();
    return std::hypot(d.x, d.y);
}

double MarchLine::rotation() const {
    const Vec2 d = delta();
    return -std::atan2(d.y, d.x) * 180 / std::numbers::pi;
}

int MarchLine::direction() const {
    // The 22.5 centres each sector on its heading, and the second fmod lifts negative turns into 0
    // to 360: -90 becomes -67.5, then 292.5, which gives 6.
    const double turned = std::fmod(std::fmod(rotation() + 22.5, 360) + 360, 360);
    return static_cast<int>(std::floor(turned / 45)) % 8;
}

Vec2 MarchLine::positionAt(std::int64_t serverTime) const {
    const double f =
        end_time <= begin_time
            ? 1
            : std::min(1.0, static_cast<double>(serverTime - begin_time) / static_cast<double>(end_time - begin_time));
    const Vec2 d = delta();
    return {from.x + d.x * f, from.y + d.y * f};
}

bool MarchLine::crosses(Vec2 low, Vec2 high) const {
    if ((from.x < low.x && to.x < low.x) || (from.x > high.x && to.x > high.x)) return false;
    if ((from.y < low.y && to.y < low.y) || (from.y > high.y && to.y > high.y)) return false;
    const Vec2 d = delta();
    const auto side = [&](Vec2 p) { return d.x * (p.y - from.y) - d.y * (p.x - from.x); };
    const auto opposite = [](double a, double b) { return (a > 0 && b < 0) || (a < 0 && b > 0); };
    // Corners strictly on opposite sides of the endless line mean that it cuts a diagonal; the
    // checks above have dropped boxes beyond the ends.
    return opposite(side(low), side(high)) || opposite(side({low.x, high.y}), side({high.x, low.y}));
}

} // namespace vz
