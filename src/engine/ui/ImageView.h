#pragma once

#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/WidgetServices.h"

#include <array>
#include <optional>
#include <string>

namespace vz {

/// A picture by name, stretched to the widget's size: as a nine-slice when it has insets, else scaled whole.
/// Its size is the picture's until it is given another.
class ImageView : public Node {
public:
    explicit ImageView(const WidgetServices& services) : services_(services) {}

    /// An empty name shows nothing. A picture that cannot be had has been logged, and shows nothing.
    void setPicture(const std::string& name, std::optional<NineSlice::Insets> insets = std::nullopt);
    [[nodiscard]] const std::string& picture() const { return name_; }
    /// What draws a whole picture, for a filter; null for a nine-slice or no picture.
    [[nodiscard]] Sprite* sprite() { return sprite_; }
    void setColor(Color3 color) override;

protected:
    void visit(DrawList& list, const Affine& parentWorld, double parentOpacity) override;

private:
    /// Brings the drawing child to the widget's size.
    void fit();

    const WidgetServices& services_;
    std::string name_;
    Sprite* sprite_ = nullptr;
    NineSlice* slices_ = nullptr;
    Size fitted_;
};

} // namespace vz
