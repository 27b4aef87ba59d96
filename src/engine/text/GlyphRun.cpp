/*
 * Turns a text layout into textured quads once, then draws them as often as needed with any
 * transform and colours. Building also stores the pixel grid, which drawing uses again to line the
 * whole block up with the screen.
 */
#include "engine/text/GlyphRun.h"

#include "engine/render/QuadWriter.h"

namespace vz {

void GlyphRun::place(std::vector<Quad>& quads, const Glyph& glyph, double x, double lineTop, double height) const {
    // A character without ink needs no quad.
    if (glyph.picture.texture == 0) return;
    // Line tops and glyph offsets run down while the quads run up. With height 40, line top 20,
    // glyph top 3 and glyph height 10, the quad spans 7 to 17. The line's top is rounded rather
    // than each quad, so glyphs of one line shift together.
    const double top = snapped(height - lineTop) - glyph.top;
    quads.push_back({{snapped(x) + glyph.left, top - glyph.height, glyph.width, glyph.height}, glyph.picture});
}

void GlyphRun::build(const TextLayout& layout, double lineHeight, double height, double pixelsPerPoint,
                     const std::function<const Glyph*(char32_t)>& glyph,
                     const std::function<const Glyph*(char32_t)>& edge) {
    // Set before any glyph is placed, because snapped() divides by it; it must not be 0.
    grid_ = pixelsPerPoint;
    edges_.clear();
    glyphs_.clear();
    for (const TextLayout::Placed& placed : layout.glyphs) {
        const double lineTop = static_cast<double>(placed.line) * lineHeight;
        if (edge) {
            if (const Glyph* outline = edge(placed.character)) place(edges_, *outline, placed.x, lineTop, height);
        }
        if (const Glyph* shown = glyph(placed.character)) place(glyphs_, *shown, placed.x, lineTop, height);
    }
}

void GlyphRun::draw(DrawList& list, const Affine& drawnAt, std::uint32_t color, std::uint32_t edgeColor) const {
    Affine world = drawnAt;
    if (world.a == 1 && world.b == 0 && world.c == 0 && world.d == 1) {
        const Rect& view = list.visible();
        // Pixels are counted from the corner of the view: with view.x 0.3, tx 10.4 and a grid of
        // 2, the distance 10.1 becomes 10 and tx 10.3.
        world.tx = view.x + snapped(world.tx - view.x);
        world.ty = view.y + snapped(world.ty - view.y);
    }
    // All the outlines go first, so that none covers the ink of a neighbouring glyph.
    for (const Quad& quad : edges_)
        writeQuad(list, {.texture = quad.picture.texture}, world, quad.rect, quad.picture, edgeColor);
    for (const Quad& quad : glyphs_)
        writeQuad(list, {.texture = quad.picture.texture}, world, quad.rect, quad.picture, color);
}

} // namespace vz
