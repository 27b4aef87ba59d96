#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

#include <optional>

namespace vz {

/// A picture, or a sheet's frame, the size of its untrimmed picture. Without a picture it draws nothing.
class Sprite : public Node {
public:
    Sprite() = default;
    explicit Sprite(const std::optional<Picture>& picture) { setPicture(picture); }

    /// Also makes the content the picture's untrimmed size.
    void setPicture(const std::optional<Picture>& picture);
    [[nodiscard]] const std::optional<Picture>& picture() const { return picture_; }

    void setBlend(Blend blend) { state_.blend = blend; }
    [[nodiscard]] Blend blend() const { return state_.blend; }
    /// A program of `Renderer::shader`; 0 is the standard one.
    void setShader(ShaderId shader) { state_.shader = shader; }
    [[nodiscard]] ShaderId shader() const { return state_.shader; }

protected:
    void draw(DrawList& list, const Affine& world, double opacity) override;

private:
    std::optional<Picture> picture_;
    DrawState state_;
};

} // namespace vz
