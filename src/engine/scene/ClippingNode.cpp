#include "engine/scene/ClippingNode.h"

#include "engine/render/DrawList.h"

#include <array>

namespace vz {

void ClippingNode::visit(DrawList& list, const Affine& parentWorld, double parentOpacity) {
    if (!isVisible()) return;
    const Affine world = parentWorld * localTransform();
    const Rect shape = stencil();
    // Nothing inside can be seen when the mask itself is off screen.
    if (!world.bounds(shape).intersects(list.visible())) return;
    std::array<Vertex, 4> corners;
    const Vec2 points[] = {
        {shape.x, shape.y}, {shape.right(), shape.y}, {shape.right(), shape.top()}, {shape.x, shape.top()}};
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2 at = world.apply(points[i]);
        corners[i] = {static_cast<float>(at.x), static_cast<float>(at.y)};
    }
    constexpr std::array<std::uint16_t, 6> indices{0, 1, 2, 2, 3, 0};
    list.pushClip(corners, indices);
    Node::visit(list, parentWorld, parentOpacity);
    list.popClip();
}

} // namespace vz
