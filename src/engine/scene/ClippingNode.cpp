/*
 * Draws the node and its children between a pushed and a popped clip shape. At each visit the
 * stencil's corners, or those of the content rectangle, are transformed to world space and cut
 * into triangles for the draw list. The early returns all come before pushClip, which keeps push
 * and pop in pairs.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/DrawList.h"

#include <array>

namespace vz {

namespace {

std::array<Vec2, 4> cornersOf(const Rect& rect) {
    return {{{rect.x, rect.y}, {rect.right(), rect.y}, {rect.right(), rect.top()}, {rect.x, rect.top()}}};
}

} // namespace

void ClippingNode::setStencil(const Rect& rect) {
    const auto corners = cornersOf(rect);
    stencil_.assign(corners.begin(), corners.end());
}

void ClippingNode::visit(DrawList& list, const Affine& parentWorld, double parentOpacity) {
    if (!isVisible()) return;
    const Affine world = parentWorld * localTransform();
    const auto contentCorners = cornersOf(Rect::of(contentSize()));
    // Chosen at each visit, so the default shape follows the content size. The span does not own
    // the corners, so contentCorners must outlive it.
    const std::span<const Vec2> shape = stencil_.empty() ? std::span<const Vec2>(contentCorners) : stencil_;
    if (shape.size() < 3) return;

    vertices_.clear();
    // Starts at the first corner, since a box begun at the origin would stretch to include it.
    Rect bounds{world.apply(shape[0]).x, world.apply(shape[0]).y, 0, 0};
    for (const Vec2 corner : shape) {
        const Vec2 at = world.apply(corner);
        const double left = std::min(bounds.x, at.x), bottom = std::min(bounds.y, at.y);
        bounds = {left, bottom, std::max(bounds.right(), at.x) - left, std::max(bounds.top(), at.y) - bottom};
        vertices_.push_back({static_cast<float>(at.x), static_cast<float>(at.y)});
    }
    // Nothing inside can be seen when the mask itself is off screen.
    if (!bounds.intersects(list.visible())) return;
    indices_.clear();
    // Fans out from corner 0: four corners give 0 1 2 and 0 2 3. This fills the shape exactly only
    // when it is convex.
    for (std::size_t i = 1; i + 1 < vertices_.size(); ++i) {
        indices_.insert(indices_.end(), {0, static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(i + 1)});
    }
    list.pushClip(vertices_, indices_);
    Node::visit(list, parentWorld, parentOpacity);
    list.popClip();
}

} // namespace vz
