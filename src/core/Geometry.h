/*
 * Small value types for points, sizes and upright rectangles, with the arithmetic between them. A
 * rectangle stores its lower left corner and its size, and the other edges and the centre are
 * worked out from these on each call. Nothing here checks its input, so a negative width or height
 * is kept as given.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vz {

/// A point or an offset, in points, with y upward. Doubles, because the sea is 307,000 points wide.
struct Vec2 {
    double x = 0;
    double y = 0;

    [[nodiscard]] double length() const { return std::hypot(x, y); }

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    // Compares exactly, without a tolerance, so results reached by different roundings can differ.
    constexpr bool operator==(const Vec2&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    /// The point at the given fractions of the width and the height.
    [[nodiscard]] constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    [[nodiscard]] constexpr Vec2 center() const { return at({0.5, 0.5}); }

    constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    [[nodiscard]] static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }

    [[nodiscard]] constexpr double right() const { return x + width; }
    [[nodiscard]] constexpr double top() const { return y + height; }
    [[nodiscard]] constexpr Vec2 origin() const { return {x, y}; }
    [[nodiscard]] constexpr Size size() const { return {width, height}; }
    // The size's centre is an offset from the corner: x 10 and width 4 give 12.
    [[nodiscard]] constexpr Vec2 center() const { return origin() + size().center(); }

    /// All four edges count as inside.
    [[nodiscard]] constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    // Touching edges count, in keeping with `contains`, so two rectangles that intersect may share
    // no area.
    [[nodiscard]] constexpr bool intersects(const Rect& other) const {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
    [[nodiscard]] constexpr Rect intersection(const Rect& other) const {
        const double left = std::max(x, other.x);
        const double bottom = std::max(y, other.y);
        // The clamp to 0 keeps rectangles that lie apart from giving a negative size: spans 0 to
        // 10 and 20 to 25 give left 20 and width 0. Touching ones also give 0, so only
        // `intersects` tells the two cases apart.
        return {left, bottom, std::max(0.0, std::min(right(), other.right()) - left),
                std::max(0.0, std::min(top(), other.top()) - bottom)};
    }
    // Moves every edge outward and keeps the centre. A negative margin shrinks; beyond half the
    // width it turns the width negative, and the result contains no point.
    [[nodiscard]] constexpr Rect grown(double margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    constexpr bool operator==(const Rect&) const = default;
};

// The fraction is not clamped: from 10 to 20, 0.5 gives 15 and 1.5 runs on to 25.
[[nodiscard]] constexpr Vec2 lerp(Vec2 from, Vec2 to, double fraction) {
    return from + (to - from) * fraction;
}

[[nodiscard]] constexpr double toRadians(double degrees) {
    return degrees * (std::numbers::pi / 180);
}

[[nodiscard]] constexpr double toDegrees(double radians) {
    return radians * (180 / std::numbers::pi);
}

} // namespace vz
