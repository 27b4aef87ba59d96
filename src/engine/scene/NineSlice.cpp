/*
 * Draws the picture as a grid of four by four vertices, joined into nine cells by one indexed
 * triangle list. Columns and rows are worked out twice, in content space and in texture space, and
 * paired by index, so both must run in the same direction.
 */
#include "engine/scene/NineSlice.h"

#include "engine/render/DrawList.h"

#include <array>

namespace vz {

NineSlice::NineSlice(const std::optional<Picture>& picture, Insets insets) {
    setPicture(picture, insets);
    if (picture) setContentSize(picture->size);
}

// Leaves the content size alone, so a new picture fills the size already set; only the constructor
// takes the picture's own size.
void NineSlice::setPicture(const std::optional<Picture>& picture, Insets insets) {
    picture_ = picture;
    insets_ = insets;
}

void NineSlice::draw(DrawList& list, const Affine& world, double opacity) {
    if (!picture_ || opacity <= 0 || !isInView(list, world)) return;
    const Picture& picture = *picture_;
    const Size size = contentSize();
    // Where the insets would overlap in a small node, the corners shrink to meet in the middle.
    const double squeezeX = std::min(1.0, size.width / std::max(1.0, insets_.left + insets_.right));
    // The inner maximum avoids division by zero when there are no insets. With top and bottom 20
    // in a height of 30, the factor is 0.75 and the rows are 0, 15, 15, 30: the middle row
    // vanishes and nothing overlaps.
    const double squeezeY = std::min(1.0, size.height / std::max(1.0, insets_.top + insets_.bottom));
    const std::array<double, 4> xs{0, insets_.left * squeezeX, size.width - insets_.right * squeezeX, size.width};
    const std::array<double, 4> ys{0, insets_.bottom * squeezeY, size.height - insets_.top * squeezeY, size.height};
    const float du = (picture.right - picture.left) / static_cast<float>(picture.pixels.width);
    const float dv = (picture.bottom - picture.top) / static_cast<float>(picture.pixels.height);
    // The texture insets are not squeezed, so a shrunken corner still shows its whole part of the
    // picture, only smaller.
    const std::array<float, 4> us{picture.left, picture.left + du * static_cast<float>(insets_.left),
                                  picture.right - du * static_cast<float>(insets_.right), picture.right};
    // Runs from the picture's bottom to its top, to match the content rows, which rise from y = 0.
    const std::array<float, 4> vs{picture.bottom, picture.bottom - dv * static_cast<float>(insets_.bottom),
                                  picture.top + dv * static_cast<float>(insets_.top), picture.top};

    const std::uint32_t color = packPremultiplied(this->color(), opacity);
    std::array<Vertex, 16> vertices;
    for (std::size_t row = 0; row < 4; ++row) {
        for (std::size_t column = 0; column < 4; ++column) {
            const Vec2 point = world.apply({xs[column], ys[row]});
            vertices[row * 4 + column] = {static_cast<float>(point.x), static_cast<float>(point.y), us[column], vs[row],
                                          color};
        }
    }
    std::array<std::uint16_t, 54> indices;
    std::size_t next = 0;
    for (std::uint16_t row = 0; row < 3; ++row) {
        for (std::uint16_t column = 0; column < 3; ++column) {
            const auto corner = static_cast<std::uint16_t>(row * 4 + column);
            // Two triangles for each cell: +1 is the next column and +4 the next row. Cell 0 gives
            // 0, 1, 5 and 5, 4, 0; nine cells of six fill the 54 indices.
            for (const int offset : {0, 1, 5, 5, 4, 0}) indices[next++] = static_cast<std::uint16_t>(corner + offset);
        }
    }
    list.triangles({.texture = picture.texture}, vertices, indices);
}

} // namespace vz
