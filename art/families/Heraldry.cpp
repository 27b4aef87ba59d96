/*
 * Draws flags, alliance banners and rank badges with cairo and hands them to the studio under
 * numbered file names. bakeHeraldry runs the loops; the number it passes is the only input, so a
 * given number picks the same colours, partition and charge on each run. Flags, banners and the
 * top rank share charge(), which draws an emblem about a centre in one ink, while field() lays the
 * partition beneath a flag's emblem. Flags and banners take their colours from the tinctures table
 * by index arithmetic, so reordering that table or the Charge list changes pictures that already
 * exist.
 */
#include "families/Families.h"
#include "kit/Icons.h"
#include "kit/Trinkets.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <numbers>

// Heraldry of invented realms: the forty-three nation flags, the eight alliance banners and the rank badges. A flag
// is a field divided by one of nine partitions in two tinctures, with one charge: no two nations share all three.

namespace vz::art {

namespace {

constexpr double pi = std::numbers::pi;
using namespace palette;

constexpr std::array<Colour, 8> tinctures{Colour::hex(0xc0392b), Colour::hex(0x2f5fa8), Colour::hex(0x2f8a4a),
                                          Colour::hex(0x1f2a3a), Colour::hex(0x7a3a8a), Colour::hex(0xf2c14e),
                                          Colour::hex(0xf4f0e6), Colour::hex(0xd87a2a)};

// The order matters: nationFlag casts n % 9 straight to this type, so the first nine entries are
// the flag charges and none, the tenth, is out of its reach. A charge inserted before none would
// shift the flags that follow it or stay unused until the modulus grows.
enum class Charge { star, anchor, fish, crown, tower, sun, moon, key, wheel, none };

// Sizes are fractions of r, so a charge scales with it, but most outline widths are fixed at about
// 1.2 points and look heavier on a small charge.
void charge(Brush& b, Charge c, double cx, double cy, double r, Colour ink) {
    cairo_t* cr = b.cr();
    switch (c) {
    case Charge::star: icons::star(b, cx, cy, r, ink, 1.5); break;
    case Charge::anchor:
        b.roundRect(cx - r * 0.1, cy - r * 0.8, r * 0.2, r * 1.5, 2).fill(ink).end();
        b.roundRect(cx - r * 0.45, cy - r * 0.55, r * 0.9, r * 0.18, 2).fill(ink).end();
        // Cairo's angles grow towards positive y, which is down, so the sweep from 0.3 to pi - 0.3
        // passes through the bottom and forms the flukes. Its lowest point, 0.7 r below the
        // centre, is where the shank ends: -0.8 r + 1.5 r.
        cairo_new_path(cr), cairo_arc(cr, cx, cy, r * 0.7, 0.3, pi - 0.3);
        b.stroke(ink, r * 0.2).end();
        b.circle(cx, cy - r * 0.9, r * 0.18).stroke(ink, r * 0.12).end();
        break;
    case Charge::fish: icons::fish(b, cx - r, cy - r, r * 2, ink); break;
    case Charge::crown:
        b.polygon({cx - r, cy + r * 0.6, cx - r, cy - r * 0.4, cx - r * 0.5, cy, cx, cy - r * 0.8, cx + r * 0.5, cy,
                   cx + r, cy - r * 0.4, cx + r, cy + r * 0.6})
            .fill(ink)
            .stroke(iconRim, 1.2)
            .end();
        break;
    case Charge::tower:
        b.polygon({cx - r * 0.6, cy + r * 0.8, cx - r * 0.6, cy - r * 0.5, cx - r * 0.8, cy - r * 0.5, cx - r * 0.8,
                   cy - r * 0.9, cx + r * 0.8, cy - r * 0.9, cx + r * 0.8, cy - r * 0.5, cx + r * 0.6, cy - r * 0.5,
                   cx + r * 0.6, cy + r * 0.8})
            .fill(ink)
            .stroke(iconRim, 1.2)
            .end();
        break;
    case Charge::sun:
        for (int i = 0; i < 12; ++i) {
            // Twelve rays stand 30 degrees apart. Their bases lie 0.55 r out, just beyond the disc
            // of 0.5 r that is drawn after them.
            const double a = i * pi / 6;
            b.polygon({cx + std::cos(a - 0.15) * r * 0.55, cy + std::sin(a - 0.15) * r * 0.55, cx + std::cos(a) * r,
                       cy + std::sin(a) * r, cx + std::cos(a + 0.15) * r * 0.55, cy + std::sin(a + 0.15) * r * 0.55})
                .fill(ink)
                .end();
        }
        b.circle(cx, cy, r * 0.5).fill(ink).stroke(iconRim, 1.2).end();
        break;
    case Charge::moon:
        // The new sub-path keeps cairo from drawing a line from the end of the first circle to the
        // start of the second.
        cairo_new_path(cr), cairo_arc(cr, cx, cy, r * 0.8, 0, 2 * pi), cairo_new_sub_path(cr),
            cairo_arc_negative(cr, cx + r * 0.35, cy - r * 0.15, r * 0.65, 2 * pi, 0);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        b.fill(ink).end();
        // The fill rule is state of the context and would outlast this case, so cairo's default is
        // put back for later fills.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        break;
    case Charge::key:
        b.circle(cx - r * 0.45, cy, r * 0.35).stroke(ink, r * 0.2).end();
        b.roundRect(cx - r * 0.15, cy - r * 0.1, r * 1.1, r * 0.2, 1).fill(ink).end();
        b.roundRect(cx + r * 0.6, cy, r * 0.16, r * 0.4, 1).fill(ink).end();
        break;
    case Charge::wheel:
        b.circle(cx, cy, r * 0.6).stroke(ink, r * 0.18).end();
        for (int i = 0; i < 8; ++i) {
            const double a = i * pi / 4;
            // Spokes run to r, past the rim at 0.6 r, so their ends stand out like the handles of
            // a ship's wheel.
            cairo_new_path(cr), cairo_move_to(cr, cx, cy),
                cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
            b.stroke(ink, r * 0.12).end();
        }
        break;
    case Charge::none: break;
    }
}

// The field of a flag w by h at (x, y), parted by one of nine divisions.
void field(Brush& b, int division, double x, double y, double w, double h, Colour a, Colour c) {
    // The first tincture covers the whole field, so a division only has to lay the second over
    // part of it, and case 0 leaves the field plain.
    b.roundRect(x, y, w, h, 0).fill(a).end();
    switch (division % 9) {
    case 0: break;
    case 1: b.roundRect(x + w / 2, y, w / 2, h, 0).fill(c).end(); break;
    case 2: b.roundRect(x, y + h / 2, w, h / 2, 0).fill(c).end(); break;
    case 3:
        b.roundRect(x, y, w / 2, h / 2, 0).fill(c).end(),
            b.roundRect(x + w / 2, y + h / 2, w / 2, h / 2, 0).fill(c).end();
        break;
    case 4: b.polygon({x, y + h, x + w, y, x + w, y + h}).fill(c).end(); break;
    case 5:
        b.roundRect(x + w * 0.38, y, w * 0.14, h, 0).fill(c).end(),
            b.roundRect(x, y + h * 0.42, w, h * 0.16, 0).fill(c).end();
        break;
    case 6:
        b.polygon({x, y + h, x + w / 2, y + h * 0.3, x + w, y + h, x + w, y + h * 0.7, x + w / 2, y, x, y + h * 0.7})
            .fill(c)
            .end();
        break;
    case 7:
        for (int i = 0; i < 3; ++i) b.roundRect(x, y + h * (0.1 + i * 0.3), w, h * 0.14, 0).fill(c).end();
        break;
    // The stroke is centred on the field's edge. On a flag h is 60, so it is 9.6 wide, and
    // nationFlag's clip leaves the inner 4.8 as a border.
    case 8: b.roundRect(x, y, w, h, 0).stroke(c, h * 0.16).end(); break;
    }
}

Canvas nationFlag(int n) {
    constexpr int w = 96, h = 64;
    Canvas c(w, h);
    Brush b(c);
    // 3 shares no factor with 8, so eight nations in a row get eight different first tinctures: n
    // = 0, 1, 2, 3 take indexes 0, 3, 6, 1.
    const Colour a = tinctures[(n * 3) % tinctures.size()];
    Colour second = tinctures[(n * 5 + 2) % tinctures.size()];
    if (second.r == a.r && second.g == a.g) second = tinctures[(n + 6) % tinctures.size()];
    cairo_save(c.cr());
    // This path becomes the clip, so the square-cornered field and the fold below are cut to the
    // rounded cloth.
    b.roundRect(2, 2, w - 4, h - 4, 4);
    cairo_clip(c.cr());
    field(b, n, 2, 2, w - 4, h - 4, a, second);
    // Dark ink goes only on the near-white tincture, whose channels add up to about 2.8; the
    // yellow one, at about 2.0, still gets the light coin ink.
    const Colour ink = (a.r + a.g + a.b > 2.2) ? Colour::hex(0x1f2a3a) : coin.lighter(0.3);
    // Charge and partition both follow n % 9 and so come in fixed pairs. Remainder 2, the fish on
    // a field halved across, sits in the middle at x = 48; the others stand nearer the left at
    // about 34.6.
    charge(b, static_cast<Charge>(n % 9), n % 9 == 2 ? w * 0.5 : w * 0.36, h * 0.5, h * 0.26,
           n == 0 ? palette::white : ink);
    // A soft fold across the cloth.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    // The stops alternate between 0.16 and 0 white, giving light at both ends and the middle and
    // none at the quarters.
    for (int i = 0; i <= 4; ++i) cairo_pattern_add_color_stop_rgba(p, i / 4.0, 1, 1, 1, i % 2 ? 0.0 : 0.16);
    cairo_rectangle(c.cr(), 0, 0, w, h);
    cairo_set_source(c.cr(), p);
    cairo_fill(c.cr());
    cairo_pattern_destroy(p);
    // The clip has to go before the rim is drawn, or the outer half of its stroke would be cut
    // away.
    cairo_restore(c.cr());
    b.roundRect(2, 2, w - 4, h - 4, 4).stroke(iconRim, 2).end();
    return c;
}

// A swallow-tailed banner on a crossbar, for an alliance.
Canvas allianceBanner(int n) {
    Canvas c(96, 112);
    Brush b(c);
    const Colour cloth = tinctures[(n * 3 + 1) % tinctures.size()], trim = n % 2 ? coin : palette::white;
    b.roundRect(12, 6, 72, 8, 4).fill(palette::wood).stroke(iconRim, 2).end();
    const auto shape = [&] { b.polygon({18, 12, 78, 12, 78, 104, 48, 84, 18, 104}); };
    shape();
    b.vertical(12, cloth.lighter(0.25), 104, cloth.darker(0.2)).stroke(iconRim, 2.5).end();
    b.polygon({24, 18, 72, 18, 72, 92, 48, 76, 24, 92}).stroke(trim, 2.5).end();
    const Charge charges[] = {Charge::anchor, Charge::star, Charge::crown, Charge::fish,
                              Charge::tower,  Charge::sun,  Charge::key,   Charge::wheel};
    // Numbers start at 1 here; 0 would index the array at -1.
    charge(b, charges[(n - 1) % 8], 48, 46, 18, trim);
    return c;
}

Canvas rankBadge(int rank) {
    Canvas c(64, 64);
    Brush b(c);
    const Colour ground = rank == 5 ? titleRed : rank == 0 ? Colour::hex(0x5a646e) : slate;
    icons::shield(b, 6, 4, 52, ground, ground);
    if (rank == 5) charge(b, Charge::crown, 32, 30, 13, coin);
    // Ranks 1 to 4 show that many chevrons, stacked upwards 7 points apart: rank 3 puts their feet
    // at 40, 33 and 26. Rank 5 has the crown instead, and rank 0 a bare grey shield.
    for (int i = 0; i < (rank == 5 ? 0 : rank); ++i) {
        const double y = 40 - i * 7.0;
        cairo_new_path(b.cr());
        cairo_move_to(b.cr(), 20, y), cairo_line_to(b.cr(), 32, y - 6), cairo_line_to(b.cr(), 44, y);
        b.stroke(iconRim, 6).stroke(coin, 3.5).end();
    }
    return c;
}

} // namespace

void bakeHeraldry(Studio& studio) {
    // The first tincture repeats every 8 numbers and the charge every 9, so a pairing returns only
    // after 72, well beyond these 43 flags.
    for (int n = 0; n <= 42; ++n) studio.picture(fmt::format("flag/{}.png", n), nationFlag(n));
    for (int n = 1; n <= 8; ++n) studio.picture(fmt::format("allyIcon/ally_0{}.png", n), allianceBanner(n));
    for (int r = 0; r <= 5; ++r) studio.picture(fmt::format("ui/img_R{}.png", r), rankBadge(r));
}

} // namespace vz::art
