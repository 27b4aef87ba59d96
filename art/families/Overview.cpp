#include "families/Families.h"
#include "kit/Icons.h"
#include "kit/Panels.h"

#include <cmath>
#include <functional>
#include <numbers>

// The overview of the whole sea: one picture whose diamond of 1201 by 1201 tiles fills its width, the resource zones
// to lay over it, and the markers that stand on it.

namespace vz::art {

namespace {

constexpr int width = 2048, height = 1100;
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
    // The rings of richer water towards the centre.
    for (int ring = 1; ring <= 6; ++ring) {
        const double bound = ring * 100.0 - (ring == 6 ? 50 : 0);
        diamond(b, bound, 1200 - bound);
        b.stroke(Colour{1, 1, 1, 0.08}, 2).end();
    }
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
    // The throne's island at the centre.
    b.ellipse(centre.first, centre.second, 40, 20).fill(palette::shallows).end();
    b.ellipse(centre.first, centre.second, 30, 15).fill(palette::sand).end();
    b.ellipse(centre.first, centre.second - 2, 22, 10).fill(palette::grass).end();
    icons::star(b, centre.first, centre.second - 6, 12, palette::coin, 2);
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
}

} // namespace vz::art
