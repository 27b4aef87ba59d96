/*
 * Draws five character busts from a table of looks and saves them as pictures. One routine, bust,
 * turns a Look into layered shapes whose sizes are all shares of the square's side, so each
 * picture is redrawn at its own size instead of being scaled. framed cuts a bust to a circle over
 * a medallion, while full leaves it bare. bakeLords picks the table row and the sizes.
 */
#include "families/Families.h"
#include "kit/Icons.h"
#include "kit/Panels.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <numbers>

// The four lords a player may be, in three sizes (chat, header and alliance tiles), and the advisor who signs the
// system mail. Each is a bust drawn in flat shapes: coat, face, hair, hat.

namespace vz::art {

namespace {

constexpr double pi = std::numbers::pi;
using namespace palette;

// The value selects more than headgear: feathered also brings the long hair, and bicorne and
// admiral share one shape with a different badge.
enum class Hat { bicorne, feathered, admiral, bandana, scholar };

// The table below fills this by position, so the order of the fields matters. The three flags in a
// row are easy to swap without the compiler noticing.
struct Look {
    Colour coat, hair, hatColour;
    Hat hat;
    bool beard, moustache, spectacles;
    Colour skin;
};

// Rows 0 to 3 are the numbered lords 1 to 4 and row 4 is the advisor. bakeLords relies on these
// positions, so a new look can't simply be inserted in the middle.
constexpr std::array<Look, 5> looks{{
    {Colour::hex(0xc0392b), Colour::hex(0x4a2a1a), Colour::hex(0x1f2a3a), Hat::bicorne, false, true, false,
     Colour::hex(0xf2c8a0)},
    {Colour::hex(0x2f5fa8), Colour::hex(0xa8481a), Colour::hex(0x6a2a4a), Hat::feathered, false, false, false,
     Colour::hex(0xf6d4b4)},
    {Colour::hex(0x1f2f4a), Colour::hex(0xe8e8e8), Colour::hex(0x14293d), Hat::admiral, true, true, false,
     Colour::hex(0xe8b890)},
    {Colour::hex(0x3f8a4a), Colour::hex(0x1a1a1a), Colour::hex(0xc0392b), Hat::bandana, false, false, false,
     Colour::hex(0xc89070)},
    {Colour::hex(0x5a3a6a), Colour::hex(0xcfcfcf), Colour::hex(0x3a2a4a), Hat::scholar, true, false, true,
     Colour::hex(0xf0c8a8)},
}};

// A bust filling a square of side s: shoulders at the bottom, the face a little above the middle.
void bust(const Canvas& c, const Look& l, double s) {
    Brush b(c);
    // The Brush and the raw cairo calls work on the same context: a path built through cr is
    // filled and stroked by the next b call. Each hand-made path therefore begins with
    // cairo_new_path, so that no earlier point joins it.
    cairo_t* cr = c.cr();
    // Face and hat are measured from the face centre and radius, the body from s. With s = 200 the
    // face centre is (100, 90) and fr is 40.
    const double cx = s / 2, fy = s * 0.45, fr = s * 0.2;
    // Coat with lapels and brass buttons.
    cairo_new_path(cr);
    cairo_move_to(cr, s * 0.08, s);
    cairo_curve_to(cr, s * 0.1, s * 0.74, s * 0.3, s * 0.68, cx, s * 0.68);
    cairo_curve_to(cr, s * 0.7, s * 0.68, s * 0.9, s * 0.74, s * 0.92, s);
    cairo_close_path(cr);
    b.vertical(s * 0.68, l.coat.lighter(0.15), s, l.coat.darker(0.2)).stroke(iconRim, s * 0.02).end();
    b.polygon({cx - s * 0.1, s * 0.68, cx, s * 0.9, cx + s * 0.1, s * 0.68})
        .fill(palette::white)
        .stroke(iconRim, s * 0.012)
        .end();
    for (double y : {0.82, 0.92})
        b.circle(cx - s * 0.12, s * y, s * 0.018).fill(coin).end(),
            b.circle(cx + s * 0.12, s * y, s * 0.018).fill(coin).end();
    for (int side : {-1, 1})
        b.roundRect(cx + side * s * 0.3 - s * 0.08, s * 0.72, s * 0.16, s * 0.05, s * 0.02)
            .fill(coin)
            .stroke(iconRim, s * 0.01)
            .end();
    // Neck, hair behind, face, ears.
    b.roundRect(cx - s * 0.07, fy + fr * 0.6, s * 0.14, s * 0.14, s * 0.03).fill(l.skin.darker(0.1)).end();
    // The hair has to come before ears and face, which then cover its inner part; the hat itself
    // waits until the end.
    if (l.hat == Hat::feathered) {
        // Long hair falls behind the face to the shoulders.
        b.ellipse(cx, fy - fr * 0.3, fr * 1.15, fr * 0.9).fill(l.hair).stroke(iconRim, s * 0.015).end();
        for (int side : {-1, 1})
            b.ellipse(cx + side * fr * 0.95, fy + fr * 0.55, fr * 0.38, fr * 0.95)
                .fill(l.hair)
                .stroke(iconRim, s * 0.015)
                .end();
    }
    // Ears reach from 0.77 to 1.13 of fr out from the centre, and the face drawn next hides the
    // part inside its edge.
    for (int side : {-1, 1})
        b.ellipse(cx + side * fr * 0.95, fy + fr * 0.1, fr * 0.18, fr * 0.25)
            .fill(l.skin.darker(0.05))
            .stroke(iconRim, s * 0.012)
            .end();
    b.ellipse(cx, fy, fr, fr * 1.1)
        .vertical(fy - fr, l.skin.lighter(0.1), fy + fr, l.skin.darker(0.08))
        .stroke(iconRim, s * 0.015)
        .end();
    // Eyes, brows, nose, mouth.
    for (int side : {-1, 1}) {
        b.ellipse(cx + side * fr * 0.38, fy - fr * 0.05, fr * 0.12, fr * 0.15).fill(palette::white).end();
        // The pupils sit at 0.36 of fr against 0.38 for the whites, a touch nearer the nose, on
        // both sides.
        b.circle(cx + side * fr * 0.36, fy - fr * 0.02, fr * 0.08).fill(iconRim).end();
        b.roundRect(cx + side * fr * 0.38 - fr * 0.18, fy - fr * 0.32, fr * 0.36, fr * 0.08, fr * 0.04)
            .fill(l.hair.darker(0.2))
            .end();
        if (l.spectacles)
            b.circle(cx + side * fr * 0.38, fy - fr * 0.03, fr * 0.22).stroke(coin.darker(0.3), s * 0.012).end();
    }
    b.polygon({cx, fy, cx - fr * 0.12, fy + fr * 0.3, cx + fr * 0.08, fy + fr * 0.32}).fill(l.skin.darker(0.15)).end();
    if (l.beard) {
        cairo_new_path(cr);
        // Two curves between the same end points make a crescent. The outer one dips to about 1.06
        // fr below the face centre, close to the chin at 1.1, and the inner one to about 0.46.
        cairo_move_to(cr, cx - fr * 0.95, fy + fr * 0.05);
        cairo_curve_to(cr, cx - fr * 0.9, fy + fr * 1.4, cx + fr * 0.9, fy + fr * 1.4, cx + fr * 0.95, fy + fr * 0.05);
        cairo_curve_to(cr, cx + fr * 0.5, fy + fr * 0.6, cx - fr * 0.5, fy + fr * 0.6, cx - fr * 0.95, fy + fr * 0.05);
        b.fill(l.hair).stroke(iconRim, s * 0.012).end();
    }
    if (l.moustache)
        b.ellipse(cx - fr * 0.2, fy + fr * 0.45, fr * 0.24, fr * 0.09).fill(l.hair.darker(0.1)).end(),
            b.ellipse(cx + fr * 0.2, fy + fr * 0.45, fr * 0.24, fr * 0.09).fill(l.hair.darker(0.1)).end();
    // The mouth follows the beard because it lies within the beard's area and would otherwise be
    // painted over. Angles run clockwise on screen since y points down, so this arc sags into a
    // smile.
    cairo_new_path(cr);
    cairo_arc(cr, cx, fy + fr * 0.5, fr * 0.25, 0.3, pi - 0.3);
    b.stroke(Colour::hex(0x8a3a2a), s * 0.012).end();
    // The hat says who it is.
    const double top = fy - fr * 0.8;
    // Hats come last so that they overlap the forehead and the hair.
    switch (l.hat) {
    case Hat::bicorne:
    case Hat::admiral:
        cairo_new_path(cr);
        cairo_move_to(cr, cx - fr * 1.7, top + fr * 0.2);
        cairo_curve_to(cr, cx - fr * 0.8, top - fr * 1.2, cx + fr * 0.8, top - fr * 1.2, cx + fr * 1.7, top + fr * 0.2);
        cairo_curve_to(cr, cx + fr * 0.6, top - fr * 0.1, cx - fr * 0.6, top - fr * 0.1, cx - fr * 1.7, top + fr * 0.2);
        b.vertical(top - fr, l.hatColour.lighter(0.2), top + fr * 0.2, l.hatColour).stroke(iconRim, s * 0.015).end();
        cairo_new_path(cr);
        cairo_move_to(cr, cx - fr * 1.5, top + fr * 0.1),
            cairo_curve_to(cr, cx - fr * 0.6, top - fr * 0.2, cx + fr * 0.6, top - fr * 0.2, cx + fr * 1.5,
                           top + fr * 0.1);
        // This path is left open and only stroked, which gives a line of trim along the brim.
        b.stroke(coin, s * 0.015).end();
        if (l.hat == Hat::admiral)
            icons::star(b, cx, top - fr * 0.5, fr * 0.28, coin, s * 0.008);
        else
            b.circle(cx, top - fr * 0.45, fr * 0.16).fill(coin).stroke(iconRim, s * 0.01).end();
        break;
    case Hat::feathered:
        b.ellipse(cx, top, fr * 1.5, fr * 0.35).fill(l.hatColour).stroke(iconRim, s * 0.015).end();
        b.ellipse(cx, top - fr * 0.3, fr * 0.8, fr * 0.5)
            .fill(l.hatColour.lighter(0.1))
            .stroke(iconRim, s * 0.015)
            .end();
        cairo_new_path(cr);
        cairo_move_to(cr, cx + fr * 0.3, top - fr * 0.5),
            cairo_curve_to(cr, cx + fr * 1.2, top - fr * 1.4, cx + fr * 1.8, top - fr * 0.6, cx + fr * 1.6,
                           top + fr * 0.2);
        // Both strokes follow the same path, the wider dark one first. At s = 200 they are 12 and
        // 8 wide, leaving 2 pixels of outline on either side of the feather.
        b.stroke(iconRim, s * 0.06).stroke(palette::white, s * 0.04).end();
        break;
    case Hat::bandana:
        cairo_new_path(cr);
        // From 1.05 pi to 1.95 pi the arc passes over the top of the head, and closing the path
        // draws the straight edge across the brow.
        cairo_arc(cr, cx, fy - fr * 0.15, fr * 1.02, pi * 1.05, pi * 1.95);
        cairo_close_path(cr);
        b.fill(l.hatColour).stroke(iconRim, s * 0.015).end();
        for (int i = 0; i < 3; ++i)
            b.circle(cx - fr * 0.5 + i * fr * 0.5, fy - fr * 0.75, fr * 0.07).fill(palette::white).end();
        b.polygon({cx + fr * 0.9, fy - fr * 0.4, cx + fr * 1.5, fy - fr * 0.1, cx + fr * 1.1, fy + fr * 0.1})
            .fill(l.hatColour)
            .stroke(iconRim, s * 0.012)
            .end();
        break;
    case Hat::scholar:
        b.roundRect(cx - fr * 0.9, top - fr * 0.5, fr * 1.8, fr * 0.6, fr * 0.25)
            .fill(l.hatColour)
            .stroke(iconRim, s * 0.015)
            .end();
        b.circle(cx, top - fr * 0.55, fr * 0.12).fill(coin).end();
        break;
    }
}

Canvas framed(const Look& l, int size) {
    Canvas c(size, size);
    panels::medallion(c, size / 2.0, size / 2.0, size * 0.46, Colour::hex(0x4a8ab8));
    Canvas face(size, size);
    // The bust is drawn at 0.92 of the picture and the 0.04 offset below centres it across: 0.04 +
    // 0.92 + 0.04 = 1. The 0.06 moves it slightly down.
    bust(face, l, size * 0.92);
    Canvas mask(size, size);
    Brush(mask).circle(size / 2.0, size / 2.0, size * 0.39).fill(palette::white).end();
    cairo_save(c.cr());
    cairo_set_source_surface(c.cr(), face.surface(), size * 0.04, size * 0.06);
    // The offset applies to the face surface alone. The mask stays at the origin, so its circle
    // keeps the medallion's centre, and its radius of 0.39 against 0.46 leaves the rim uncovered
    // by coat or hat.
    cairo_mask_surface(c.cr(), mask.surface(), 0, 0);
    cairo_restore(c.cr());
    return c;
}

Canvas full(const Look& l, int size) {
    Canvas c(size, size);
    bust(c, l, size);
    return c;
}

} // namespace

void bakeLords(Studio& studio) {
    for (int n = 1; n <= 4; ++n) {
        // File names count from 1 and the table from 0.
        const Look& l = looks[n - 1];
        studio.picture(fmt::format("lords/in_{}.png", n), framed(l, 80));
        studio.picture(fmt::format("lords/out_{}.png", n), framed(l, 128));
        studio.picture(fmt::format("lords/lord_{}.png", n), full(l, 200));
    }
    studio.picture("lords/advisor.png", framed(looks[4], 128));
}

} // namespace vz::art
