#pragma once

#include "engine/render/Picture.h"

namespace vz {

/// One character of one font at one size, in points, ready to draw.
struct Glyph {
    /// No texture for a character without ink, such as a space.
    Picture picture;
    /// Where the picture's upper left corner stands from the pen, y down from the top of the line.
    double left = 0;
    double top = 0;
    /// The picture's size in points, which is its pixels over the scale it was rasterised at.
    double width = 0;
    double height = 0;
    double advance = 0;
};

} // namespace vz
