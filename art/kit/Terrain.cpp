/*
 * Draws islands in layers and builds small trees and rocks as solid models. `Shore::points` gives
 * the outline that water, cliff, sand and grass share, each grown, shrunk or lifted to suit.
 * `island` calls `surf` first and paints upwards from the water; `meadow` goes on top afterwards
 * and has to get the same shore and height to match the grass. Blurred parts are drawn on canvases
 * of their own, so that the blur leaves the picture below sharp.
 */
#include "kit/Terrain.h"

#include "kit/Brush.h"

#include <cmath>
#include <numbers>

namespace vz::art {

std::vector<std::pair<double, double>> Shore::points(double grow, double lift) const {
    std::vector<std::pair<double, double>> result;
    constexpr int steps = 120;
    // Three slow harmonics, phased by the seed, give each island its own shore.
    const double p1 = static_cast<double>(seed % 97) * 0.37, p2 = static_cast<double>(seed % 89) * 0.61;
    for (int i = 0; i < steps; ++i) {
        const double a = 2 * std::numbers::pi * i / steps;
        const double c = std::cos(a), s = std::sin(a);
        // The exponent shapes the outline: a roundness of 2 gives a plain ellipse, and larger
        // values fill out the corners towards a rectangle.
        const double e = 2 / roundness;
        const double r =
            1 + wobble * (std::sin(3 * a + p1) + 0.6 * std::sin(5 * a + p2) + 0.3 * std::sin(9 * a + p1 * 2));
        const double x = std::copysign(std::pow(std::abs(c), e), c) * (halfWidth * r + grow);
        // Growth counts half as much vertically, as suits ground seen at a slant. Since y runs
        // downwards, `lift` is subtracted to raise the outline.
        const double y = std::copysign(std::pow(std::abs(s), e), s) * (halfHeight * r + grow / 2);
        result.emplace_back(cx + x, cy + y - lift);
    }
    return result;
}

namespace terrain {

namespace {

// Replaces the current path with a closed outline and leaves it for the caller to fill or stroke.
void trace(cairo_t* cr, const std::vector<std::pair<double, double>>& points) {
    cairo_new_path(cr);
    for (auto [x, y] : points) cairo_line_to(cr, x, y);
    cairo_close_path(cr);
}

} // namespace

void surf(const Canvas& c, const Shore& shore) {
    Canvas shallow(c.width(), c.height());
    trace(shallow.cr(), shore.points(22));
    shallow.setSource(palette::shallows.withAlpha(0.75));
    cairo_fill(shallow.cr());
    shallow.blur(8);
    c.paint(shallow, 0, 0);

    Canvas foam(c.width(), c.height());
    trace(foam.cr(), shore.points(7));
    foam.setSource(palette::foam.withAlpha(0.85));
    cairo_set_line_width(foam.cr(), 5);
    cairo_stroke(foam.cr());
    // The stroke used up the path, so the outline is traced again, a little tighter, to fill the
    // inside with foam up to the shore.
    trace(foam.cr(), shore.points(2));
    cairo_fill(foam.cr());
    foam.blur(2);
    c.paint(foam, 0, 0);
}

void island(const Canvas& c, const Shore& shore, double height, bool grassy) {
    surf(c, shore);
    cairo_t* cr = c.cr();
    Brush b(c);
    // The cliff: the top outline dropped to the water, in the shade of sand.
    trace(cr, shore.points(0));
    b.fill(Colour::hex(0xc9a66a)).end();
    // Stacks outlines one unit apart from the water up, each covering most of the one before, so
    // just their lower rims show as the cliff face. At height 0 the loop does not run, and nothing
    // is divided by zero.
    for (double k = 0; k < height; k += 1) {
        trace(cr, shore.points(0, k));
        b.fill(Colour::hex(0xd9b97c).mix(Colour::hex(0xb88d55), 1 - k / height)).end();
    }
    trace(cr, shore.points(0, height));
    b.vertical(shore.cy - shore.halfHeight - height, palette::sand.lighter(0.15), shore.cy + shore.halfHeight,
               palette::sand.darker(0.05))
        .end();
    if (!grassy) return;
    Canvas grass(c.width(), c.height());
    Shore inner = shore;
    // Another seed shifts the waves of the edge, so the grass does not simply repeat the
    // shoreline. `meadow` adds the same 7 to find this edge again.
    inner.seed += 7;
    // Shrinks the outline by 16 at the sides but 8 at top and bottom, which leaves a beach around
    // the grass.
    trace(grass.cr(), inner.points(-16, height + 1));
    Brush g(grass);
    g.vertical(shore.cy - shore.halfHeight, palette::grass.lighter(0.12), shore.cy + shore.halfHeight,
               palette::grass.darker(0.12))
        .end();
    grass.blur(1);
    c.paint(grass, 0, 0);
    // Light from the upper left warms that side of the meadow.
    Canvas sheen(c.width(), c.height());
    trace(sheen.cr(), inner.points(-16, height + 1));
    Brush(sheen)
        .radial(shore.cx - shore.halfWidth * 0.45, shore.cy - shore.halfHeight * 0.6 - height, shore.halfWidth * 1.1,
                Colour::hex(0xfff3c0, 0.28), Colour::hex(0x2f4f86, 0.08))
        .end();
    c.paint(sheen, 0, 0);
}

void meadow(const Canvas& c, const Shore& shore, double height, std::uint64_t seed) {
    Canvas layer(c.width(), c.height());
    Brush b(layer);
    // The added 1 lets a seed of 0 work, since a xorshift state of zero would stay zero forever.
    std::uint64_t state = seed * 0x9e3779b97f4a7c15u + 1;
    const auto next = [&state] {
        state ^= state << 13, state ^= state >> 7, state ^= state << 17;
        return static_cast<double>(state % 10000) / 10000;
    };
    const double top = shore.cy - height;
    for (int i = 0; i < 260; ++i) {
        // The root spreads the marks evenly over the area; without it they would crowd at the
        // centre. The 0.8 keeps their centres away from the rim.
        const double a = next() * 2 * std::numbers::pi, r = std::sqrt(next()) * 0.8;
        const double x = shore.cx + std::cos(a) * r * shore.halfWidth, y = top + std::sin(a) * r * shore.halfHeight;
        const double kind = next();
        // The first 14 marks are broad pale patches, so the tufts and flowers that follow lie on
        // top of them.
        if (i < 14) {
            b.ellipse(x, y, 30 + next() * 40, 14 + next() * 18).fill(Colour::hex(0x9fd46a, 0.25)).end();
        } else if (kind < 0.75) {
            cairo_new_path(b.cr());
            cairo_move_to(b.cr(), x - 3, y), cairo_line_to(b.cr(), x - 1, y - 5), cairo_line_to(b.cr(), x + 1, y);
            cairo_line_to(b.cr(), x + 3, y - 4);
            b.stroke(Colour::hex(0x5a9a3c, 0.8), 1.2).end();
        } else {
            // Of the later marks about 75% are tufts, 12% cream, 7% yellow and 6% red flowers.
            const Colour petals = kind < 0.87   ? Colour::hex(0xfff6d8)
                                  : kind < 0.94 ? Colour::hex(0xffd24a)
                                                : Colour::hex(0xe86a6a);
            b.circle(x, y, 1.8).fill(petals).end();
        }
    }
    Canvas mask(c.width(), c.height());
    Shore inner = shore;
    inner.seed += 7;
    // Slightly inside the grass edge of `island`, which uses -16, so no tuft hangs over onto the
    // sand.
    trace(mask.cr(), inner.points(-20, height + 1));
    mask.setSource(palette::white);
    cairo_fill(mask.cr());
    cairo_save(c.cr());
    cairo_set_source_surface(c.cr(), layer.surface(), 0, 0);
    // Paints the layer just where the mask is opaque, which cuts marks off at the edge. The save
    // and restore around it keep the caller's source colour.
    cairo_mask_surface(c.cr(), mask.surface(), 0, 0);
    cairo_restore(c.cr());
}

void path(const Canvas& c, double x0, double y0, double x1, double y1, double width) {
    Brush b(c);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    // The wide darker stroke remains visible as a border beside the lighter one, which is 0.6 as
    // wide: 10 leaves 2 on each side.
    b.stroke(Colour::hex(0xc7a774, 0.9), width).end();
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    b.stroke(Colour::hex(0xe2c894, 0.9), width * 0.6).end();
}

void pine(Model& m, Vec3 foot, double height, int tiers) {
    const Colour needles = palette::pine;
    m.prism(foot, height * 0.06, height * 0.25, 5, palette::wood.darker(0.2));
    for (int t = 0; t < tiers; ++t) {
        // For height 100 the tiers start at 18, 44 and 70 with radii 30, 23 and 16. Each starts
        // below the top of the one before, so no gap shows. The radius stays positive for up to
        // five tiers.
        const double base = height * (0.18 + 0.26 * t);
        const double r = height * (0.3 - 0.07 * t);
        m.prism(foot + Vec3{0, 0, base}, r, height * (0.55 - 0.08 * t), 7, needles.lighter(0.06 * t), 0, 15 * t);
    }
}

void broadleaf(Model& m, Vec3 foot, double height) {
    m.prism(foot, height * 0.07, height * 0.4, 5, palette::wood.darker(0.15));
    const Colour leaves = Colour::hex(0x5fa645);
    // The two halves of the crown meet at 0.3 + 0.22 = 0.52 of the height and share the width 0.33
    // there; change these numbers together.
    m.prism(foot + Vec3{0, 0, height * 0.3}, height * 0.26, height * 0.22, 7, leaves, height * 0.33);
    m.prism(foot + Vec3{0, 0, height * 0.52}, height * 0.33, height * 0.3, 7, leaves.lighter(0.05), height * 0.12);
}

void rock(Model& m, Vec3 foot, double size, double turn) {
    // Starts a fifth of the size below the foot, so the rock looks sunk into the ground. The upper
    // block begins where this one ends, at -0.2 + 0.6 = 0.4, with the same width and turn.
    m.prism(foot + Vec3{0, 0, -size * 0.2}, size, size * 0.6, 6, Colour::hex(0xa9a59c), size * 0.55, turn);
    m.prism(foot + Vec3{0, 0, size * 0.4}, size * 0.55, size * 0.25, 6, Colour::hex(0xbab6ad), size * 0.2, turn);
}

} // namespace terrain

} // namespace vz::art
