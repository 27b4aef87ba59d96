#include "families/Families.h"
#include "kit/Icons.h"
#include "kit/Panels.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <numbers>

// The overview of the whole sea: one picture whose diamond of 1201 by 1201 tiles fills its width, the resource zones
// to lay over it, the markers that stand on it and the buttons of its menu; and the kinds of a bookmark.

namespace vz::art {

namespace {

// The overview puts the label of zone i at the point (1000 - 30 i, 1010 - 70 i): at this size each label lies well
// inside its own ring, and the picture is as tall as the tallest window.
constexpr int width = 1776, height = 1136;
constexpr double scale = width / 2400.0;

// A tile's point on the picture, y down from the top, as the overview places its markers.
std::pair<double, double> point(double x, double y) {
    const double fromBottom = (1200 - (x + y) / 2) * scale + (height - width / 2.0) / 2;
    return {(x - y + 1200) * scale, height - fromBottom};
}

void diamond(Brush& b, double low, double high) {
    const auto a = point(low, low), c = point(high, high), l = point(low, high), r = point(high, low);
    b.polygon({a.first, a.second, r.first, r.second, c.first, c.second, l.first, l.second});
}

Canvas chart() {
    Canvas c(width, height);
    Brush b(c);
    // Parchment beyond the edge of the sea, darker towards the corners.
    b.roundRect(0, 0, width, height, 0)
        .radial(width / 2.0, height / 2.0, width * 0.7, palette::parchment, Colour::hex(0xc8a878))
        .end();
    diamond(b, -8, 1208);
    b.fill(Colour::hex(0x8a6a3a)).end();
    diamond(b, 0, 1200);
    const auto centre = point(600, 600);
    b.radial(centre.first, centre.second, width * 0.5, palette::seaLight.lighter(0.15), palette::seaDeep.darker(0.1))
        .end();
    // The rings of richer water towards the centre, each a shade deeper, bounded by a dashed brass line.
    const double bounds[] = {100, 200, 300, 400, 500, 550};
    for (std::size_t ring = 0; ring < std::size(bounds); ++ring) {
        diamond(b, bounds[ring], 1200 - bounds[ring]);
        b.fill(Colour::hex(0x0e4f7a, 0.05 + 0.012 * static_cast<double>(ring))).end();
    }
    cairo_t* cr = b.cr();
    const double dashes[] = {10, 8};
    cairo_set_dash(cr, dashes, 2, 0);
    for (const double bound : bounds) {
        diamond(b, bound, 1200 - bound);
        b.stroke(Colour::hex(0xffe29a, 0.45), 2).end();
    }
    cairo_set_dash(cr, nullptr, 0, 0);
    // Foam along the edge of the sea.
    diamond(b, 0, 1200);
    b.stroke(palette::foam.withAlpha(0.5), 5).end();
    // Islands scattered over the sea: many small, a few large, none in the centre square.
    std::uint64_t state = 2024;
    const auto next = [&state] {
        state ^= state << 13, state ^= state >> 7, state ^= state << 17;
        return static_cast<double>(state % 100000) / 100000;
    };
    for (int i = 0; i < 420; ++i) {
        const double x = next() * 1200, y = next() * 1200;
        if (x > 560 && x < 640 && y > 560 && y < 640) continue;
        const auto [px, py] = point(x, y);
        const double r = 2 + next() * next() * 9;
        b.ellipse(px, py, r * 2.6, r * 1.3).fill(palette::shallows.withAlpha(0.6)).end();
        b.ellipse(px, py, r * 1.8, r * 0.9).fill(palette::sand).end();
        if (r > 4) b.ellipse(px - r * 0.2, py - r * 0.15, r * 1.2, r * 0.55).fill(palette::grass).end();
    }
    // The throne's island at the centre, with its keep, in a glow of the richest water.
    b.radial(centre.first, centre.second, 120, palette::shallows.withAlpha(0.55), palette::shallows.withAlpha(0)).end();
    b.ellipse(centre.first, centre.second, 56, 28).fill(palette::shallows).end();
    b.ellipse(centre.first, centre.second, 44, 21).fill(palette::sand).end();
    b.ellipse(centre.first - 2, centre.second - 3, 34, 15).fill(palette::grass).end();
    const double kx = centre.first, ky = centre.second - 4;
    b.polygon({kx - 16, ky, kx - 16, ky - 18, kx + 16, ky - 18, kx + 16, ky})
        .vertical(ky - 18, palette::stone, ky, palette::stone.darker(0.2))
        .stroke(iconRim, 1.5)
        .end();
    b.polygon({kx - 6, ky - 18, kx - 6, ky - 32, kx + 6, ky - 32, kx + 6, ky - 18})
        .fill(palette::stone)
        .stroke(iconRim, 1.5)
        .end();
    b.polygon({kx - 8, ky - 32, kx, ky - 42, kx + 8, ky - 32}).fill(palette::roof).stroke(iconRim, 1.5).end();
    for (const double tx : {kx - 16, kx + 16}) {
        b.polygon({tx - 5, ky - 18, tx, ky - 27, tx + 5, ky - 18}).fill(palette::slate).stroke(iconRim, 1.2).end();
    }
    icons::star(b, kx, ky - 50, 8, palette::coin, 1.5);
    // A compass rose in the upper left corner.
    const double cx = 170, cy = 170;
    b.circle(cx, cy, 90).fill(Colour::hex(0x8a6a3a, 0.15)).stroke(Colour::hex(0x8a6a3a), 3).end();
    for (int i = 0; i < 8; ++i) {
        const double a = i * std::numbers::pi / 4, r = i % 2 ? 50 : 84;
        b.polygon({cx + std::cos(a) * r, cy + std::sin(a) * r, cx + std::cos(a + 0.3) * 16, cy + std::sin(a + 0.3) * 16,
                   cx, cy, cx + std::cos(a - 0.3) * 16, cy + std::sin(a - 0.3) * 16})
            .fill(i % 2 ? Colour::hex(0xb9852f) : palette::titleRed)
            .stroke(palette::ink, 1.5)
            .end();
    }
    return c;
}

Canvas zones() {
    Canvas c(width, height);
    Brush b(c);
    for (int ring = 1; ring <= 7; ++ring) {
        const double bound = ring == 7 ? 550 : ring == 6 ? 500 : (ring - 1) * 100.0;
        diamond(b, bound, 1200 - bound);
        const double t = ring / 7.0;
        b.fill(Colour::hex(0xffe29a, 0.05 + 0.05 * t)).stroke(Colour::hex(0xffe29a, 0.8), 3).end();
    }
    return c;
}

Canvas pin(Colour head, const std::function<void(Brush&)>& glyph) {
    Canvas c(44, 56);
    Brush b(c);
    b.shadow(
        [](Brush& s) {
            s.polygon({22, 54, 8, 30, 36, 30});
            s.circle(22, 22, 18);
        },
        0, 2, 2, 0.4);
    b.polygon({22, 54, 10, 32, 34, 32}).fill(head.darker(0.3)).stroke(iconRim, 2).end();
    b.circle(22, 22, 18).vertical(4, head.lighter(0.3), 40, head.darker(0.2)).stroke(iconRim, 2).end();
    glyph(b);
    return c;
}

/// A small harbour: a quay with a lighthouse, on a round of shallows.
Canvas harbour() {
    Canvas c(48, 48);
    Brush b(c);
    b.shadow([](Brush& s) { s.ellipse(24, 36, 20, 9); }, 0, 2, 2, 0.4);
    b.ellipse(24, 34, 21, 10).fill(palette::shallows).stroke(iconRim, 1.5).end();
    b.polygon({8, 34, 40, 34, 36, 40, 12, 40}).fill(palette::wood).stroke(iconRim, 1.5).end();
    b.polygon({19, 34, 21, 12, 27, 12, 29, 34})
        .vertical(12, palette::white, 34, palette::stone)
        .stroke(iconRim, 1.5)
        .end();
    b.polygon({21, 20, 27, 20, 27.6, 25, 20.4, 25}).fill(palette::titleRed).end();
    b.polygon({19, 12, 24, 5, 29, 12}).fill(palette::roof).stroke(iconRim, 1.5).end();
    b.circle(24, 15, 2.5).fill(palette::coin).end();
    return c;
}

/// The round brass button of the menu: a plus, which the turn of 45 degrees makes a cross.
Canvas menuButton() {
    Canvas c(96, 96);
    panels::medallion(c, 48, 48, 42, palette::navyLight);
    Brush b(c);
    b.roundRect(44, 22, 8, 52, 3).fill(palette::brassLight).stroke(iconRim, 1.5).end();
    b.roundRect(22, 44, 52, 8, 3).fill(palette::brassLight).stroke(iconRim, 1.5).end();
    return c;
}

/// The mark over a toggle whose layer is hidden: a red bar across.
Canvas hidden() {
    Canvas c(72, 72);
    Brush b(c);
    b.polygon({12, 56, 56, 12, 62, 18, 18, 62}).fill(palette::titleRed).stroke(palette::white, 2).end();
    return c;
}

/// The toggle of the zones: the rings of the sea, golden towards the centre.
Canvas rings() {
    Canvas c(56, 56);
    Brush b(c);
    for (int ring = 0; ring < 4; ++ring) {
        const double r = 26 - ring * 6.5;
        b.polygon({28, 28 - r, 28 + r, 28, 28, 28 + r, 28 - r, 28})
            .fill(ring == 0 ? palette::seaDeep : Colour::hex(0xffe29a, 0.25 + 0.2 * ring))
            .stroke(ring == 0 ? iconRim : Colour::hex(0xb9852f), 1.5)
            .end();
    }
    return c;
}

/// A bookmark's kind on a medallion: a star for a favourite, a shield for a friend, swords for an enemy.
Canvas bookmarkKind(int kind) {
    Canvas c(72, 72);
    const Colour ground[] = {palette::coin, palette::actGreen, palette::titleRed};
    panels::medallion(c, 36, 36, 32, ground[kind - 1].darker(0.15));
    Brush b(c);
    if (kind == 1) icons::star(b, 36, 37, 20, palette::brassLight, 2);
    if (kind == 2) icons::shield(b, 18, 16, 36, palette::leadBlue, palette::white);
    if (kind == 3) icons::swords(b, 16, 16, 40);
    return c;
}

/// The map's button to the overview: a folded sea chart with its diamond and a pin.
Canvas chartButton() {
    Canvas c(96, 96);
    panels::medallion(c, 48, 48, 44, palette::navyLight);
    Brush b(c);
    b.polygon({20, 28, 40, 22, 56, 28, 76, 22, 76, 70, 56, 76, 40, 70, 20, 76})
        .vertical(22, palette::parchment, 76, Colour::hex(0xe0c890))
        .stroke(iconRim, 2)
        .end();
    b.polygon({40, 22, 40, 70}).stroke(Colour::hex(0x8a6a3a, 0.6), 1.5).end();
    b.polygon({56, 28, 56, 76}).stroke(Colour::hex(0x8a6a3a, 0.6), 1.5).end();
    b.polygon({48, 32, 68, 49, 48, 66, 28, 49}).fill(palette::seaLight).stroke(palette::seaDeep.darker(0.2), 1.5).end();
    b.polygon({48, 40, 58, 49, 48, 58, 38, 49}).fill(palette::shallows.withAlpha(0.7)).end();
    icons::star(b, 48, 49, 5, palette::coin, 1);
    return c;
}

/// The delete button's bin.
Canvas bin() {
    Canvas c(48, 48);
    Brush b(c);
    b.roundRect(10, 10, 28, 6, 2).fill(palette::white).stroke(iconRim, 1.5).end();
    b.roundRect(19, 5, 10, 6, 2).fill(palette::white).stroke(iconRim, 1.5).end();
    b.polygon({13, 17, 35, 17, 32, 43, 16, 43}).fill(palette::white).stroke(iconRim, 1.5).end();
    for (const double x : {19.5, 24.0, 28.5})
        b.roundRect(x - 1.2, 21, 2.4, 18, 1).fill(palette::stone.darker(0.3)).end();
    return c;
}

} // namespace

void bakeOverview(Studio& studio) {
    studio.photo("world/thumbnail.jpg", chart());
    studio.picture("world/thumbnail_resource.png", zones());
    studio.picture(
        "world/thumbnail_castle.png", pin(palette::coin, [](Brush& b) {
            b.polygon({12, 30, 12, 16, 16, 16, 16, 20, 20, 20, 20, 12, 24, 12, 24, 20, 28, 20, 28, 16, 32, 16, 32, 30})
                .fill(palette::white)
                .stroke(iconRim, 1.5)
                .end();
        }));
    studio.picture("world/thumbnail_ally.png",
                   pin(palette::leadBlue, [](Brush& b) { icons::flag(b, 9, 8, 26, palette::white); }));
    Canvas cage(40, 40);
    panels::medallion(cage, 20, 20, 17, Colour::hex(0x3fb8c8));
    Brush cb(cage);
    icons::fish(cb, 8, 9, 24);
    studio.picture("world/thumbnail_cage.png", cage);
    Canvas dot(36, 36);
    panels::medallion(dot, 18, 18, 15, palette::coin);
    Brush db(dot);
    icons::bag(db, 7, 6, 22);
    studio.picture("world/merchant_dot.png", dot);
    studio.picture("world/thumbnail_port.png", harbour());
    studio.picture("world/thumbnail_menu.png", menuButton());
    studio.picture("world/thumbnail_hide.png", hidden());
    studio.picture("world/thumbnail_zones.png", rings());
    for (int kind = 1; kind <= 3; ++kind) studio.picture(fmt::format("icon/bookmark_{}.png", kind), bookmarkKind(kind));
    studio.picture("icon/bookmark_delete.png", bin());
    studio.picture("button/btn_chart.png", chartButton());
}

} // namespace vz::art
