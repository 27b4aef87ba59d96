/*
 * Draws the frames of looping effects, plus one still button, and hands them to the Studio from
 * bakeFire. Each frame function turns its frame number into a fraction of the cycle and computes
 * positions and opacity from that, keeping no state between frames. Soft parts such as smoke, glow
 * and dust are blurred on a canvas of their own and then painted under the sharp shapes. The frame
 * counts in the loops of bakeFire must match the divisors in these functions, or the cycles are
 * cut short or overrun.
 */
#include "families/Families.h"
#include "kit/Brush.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

// Fire and its cure: the castle fire, buildings burning, the clash of a fight, and the rising crosses of healing.

namespace vz::art {

namespace {

constexpr double pi = std::numbers::pi;

// One tongue of flame: a teardrop from a base point, leaning and flickering with the phase.
void tongue(Brush& b, double x, double base, double width, double height, double lean) {
    // Only the path is laid here; the caller must fill it before starting another. The two curves
    // mirror each other about the base, but their upper control points and the tip shift by lean,
    // so the flame bends while its foot stays put.
    cairo_t* cr = b.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x - width / 2, base);
    cairo_curve_to(cr, x - width * 0.6, base - height * 0.5, x + lean - width * 0.2, base - height * 0.7, x + lean,
                   base - height);
    cairo_curve_to(cr, x + lean + width * 0.2, base - height * 0.7, x + width * 0.6, base - height * 0.5, x + width / 2,
                   base);
    cairo_close_path(cr);
}

Canvas flames(int w, int h, int f, int frames, int tongues, bool smoke) {
    Canvas c(w, h);
    const double phase = f / static_cast<double>(frames) * 2 * pi;
    if (smoke) {
        Canvas puff(w, h);
        Brush pb(puff);
        for (int i = 0; i < 4; ++i) {
            // Four puffs run the same climb a quarter cycle apart. With 10 frames, f = 3 and i = 3
            // give 0.3 + 0.75, which wraps to 0.05, a puff just starting. Opacity falls to zero as
            // t nears 1, which hides the jump back to the bottom.
            const double t = std::fmod(f / static_cast<double>(frames) + i / 4.0, 1.0);
            pb.circle(w / 2.0 + std::sin(i * 2.1 + t * 3) * w * 0.12, h * 0.45 - t * h * 0.4, w * (0.1 + t * 0.14))
                .fill(Colour::hex(0x4a4a50, 0.35 * (1 - t)))
                .end();
        }
        puff.blur(4);
        c.paint(puff, 0, 0);
    }
    Canvas glow(w, h);
    Brush(glow).ellipse(w / 2.0, h * 0.78, w * 0.42, h * 0.2).fill(Colour::hex(0xff8a2a, 0.55)).end();
    glow.blur(8);
    c.paint(glow, 0, 0);
    Brush b(c);
    const struct {
        Colour colour;
        double scale;
    } layers[] = {{Colour::hex(0xd8321e), 1},
                  {Colour::hex(0xf7801e), 0.78},
                  {Colour::hex(0xffd84a), 0.5},
                  {Colour::hex(0xfff6c8), 0.26}};
    // Colour is the outer loop so that all red tongues are down before any orange one, and so on
    // to the pale cores. The layers share a base and lean, and shrink in width and height, so they
    // nest.
    for (const auto& layer : layers)
        for (int i = 0; i < tongues; ++i) {
            // Offset from the middle: five tongues give -0.4, -0.2, 0, 0.2 and 0.4. The height
            // factor below is then 0.52, 0.76, 1, 0.76 and 0.52, a peak in the centre.
            const double u = (i + 0.5) / tongues - 0.5;
            // The phase is multiplied by the whole numbers 1, 2 or 3, so tongues flicker at
            // different rates yet all return to their start when the cycle closes. The result
            // stays between 0.5 and 1.
            const double flicker = 0.75 + 0.25 * std::sin(phase * (1 + i % 3) + i * 1.7);
            const double height = h * 0.72 * (1 - std::abs(u) * 1.2) * flicker * layer.scale;
            tongue(b, w / 2.0 + u * w * 0.6, h * 0.9, w * 0.34 * layer.scale, height, std::sin(phase + i) * w * 0.06);
            b.fill(layer.colour.withAlpha(0.92)).end();
        }
    return c;
}

Canvas fight(int f) {
    Canvas c(140, 140);
    Brush b(c);
    const double t = f / 10.0;
    Canvas dust(140, 140);
    Brush db(dust);
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2 * pi / 7 + t * 2;
        db.circle(70 + std::cos(a) * 30, 80 + std::sin(a) * 16, 22 + 6 * std::sin(t * 2 * pi + i))
            .fill(Colour::hex(0xe6dcc8, 0.8))
            .end();
    }
    dust.blur(3);
    c.paint(dust, 0, 0);
    for (int i = 0; i < 8; ++i) {
        const double a = i * pi / 4 + t * 3;
        // Each spark flies outward and starts again at radius 10: for i = 0 and f = 7, 42 wraps to
        // 2 and the streak runs from 12 to 22.
        const double r0 = 10 + std::fmod(t * 60 + i * 7, 40), r1 = r0 + 10;
        cairo_new_path(c.cr());
        cairo_move_to(c.cr(), 70 + std::cos(a) * r0, 66 + std::sin(a) * r0);
        cairo_line_to(c.cr(), 70 + std::cos(a) * r1, 66 + std::sin(a) * r1);
        b.stroke(Colour::hex(0xffe070), 2.5).end();
    }
    const double clash = std::sin(t * 2 * pi) * 0.3;
    for (int side : {-1, 1}) {
        // Saving and restoring keeps the second sword from inheriting the shift and turn of the
        // first. Both pivot at (70, 66), mirrored by side, and swing between 0.4 and 1 radian from
        // upright.
        cairo_save(c.cr());
        cairo_translate(c.cr(), 70, 66);
        cairo_rotate(c.cr(), side * (0.7 + clash));
        b.roundRect(-3, -40, 6, 44, 2)
            .vertical(-40, Colour::hex(0xffffff), 4, Colour::hex(0x9fb0c0))
            .stroke(Colour::hex(0x2a1c12), 1.5)
            .end();
        b.roundRect(-10, 2, 20, 5, 2).fill(Colour::hex(0xb9852f)).stroke(Colour::hex(0x2a1c12), 1.5).end();
        cairo_restore(c.cr());
    }
    return c;
}

Canvas healing(int f) {
    Canvas c(110, 130);
    Brush b(c);
    Canvas glow(110, 130);
    Brush(glow).ellipse(55, 110, 44, 14).fill(Colour::hex(0x7fe07a, 0.45 + 0.2 * std::sin(f / 14.0 * 2 * pi))).end();
    glow.blur(6);
    c.paint(glow, 0, 0);
    for (int i = 0; i < 4; ++i) {
        const double t = std::fmod(f / 14.0 + i / 4.0, 1.0);
        const double x = 30 + (i * 17) % 50, y = 110 - t * 95, s = 8 + 5 * std::sin(t * pi);
        // Zero at both ends of the climb, so a cross fades in at the bottom and is gone before it
        // wraps from the top.
        const double a = std::sin(t * pi);
        b.roundRect(x - s * 0.3, y - s, s * 0.6, s * 2, 2)
            .fill(Colour::hex(0x5ccf3c, a))
            .stroke(Colour{1, 1, 1, a}, 1.5)
            .end();
        b.roundRect(x - s, y - s * 0.3, s * 2, s * 0.6, 2)
            .fill(Colour::hex(0x5ccf3c, a))
            .stroke(Colour{1, 1, 1, a}, 1.5)
            .end();
        // Covers the outline of the crossbar where it cuts through the upright, so that the two
        // bars read as one cross.
        b.roundRect(x - s * 0.3 + 1, y - s + 1, s * 0.6 - 2, s * 2 - 2, 2).fill(Colour::hex(0x5ccf3c, a)).end();
    }
    return c;
}

// The heads-up button of a burning castle: a brass ring round a dark disc with the flames in it.
Canvas alarmButton() {
    constexpr int size = 96;
    Canvas c(size, size);
    Brush b(c);
    b.shadow([](Brush& s) { s.circle(48, 50, 42); }, 0, 3, 4, 0.45);
    b.circle(48, 48, 42).radial(40, 36, 46, Colour::hex(0x7a2014), Colour::hex(0x2a0c08)).end();
    // A single still, frame 3 of 10 without smoke; the ring comes after it so that the flames stay
    // behind the brass.
    c.paint(flames(64, 72, 3, 10, 3, false), 16, 8);
    Brush ring(c);
    ring.circle(48, 48, 42).stroke(palette::brassDeep, 5).stroke(palette::brassLight, 2).end();
    return c;
}

} // namespace

void bakeFire(Studio& studio) {
    studio.picture("button/btn_baseOnFire.png", alarmButton());
    SheetPacker castle;
    SheetPacker building;
    for (int f = 0; f < 10; ++f) {
        castle.add(fmt::format("res/tarqenzhaohuo/tarqenshouchuanghuo{:02}.png", f), flames(170, 210, f, 10, 5, true));
        building.add(fmt::format("jianzhuranshao_{:05}.png", f), flames(110, 140, f, 10, 3, true));
    }
    studio.sheet("effect/basefire/tarqenzhaohuo", castle);
    studio.sheet("effect/basefire/jianzhuranshao", building);
    SheetPacker heal;
    for (int f = 0; f < 14; ++f) heal.add(fmt::format("r_p_jijia_jiaxue_{:05}.png", f), healing(f));
    studio.sheet("effect/build/r_p_jijia", heal);
    // Files count from 01 to 10 while the cycle starts at zero, hence f - 1.
    for (int f = 1; f <= 10; ++f) studio.picture(fmt::format("effect/fight/{:02}.png", f), fight(f - 1));
}

} // namespace vz::art
