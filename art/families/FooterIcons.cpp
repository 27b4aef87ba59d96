#include "families/Families.h"
#include "kit/Icons.h"
#include "kit/Panels.h"

#include <functional>

// The round buttons along the foot of the map: the store's chest, the bag, the letter and the alliance's shield, each
// on a navy medallion with a brass ring. Their labels are the layout's, set under them over the ring's foot, so the
// glyph sits a little high to leave the foot clear.

namespace vz::art {

namespace {

using Glyph = std::function<void(Brush&)>;

void chest(Brush& b) {
    const Colour oak = Colour::hex(0xb9763e), band = palette::brassLight;
    cairo_t* cr = b.cr();
    // The lid, a half barrel over the box.
    cairo_new_path(cr);
    cairo_move_to(cr, 20, 44);
    cairo_curve_to(cr, 20, 22, 76, 22, 76, 44);
    cairo_close_path(cr);
    b.vertical(24, oak.lighter(0.25), 44, oak.darker(0.1)).stroke(iconRim, 3).end();
    b.roundRect(20, 44, 56, 28, 3).vertical(44, oak, 72, oak.darker(0.35)).stroke(iconRim, 3).end();
    for (double x : {30.0, 62.0}) {
        b.roundRect(x, 27, 5, 44, 1.5).vertical(27, band, 71, palette::brassDeep).stroke(iconRim, 1.5).end();
    }
    b.roundRect(20, 42, 56, 5, 1).fill(palette::brassDeep).stroke(iconRim, 1.5).end();
    b.roundRect(42, 40, 12, 15, 2).vertical(40, band, 55, palette::brassDeep).stroke(iconRim, 2).end();
    b.circle(48, 47, 2.2).fill(iconRim).end();
}

void letter(Brush& b) {
    b.roundRect(17, 28, 62, 42, 4).vertical(28, palette::white, 70, Colour::hex(0xe6dcc4)).stroke(iconRim, 3).end();
    cairo_t* cr = b.cr();
    // The flap folded down to the seal, and the folds of the lower corners.
    cairo_new_path(cr);
    cairo_move_to(cr, 19, 30), cairo_line_to(cr, 48, 54), cairo_line_to(cr, 77, 30);
    b.stroke(Colour::hex(0x9a8a6a), 2.5).end();
    cairo_new_path(cr);
    cairo_move_to(cr, 19, 68), cairo_line_to(cr, 40, 48);
    cairo_move_to(cr, 77, 68), cairo_line_to(cr, 56, 48);
    b.stroke(Colour::hex(0xc4b490), 2).end();
    b.circle(48, 53, 7.5).radial(46, 51, 8, Colour::hex(0xe0503c), Colour::hex(0x8e2218)).stroke(iconRim, 2).end();
}

Canvas footerIcon(const Glyph& glyph) {
    Canvas c(96, 96);
    panels::medallion(c, 48, 48, 44, palette::navyLight);
    Brush b(c);
    glyph(b);
    return c;
}

} // namespace

void bakeFooterIcons(Studio& studio) {
    const std::pair<const char*, Glyph> table[] = {
        {"btn_shop", chest},
        {"btn_bag", [](Brush& b) { icons::bag(b, 21, 16, 54); }},
        {"btn_mail", letter},
        {"btn_alliance", [](Brush& b) { icons::shield(b, 20, 14, 56, palette::slate, palette::brassLight); }},
    };
    for (const auto& [name, glyph] : table) studio.picture(std::string("button/") + name + ".png", footerIcon(glyph));
}

} // namespace vz::art
