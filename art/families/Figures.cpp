#include "families/Families.h"
#include "kit/Brush.h"
#include "kit/IsoPainter.h"
#include "kit/People.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

// The little people and birds of the island: citizens, builders, soldiers marching out, and the albatross. The
// people are solid models, walked by swinging their legs and arms, in the same light as the buildings.

namespace vz::art {

namespace {

constexpr double pi = std::numbers::pi;

// Draws a model person facing a screen heading (degrees clockwise from east), with a dark rim of about one point
// where the map shows it and a soft shadow at its feet, so that it reads against grass, sand and stone alike.
Canvas figure(Model m, double heading, int size, double scale) {
    m.turn(IsoPainter::turnFor(heading));
    const double originX = size / 2.0, originY = size * 0.82;
    Canvas body(size, size);
    IsoPainter painter(body, originX, originY, scale);
    painter.setShadow(0, 0);
    painter.draw(m);

    Canvas c(size, size);
    Canvas shade(size, size);
    Brush(shade).ellipse(originX + scale, originY, 4.2 * scale, 2.1 * scale).fill(Colour::hex(0x0a2030, 0.4)).end();
    shade.blur(static_cast<int>(scale));
    c.paint(shade, 0, 0);
    const Canvas rim = body.silhouette(Colour::hex(0x1c1a24, 0.85));
    const double w = 0.75 * scale;
    for (auto [dx, dy] : {std::pair{-w, 0.0}, {w, 0.0}, {0.0, -w}, {0.0, w}}) c.paint(rim, dx, dy);
    c.paint(body, 0, 0);
    return c;
}

// A seabird from above, wings at the given phase of a beat.
Canvas albatross(int f) {
    Canvas c(80, 64);
    Brush b(c);
    const double beat = std::sin(f / 30.0 * 2 * pi);
    const double span = 30 * (0.55 + 0.45 * std::abs(beat));
    const double lift = beat * 6;
    Canvas shade(80, 64);
    Brush(shade).ellipse(46, 52, span * 0.9, 5).fill(Colour::hex(0x0a3a5a, 0.22)).end();
    shade.blur(2);
    c.paint(shade, 0, 0);
    for (int side : {-1, 1}) {
        b.polygon({40, 28, 40 - 4, 28 + side * 2.0, 40 - 8, 28 + side * span * 0.55 - lift, 40 + 2,
                   28 + side * span - lift, 40 + 6, 28 + side * 3.0})
            .fill(Colour::hex(0xf4f6f8))
            .stroke(Colour::hex(0x3a4a5a), 1.2)
            .end();
        b.polygon({40 - 6, 28 + side * span * 0.6 - lift, 40 + 2, 28 + side * span - lift, 40 - 2,
                   28 + side * span * 0.8 - lift})
            .fill(Colour::hex(0x2a3440))
            .end();
    }
    b.ellipse(40, 28, 11, 3.6).fill(palette::white).stroke(Colour::hex(0x3a4a5a), 1.2).end();
    b.polygon({51, 27, 56, 28, 51, 29.5}).fill(Colour::hex(0xf2c14e)).end();
    b.polygon({29, 28, 24, 25.5, 24, 30.5}).fill(palette::white).stroke(Colour::hex(0x3a4a5a), 1).end();
    return c;
}

} // namespace

void bakeFigures(Studio& studio) {
    const Outfit citizen{Colour::hex(0x3d8fd8), Colour::hex(0x6b4a2a), Colour::hex(0xe8c070)};
    // Rows face south-east, east and north-east; the map mirrors them for the other three.
    constexpr double rows[] = {30, 0, -30};
    SheetPacker people;
    for (int r = 0; r < 3; ++r) {
        for (int f = 0; f < 8; ++f)
            people.add(fmt::format("rd_move_{}_{:04}.png", r, f), figure(person(citizen, f / 8.0), rows[r], 80, 2.5));
        for (int f = 0; f < 3; ++f)
            people.add(fmt::format("rd_idle_{}_{:04}.png", r, f),
                       figure(person(citizen, 0, f == 1 ? 1.2 : 0), rows[r], 80, 2.5));
    }
    studio.sheet("effect/citizens/rd_01", people);

    const Outfit builder{Colour::hex(0xd2553c), Colour::hex(0x4a3a2a), Colour::hex(0xf2c14e), Outfit::Head::cap,
                         Outfit::Right::hammer};
    for (int f = 0; f < 5; ++f)
        studio.picture(fmt::format("effect/build/worker/work_1_{}.png", f),
                       figure(person(builder, 0, 4 * std::sin(f / 5.0 * 2 * pi)), 30, 80, 2.5));
    for (int row = 1; row <= 2; ++row) {
        for (int f = 0; f < 6; ++f)
            studio.picture(fmt::format("effect/build/worker/move_{}_{}.png", row, f),
                           figure(person(builder, f / 6.0), row == 1 ? 30 : -30, 80, 2.5));
        for (int f = 0; f < 2; ++f)
            studio.picture(fmt::format("effect/build/worker/stand_{}_{}.png", row, f),
                           figure(person(builder, 0, f * 1.0), row == 1 ? 30 : -30, 80, 2.5));
    }

    // Soldiers of each barracks, in rows facing north-east, east and south-east of the marching order.
    using H = Outfit::Head;
    using R = Outfit::Right;
    using L = Outfit::Left;
    const std::pair<int, Outfit> troops[] = {
        {2, {Colour::hex(0x4f8f45), Colour::hex(0x5a4a3a), Colour::hex(0x3f6f35), H::hood, R::bow}},
        {3, {Colour::hex(0xc0392b), Colour::hex(0x3a3a4a), {}, H::helmet, R::sword, L::shield}},
        {4, {Colour::hex(0x27466a), Colour::hex(0xf4efe6), Colour::hex(0x14293d), H::tricorn, R::musket}},
        {5, {Colour::hex(0x9a6238), Colour::hex(0x3a3a4a), Colour::hex(0x5a4a3a), H::cap, R::hammer}},
    };
    constexpr double soldierRows[] = {-30, 0, 30};
    for (const auto& [bid, outfit] : troops) {
        const int frames = bid == 2 ? 8 : bid == 5 ? 9 : 7;
        // The map shows the second kind at 0.8 and the others at 0.3, so those are drawn larger: all come out at the
        // citizens' size.
        const int size = bid == 2 ? 84 : 220;
        const double scale = bid == 2 ? 2.2 : 5.8;
        for (int row = 1; row <= 3; ++row)
            for (int f = 0; f < frames; ++f)
                studio.picture(
                    fmt::format("effect/soldier/{}/{}_{}_{}.png", bid, bid, row, f),
                    figure(person(outfit, static_cast<double>(f) / frames), soldierRows[row - 1], size, scale));
    }

    SheetPacker birds;
    for (int f = 1; f <= 30; ++f) birds.add(fmt::format("albatross_walk_top_{:05}.png", f), albatross(f));
    studio.sheet("effect/flybird/albatross_walk_top", birds);
}

} // namespace vz::art
