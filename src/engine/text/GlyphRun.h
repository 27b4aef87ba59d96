#pragma once

#include "engine/base/Affine.h"
#include "engine/render/DrawList.h"
#include "engine/text/Glyph.h"
#include "engine/text/TextLayout.h"

#include <functional>
#include <vector>

namespace vz {

/// Laid-out glyphs as quads in a label's own points, y up from the lower left of the text block.
class GlyphRun {
public:
    /// Places each glyph of the layout; lines stand `lineHeight` apart from the top of a block `height` high.
    /// `edge`, where given, finds the outline glyph drawn under each.
    void build(const TextLayout& layout, double lineHeight, double height,
               const std::function<const Glyph*(char32_t)>& glyph,
               const std::function<const Glyph*(char32_t)>& edge = {});

    /// Draws the outlines, if any, in `edgeColor`, then the glyphs in `color`.
    void draw(DrawList& list, const Affine& world, std::uint32_t color, std::uint32_t edgeColor) const;

private:
    struct Quad {
        Rect rect;
        Picture picture;
    };

    static void place(std::vector<Quad>& quads, const Glyph& glyph, double x, double lineTop, double height);

    std::vector<Quad> edges_;
    std::vector<Quad> glyphs_;
};

} // namespace vz
