#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace vz {

/// A container: a plain fill under its children, and optionally a clip to its own rectangle.
class Panel : public Node {
public:
    void setFill(std::optional<Color3> fill, double opacity = 1) {
        fill_ = fill;
        fillOpacity_ = opacity;
    }
    [[nodiscard]] std::optional<Color3> fill() const { return fill_; }

    /// Children are cut off at the panel's edges, turned and scaled with it; clips nest.
    void setClipping(bool clipping) { clipping_ = clipping; }
    [[nodiscard]] bool isClipping() const { return clipping_; }

    /// Whether a point of the scene falls where a clipping panel above the node hides it, as on a row scrolled
    /// half out of its list. Such a point must not press the node.
    [[nodiscard]] static bool isClippedAway(const Node& node, Vec2 world);

protected:
    void draw(DrawList& list, const Affine& world, double opacity) override;
    void visit(DrawList& list, const Affine& parentWorld, double parentOpacity) override;

private:
    std::optional<Color3> fill_;
    double fillOpacity_ = 1;
    bool clipping_ = false;
};

} // namespace vz
