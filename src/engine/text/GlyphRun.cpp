#include "engine/text/GlyphRun.h"

#include "engine/render/QuadWriter.h"

namespace vz {

void GlyphRun::place(std::vector<Quad>& quads, const Glyph& glyph, double x, double lineTop, double height) {
    if (glyph.picture.texture == 0) return;
    const double top = height - lineTop - glyph.top;
    quads.push_back({{x + glyph.left, top - glyph.height, glyph.width, glyph.height}, glyph.picture});
}

void GlyphRun::build(const TextLayout& layout, double lineHeight, double height,
                     const std::function<const Glyph*(char32_t)>& glyph,
                     const std::function<const Glyph*(char32_t)>& edge) {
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

void GlyphRun::draw(DrawList& list, const Affine& world, std::uint32_t color, std::uint32_t edgeColor) const {
    for (const Quad& quad : edges_)
        writeQuad(list, {.texture = quad.picture.texture}, world, quad.rect, quad.picture, edgeColor);
    for (const Quad& quad : glyphs_)
        writeQuad(list, {.texture = quad.picture.texture}, world, quad.rect, quad.picture, color);
}

} // namespace vz
