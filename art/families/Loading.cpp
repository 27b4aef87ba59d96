/*
 * Paints the loading background and the window icon from code, back to front, so whatever is drawn
 * later covers what came before. The background lays down sky and sea, then the island, then
 * gathers trees and castle in one Model that an IsoPainter draws in a single pass, and ends with
 * the ship and the title. The icon is a smaller run through the same steps. Scatter comes from
 * fixed seeds and loop formulas, and bakeLoading hands the finished canvases to the Studio.
 */
#include "families/Families.h"
#include "kit/Architecture.h"
#include "kit/IsoPainter.h"
#include "kit/Panels.h"
#include "kit/Terrain.h"
#include "kit/Vessel.h"

#include <cmath>
#include <numbers>

// The first picture a player sees: a castle island in a sunny sea with a ship coming in, under the game's name; and
// the window's icon.

namespace vz::art {

namespace {

using namespace palette;

void title(const Canvas& c, double cx, double cy, double size) {
    Brush b(c);
    const char* name = "Vazeroz";
    b.text(name, Font::title, size, cx + 3, cy + 5, Colour::hex(0x0b1a28, 0.55), Colour::hex(0x0b1a28, 0.55),
           size * 0.16);
    b.text(name, Font::title, size, cx, cy, brassLight, Colour::hex(0x5e3a10), size * 0.12);
    // Gold light on the upper half of the letters.
    Canvas shine(c.width(), c.height());
    Brush s(shine);
    s.text(name, Font::title, size, cx, cy, palette::white);
    Canvas mask(c.width(), c.height());
    // The band is strongest at its top edge and fades to nothing a little above the text's centre:
    // with cy 150 and size 118 it runs from y 79.2 to 138.2.
    Brush(mask)
        .roundRect(0, cy - size * 0.6, c.width(), size * 0.5, 0)
        .vertical(cy - size * 0.6, Colour{1, 1, 1, 0.7}, cy - size * 0.1, Colour{1, 1, 1, 0})
        .end();
    // The white letters are the source and the band is the mask, so light lands only where both
    // have alpha, not on the sky between letters.
    cairo_save(c.cr());
    cairo_set_source_surface(c.cr(), shine.surface(), 0, 0);
    cairo_mask_surface(c.cr(), mask.surface(), 0, 0);
    cairo_restore(c.cr());
}

Canvas background() {
    constexpr int w = 640, h = 1136;
    Canvas c(w, h);
    Brush b(c);
    // Sky, sun and clouds over the upper third, then the sea.
    b.roundRect(0, 0, w, 430, 0).vertical(0, Colour::hex(0x6fb8e8), 430, Colour::hex(0xcfeaf4)).end();
    // The glow gets its own canvas because the blur works on a whole canvas; the crisp disc is
    // painted afterwards on top.
    Canvas sun(w, 430);
    Brush(sun).circle(470, 150, 120).fill(Colour::hex(0xfff6c8, 0.7)).end();
    sun.blur(30);
    c.paint(sun, 0, 0);
    b.circle(470, 150, 44).fill(Colour::hex(0xfffbe8)).end();
    // Soft clouds, and a haze where the sky meets the sea.
    Canvas clouds(w, 440);
    Brush cb(clouds);
    for (int i = 0; i < 5; ++i) {
        const double x = 40 + i * 150.0, y = 270 + (i % 2) * 50.0;
        for (int k = 0; k < 4; ++k)
            cb.circle(x + k * 26 - 40, y - (k % 2) * 16, 34 - (k % 3) * 6).fill(Colour{1, 1, 1, 0.92}).end();
    }
    clouds.blur(3);
    c.paint(clouds, 0, 0);
    b.roundRect(0, 380, w, 60, 0).vertical(380, Colour{1, 1, 1, 0}, 440, Colour{1, 1, 1, 0.55}).end();
    // The sea starts at 420 while the sky reaches 430, so no row is left bare. That matters
    // because the result is saved as a JPEG, which has no transparency.
    b.roundRect(0, 420, w, h - 420, 0).vertical(420, Colour::hex(0x4fb8d0), h, seaDeep.darker(0.15)).end();
    for (int i = 0; i < 40; ++i) {
        // Squaring i spreads the glints further apart towards the viewer, from y 440 to about
        // 1124, inside the 1136 rows. The modulo scatters x: i = 5 gives 685 % 640 = 45.
        const double y = 440 + i * i * 0.45, x = (i * 137) % w;
        b.ellipse(x, y, 20 + i * 1.5, 2 + i * 0.08).fill(Colour{1, 1, 1, 0.18}).end();
    }
    // The castle island, as the map draws it, seen larger.
    const Shore shore{.cx = 320, .cy = 780, .halfWidth = 290, .halfHeight = 145, .roundness = 1.4, .seed = 77};
    terrain::island(c, shore, 22);
    terrain::meadow(c, shore, 22, 77);
    Model m;
    for (int i = 0; i < 10; ++i) {
        // Ten steps of 0.63 radians make 6.3, almost exactly a full circle, so the pines ring the
        // castle evenly.
        const double a = i * 0.63 + 0.3;
        terrain::pine(m, {std::cos(a) * 120 + 10, std::sin(a) * 120 + 10, 0}, 36 + (i % 3) * 8, 2);
    }
    build::plinth(m, 62, 3, stone.darker(0.05));
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0}) build::tower(m, {sx * 52, sy * 52, 3}, 11, 56, stone, slate, 22, true);
    // The first pair names its type because the list takes its element type from it; the others
    // can then be bare braces.
    for (auto [from, to] : {std::pair{Vec3{-52, -52, 3}, Vec3{52, -52, 3}},
                            {Vec3{-52, -52, 3}, Vec3{-52, 52, 3}},
                            {Vec3{52, -52, 3}, Vec3{52, 52, 3}},
                            {Vec3{-52, 52, 3}, Vec3{52, 52, 3}}})
        build::wall(m, from, to, 28, 6, stone.darker(0.04));
    m.box({-26, -26, 3}, {52, 52, 86}, stone);
    build::openings(m, {-26, -26, 3}, {52, 52, 86}, 3, true);
    build::crenellate(m, {-26, -26, 89}, {52, 52, 0}, stone, 4);
    build::tower(m, {0, 0, 89}, 14, 30, stone, slate, 30);
    // The flag height repeats the tower's numbers: base 3, height 56, 0.28 of radius 11 and the
    // top's 22, together 84.08. Change it along with the towers.
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0}) build::flag(m, {sx * 52, sy * 52, 3 + 56 + 11 * 0.28 + 22}, 16, brassLight);
    // The origin is raised by the same 22 that the island and meadow received, so the castle
    // stands on the raised ground.
    IsoPainter painter(c, 320, 780 - 22, 1.3);
    painter.draw(m);
    // A ship coming in from the lower left.
    Model ship = vessel({62, 20, 8, Colour::hex(0x7a4a2a), Colour::hex(0xc89a64), 2, 26, 18, palette::white,
                         Colour::hex(0xe04a36), false, true},
                        20);
    ship.turn(IsoPainter::turnFor(-30));
    IsoPainter sea(c, 150, 1010, 1.6);
    sea.setShadow(0.18, 3);
    // Surf goes down before the ship so that the hull covers its middle.
    terrain::surf(c, {.cx = 150, .cy = 1010, .halfWidth = 60, .halfHeight = 22, .roundness = 2, .seed = 3});
    sea.draw(ship);
    title(c, w / 2.0, 150, 118);
    return c;
}

Canvas windowIcon() {
    Canvas c(256, 256);
    Brush b(c);
    b.roundRect(8, 8, 240, 240, 48)
        .vertical(8, seaLight, 248, seaDeep)
        .stroke(brassLight, 8)
        .stroke(brassDeep, 3)
        .end();
    const Shore shore{.cx = 128, .cy = 160, .halfWidth = 96, .halfHeight = 46, .roundness = 1.5, .seed = 8};
    terrain::island(c, shore, 12);
    Model m;
    build::tower(m, {0, 0, 0}, 20, 70, stone, slate, 34, true);
    build::flag(m, {0, 0, 70 + 20 * 0.28 + 34}, 18, titleRed);
    IsoPainter painter(c, 128, 160 - 12);
    painter.draw(m);
    return c;
}

} // namespace

void bakeLoading(Studio& studio) {
    studio.photo("loading/background.jpg", background());
    if (studio.makingContact()) studio.preview("background", background());
    studio.picture("icon/window.png", windowIcon());
}

} // namespace vz::art
