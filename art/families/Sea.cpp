#include "families/Families.h"
#include "kit/Brush.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

// The sea floor of the map: diamonds of 256 by 128 whose pattern is periodic on the tile grid, so that neighbours
// meet without a seam, and the few marks drawn on tiles.

namespace vz::art {

namespace {

constexpr int tileWidth = 256;
constexpr int tileHeight = 128;
constexpr double tau = 2 * std::numbers::pi;

// A wave of whole frequencies in the tile's own coordinates (u, v), bent by a second one: periodic, but not straight.
double ripple(double u, double v, int ku, int kv, double phase, int bu, int bv, double bend) {
    return std::sin(tau * (ku * u + kv * v) + phase + bend * std::sin(tau * (bu * u + bv * v) + phase * 1.7));
}

using Field = std::function<Colour(double u, double v)>;

// Fills the diamond (and one pixel round it, which the periodic field makes seamless) from a field over (u, v).
Canvas diamond(const Field& field) {
    Canvas c(tileWidth, tileHeight);
    cairo_surface_flush(c.surface());
    auto* data = cairo_image_surface_get_data(c.surface());
    const int stride = cairo_image_surface_get_stride(c.surface());
    for (int py = 0; py < tileHeight; ++py)
        for (int px = 0; px < tileWidth; ++px) {
            const double sx = px + 0.5 - tileWidth / 2.0, sy = py + 0.5;
            const double u = (sx / (tileWidth / 2.0) + sy / (tileHeight / 2.0)) / 2;
            const double v = (sy / (tileHeight / 2.0) - sx / (tileWidth / 2.0)) / 2;
            const double inside =
                1 - (std::abs(sx) / (tileWidth / 2.0) + std::abs(sy - tileHeight / 2.0) / (tileHeight / 2.0));
            const double alpha = std::clamp(inside * tileHeight / 2.0 + 1.5, 0.0, 1.0);
            if (alpha <= 0) continue;
            const Colour colour = field(u, v);
            auto* p = reinterpret_cast<std::uint32_t*>(data + py * stride) + px;
            const auto channel = [alpha](double x) {
                return static_cast<std::uint32_t>(std::clamp(x, 0.0, 1.0) * alpha * 255 + 0.5);
            };
            *p = channel(1) << 24 | channel(colour.r) << 16 | channel(colour.g) << 8 | channel(colour.b);
        }
    cairo_surface_mark_dirty(c.surface());
    return c;
}

Colour sea(double u, double v, Colour deep, Colour light, double sparkle) {
    const double body = 0.5 + 0.22 * ripple(u, v, 1, 1, 0.4, 1, -2, 1.1) + 0.14 * ripple(u, v, 2, -1, 2.1, 1, 1, 0.8) +
                        0.08 * ripple(u, v, 3, 2, 4.2, -1, 2, 1.3);
    Colour c = deep.mix(light, std::clamp(body, 0.0, 1.0));
    // Long soft swells, brighter on their crests.
    const double swell = std::pow(std::max(0.0, ripple(u, v, 1, 2, 1.0, 1, -1, 1.6)), 14);
    const double gate = 0.5 + 0.5 * ripple(u, v, 1, -1, 0.7, 2, 1, 0.9);
    c = c.mix(Colour::hex(0x8fe3ea), swell * gate * 0.22);
    // A few glints, where two thin ridges cross.
    const double glint = std::pow(std::max(0.0, ripple(u, v, 3, 1, 2.2, 1, 2, 1.2)), 60) *
                         std::pow(std::max(0.0, ripple(u, v, -1, 4, 0.3, 2, -1, 1.4)), 6);
    return c.mix(palette::white, std::min(1.0, glint * sparkle * 0.7));
}

Canvas marker() {
    Canvas c(tileWidth, tileHeight);
    Brush b(c);
    b.polygon({128, 2, 254, 64, 128, 126, 2, 64}).fill(Colour{1, 1, 1, 0.55}).end();
    b.polygon({128, 8, 242, 64, 128, 120, 14, 64}).stroke(palette::white, 5).end();
    return c;
}

// The edge of the world, drawn along the tile's upper left side: a rope of buoys, and deeper water beyond it.
Canvas boundary() {
    Canvas c(160, 96);
    Brush b(c);
    const double x0 = 16, y0 = 80, x1 = 144, y1 = 16;
    Canvas beyond(160, 96);
    Brush(beyond)
        .polygon({x0 - 10, y0 - 6, x1 - 10, y1 - 6, x1 - 40, y1 - 26, x0 - 40, y0 - 26})
        .fill(Colour::hex(0x0d3a5c, 0.5))
        .end();
    beyond.blur(6);
    c.paint(beyond, 0, 0);
    cairo_new_path(b.cr());
    cairo_move_to(b.cr(), x0, y0);
    cairo_line_to(b.cr(), x1, y1);
    b.stroke(Colour::hex(0x6a4424), 3).end();
    for (int i = 0; i < 3; ++i) {
        const double t = (i + 0.5) / 3;
        const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
        b.ellipse(x, y + 4, 12, 5).fill(palette::foam.withAlpha(0.7)).end();
        b.ellipse(x, y - 4, 9, 11).vertical(y - 15, Colour::hex(0xf0614a), y + 7, Colour::hex(0xa02418)).end();
        b.roundRect(x - 9, y - 6, 18, 4, 1).fill(palette::white).end();
        b.ellipse(x, y - 4, 9, 11).stroke(Colour::hex(0x4a1a10), 1.5).end();
    }
    return c;
}

} // namespace

void bakeSea(Studio& studio) {
    using palette::seaDeep;
    using palette::seaLight;
    studio.picture("world/tile1.png", diamond([](double u, double v) { return sea(u, v, seaDeep, seaLight, 0.8); }));
    // The waters round the throne are brighter and more precious.
    studio.picture("world/tile2.png", diamond([](double u, double v) {
                       return sea(u, v, Colour::hex(0x1f8fb0), Colour::hex(0x3fc0cf), 1.2);
                   }));
    studio.picture("world/tile.png", marker());

    // Five by five tiles as the map lays them, the centre square's in the middle, to look for seams and repeats.
    const Canvas open = diamond([](double u, double v) { return sea(u, v, seaDeep, seaLight, 0.8); });
    const Canvas centre =
        diamond([](double u, double v) { return sea(u, v, Colour::hex(0x1f8fb0), Colour::hex(0x3fc0cf), 1.2); });
    Canvas patch(5 * tileWidth, 5 * tileHeight);
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y)
            patch.paint(x == 2 && y == 2 ? centre : open, (x - y + 4) * tileWidth / 2.0, (x + y) * tileHeight / 2.0);
    studio.preview("tiles together", std::move(patch));
    studio.picture("world/boundary.png", boundary());
}

} // namespace vz::art
