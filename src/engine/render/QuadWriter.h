#pragma once

#include "engine/base/Affine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"

#include <algorithm>

namespace vz {

/// Writes a picture's pixels standing on a rectangle of local points into the list, unless the corners, which go
/// through `world`, fall outside what the frame shows. Mirroring swaps the picture's edges, not the rectangle.
inline void writeQuad(DrawList& list, const DrawState& state, const Affine& world, const Rect& rect,
                      const Picture& picture, std::uint32_t color, bool mirrorX = false, bool mirrorY = false) {
    // One corner and two edges are enough to place a parallelogram.
    const double x0 = world.a * rect.x + world.c * rect.y + world.tx;
    const double y0 = world.b * rect.x + world.d * rect.y + world.ty;
    const double ex = world.a * rect.width, ey = world.b * rect.width;
    const double fx = world.c * rect.height, fy = world.d * rect.height;
    const Rect& view = list.visible();
    if (std::max({x0, x0 + ex, x0 + fx, x0 + ex + fx}) < view.x ||
        std::min({x0, x0 + ex, x0 + fx, x0 + ex + fx}) > view.right() ||
        std::max({y0, y0 + ey, y0 + fy, y0 + ey + fy}) < view.y ||
        std::min({y0, y0 + ey, y0 + fy, y0 + ey + fy}) > view.top()) {
        return;
    }
    const float left = mirrorX ? picture.right : picture.left;
    const float right = mirrorX ? picture.left : picture.right;
    const float bottom = mirrorY ? picture.top : picture.bottom;
    const float top = mirrorY ? picture.bottom : picture.top;
    const auto f = [](double value) { return static_cast<float>(value); };
    list.quad(state, {{f(x0), f(y0), left, bottom, color},
                      {f(x0 + ex), f(y0 + ey), right, bottom, color},
                      {f(x0 + ex + fx), f(y0 + ey + fy), right, top, color},
                      {f(x0 + fx), f(y0 + fy), left, top, color}});
}

} // namespace vz
