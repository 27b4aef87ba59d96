#pragma once

#include "engine/scene/ClippingNode.h"
#include "engine/scene/NineSlice.h"
#include "engine/ui/WidgetServices.h"

#include <optional>
#include <string>

namespace vz {

class ImageView;

/// A container: a fill or a picture under its children, and optionally a clip to its own rectangle.
class Panel : public ClippingNode {
public:
    /// The picture is stretched to the panel, as a nine-slice with insets; an empty name takes it away.
    void setBackground(const WidgetServices& services, const std::string& picture,
                       std::optional<NineSlice::Insets> insets = std::nullopt);
    /// Null while there is none.
    [[nodiscard]] ImageView* background() const { return background_; }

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
    ImageView* background_ = nullptr;
    std::optional<Color3> fill_;
    double fillOpacity_ = 1;
    bool clipping_ = false;
};

} // namespace vz
