#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace vz {

/// Shows its children only inside a rectangle of its own points, by default its content rectangle. Clips nest,
/// and turn and scale with the node.
class ClippingNode : public Node {
public:
    void setStencil(const Rect& rect) { stencil_ = rect; }
    [[nodiscard]] Rect stencil() const { return stencil_.value_or(Rect::of(contentSize())); }

protected:
    void visit(DrawList& list, const Affine& parentWorld, double parentOpacity) override;

private:
    std::optional<Rect> stencil_;
};

} // namespace vz
