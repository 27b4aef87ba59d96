#include "families/Families.h"
#include "kit/Architecture.h"
#include "kit/Icons.h"
#include "kit/IsoPainter.h"
#include "kit/Panels.h"

#include <fmt/format.h>

#include <cmath>
#include <vector>

// Marks on the map and over buildings: the edge pointer to the castle, march footprints, the ring under a menu, the
// building-site fences, and the icons that float over buildings when something is ready.

namespace vz::art {

namespace {

using namespace palette;

Canvas indicator() {
    Canvas c(112, 64);
    Brush b(c);
    // The point sits at the left end, on the screen's edge; the castle badge follows it inwards.
    b.polygon({4, 32, 40, 10, 40, 54}).vertical(10, brassLight, 54, brassDeep).stroke(iconRim, 2.5).end();
    panels::medallion(c, 74, 32, 28, slate);
    b.polygon({62, 44, 62, 26, 66, 26, 66, 30, 70, 30, 70, 20, 78, 20, 78, 30, 82, 30, 82, 26, 86, 26, 86, 44})
        .fill(palette::white)
        .stroke(iconRim, 1.5)
        .end();
    return c;
}

Canvas footprint() {
    Canvas c(24, 24);
    Brush b(c);
    b.polygon({4, 4, 20, 12, 4, 20, 9, 12}).fill(Colour::hex(0x9ff07a)).stroke(Colour::hex(0x1d5a1a, 0.8), 1.5).end();
    return c;
}

Canvas ring() {
    Canvas c(320, 320);
    Brush b(c);
    b.circle(160, 160, 150).fill(Colour::hex(0xffffff, 0.12)).stroke(Colour::hex(0xffffff, 0.55), 4).end();
    b.circle(160, 160, 141).stroke(Colour::hex(0xffffff, 0.25), 2).end();
    return c;
}

// A building site: a low fence of posts and rails, scaffold poles at the corners and a heap of planks.
Canvas fence(double half, int w, int h) {
    Model m;
    build::palisade(m, half, 9, wood, false);
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0}) m.box({sx * half - 1, sy * half - 1, 0}, {2, 2, 34}, wood.lighter(0.15));
    m.box({-half - 1, -half - 1, 24}, {half * 2 + 2, 2, 2}, wood.lighter(0.1));
    m.box({-half - 1, -half - 1, 24}, {2, half * 2 + 2, 2}, wood.lighter(0.1));
    for (int i = 0; i < 3; ++i)
        m.box({half - 18, half - 10 + i * 0.0, i * 2.0}, {14, 6, 2}, wood.lighter(0.2 - i * 0.05));
    return build::picture(m, w, h, half);
}

Canvas bubble(const std::function<void(Brush&)>& glyph) {
    Canvas c(72, 80);
    Brush b(c);
    b.shadow(
        [](Brush& s) {
            s.circle(36, 34, 30);
            s.polygon({28, 60, 44, 60, 36, 76});
        },
        0, 2, 2, 0.4);
    b.polygon({28, 58, 44, 58, 36, 76}).fill(palette::white).end();
    b.circle(36, 34, 30)
        .vertical(4, palette::white, 64, Colour::hex(0xe0ecf4))
        .stroke(Colour::hex(0x27466a), 2.5)
        .end();
    glyph(b);
    return c;
}

// A chevron that points up and right along the map's diagonal; the placing overlays turn it for the other three.
Canvas moveArrow() {
    Canvas c(56, 56);
    Brush b(c);
    b.shadow([](Brush& s) { s.polygon({10, 46, 40, 16, 26, 14, 44, 10, 40, 28, 38, 20, 16, 50}); }, 1, 2, 2, 0.45);
    b.polygon({10, 46, 40, 16, 26, 14, 44, 10, 40, 28, 38, 20, 16, 50})
        .vertical(10, brassLight, 50, brassDeep)
        .stroke(iconRim, 2)
        .end();
    return c;
}

// A five-pointed brass star, the grade of a ware.
Canvas star() {
    Canvas c(32, 32);
    Brush b(c);
    std::vector<double> points;
    for (int i = 0; i < 10; ++i) {
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const double radius = i % 2 == 0 ? 14.5 : 6.2;
        points.push_back(16 + radius * std::cos(angle));
        points.push_back(17 + radius * std::sin(angle));
    }
    b.shadow([&points](Brush& s) { s.polygon(points); }, 0, 1.5, 2, 0.4);
    b.polygon(points).vertical(3, brassLight, 30, brassDeep).stroke(iconRim, 1.5).end();
    return c;
}

} // namespace

void bakeMarkers(Studio& studio) {
    studio.picture("ui/img_star.png", star());
    studio.picture("world/arrow_move.png", moveArrow());
    studio.picture("world/indicator.png", indicator());
    studio.picture("world/footprint.png", footprint());
    studio.picture("world/circle.png", ring());
    studio.picture("world/build_1.png", fence(56, 300, 220));
    studio.picture("world/build_2.png", fence(72, 360, 260));
    studio.picture("city/img_water.png", bubble([](Brush& b) { icons::drop(b, 14, 10, 44); }));
    studio.picture("city/free_icon.png", bubble([](Brush& b) {
                       icons::arrow(b, 14, 8, 44, -90, Colour::hex(0x7fdc5a));
                       icons::star(b, 50, 48, 9, palette::coin, 1.5);
                   }));
    const std::pair<int, void (*)(Brush&)> troops[] = {
        {2, [](Brush& b) { icons::arrow(b, 14, 12, 44, -45, palette::wood); }},
        {3, [](Brush& b) { icons::swords(b, 10, 8, 52); }},
        {4, [](Brush& b) { icons::flag(b, 12, 8, 48, palette::actGreen); }},
        {5, [](Brush& b) { icons::shield(b, 12, 8, 48, palette::slate, palette::white); }},
    };
    for (auto [bid, glyph] : troops) studio.picture(fmt::format("city/traintroop_{}.png", bid), bubble(glyph));
}

} // namespace vz::art
