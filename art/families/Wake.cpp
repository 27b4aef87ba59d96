#include "families/Families.h"
#include "kit/Brush.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

// The wake behind a ship: a widening V of foam that streams away from the stern, in ten frames that loop. It trails
// towards 25 degrees below east; the map turns it for each heading.

namespace vz::art {

namespace {

Canvas wakeFrame(int frame) {
    constexpr int w = 130, h = 90;
    Canvas c(w, h);
    Brush b(c);
    const double axis = 25 * std::numbers::pi / 180;
    const double ax = 14, ay = 26; // the stern's end
    const auto along = [&](double d, double side) {
        const double spread = 0.2 * side;
        return std::pair{ax + std::cos(axis + spread) * d, ay + std::sin(axis + spread) * d};
    };
    // Churned water down the middle.
    Canvas churn(w, h);
    Brush cb(churn);
    for (int i = 0; i < 8; ++i) {
        const auto [x, y] = along(8 + i * 12, 0);
        cb.ellipse(x, y, 8 + i * 1.5, 4 + i).fill(palette::shallows.withAlpha(0.35 * (1 - i / 8.0))).end();
    }
    churn.blur(4);
    c.paint(churn, 0, 0);
    // Foam flecks travel outward along both arms, one fleck's spacing per loop.
    const double phase = frame / 10.0;
    for (double side : {-1.0, 1.0})
        for (int i = 0; i < 9; ++i) {
            const double d = (i + phase) * 12;
            const double fade = std::max(0.0, 1 - d / 110);
            const auto [x, y] = along(d, side);
            const double r = 2 + d * 0.05;
            b.ellipse(x, y, r * 1.6, r).fill(palette::foam.withAlpha(0.85 * fade)).end();
            const auto [x2, y2] = along(d + 5, side * 0.7);
            b.ellipse(x2, y2, r, r * 0.6).fill(palette::foam.withAlpha(0.55 * fade)).end();
        }
    return c;
}

} // namespace

void bakeWake(Studio& studio) {
    SheetPacker sheet;
    for (int f = 1; f <= 10; ++f) sheet.add(fmt::format("1-{}.png", f), wakeFrame(f - 1));
    studio.sheet("ship/shipwaters", sheet);
}

} // namespace vz::art
