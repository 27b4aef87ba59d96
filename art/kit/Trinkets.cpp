/*
 * Paints small pictures in layers, each shape placed by fractions of the side `s` from the corner
 * (x, y), with y growing downwards, so a picture scales with its square. Later shapes cover
 * earlier ones, so the order of the calls is part of the drawing. Simple shapes come from the
 * brush, freer ones are traced with cairo on the brush's own context and then painted by the
 * brush; either way `end()` closes the chain before the next shape. Nothing is kept between calls.
 */
#include "kit/Trinkets.h"

#include "kit/Icons.h"

#include <cmath>
#include <numbers>

namespace vz::art::trinkets {

namespace {

constexpr double pi = std::numbers::pi;
// The outline grows with the picture but never falls under 1.5: a side of 48 gives 2, while 36 and
// anything smaller give 1.5.
double rim(double s) {
    return std::max(1.5, s / 24);
}

} // namespace

void clock(Brush& b, double x, double y, double s, Colour face) {
    const double cx = x + s / 2, cy = y + s / 2, r = s * 0.42;
    b.circle(cx, cy, r).vertical(y, face.lighter(0.3), y + s, face.darker(0.2)).stroke(iconRim, rim(s)).end();
    b.circle(cx, cy, r * 0.78).fill(palette::parchment).stroke(iconRim, rim(s) * 0.6).end();
    // Twelve hour dots, 30 degrees apart. With s = 100, r is 42, so they sit 26.9 from the centre
    // and stay well inside the pale face, whose radius is 32.8.
    for (int i = 0; i < 12; ++i) {
        const double a = i * pi / 6;
        b.circle(cx + std::cos(a) * r * 0.64, cy + std::sin(a) * r * 0.64, s * 0.018).fill(iconRim).end();
    }
    // Each hand has its own move_to, so one stroke paints both as separate lines. The long one
    // points straight up, the short one right and slightly down, a little past three.
    cairo_new_path(b.cr());
    cairo_move_to(b.cr(), cx, cy), cairo_line_to(b.cr(), cx, cy - r * 0.55);
    cairo_move_to(b.cr(), cx, cy), cairo_line_to(b.cr(), cx + r * 0.4, cy + r * 0.1);
    b.stroke(iconRim, s * 0.05).end();
}

// Three faces meet at (0.5, 0.48): the top, the left side and a darker right side. They repeat
// each other's corner fractions, so a corner moved in one must be moved in the others or a gap
// opens.
void crate(Brush& b, double x, double y, double s) {
    b.polygon(
         {x + s * 0.1, y + s * 0.3, x + s * 0.5, y + s * 0.12, x + s * 0.9, y + s * 0.3, x + s * 0.5, y + s * 0.48})
        .fill(Colour::hex(0xe2b479))
        .stroke(iconRim, rim(s))
        .end();
    b.polygon(
         {x + s * 0.1, y + s * 0.3, x + s * 0.5, y + s * 0.48, x + s * 0.5, y + s * 0.9, x + s * 0.1, y + s * 0.72})
        .fill(Colour::hex(0xc99a5e))
        .stroke(iconRim, rim(s))
        .end();
    b.polygon(
         {x + s * 0.9, y + s * 0.3, x + s * 0.5, y + s * 0.48, x + s * 0.5, y + s * 0.9, x + s * 0.9, y + s * 0.72})
        .fill(Colour::hex(0x9a6238))
        .stroke(iconRim, rim(s))
        .end();
    // Plank seams on the left face only. Both of its upright edges are 0.42 tall, so dropping both
    // ends by the same share of 0.42 keeps a seam parallel to the slanted top edge: t = 0.35 runs
    // from 0.447 to 0.627.
    for (double t : {0.35, 0.65}) {
        cairo_new_path(b.cr());
        cairo_move_to(b.cr(), x + s * 0.1, y + s * (0.3 + 0.42 * t)),
            cairo_line_to(b.cr(), x + s * 0.5, y + s * (0.48 + 0.42 * t));
        b.stroke(Colour::hex(0x6b4a2a), rim(s) * 0.8).end();
    }
}

void chest(Brush& b, double x, double y, double s, Colour metal, bool open) {
    // The glow and coins go down before the box. The glow reaches from 0.26 to 0.54 and the box
    // starts at 0.42, so the front hides its lower part and the hoard seems to lie inside.
    if (open) {
        b.ellipse(x + s * 0.5, y + s * 0.4, s * 0.36, s * 0.14).fill(Colour::hex(0xfff3a0, 0.9)).end();
        for (int i = 0; i < 4; ++i) icons::coin(b, x + s * (0.18 + i * 0.15), y + s * (0.26 + (i % 2) * 0.06), s * 0.2);
    }
    b.roundRect(x + s * 0.1, y + s * 0.42, s * 0.8, s * 0.46, s * 0.05)
        .vertical(y + s * 0.42, Colour::hex(0xc98a4a), y + s * 0.9, Colour::hex(0x7a4a2a))
        .stroke(iconRim, rim(s))
        .end();
    // The lid ends at 0.48, below the top of the box at 0.42; painted after it, the lid covers the
    // box's upper rim.
    if (!open)
        b.roundRect(x + s * 0.1, y + s * 0.18, s * 0.8, s * 0.3, s * 0.14)
            .vertical(y + s * 0.18, Colour::hex(0xd89a5a), y + s * 0.48, Colour::hex(0x8a5a32))
            .stroke(iconRim, rim(s))
            .end();
    // The bands begin at the lid's top when closed and at the box's top when open, and end at
    // 0.88, the bottom of the box, in both cases: 0.18 + 0.7 or 0.42 + 0.46.
    for (double t : {0.22, 0.72})
        b.roundRect(x + s * t, y + s * (open ? 0.42 : 0.18), s * 0.07, s * (open ? 0.46 : 0.7), 1)
            .fill(metal)
            .stroke(iconRim, rim(s) * 0.6)
            .end();
    b.roundRect(x + s * 0.43, y + s * 0.45, s * 0.14, s * 0.16, 2)
        .fill(metal.lighter(0.2))
        .stroke(iconRim, rim(s) * 0.7)
        .end();
}

void book(Brush& b, double x, double y, double s, Colour cover) {
    b.roundRect(x + s * 0.18, y + s * 0.12, s * 0.64, s * 0.76, s * 0.05)
        .vertical(y, cover.lighter(0.2), y + s, cover.darker(0.25))
        .stroke(iconRim, rim(s))
        .end();
    // The page edges end at 0.82, exactly where the cover does, so the strip reads as the book's
    // open side.
    b.roundRect(x + s * 0.76, y + s * 0.16, s * 0.06, s * 0.68, 1)
        .fill(palette::parchment)
        .stroke(iconRim, rim(s) * 0.6)
        .end();
    b.roundRect(x + s * 0.3, y + s * 0.28, s * 0.36, s * 0.2, 2).stroke(palette::brassLight, rim(s)).end();
}

void scroll(Brush& b, double x, double y, double s, Colour sealColour) {
    b.roundRect(x + s * 0.2, y + s * 0.18, s * 0.6, s * 0.64, 2)
        .vertical(y, palette::parchment, y + s, Colour::hex(0xe0cfa8))
        .stroke(iconRim, rim(s))
        .end();
    // The rods are wider than the sheet and overlap its ends at 0.18 and 0.82, which hides the
    // sheet's cut edges.
    for (double t : {0.14, 0.78})
        b.roundRect(x + s * 0.14, y + s * t, s * 0.72, s * 0.1, s * 0.05)
            .fill(Colour::hex(0xd8c49a))
            .stroke(iconRim, rim(s))
            .end();
    for (int i = 0; i < 3; ++i)
        b.roundRect(x + s * 0.3, y + s * (0.32 + i * 0.1), s * 0.4, s * 0.03, 1).fill(Colour::hex(0x8a6a3a)).end();
    // The seal takes a corner and a side like any other picture, here the lower right, over the
    // bottom rod. It works out its rim from its own side: with s = 100 that is 34, so the rim is
    // 1.5 against the scroll's 4.2.
    seal(b, x + s * 0.5, y + s * 0.56, s * 0.34, sealColour);
}

void seal(Brush& b, double x, double y, double s, Colour wax) {
    b.circle(x + s / 2, y + s / 2, s * 0.45)
        .vertical(y, wax.lighter(0.25), y + s, wax.darker(0.25))
        .stroke(iconRim, rim(s))
        .end();
    // The star is given the centre of the wax, not the corner of the square.
    icons::star(b, x + s / 2, y + s / 2, s * 0.24, wax.lighter(0.45), 0);
}

void bottle(Brush& b, double x, double y, double s, Colour potion) {
    b.roundRect(x + s * 0.42, y + s * 0.1, s * 0.16, s * 0.14, 2)
        .fill(Colour::hex(0xb98a52))
        .stroke(iconRim, rim(s))
        .end();
    b.roundRect(x + s * 0.38, y + s * 0.22, s * 0.24, s * 0.16, 3)
        .fill(Colour::hex(0xe8f6ff, 0.9))
        .stroke(iconRim, rim(s))
        .end();
    b.circle(x + s * 0.5, y + s * 0.62, s * 0.3).fill(Colour::hex(0xe8f6ff, 0.9)).end();
    // The potion is a smaller circle set lower than the glass: its bottom at 0.91 nearly touches
    // the glass at 0.92, while its top at 0.41 leaves an empty space under 0.32.
    b.circle(x + s * 0.5, y + s * 0.66, s * 0.25)
        .vertical(y + s * 0.4, potion.lighter(0.3), y + s * 0.9, potion.darker(0.2))
        .end();
    // The glass gets its outline only now, since the potion would otherwise paint over the inner
    // half of the line at the bottom.
    b.circle(x + s * 0.5, y + s * 0.62, s * 0.3).stroke(iconRim, rim(s)).end();
    b.ellipse(x + s * 0.4, y + s * 0.52, s * 0.05, s * 0.09).fill(Colour{1, 1, 1, 0.7}).end();
}

void drum(Brush& b, double x, double y, double s) {
    b.roundRect(x + s * 0.16, y + s * 0.34, s * 0.68, s * 0.44, s * 0.1)
        .vertical(y, palette::titleRed.lighter(0.2), y + s, palette::titleRed.darker(0.3))
        .stroke(iconRim, rim(s))
        .end();
    b.ellipse(x + s * 0.5, y + s * 0.34, s * 0.34, s * 0.1).fill(palette::parchment).stroke(iconRim, rim(s)).end();
    for (int i = 0; i < 4; ++i) {
        cairo_new_path(b.cr());
        cairo_move_to(b.cr(), x + s * (0.2 + i * 0.2), y + s * 0.42),
            cairo_line_to(b.cr(), x + s * (0.3 + i * 0.2), y + s * 0.74);
        b.stroke(palette::brassLight, rim(s)).end();
    }
    for (int side : {-1, 1}) {
        cairo_new_path(b.cr());
        cairo_move_to(b.cr(), x + s * (0.5 + side * 0.08), y + s * 0.3),
            cairo_line_to(b.cr(), x + s * (0.5 + side * 0.32), y + s * 0.06);
        // Both strokes follow the same path, so `end()` must wait for the second. The narrower
        // wood leaves a dark edge of 0.0125 of the side on each flank.
        b.stroke(iconRim, s * 0.07).stroke(palette::wood, s * 0.045).end();
    }
}

void horn(Brush& b, double x, double y, double s) {
    b.polygon(
         {x + s * 0.1, y + s * 0.46, x + s * 0.66, y + s * 0.2, x + s * 0.74, y + s * 0.78, x + s * 0.1, y + s * 0.58})
        .vertical(y + s * 0.2, palette::brassLight, y + s * 0.8, palette::brassDeep)
        .stroke(iconRim, rim(s))
        .end();
    // The bell covers the slanted wide end of the tube, so it has to come after it.
    b.ellipse(x + s * 0.7, y + s * 0.49, s * 0.1, s * 0.3).fill(Colour::hex(0xffd36a)).stroke(iconRim, rim(s)).end();
}

void cloud(Brush& b, double x, double y, double s, Colour colour) {
    // Traces the lumps and the flat base as one path. The outer circles and the base all reach
    // down to 0.76, which keeps the underside level.
    const auto shape = [&] {
        b.circle(x + s * 0.32, y + s * 0.56, s * 0.2)
            .circle(x + s * 0.52, y + s * 0.44, s * 0.24)
            .circle(x + s * 0.72, y + s * 0.58, s * 0.18);
        b.roundRect(x + s * 0.14, y + s * 0.56, s * 0.74, s * 0.2, s * 0.1);
    };
    shape();
    // The outline goes first at double width, and the fill then hides its inner half along with
    // the lines where lumps overlap. With s = 100 it is 8.3 wide, of which 4.2 shows. This relies
    // on an opaque colour. The shape is traced again because `end()` finishes the first path.
    b.stroke(iconRim, rim(s) * 2).end();
    shape();
    b.vertical(y + s * 0.2, colour.lighter(0.3), y + s * 0.8, colour.darker(0.1)).end();
}

void wave(Brush& b, double x, double y, double s) {
    cairo_t* cr = b.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x + s * 0.08, y + s * 0.8);
    // Up the back to the tip of the crest, then back under it into the hollow, and out to the
    // right foot; closing the path draws the flat base.
    cairo_curve_to(cr, x + s * 0.1, y + s * 0.3, x + s * 0.6, y + s * 0.1, x + s * 0.8, y + s * 0.38);
    cairo_curve_to(cr, x + s * 0.6, y + s * 0.34, x + s * 0.5, y + s * 0.5, x + s * 0.62, y + s * 0.6);
    cairo_curve_to(cr, x + s * 0.76, y + s * 0.7, x + s * 0.88, y + s * 0.6, x + s * 0.92, y + s * 0.8);
    cairo_close_path(cr);
    b.vertical(y + s * 0.2, palette::shallows, y + s * 0.8, palette::seaDeep).stroke(iconRim, rim(s)).end();
}

void scale(Brush& b, double x, double y, double s) {
    cairo_t* cr = b.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x + s * 0.5, y + s * 0.1);
    // The two sides mirror each other about 0.5, control points included (0.95 with 0.05, 0.85
    // with 0.15), so change them in pairs.
    cairo_curve_to(cr, x + s * 0.95, y + s * 0.3, x + s * 0.85, y + s * 0.75, x + s * 0.5, y + s * 0.9);
    cairo_curve_to(cr, x + s * 0.15, y + s * 0.75, x + s * 0.05, y + s * 0.3, x + s * 0.5, y + s * 0.1);
    cairo_close_path(cr);
    b.radial(x + s * 0.4, y + s * 0.35, s * 0.6, Colour::hex(0x9ff0e0), Colour::hex(0x1f7a7a))
        .stroke(iconRim, rim(s))
        .end();
    for (double t : {0.35, 0.55, 0.72}) {
        // A fresh path matters here: cairo_arc would otherwise draw a line from the current point
        // to the start of the arc. The angles cover the lower half of the circle, so each ridge
        // sags in the middle.
        cairo_new_path(cr);
        cairo_arc(cr, x + s * 0.5, y + s * (t - 0.1), s * 0.22, 0.3, pi - 0.3);
        b.stroke(Colour{1, 1, 1, 0.45}, rim(s) * 0.8).end();
    }
}

void sack(Brush& b, double x, double y, double s, Colour cloth) {
    cairo_t* cr = b.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x + s * 0.34, y + s * 0.24);
    cairo_curve_to(cr, x + s * 0.06, y + s * 0.5, x + s * 0.1, y + s * 0.92, x + s * 0.5, y + s * 0.92);
    cairo_curve_to(cr, x + s * 0.9, y + s * 0.92, x + s * 0.94, y + s * 0.5, x + s * 0.66, y + s * 0.24);
    cairo_close_path(cr);
    b.vertical(y + s * 0.2, cloth.lighter(0.2), y + s, cloth.darker(0.25)).stroke(iconRim, rim(s)).end();
    b.polygon({x + s * 0.32, y + s * 0.08, x + s * 0.68, y + s * 0.08, x + s * 0.62, y + s * 0.26, x + s * 0.38,
               y + s * 0.26})
        .fill(cloth)
        .stroke(iconRim, rim(s))
        .end();
    // The cord spans 0.23 to 0.29 and hides the join where the neck, ending at 0.26, overlaps the
    // body, starting at 0.24.
    b.roundRect(x + s * 0.34, y + s * 0.23, s * 0.32, s * 0.06, s * 0.03)
        .fill(Colour::hex(0x8a5a32))
        .stroke(iconRim, rim(s) * 0.6)
        .end();
}

void wall(Brush& b, double x, double y, double s) {
    b.roundRect(x + s * 0.1, y + s * 0.34, s * 0.8, s * 0.54, 2)
        .vertical(y + s * 0.3, Colour::hex(0xb8c2cc), y + s * 0.9, Colour::hex(0x6a747e))
        .stroke(iconRim, rim(s))
        .end();
    // The last battlement ends at 0.1 + 3 * 0.22 + 0.14 = 0.9, flush with the wall's right side; a
    // change of count or width has to keep that sum.
    for (int i = 0; i < 4; ++i)
        b.roundRect(x + s * (0.1 + i * 0.22), y + s * 0.2, s * 0.14, s * 0.16, 1)
            .fill(Colour::hex(0xb8c2cc))
            .stroke(iconRim, rim(s))
            .end();
    for (int row = 0; row < 3; ++row) {
        cairo_new_path(b.cr());
        cairo_move_to(b.cr(), x + s * 0.1, y + s * (0.5 + row * 0.13)),
            cairo_line_to(b.cr(), x + s * 0.9, y + s * (0.5 + row * 0.13));
        b.stroke(Colour::hex(0x4a525c), rim(s) * 0.6).end();
    }
}

void bread(Brush& b, double x, double y, double s) {
    b.ellipse(x + s * 0.5, y + s * 0.58, s * 0.38, s * 0.24)
        .vertical(y + s * 0.34, Colour::hex(0xf0c070), y + s * 0.82, Colour::hex(0xa86a2a))
        .stroke(iconRim, rim(s))
        .end();
    for (double t : {0.36, 0.5, 0.64}) {
        cairo_new_path(b.cr());
        cairo_move_to(b.cr(), x + s * (t - 0.04), y + s * 0.46), cairo_line_to(b.cr(), x + s * (t + 0.04), y + s * 0.6);
        b.stroke(Colour::hex(0xffe8b0), rim(s)).end();
    }
}

void chart(Brush& b, double x, double y, double s) {
    b.polygon({x + s * 0.12, y + s * 0.16, x + s * 0.62, y + s * 0.1, x + s * 0.7, y + s * 0.3, x + s * 0.88,
               y + s * 0.36, x + s * 0.84, y + s * 0.88, x + s * 0.4, y + s * 0.84, x + s * 0.3, y + s * 0.7,
               x + s * 0.14, y + s * 0.74})
        .vertical(y, palette::parchment, y + s, Colour::hex(0xd8c08a))
        .stroke(iconRim, rim(s))
        .end();
    cairo_new_path(b.cr());
    cairo_move_to(b.cr(), x + s * 0.24, y + s * 0.6);
    cairo_curve_to(b.cr(), x + s * 0.4, y + s * 0.3, x + s * 0.55, y + s * 0.7, x + s * 0.7, y + s * 0.45);
    b.stroke(Colour::hex(0xb8261d), rim(s)).end();
    // The cross is centred on (0.7, 0.45), the very point where the route ends, so the two must
    // move together.
    cairo_new_path(b.cr());
    cairo_move_to(b.cr(), x + s * 0.66, y + s * 0.4), cairo_line_to(b.cr(), x + s * 0.74, y + s * 0.5);
    cairo_move_to(b.cr(), x + s * 0.74, y + s * 0.4), cairo_line_to(b.cr(), x + s * 0.66, y + s * 0.5);
    b.stroke(Colour::hex(0xb8261d), rim(s)).end();
}

void envelope(Brush& b, double x, double y, double s, Colour paper) {
    b.roundRect(x + s * 0.1, y + s * 0.24, s * 0.8, s * 0.54, 3).fill(paper).stroke(iconRim, rim(s)).end();
    // The flap is slightly darker than the paper, so that it stands out as a fold.
    b.polygon({x + s * 0.1, y + s * 0.26, x + s * 0.5, y + s * 0.56, x + s * 0.9, y + s * 0.26})
        .fill(paper.darker(0.08))
        .stroke(iconRim, rim(s))
        .end();
}

} // namespace vz::art::trinkets
