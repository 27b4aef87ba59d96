#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

#include <optional>

namespace vz {

/// A picture stretched to the content size as nine pieces: the corners keep their size, the edges stretch along
/// themselves, the middle both ways.
class NineSlice : public Node {
public:
    /// Pixels of the picture's edges that do not stretch.
    struct Insets {
        double left = 0;
        double right = 0;
        double top = 0;
        double bottom = 0;
    };

    NineSlice() = default;
    /// The content starts at the picture's size.
    NineSlice(const std::optional<Picture>& picture, Insets insets);

    void setPicture(const std::optional<Picture>& picture, Insets insets);

protected:
    void draw(DrawList& list, const Affine& world, double opacity) override;

private:
    std::optional<Picture> picture_;
    Insets insets_;
};

} // namespace vz
