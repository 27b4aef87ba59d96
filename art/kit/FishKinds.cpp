/*
 * Draws a fish from a table row and a bendable centre line. Small functions turn a position along
 * the body into a spine point, a half width and a point on either flank, and the shadow, fins,
 * outline and markings are all placed through them, so they bend together. Painting runs from back
 * to front: shadow, tail, fins, body, clipped markings, contour and eyes. The whole figure is
 * drawn in a local frame that is undone at the end.
 */
#include "kit/FishKinds.h"

#include "kit/Brush.h"

#include <array>
#include <cmath>
#include <numbers>

namespace vz::art {

namespace {

constexpr double pi = std::numbers::pi;

enum class Marks { plain, stripes, spots, band, stripe };
enum class Tail { fork, round, fan, long_ };

// Lengths are in units before scaling, and width is a fraction of length: 52 with 0.26 gives a
// nominal 13.52 across, which the body profile then narrows.
struct Kind {
    Colour back, side;
    Marks marks;
    Colour markColour;
    double length, width;
    Tail tail;
    bool fins; // long pectoral fins
};

// Row n - 1 holds kind n, so reordering rows changes which fish a number draws.
constexpr std::array<Kind, 16> kinds{{
    {Colour::hex(0xf07a2a), Colour::hex(0xffc89a), Marks::stripes, Colour::hex(0xffffff), 52, 0.26, Tail::round, false},
    {Colour::hex(0x3f7fc8), Colour::hex(0x9fd4f0), Marks::stripe, Colour::hex(0xf2d14e), 60, 0.2, Tail::fork, false},
    {Colour::hex(0xd8c24a), Colour::hex(0xfff2a8), Marks::band, Colour::hex(0x2a2a2a), 46, 0.34, Tail::fan, false},
    {Colour::hex(0x8a9aa8), Colour::hex(0xdfe6ec), Marks::spots, Colour::hex(0x3a4a5a), 66, 0.18, Tail::fork, false},
    {Colour::hex(0xd04a4a), Colour::hex(0xffb0a0), Marks::plain, Colour::hex(0xffffff), 50, 0.3, Tail::fan, true},
    {Colour::hex(0x5aa05a), Colour::hex(0xc8e8a0), Marks::spots, Colour::hex(0xf2d14e), 58, 0.22, Tail::round, false},
    {Colour::hex(0x7a5ac8), Colour::hex(0xd0c0f8), Marks::stripes, Colour::hex(0xf2a0e0), 48, 0.3, Tail::long_, false},
    {Colour::hex(0x2f3f5a), Colour::hex(0x8fa8c8), Marks::stripe, Colour::hex(0x5fd4f4), 72, 0.15, Tail::fork, false},
    {Colour::hex(0xf2a0b0), Colour::hex(0xfff0f0), Marks::spots, Colour::hex(0xd04a6a), 44, 0.36, Tail::fan, true},
    {Colour::hex(0xc87a3a), Colour::hex(0xf0d0a0), Marks::band, Colour::hex(0xffffff), 56, 0.24, Tail::fork, false},
    {Colour::hex(0x3aa8a8), Colour::hex(0xb0f0e8), Marks::plain, Colour::hex(0xffffff), 62, 0.2, Tail::long_, true},
    {Colour::hex(0x9a3a2a), Colour::hex(0xe09a70), Marks::spots, Colour::hex(0x3a1a10), 54, 0.28, Tail::round, false},
    {Colour::hex(0xe8e8e0), Colour::hex(0xffffff), Marks::band, Colour::hex(0xe04a36), 50, 0.28, Tail::fan, false},
    {Colour::hex(0x4a6a3a), Colour::hex(0xa8c890), Marks::stripes, Colour::hex(0x2a3a1a), 70, 0.2, Tail::fork, false},
    {Colour::hex(0xf0c020), Colour::hex(0xfff4b0), Marks::stripe, Colour::hex(0x3f7fc8), 46, 0.32, Tail::long_, true},
    {Colour::hex(0x1a2a4a), Colour::hex(0x4a6a9a), Marks::spots, Colour::hex(0xfff2a8), 64, 0.22, Tail::fan, false},
}};

} // namespace

void drawFish(const Canvas& c, int kind, double cx, double cy, double scale, double swing, double bend,
              double heading) {
    // Kind 0 wraps to a huge index and 17 is past the end; both make at() throw before the context
    // has been changed.
    const Kind& k = kinds.at(static_cast<std::size_t>(kind - 1));
    Brush b(c);
    cairo_t* cr = c.cr();
    // t runs from 0 at the head to 1 at the tail and must not be negative, because of the
    // fractional power. The sideways shift is 0 at the head and grows towards the tail: with
    // length 50, swing 1 and no bend it reaches 11 at t = 1.
    const auto spine = [&](double t) {
        const double lateral = (swing * std::pow(t, 1.6) + bend * t * t) * k.length * 0.22;
        return std::pair{k.length * (t - 0.5), lateral};
    };
    const auto halfWidth = [&](double t) {
        // The cap at 1 keeps the sine from going negative, where the fractional power would yield
        // NaN. The width reaches zero near t = 0.914, and the 0.04 offset leaves the nose blunt.
        return k.length * k.width / 2 * std::pow(std::sin(pi * std::min(1.0, t * 1.05 + 0.04)), 0.8) * (1 - 0.55 * t);
    };
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    cairo_rotate(cr, heading * pi / 180);
    // Steps off the spine at right angles, s being a multiple of the half width: 1 and -1 are the
    // flanks, 0 the spine. The slope comes from a point 0.01 further on; x always advances between
    // the two, so n is never zero.
    const auto side = [&](double t, double s) {
        const auto [x, y] = spine(t);
        const auto [x2, y2] = spine(t + 0.01);
        const double dx = x2 - x, dy = y2 - y, n = std::hypot(dx, dy);
        return std::pair{x - dy / n * halfWidth(t) * s, y + dx / n * halfWidth(t) * s};
    };
    // Shadow on the sea floor, then fins, tail and body.
    cairo_save(cr);
    cairo_translate(cr, 4, 6);
    cairo_new_path(cr);
    for (double t = 0; t <= 0.9; t += 0.05) cairo_line_to(cr, side(t, 1).first, side(t, 1).second);
    for (double t = 0.9; t >= 0; t -= 0.05) cairo_line_to(cr, side(t, -1).first, side(t, -1).second);
    b.fill(Colour::hex(0x0a3a5a, 0.25)).end();
    cairo_restore(cr);

    const auto [tx, ty] = spine(0.92);
    const auto [bx, by] = spine(0.86);
    // The tail fin follows the direction of the last stretch of spine, so it turns with the bend.
    const double ta = std::atan2(ty - by, tx - bx);
    const double tl = k.length * (k.tail == Tail::long_ ? 0.42 : 0.3);
    const double spread = k.tail == Tail::fan ? 0.75 : k.tail == Tail::round ? 0.55 : 0.5;
    cairo_new_path(cr);
    cairo_move_to(cr, bx, by);
    cairo_line_to(cr, tx + std::cos(ta + spread) * tl, ty + std::sin(ta + spread) * tl);
    // A fork pulls the middle point in to 0.45 of the fin length, making a notch; the other tails
    // push it out to 1.05.
    if (k.tail == Tail::fork)
        cairo_line_to(cr, tx + std::cos(ta) * tl * 0.45, ty + std::sin(ta) * tl * 0.45);
    else
        cairo_line_to(cr, tx + std::cos(ta) * tl * 1.05, ty + std::sin(ta) * tl * 1.05);
    cairo_line_to(cr, tx + std::cos(ta - spread) * tl, ty + std::sin(ta - spread) * tl);
    cairo_close_path(cr);
    b.fill(k.back.darker(0.1).withAlpha(0.9)).stroke(k.back.darker(0.45), 1).end();
    for (double s : {-1.0, 1.0}) {
        const auto [fx, fy] = side(0.3, s);
        const double len = k.fins ? 0.3 : 0.16;
        // The tip lies 2.2 half widths out and further back, at t = 0.6 for long fins and 0.46 for
        // short ones.
        const auto [ex, ey] = side(0.3 + len, s * 2.2);
        b.polygon({fx, fy, ex, ey, side(0.38, s).first, side(0.38, s).second})
            .fill(k.side.withAlpha(0.8))
            .stroke(k.back.darker(0.4), 0.8)
            .end();
    }
    // Rebuilt for the fill, the clip and the final contour, since the path is gone after each use.
    // The flanks meet at 0.92, where the width has run out.
    const auto outline = [&] {
        cairo_new_path(cr);
        for (double t = 0; t <= 0.92; t += 0.02) cairo_line_to(cr, side(t, 1).first, side(t, 1).second);
        for (double t = 0.92; t >= 0; t -= 0.02) cairo_line_to(cr, side(t, -1).first, side(t, -1).second);
        cairo_close_path(cr);
    };
    outline();
    b.radial(spine(0.3).first, spine(0.3).second - 2, k.length * 0.5, k.side, k.back).end();
    // Markings may overshoot the flanks, as this clip trims them. It must be lifted before the
    // contour, or the outer half of that line would be lost.
    cairo_save(cr);
    outline();
    cairo_clip(cr);
    // The back is darker along the spine.
    cairo_new_path(cr);
    for (double t = 0; t <= 0.92; t += 0.02) cairo_line_to(cr, spine(t).first, spine(t).second);
    b.stroke(k.back.darker(0.2).withAlpha(0.8), k.length * k.width * 0.32).end();
    switch (k.marks) {
    case Marks::stripes:
        for (double t : {0.3, 0.5, 0.7}) {
            cairo_new_path(cr);
            cairo_move_to(cr, side(t, 1.2).first, side(t, 1.2).second);
            cairo_line_to(cr, side(t, -1.2).first, side(t, -1.2).second);
            b.stroke(k.markColour.withAlpha(0.85), k.length * 0.05).end();
        }
        break;
    case Marks::band:
        cairo_new_path(cr);
        cairo_move_to(cr, side(0.45, 1.2).first, side(0.45, 1.2).second);
        cairo_line_to(cr, side(0.45, -1.2).first, side(0.45, -1.2).second);
        b.stroke(k.markColour.withAlpha(0.85), k.length * 0.12).end();
        break;
    case Marks::spots:
        for (int i = 0; i < 9; ++i) {
            // Nine spots cycle through one flank, the spine and the other flank while moving back:
            // i = 4 gives t = 0.48 and s = 0.
            const double t = 0.2 + 0.07 * i, s = (i % 3 - 1) * 0.55;
            b.circle(side(t, s).first, side(t, s).second, k.length * 0.025).fill(k.markColour.withAlpha(0.8)).end();
        }
        break;
    case Marks::stripe:
        cairo_new_path(cr);
        for (double t = 0.1; t <= 0.9; t += 0.02) cairo_line_to(cr, spine(t).first, spine(t).second);
        b.stroke(k.markColour.withAlpha(0.9), k.length * 0.04).end();
        break;
    case Marks::plain: break;
    }
    cairo_restore(cr);
    outline();
    b.stroke(k.back.darker(0.5), 1.1).end();
    for (double s : {-1.0, 1.0})
        b.circle(side(0.1, s * 0.6).first, side(0.1, s * 0.6).second, 1.8).fill(Colour::hex(0x101820)).end();
    cairo_restore(cr);
}

} // namespace vz::art
