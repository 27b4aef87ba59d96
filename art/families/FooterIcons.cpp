#include "families/Families.h"
#include "kit/Icons.h"
#include "kit/Panels.h"

#include <functional>
#include <numbers>

// The round buttons of the map: along its foot the store's chest, the bag, the letter and the alliance's shield, and
// above them the quests' scroll and the rankings' cup, each on a navy medallion with a brass ring. Their labels are the
// layout's, set under them over the ring's foot, so the glyph sits a little high to leave the foot clear.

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

void trophy(Brush& b) {
    cairo_t* cr = b.cr();
    // The handles first, behind the bowl.
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_arc(cr, 48 + side * 19, 36, 8, 0, 2 * std::numbers::pi);
        b.stroke(iconRim, 7).stroke(palette::brassDeep, 3.5).end();
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 28, 24);
    cairo_line_to(cr, 68, 24);
    cairo_curve_to(cr, 68, 46, 60, 56, 48, 57);
    cairo_curve_to(cr, 36, 56, 28, 46, 28, 24);
    cairo_close_path(cr);
    b.vertical(24, palette::brassLight, 57, palette::brassDeep).stroke(iconRim, 3).end();
    b.roundRect(44, 56, 8, 9, 1).fill(palette::brassDeep).stroke(iconRim, 2).end();
    b.roundRect(34, 64, 28, 8, 2)
        .vertical(64, palette::wood.lighter(0.2), 72, palette::wood)
        .stroke(iconRim, 2.5)
        .end();
    icons::star(b, 48, 38, 8, palette::white, 1.5);
}

void scroll(Brush& b) {
    const Colour paper = palette::parchment, curl = Colour::hex(0xd8c08c);
    b.roundRect(24, 22, 48, 50, 3).vertical(22, paper, 72, Colour::hex(0xe8d8b0)).stroke(iconRim, 3).end();
    for (double y : {22.0, 72.0})
        b.roundRect(18, y - 5, 60, 10, 5).vertical(y - 5, paper, y + 5, curl).stroke(iconRim, 2.5).end();
    cairo_t* cr = b.cr();
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, 32, 36 + i * 9.0), cairo_line_to(cr, i == 2 ? 52 : 64, 36 + i * 9.0);
        b.stroke(Colour::hex(0x8a6a3a), 2.5).end();
    }
    b.circle(60, 60, 7).radial(58, 58, 8, Colour::hex(0xe0503c), Colour::hex(0x8e2218)).stroke(iconRim, 2).end();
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
        {"btn_quest", scroll},
        {"btn_rank", trophy},
    };
    for (const auto& [name, glyph] : table) studio.picture(std::string("button/") + name + ".png", footerIcon(glyph));
}

} // namespace vz::art
