/*
 * Bakes the pictures of objects on the sea map. The scenes follow one order: ground or water is
 * painted on the canvas, a Model is assembled from boxes, prisms and building pieces, and an
 * IsoPainter draws it on top at the same centre. Land scenes go through onIsland, which lifts the
 * model to the island's top, while floating ones place the painter at water level. The small
 * ownership flags are plain icons without a model.
 */
#include "families/Families.h"
#include "kit/Architecture.h"
#include "kit/Icons.h"
#include "kit/IsoPainter.h"
#include "kit/Terrain.h"

// The other things on the sea: the throne at the centre, ruins, drifting wreckage, camps, the two resource points with
// the flags of whoever holds them, and the fish cages of the player, allies and others.

namespace vz::art {

namespace {

using namespace palette;

// Draws a model standing on an island top whose centre is at (cx, cy) of the picture, raised by `height`.
void onIsland(const Canvas& c, Model m, double cx, double cy, double height) {
    // Picture y grows downward, so subtracting raises the model. `height` has to match the one
    // given to terrain::island, or the model floats or sinks: the throne's shore centre at 330
    // with height 18 puts the origin at 312.
    IsoPainter painter(c, cx, cy - height);
    painter.draw(m);
}

Canvas throne() {
    Canvas c(760, 520);
    const Shore shore{.cx = 380, .cy = 330, .halfWidth = 350, .halfHeight = 170, .roundness = 1.6, .seed = 21};
    terrain::island(c, shore, 18);
    terrain::meadow(c, shore, 18, 21);
    Model m;
    build::plinth(m, 110, 6, stone.darker(0.05));
    const Colour marble = Colour::hex(0xf4efe6);
    // Towers stand on the plinth's top, at z 6. Their centre at 96 plus radius 14 equals the
    // plinth's half side of 110, so a larger radius would overhang it.
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0}) build::tower(m, {sx * 96, sy * 96, 6}, 14, 70, marble, coin, 30, true);
    // The walls run between tower centres, so their ends are hidden inside the towers.
    for (auto [from, to] : {std::pair{Vec3{-96, -96, 6}, Vec3{96, -96, 6}},
                            {Vec3{-96, -96, 6}, Vec3{-96, 96, 6}},
                            {Vec3{96, -96, 6}, Vec3{96, 96, 6}},
                            {Vec3{-96, 96, 6}, Vec3{96, 96, 6}}})
        build::wall(m, from, to, 34, 8, marble.darker(0.03));
    m.box({-46, -46, 6}, {92, 92, 60}, marble);
    build::openings(m, {-46, -46, 6}, {92, 92, 60}, 4, true, coin.darker(0.3));
    build::crenellate(m, {-46, -46, 66}, {92, 92, 0}, marble, 6);
    // The three tiers form one continuous roof: each starts at the height where the last ends (66,
    // 86, 116) and with the radius it closed at (32, then 10), and the top one narrows to a point
    // at 142.
    m.prism({0, 0, 66}, 36, 20, 16, coin.darker(0.1), 32);
    m.prism({0, 0, 86}, 32, 30, 16, coin, 10);
    m.prism({0, 0, 116}, 10, 26, 10, coin.lighter(0.2), 0);
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0}) build::flag(m, {sx * 96, sy * 96, 6 + 70 + 14 * 0.28 + 30}, 22, titleRed);
    onIsland(c, m, 380, 330, 18);
    return c;
}

Canvas ruins() {
    Canvas c(640, 360);
    const Shore shore{.cx = 320, .cy = 220, .halfWidth = 300, .halfHeight = 130, .roundness = 1.4, .seed = 31};
    terrain::island(c, shore, 12);
    terrain::meadow(c, shore, 12, 31);
    Model m;
    const Colour old = stone.darker(0.16), moss = Colour::hex(0x7a9a5a);
    // What is left of a castle: towers broken at uneven heights, gapped walls, a roofless keep and rubble.
    const double towers[] = {40, 22, 30, 14};
    // Follows the loops, y changing fastest, so the heights 40, 22, 30 and 14 go to (-80, -70),
    // (-80, 70), (80, -70) and (80, 70).
    int t = 0;
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0}) {
            // A roof rise of 0 makes tower skip the roof, so the empty roof colour is not used.
            build::tower(m, {sx * 80, sy * 70, 0}, 13, towers[t], old, {}, 0);
            m.prism({sx * 80, sy * 70, towers[t]}, 13.5, 2, 10, moss, 12);
            ++t;
        }
    // A height of 0 marks a gap, here the pieces at x -50 and 10. The others are 18 long on a step
    // of 20, which leaves a narrow crack between neighbours.
    const double walls[] = {20, 0, 12, 26, 0, 16, 8};
    for (int i = 0; i < 7; ++i)
        if (walls[i] > 0) m.box({-70 + i * 20.0, -74, 0}, {18, 8, walls[i]}, old);
    for (int i = 0; i < 5; ++i)
        if (i != 2) m.box({-84, -56 + i * 24.0, 0}, {8, 22, 10.0 + (i * 7) % 14}, old);
    m.box({-26, -22, 0}, {52, 44, 34}, old.lighter(0.05));
    m.box({-26, -22, 34}, {20, 44, 10}, old.lighter(0.05));
    m.box({-22, -18, 0.5}, {44, 36, 2}, Colour::hex(0x5a4a3a));
    // The remainders scatter the rubble unevenly but identically on every bake: rock 1 lands at
    // (-23, 3). Adding 0.0 turns the integer sums into doubles, which the braced point requires.
    for (int i = 0; i < 12; ++i)
        terrain::rock(m, {-60 + (i * 37) % 150 + 0.0, -50 + (i * 53) % 120 + 0.0, 0}, 3 + i % 4 * 1.5, i * 40);
    terrain::pine(m, {-110, 40, 0}, 40);
    terrain::broadleaf(m, {100, -20, 0}, 34);
    onIsland(c, m, 320, 220, 12);
    return c;
}

Canvas drift() {
    Canvas c(200, 130);
    const Shore shore{.cx = 100, .cy = 70, .halfWidth = 70, .halfHeight = 32, .roundness = 1.8, .seed = 3};
    terrain::surf(c, shore);
    Model m;
    // The planks run from z -2 to 2, half below the water level, and vary in length: 36, 28, 20,
    // 36, 28.
    for (int i = 0; i < 5; ++i)
        m.box({-30 + i * 11.0, -18 + (i % 2) * 6.0, -2}, {9, 36 - (i % 3) * 8.0, 4}, wood.darker(0.1 * (i % 2)));
    m.box({-34, -6, 2}, {70, 5, 4}, wood.darker(0.3));
    m.box({4, 4, 2}, {12, 10, 9}, wood.lighter(0.15));
    m.prism({-20, 14, 0}, 5, 4, 8, wood.darker(0.2), 5.5);
    IsoPainter painter(c, 100, 70);
    painter.setShadow(0.2, 2);
    painter.draw(m);
    return c;
}

Canvas camp() {
    Canvas c(256, 200);
    const Shore shore{.cx = 128, .cy = 130, .halfWidth = 110, .halfHeight = 56, .roundness = 1.5, .seed = 41};
    terrain::island(c, shore, 10, false);
    Model m;
    const Vec3 tents[] = {{-22, -18, 0}, {18, -22, 0}, {-18, 20, 0}};
    for (int i = 0; i < 3; ++i) {
        m.prism(tents[i], 15, 22, 6, i == 1 ? titleRed : Colour::hex(0xf4efe2), 0, 30);
        // The doorway sits on the +x side, which faces the eye. At its height of 9 the tent has
        // narrowed from 15 to about 8.9, so a box reaching out to 15 shows clear of the slope.
        m.box(tents[i] + Vec3{10, -3, 0}, {5, 6, 9}, Colour::hex(0x3a2a1a));
    }
    m.prism({14, 18, 0}, 6, 2, 8, stone.darker(0.2));
    Solid& fire = m.prism({14, 18, 2}, 3.5, 8, 6, Colour::hex(0xffa030), 0);
    // A flame gives light, so it must not darken the ground. The reference is used at once, before
    // more solids are added to the model.
    fire.castsShadow = false;
    build::flag(m, {0, 0, 0}, 30, titleRed);
    onIsland(c, m, 128, 130, 10);
    return c;
}

// Shares one island layout between two kinds of site: trees with cut timber when `forest` is set,
// otherwise boulders with stone blocks. The separate seeds keep the two shores distinct.
Canvas resourcePoint(bool forest) {
    Canvas c(240, 200);
    const Shore shore{
        .cx = 120, .cy = 125, .halfWidth = 104, .halfHeight = 52, .roundness = 1.5, .seed = forest ? 51u : 61u};
    terrain::island(c, shore, 12, forest);
    Model m;
    if (forest) {
        // Nine trees in a three by three grid, each row shifted 4 along x, with heights
        // alternating between 34 and 41 to soften the regularity.
        for (int i = 0; i < 9; ++i)
            terrain::pine(m, {-30 + (i % 3) * 26.0 + (i / 3) * 4.0, -30 + (i / 3) * 24.0, 0}, 34 + (i * 7) % 14,
                          2 + i % 2);
        for (int i = 0; i < 3; ++i) m.box({24, 18 + i * 5.0, i * 4.0 * 0}, {20, 4, 4}, wood.lighter(0.1 * i));
    } else {
        // Integer division and remainder give two rows of three, with sizes from 12 to 19.
        for (int i = 0; i < 6; ++i)
            terrain::rock(m, {-24 + (i % 3) * 20.0, -20 + (i / 3) * 26.0, 0}, 12 + (i * 5) % 9, i * 30);
        m.box({20, 16, 0}, {14, 14, 12}, stone.darker(0.1));
        m.box({22, 18, 12}, {10, 10, 6}, stone);
    }
    onIsland(c, m, 120, 125, 12);
    return c;
}

Canvas occupyFlag(Colour cloth) {
    Canvas c(40, 48);
    Brush b(c);
    icons::flag(b, 0, 2, 44, cloth);
    return c;
}

// A floating pen: a square of posts and walkways round a patch of netted water.
Canvas cage(Colour owner) {
    Canvas c(256, 190);
    const Shore water{
        .cx = 128, .cy = 115, .halfWidth = 112, .halfHeight = 56, .roundness = 1.05, .wobble = 0, .seed = 1};
    terrain::surf(c, water);
    Brush b(c);
    // The diamond is centred on (128, 115), the origin given to the painter below, so the water
    // stays under the pen if both move together.
    b.polygon({128, 70, 222, 115, 128, 160, 34, 115}).fill(Colour::hex(0x3fb8c8, 0.75)).end();
    for (int i = 1; i < 6; ++i) {
        // Each t gives one line in either direction between opposite edges. At t 0.5 the first
        // runs from (81, 92.5) to (175, 137.5), through the centre.
        const double t = i / 6.0;
        cairo_new_path(c.cr());
        cairo_move_to(c.cr(), 128 - 94 * t, 70 + 45 * t), cairo_line_to(c.cr(), 222 - 94 * t, 115 + 45 * t);
        cairo_move_to(c.cr(), 128 + 94 * t, 70 + 45 * t), cairo_line_to(c.cr(), 34 + 94 * t, 115 + 45 * t);
        b.stroke(Colour{1, 1, 1, 0.35}, 1).end();
    }
    Model m;
    constexpr double half = 52;
    for (auto [from, to] : {std::pair{Vec3{-half, -half, 0}, Vec3{half, -half, 0}},
                            {Vec3{-half, -half, 0}, Vec3{-half, half, 0}},
                            {Vec3{half, -half, 0}, Vec3{half, half, 0}},
                            {Vec3{-half, half, 0}, Vec3{half, half, 0}}}) {
        // Padding by 3 on every side makes the walkway 6 wide and carries it past the corners,
        // where neighbours overlap: the first starts at (-55, -55) and measures 110 by 6.
        const Vec3 least{std::min(from.x, to.x) - 3, std::min(from.y, to.y) - 3, 0};
        m.box(least, {std::abs(to.x - from.x) + 6, std::abs(to.y - from.y) + 6, 3}, wood.lighter(0.1));
    }
    // A three by three grid without its middle leaves eight posts, at the corners and halfway
    // along the sides.
    for (double sx : {-1.0, 0.0, 1.0})
        for (double sy : {-1.0, 0.0, 1.0})
            if (sx != 0 || sy != 0) m.prism({sx * half, sy * half, 0}, 3, 14, 6, wood.darker(0.2));
    build::flag(m, {half, half, 3}, 24, owner);
    build::flag(m, {-half, -half, 3}, 24, owner);
    IsoPainter painter(c, 128, 115);
    painter.setShadow(0.18, 2);
    painter.draw(m);
    return c;
}

} // namespace

// Owner colours are shared between flags and cages: green for self, blue for ally, red for other.
// In the resource pictures, the wooded site is stored as metal and the rocky one as oil.
void bakeWorldObjects(Studio& studio) {
    studio.picture("world/throne.png", throne());
    studio.picture("world/ruins.png", ruins());
    studio.picture("world/drift_1.png", drift());
    studio.picture("world/camp.png", camp());
    studio.picture("world/resource_metal.png", resourcePoint(true));
    studio.picture("world/resource_oil.png", resourcePoint(false));
    studio.picture("world/occupy_self.png", occupyFlag(actGreen));
    studio.picture("world/occupy_ally.png", occupyFlag(leadBlue));
    studio.picture("world/occupy_other.png", occupyFlag(titleRed));
    studio.picture("world/cage_self.png", cage(actGreen));
    studio.picture("world/cage_ally.png", cage(leadBlue));
    studio.picture("world/cage_other.png", cage(titleRed));
}

} // namespace vz::art
