#include "families/Families.h"
#include "kit/Icons.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

// Small frame effects of rewards and rest: the spinning coin, the resource bubble, the experience stars, the sleep
// sign and the flash of a finished upgrade.

namespace vz::art {

namespace {

constexpr double pi = std::numbers::pi;

Canvas coinFrame(int f) {
    Canvas c(64, 64);
    Brush b(c);
    const double turn = std::cos(f / 12.0 * 2 * pi);
    cairo_save(c.cr());
    cairo_translate(c.cr(), 32, 32);
    cairo_scale(c.cr(), std::max(0.12, std::abs(turn)), 1);
    cairo_translate(c.cr(), -32, -32);
    icons::coin(b, 6, 6, 52);
    cairo_restore(c.cr());
    if (f % 6 == 2) icons::star(b, 44, 16, 7, palette::white, 0);
    return c;
}

Canvas bubbleFrame(int f) {
    Canvas c(72, 96);
    Brush b(c);
    const double t = f / 12.0;
    const double y = 80 - t * 56, r = 10 + t * 8;
    b.circle(36, y, r)
        .radial(30, y - r * 0.4, r * 1.2, Colour{1, 1, 1, 0.5 * (1 - t)}, Colour::hex(0x6fe0d6, 0.35 * (1 - t)))
        .end();
    b.circle(36, y, r).stroke(Colour{1, 1, 1, 0.8 * (1 - t)}, 1.5).end();
    b.ellipse(31, y - r * 0.45, r * 0.3, r * 0.18).fill(Colour{1, 1, 1, 0.8 * (1 - t)}).end();
    return c;
}

Canvas starFrame(int f) {
    Canvas c(96, 96);
    Brush b(c);
    const double t = f / 12.0;
    Canvas glow(96, 96);
    Brush(glow).circle(48, 48, 14 + t * 26).fill(Colour::hex(0x9fe0ff, 0.6 * (1 - t))).end();
    glow.blur(6);
    c.paint(glow, 0, 0);
    for (int i = 0; i < 6; ++i) {
        const double a = i * pi / 3 + t;
        const double d = 8 + t * 34;
        icons::star(b, 48 + std::cos(a) * d, 48 + std::sin(a) * d, 9 * (1 - t * 0.6), Colour::hex(0xfff0a8), 0);
    }
    return c;
}

Canvas sleepFrame(int f) {
    Canvas c(80, 96);
    Brush b(c);
    for (int k = 0; k < 3; ++k) {
        const double t = std::fmod(f / 10.0 + k / 3.0, 1.0);
        const double size = 14 + t * 14;
        b.text("z", Font::heavy, size, 24 + t * 30, 84 - t * 70, Colour{1, 1, 1, std::sin(t * pi)},
               Colour::hex(0x27466a, std::sin(t * pi)), 3);
    }
    return c;
}

Canvas upgradeFlash(int f) {
    Canvas c(180, 240);
    Brush b(c);
    const double t = f / 12.0;
    const double fade = t < 0.7 ? 1 : (1 - t) / 0.3;
    Canvas beam(180, 240);
    Brush(beam)
        .roundRect(60, 240 - 220 * std::min(1.0, t * 2.5), 60, 220, 30)
        .fill(Colour::hex(0xfff3b0, 0.55 * fade))
        .end();
    beam.blur(10);
    c.paint(beam, 0, 0);
    b.ellipse(90, 210, 80 * (0.4 + t * 0.6), 26 * (0.4 + t * 0.6)).stroke(Colour::hex(0xffe29a, 0.9 * fade), 4).end();
    icons::arrow(b, 60, 150 - t * 110, 60, -90, Colour::hex(0x5ccf3c).withAlpha(fade));
    for (int i = 0; i < 5; ++i)
        icons::star(b, 40 + i * 25, 200 - std::fmod(t * 180 + i * 40, 180), 5, Colour{1, 1, 0.8, fade}, 0);
    return c;
}

} // namespace

void bakeSparkles(Studio& studio) {
    SheetPacker gold;
    SheetPacker bubble;
    for (int f = 0; f < 12; ++f) {
        gold.add(fmt::format("e_ui_main_gold_{:05}.png", f), coinFrame(f));
        bubble.add(fmt::format("e_ui_res_bubble_{:05}.png", f), bubbleFrame(f));
    }
    studio.sheet("effect/resource/e_ui_main_gold", gold);
    studio.sheet("effect/resource/e_ui_res_bubble", bubble);
    for (int f = 1; f <= 12; ++f) {
        studio.picture(fmt::format("effect/stars/star_{:02}.png", f), starFrame(f - 1));
        studio.picture(fmt::format("effect/build/buildlvup/shengji_{:02}.png", f), upgradeFlash(f - 1));
    }
    for (int f = 1; f <= 10; ++f) studio.picture(fmt::format("effect/sleep/sleep{}.png", f), sleepFrame(f - 1));
}

} // namespace vz::art
