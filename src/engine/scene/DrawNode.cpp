/*
 * Collects solid shapes as triangles that stay in the node until clear. Each shape method works
 * out its corners and passes them to fan, which adds points, indices and bounds. Points are kept
 * untransformed, so draw can place them anew each time as the node moves or fades, without
 * rebuilding the shapes.
 */
#include "engine/scene/DrawNode.h"

#include <array>
#include <numbers>

namespace vz {

void DrawNode::rect(const Rect& rect, Color3 color, double opacity) {
    const std::array<Vec2, 4> corners{
        {{rect.x, rect.y}, {rect.right(), rect.y}, {rect.right(), rect.top()}, {rect.x, rect.top()}}};
    fan(corners, color, opacity);
}

void DrawNode::polygon(std::span<const Vec2> corners, Color3 color, double opacity) {
    if (corners.size() >= 3) fan(corners, color, opacity);
}

void DrawNode::line(Vec2 from, Vec2 to, double width, Color3 color, double opacity) {
    const Vec2 along = to - from;
    const double length = along.length();
    // Without a length there is no direction, and the division below would be by zero.
    if (length == 0) return;
    // Half the width at a right angle to the line: from 0,0 to 10,0 with width 4, side is 0,2 and
    // the corners run from y -2 to y 2.
    const Vec2 side = Vec2{-along.y, along.x} * (width / 2 / length);
    const std::array<Vec2, 4> corners{from - side, to - side, to + side, from + side};
    fan(corners, color, opacity);
}

// A radius of 4 gets the minimum of 8 sides, 20 gets 30, and 100 is held at 64.
void DrawNode::dot(Vec2 center, double radius, Color3 color, double opacity) {
    // Enough sides that the edge looks round at the size it is drawn.
    const int sides = std::clamp(static_cast<int>(radius * 1.5), 8, 64);
    std::vector<Vec2> corners;
    corners.reserve(static_cast<std::size_t>(sides));
    for (int i = 0; i < sides; ++i) {
        const double angle = 2 * std::numbers::pi * i / sides;
        corners.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    fan(corners, color, opacity);
}

void DrawNode::clear() {
    points_.clear();
    indices_.clear();
    bounds_ = {};
}

void DrawNode::fan(std::span<const Vec2> corners, Color3 color, double opacity) {
    // Indices count from the first point of this shape: a second rectangle has base 4 and the
    // triangles 4 5 6 and 4 6 7.
    const auto base = static_cast<std::uint16_t>(points_.size());
    for (const Vec2 corner : corners) {
        // The first point starts the box, so that it does not stretch to the origin.
        if (points_.empty()) bounds_ = {corner.x, corner.y, 0, 0};
        const double left = std::min(bounds_.x, corner.x), bottom = std::min(bounds_.y, corner.y);
        bounds_ = {left, bottom, std::max(bounds_.right(), corner.x) - left,
                   std::max(bounds_.top(), corner.y) - bottom};
        points_.push_back({corner, color, static_cast<float>(opacity)});
    }
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        indices_.insert(indices_.end(),
                        {base, static_cast<std::uint16_t>(base + i), static_cast<std::uint16_t>(base + i + 1)});
    }
}

void DrawNode::draw(DrawList& list, const Affine& world, double opacity) {
    // The bounds of all shapes are tested together, so one visible shape causes every one to be
    // written.
    if (points_.empty() || opacity <= 0 || !world.bounds(bounds_).intersects(list.visible())) return;
    vertices_.clear();
    for (const Point& point : points_) {
        const Vec2 at = world.apply(point.position);
        // The shape's own opacity multiplies the node's: 0.5 of 0.5 draws at 0.25.
        vertices_.push_back({static_cast<float>(at.x), static_cast<float>(at.y), 0, 0,
                             packPremultiplied(point.color, point.opacity * opacity)});
    }
    // Vertices are written in the order of points_, so the stored indices fit them unchanged.
    list.triangles({}, vertices_, indices_);
}

} // namespace vz
