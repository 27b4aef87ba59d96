#pragma once

#include "engine/base/Affine.h"
#include "engine/render/DrawList.h"
#include "engine/text/Glyph.h"
#include "engine/text/TextLayout.h"

#include <cmath>
#include <functional>
#include <vector>

namespace vz {

/// Laid-out glyphs as quads in a label's own points, y up from the lower left of the text block.
class GlyphRun {
public:
    /// Places each glyph of the layout; lines stand `lineHeight` apart from the top of a block `height` high.
    /// `edge`, where given, finds the outline glyph drawn under each. Glyphs stand on whole pixels of the grid of
    /// `pixelsPerPoint`, so that they are drawn as sharp as they were rasterised.
    void build(const TextLayout& layout, double lineHeight, double height, double pixelsPerPoint,
               const std::function<const Glyph*(char32_t)>& glyph,
               const std::function<const Glyph*(char32_t)>& edge = {});

    /// Draws the outlines, if any, in `edgeColor`, then the glyphs in `color`. Text that is neither turned nor
    /// scaled is moved onto the nearest whole pixel.
    void draw(DrawList& list, const Affine& world, std::uint32_t color, std::uint32_t edgeColor) const;

private:
    struct Quad {
        Rect rect;
        Picture picture;
    };

    void place(std::vector<Quad>& quads, const Glyph& glyph, double x, double lineTop, double height) const;
    [[nodiscard]] double snapped(double points) const { return std::round(points * grid_) / grid_; }

    std::vector<Quad> edges_;
    std::vector<Quad> glyphs_;
    double grid_ = 1;
};

} // namespace vz
