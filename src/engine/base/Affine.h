#pragma once

#include "core/Geometry.h"

namespace vz {

/// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty. Doubles, since the map is very wide.
struct Affine {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    [[nodiscard]] static constexpr Affine translation(Vec2 offset) { return {1, 0, 0, 1, offset.x, offset.y}; }

    [[nodiscard]] constexpr Vec2 apply(Vec2 point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }

    /// This transform after `inner`: (outer * inner)(p) = outer(inner(p)).
    [[nodiscard]] constexpr Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    /// The inverse, or the identity where the transform has collapsed to a line or a point.
    [[nodiscard]] constexpr Affine inverse() const {
        const double det = a * d - b * c;
        if (det == 0) return {};
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    /// The smallest upright rectangle round the transformed rectangle.
    [[nodiscard]] Rect bounds(const Rect& rect) const {
        const Vec2 corners[] = {apply({rect.x, rect.y}), apply({rect.right(), rect.y}), apply({rect.x, rect.top()}),
                                apply({rect.right(), rect.top()})};
        double left = corners[0].x, right = left, bottom = corners[0].y, top = bottom;
        for (const Vec2 corner : corners) {
            left = std::min(left, corner.x);
            right = std::max(right, corner.x);
            bottom = std::min(bottom, corner.y);
            top = std::max(top, corner.y);
        }
        return {left, bottom, right - left, top - bottom};
    }

    constexpr bool operator==(const Affine&) const = default;
};

} // namespace vz
