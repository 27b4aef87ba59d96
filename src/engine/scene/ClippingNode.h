#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

#include <span>
#include <vector>

namespace vz {

/// Shows its children only inside a shape of its own points: a rectangle, a convex polygon, or by default its content
/// rectangle. Clips nest, and turn and scale with the node.
class ClippingNode : public Node {
public:
    void setStencil(const Rect& rect);
    /// The corners of a convex polygon, in order either way round.
    void setStencil(std::span<const Vec2> corners) { stencil_.assign(corners.begin(), corners.end()); }

protected:
    void visit(DrawList& list, const Affine& parentWorld, double parentOpacity) override;

private:
    std::vector<Vec2> stencil_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
};

} // namespace vz
