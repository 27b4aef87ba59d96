#include "families/Families.h"
#include "kit/Icons.h"
#include "kit/Panels.h"

#include <cmath>
#include <functional>
#include <numbers>

// The round buttons of the ring menus round a tapped tile or fleet: a brass medallion with one glyph each. The
// ground's colour says what a button does: green acts, amber spends gold, blue shows, red attacks.

namespace vz::art {

namespace {

constexpr double pi = std::numbers::pi;
using Glyph = std::function<void(Brush&)>;

void letter(Brush& b, const char* text) {
    b.text(text, Font::title, 54, 48, 46, palette::white, iconRim, 5);
}

void eye(Brush& b) {
    cairo_t* cr = b.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 18, 48);
    cairo_curve_to(cr, 32, 26, 64, 26, 78, 48);
    cairo_curve_to(cr, 64, 70, 32, 70, 18, 48);
    cairo_close_path(cr);
    b.fill(palette::white).stroke(iconRim, 3).end();
    b.circle(48, 48, 11).fill(Colour::hex(0x3f6fa8)).stroke(iconRim, 2).end();
    b.circle(48, 48, 5).fill(iconRim).end();
    b.circle(44, 44, 3).fill(palette::white).end();
}

void hammer(Brush& b) {
    cairo_t* cr = b.cr();
    cairo_save(cr);
    cairo_translate(cr, 48, 48);
    cairo_rotate(cr, -pi / 4);
    b.roundRect(-4, -10, 8, 42, 3).fill(palette::wood).stroke(iconRim, 2.5).end();
    b.roundRect(-18, -24, 36, 16, 3)
        .vertical(-24, Colour::hex(0xd0d6dc), -8, Colour::hex(0x7a848e))
        .stroke(iconRim, 2.5)
        .end();
    cairo_restore(cr);
}

void hourglass(Brush& b) {
    b.roundRect(26, 18, 44, 7, 3).fill(palette::wood).stroke(iconRim, 2).end();
    b.roundRect(26, 71, 44, 7, 3).fill(palette::wood).stroke(iconRim, 2).end();
    b.polygon({30, 25, 66, 25, 50, 48, 66, 71, 30, 71, 46, 48})
        .fill(Colour::hex(0xe8f6ff, 0.9))
        .stroke(iconRim, 2.5)
        .end();
    b.polygon({38, 34, 58, 34, 48, 46}).fill(palette::sand.darker(0.1)).end();
    b.polygon({48, 56, 62, 70, 34, 70}).fill(palette::sand.darker(0.1)).end();
}

void bolt(Brush& b) {
    b.polygon({54, 14, 28, 52, 46, 52, 40, 82, 68, 42, 50, 42})
        .vertical(14, Colour::hex(0xfff3a0), 82, Colour::hex(0xf0a22a))
        .stroke(iconRim, 3)
        .end();
}

void cycle(Brush& b) {
    cairo_t* cr = b.cr();
    for (int k = 0; k < 2; ++k) {
        cairo_new_path(cr);
        cairo_arc(cr, 48, 48, 22, k * pi + 0.3, k * pi + pi - 0.3);
        b.stroke(iconRim, 11).stroke(palette::white, 6).end();
        const double a = k * pi + pi - 0.3;
        const double x = 48 + std::cos(a) * 22, y = 48 + std::sin(a) * 22;
        const double s = k ? -1 : 1;
        b.polygon({x - 10, y - s * 2, x + 10, y - s * 2, x, y + s * 12}).fill(palette::white).stroke(iconRim, 2).end();
    }
}

void book(Brush& b) {
    b.polygon({18, 28, 48, 34, 48, 74, 18, 68})
        .vertical(28, palette::parchment, 74, Colour::hex(0xe0cfa8))
        .stroke(iconRim, 2.5)
        .end();
    b.polygon({78, 28, 48, 34, 48, 74, 78, 68})
        .vertical(28, palette::parchment, 74, Colour::hex(0xd0bf98))
        .stroke(iconRim, 2.5)
        .end();
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(b.cr());
        cairo_move_to(b.cr(), 24, 40 + i * 9.0), cairo_line_to(b.cr(), 42, 44 + i * 9.0);
        cairo_move_to(b.cr(), 54, 44 + i * 9.0), cairo_line_to(b.cr(), 72, 40 + i * 9.0);
        b.stroke(Colour::hex(0x8a6a3a), 2).end();
    }
}

void wrench(Brush& b) {
    cairo_t* cr = b.cr();
    cairo_save(cr);
    cairo_translate(cr, 48, 48);
    cairo_rotate(cr, pi / 4);
    b.roundRect(-5, -8, 10, 38, 4)
        .vertical(-8, Colour::hex(0xe0e6ec), 30, Colour::hex(0x8a949e))
        .stroke(iconRim, 2.5)
        .end();
    b.circle(0, -16, 14).vertical(-30, Colour::hex(0xe0e6ec), -2, Colour::hex(0x8a949e)).stroke(iconRim, 2.5).end();
    b.roundRect(-5, -34, 10, 16, 2).fill(Colour::hex(0x3f6fa8)).end();
    cairo_restore(cr);
}

void bomb(Brush& b) {
    b.circle(44, 54, 22).radial(36, 46, 30, Colour::hex(0x6a7480), Colour::hex(0x1f252c)).stroke(iconRim, 3).end();
    b.roundRect(54, 24, 12, 12, 2).fill(Colour::hex(0x4a525c)).stroke(iconRim, 2).end();
    cairo_new_path(b.cr());
    cairo_move_to(b.cr(), 62, 26);
    cairo_curve_to(b.cr(), 66, 16, 74, 18, 76, 12);
    b.stroke(palette::wood, 3).end();
    icons::star(b, 77, 12, 8, Colour::hex(0xffd24a), 1.5);
}

void crown(Brush& b) {
    b.polygon({20, 70, 16, 30, 34, 46, 48, 22, 62, 46, 80, 30, 76, 70})
        .vertical(22, palette::brassLight, 70, palette::brassDeep)
        .stroke(iconRim, 3)
        .end();
    for (double x : {34.0, 48.0, 62.0}) b.circle(x, 62, 4).fill(palette::titleRed).end();
}

void horn(Brush& b) {
    b.polygon({20, 44, 62, 24, 70, 70, 20, 56})
        .vertical(24, palette::brassLight, 70, palette::brassDeep)
        .stroke(iconRim, 3)
        .end();
    b.ellipse(67, 47, 8, 24).fill(Colour::hex(0xffd36a)).stroke(iconRim, 3).end();
}

void cage(Brush& b) {
    b.polygon({48, 22, 80, 48, 48, 74, 16, 48})
        .fill(Colour::hex(0x6fe0d6))
        .stroke(palette::wood, 6)
        .stroke(iconRim, 2)
        .end();
    icons::fish(b, 32, 34, 32);
}

void turn(Brush& b) {
    cairo_t* cr = b.cr();
    cairo_new_path(cr);
    cairo_arc(cr, 48, 46, 18, -pi / 2, pi / 2);
    cairo_line_to(cr, 30, 64);
    b.stroke(iconRim, 12).stroke(palette::white, 7).end();
    b.polygon({30, 32, 46, 18, 46, 46}).fill(palette::white).stroke(iconRim, 2.5).end();
}

Canvas ringIcon(Colour ground, const Glyph& glyph) {
    Canvas c(96, 96);
    panels::medallion(c, 48, 48, 44, ground);
    Brush b(c);
    glyph(b);
    return c;
}

} // namespace

void bakeRingIcons(Studio& studio) {
    const Colour act = Colour::hex(0x3f9a36), spend = Colour::hex(0xd88a1c), show = Colour::hex(0x2f6fb8),
                 fight = Colour::hex(0xb8261d);
    const std::pair<const char*, std::pair<Colour, Glyph>> table[] = {
        {"icon_info", {show, [](Brush& b) { letter(b, "i"); }}},
        {"icon_buildInfo", {show, [](Brush& b) { letter(b, "i"); }}},
        {"icon_lordinfo", {show, crown}},
        {"icon_explain", {show, [](Brush& b) { letter(b, "?"); }}},
        {"icon_spy", {show, eye}},
        {"icon_attack", {fight, [](Brush& b) { icons::swords(b, 16, 16, 64); }}},
        {"icon_destruct", {fight, bomb}},
        {"icon_mass", {fight, horn}},
        {"icon_occupy", {act, [](Brush& b) { icons::flag(b, 18, 16, 64, palette::titleRed); }}},
        {"icon_move",
         {act,
          [](Brush& b) {
              for (int d = 0; d < 4; ++d)
                  icons::arrow(b, 30 + 18 * std::cos(d * pi / 2), 30 + 18 * std::sin(d * pi / 2), 36, d * 90,
                               palette::white);
          }}},
        {"icon_place", {act, cage}},
        {"icon_build", {act, hammer}},
        {"icon_repair", {act, wrench}},
        {"icon_upgrade", {act, [](Brush& b) { icons::arrow(b, 16, 14, 64, -90, Colour::hex(0x7fdc5a)); }}},
        {"icon_xunlian", {act, [](Brush& b) { icons::swords(b, 16, 16, 64); }}},
        {"icon_zhiliao",
         {act,
          [](Brush& b) {
              b.roundRect(40, 20, 16, 56, 4).fill(palette::white).stroke(iconRim, 2.5).end();
              b.roundRect(20, 40, 56, 16, 4).fill(palette::white).stroke(iconRim, 2.5).end();
              b.roundRect(42, 22, 12, 52, 3).fill(palette::titleRed).end();
              b.roundRect(22, 42, 52, 12, 3).fill(palette::titleRed).end();
          }}},
        {"icon_research", {act, book}},
        {"icon_breed", {act, [](Brush& b) { icons::fish(b, 14, 22, 62); }}},
        {"icon_reform", {act, cycle}},
        {"icon_mybuff", {show, [](Brush& b) { icons::shield(b, 16, 14, 64, palette::slate, palette::brassLight); }}},
        {"icon_goto", {show, [](Brush& b) { icons::arrow(b, 18, 18, 60, 0, palette::white); }}},
        {"icon_recall", {act, turn}},
        {"icon_return", {act, [](Brush& b) { icons::arrow(b, 18, 18, 60, 180, palette::white); }}},
        {"icon_speedup", {spend, bolt}},
        {"icon_itemsu", {spend, hourglass}},
        {"icon_goldsu",
         {spend,
          [](Brush& b) {
              icons::diamond(b, 14, 12, 52);
              bolt(b);
          }}},
    };
    for (const auto& [name, look] : table)
        studio.picture(std::string("world/") + name + ".png", ringIcon(look.first, look.second));
}

} // namespace vz::art
