#pragma once

#include "core/Geometry.h"
#include "engine/render/DrawList.h"

namespace vz {

/// A picture as sprites draw it: a part of a texture, and where its pixels stand within its untrimmed size.
/// One pixel is one point.
struct Picture {
    TextureId texture = 0;
    /// Texture coordinates of the pixels' edges; `top` is the v of their upper edge.
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    /// The size before trimming, in points.
    Size size;
    /// Where the pixels lie inside `size`, y up from its lower left corner.
    Rect pixels;

    /// A part of this picture: `rect` in its pixels with y down from their top left, as sheets give it, standing
    /// at `offset` (x right, y down) inside an untrimmed size of `untrimmed`.
    [[nodiscard]] Picture crop(const Rect& rect, Vec2 offset, Size untrimmed) const {
        const auto u = [this](double x) { return static_cast<float>(left + (right - left) * x / pixels.width); };
        const auto v = [this](double y) { return static_cast<float>(top + (bottom - top) * y / pixels.height); };
        return {texture,
                u(rect.x),
                v(rect.y),
                u(rect.right()),
                v(rect.top()),
                untrimmed,
                {offset.x, untrimmed.height - offset.y - rect.height, rect.width, rect.height}};
    }
};

} // namespace vz
