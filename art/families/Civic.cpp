/*
 * Builds each building as a Model of boxes and prisms sized by its stage, then renders it to
 * pictures. civicDesign picks the builder by kind and returns the model with the half-width of its
 * plinth and a picture height; bakeCivic turns these into one picture per stage and two more per
 * kind for the world. The builders work out the half-width for themselves and civicDesign repeats
 * the same formula, so the two must change together.
 */
#include "families/Families.h"
#include "kit/Architecture.h"

#include <fmt/format.h>

#include <cmath>

// The island's other buildings: the treasury (ten stages), the hospital, the moon well, the academy and the
// watchtower (five stages each).

namespace vz::art {

namespace {

using namespace palette;

// The plinth grows by 1 a stage rather than 2, so ten stages end at a half-width of 44, where the
// hospital's five also end.
Model treasury(double stage) {
    Model m;
    const double half = 34 + stage;
    build::plinth(m, half, 3, Colour::hex(0xbfb39c));
    const double k = 30 + stage * 1.6, h = 18 + stage * 2;
    const Vec3 vault{-k / 2, -k / 2, 3};
    m.box(vault, {k, k, h}, stone.lighter(0.05));
    build::crenellate(m, vault + Vec3{0, 0, h}, {k, k, 0}, stone, 3);
    // A dome of gold that swells and rises with the hoard.
    const double dr = k * 0.38;
    // Each of the three prisms starts at the height and radius where the one below ends, so the
    // dome has no gaps. At stage 1, h is 20 and dr about 12, which puts their feet at z = 23, 30
    // and 37.2.
    m.prism({0, 0, 3 + h}, dr, 6 + stage, 14, coin.darker(0.1), dr * 0.85);
    m.prism({0, 0, 3 + h + 6 + stage}, dr * 0.85, dr * 0.6, 14, coin, dr * 0.35);
    m.prism({0, 0, 3 + h + 6 + stage + dr * 0.6}, dr * 0.35, 4 + stage * 0.6, 10, coin.lighter(0.2), 0);
    m.box({k / 2, -5, 3}, {1.2, 10, 12}, Colour::hex(0x5a3a22));
    if (stage >= 3)
        for (double y : {-k / 2 + 3, k / 2 - 3}) m.prism({k / 2 + 3, y, 3}, 2, h - 2, 8, stone.lighter(0.1));
    // One chest is added a stage, up to four: stage 5 has one, stage 7 three, and from stage 8 on
    // the count stays at four.
    if (stage >= 5)
        for (int i = 0; i < std::min(4.0, stage - 4); ++i) {
            const Vec3 chest{half - 12.0, -half + 6 + i * 9.0, 3};
            m.box(chest, {7, 6, 5}, wood);
            m.box(chest + Vec3{0, 0, 5}, {7, 6, 2}, coin.darker(0.2));
        }
    if (stage >= 8)
        for (double sx : {-1.0, 1.0})
            for (double sy : {-1.0, 1.0})
                build::tower(m, {sx * k / 2, sy * k / 2, 3}, 4.5, h + 10, stone, coin.darker(0.1), 10);
    return m;
}

Model hospital(double stage) {
    Model m;
    const double half = 34 + stage * 2;
    build::plinth(m, half, 3, Colour::hex(0xbfb39c));
    const Vec3 hall{-20, -half + 8, 3};
    const Vec3 size{34 + stage * 2, 28, 20 + stage * 2.5};
    const Colour walls = Colour::hex(0xf4efe6);
    build::house(m, hall, size, walls, Colour::hex(0x4f9a6a), 12 + stage, true);
    build::openings(m, hall, size, 3, true);
    // A red cross on the face turned to the eye.
    const Vec3 face{hall.x + size.x / 2, hall.y + size.y, hall.z + size.z * 0.62};
    m.box(face + Vec3{-1.5, 0, -5}, {3, 0.8, 10}, titleRed);
    m.box(face + Vec3{-5, 0, -1.5}, {10, 0.8, 3}, titleRed);
    if (stage >= 2) {
        const Vec3 wing{-half + 6, -half + 38, 3};
        // The wing starts 2 beyond the hall, which ends at -half + 36. Its size is written out
        // again for the openings and must stay the same in both calls.
        build::house(m, wing, {24, 22 + stage * 2, 16 + stage * 2}, walls, Colour::hex(0x4f9a6a), 10, false);
        build::openings(m, wing, {24, 22 + stage * 2, 16 + stage * 2}, 2, false);
    }
    if (stage >= 4) build::tower(m, {half - 10, half - 12, 3}, 6, 34 + stage * 3, walls, Colour::hex(0x4f9a6a), 14);
    m.box({half - 14, -half + 10, 3}, {8, 2, 10}, Colour::hex(0x7fbf6a));
    return m;
}

Model well(double stage) {
    Model m;
    const double half = 32 + stage * 2;
    build::plinth(m, half, 3, Colour::hex(0xd6cdb8));
    const double r = 12 + stage * 1.6;
    m.prism({0, 0, 3}, r + 3, 7, 14, stone.darker(0.05));
    // The water lies as a thin disc inside the rim's top.
    Solid& water = m.prism({0, 0, 10}, r, 0.4, 14, Colour::hex(0x7fd8f6));
    water.castsShadow = false;
    // Pillars carrying a roof, and from the third stage a crescent moon above it.
    const int pillars = stage >= 3 ? 6 : 4;
    // The pillars stand on the rim at z = 10 and end at 34 + stage * 2, the same value as top
    // below, so that the roof rests on them.
    for (int i = 0; i < pillars; ++i) {
        const double a = (i * 360.0 / pillars + 45) * std::numbers::pi / 180;
        m.prism({std::cos(a) * (r + 1.5), std::sin(a) * (r + 1.5), 10}, 1.6, 24 + stage * 2, 6, stone.lighter(0.1));
    }
    const double top = 34 + stage * 2;
    m.prism({0, 0, top}, r + 6, 3, 14, slate.lighter(0.1));
    m.prism({0, 0, top + 3}, r + 6, 12 + stage * 1.5, 14, slate, 0);
    if (stage >= 3) {
        // This is the tip of the roof's cone: top + 3 plus its height of 12 + stage * 1.5. The
        // boxes run from 200 to 332 degrees, the lower part of an oval, so the crescent opens
        // upwards and its lowest point meets the tip.
        const double z = top + 15 + stage * 1.5;
        for (int i = 0; i < 7; ++i) {
            const double a = (200 + i * 22.0) * std::numbers::pi / 180;
            m.box({std::cos(a) * 5 - 1, 0, z + 6 + std::sin(a) * 6}, {2.2, 2.2, 2.4}, Colour::hex(0xfff0a8));
        }
    }
    return m;
}

Model academy(double stage) {
    Model m;
    const double half = 34 + stage * 2;
    build::plinth(m, half, 3, Colour::hex(0xbfb39c));
    const Vec3 hall{-half + 8, -10, 3};
    const Vec3 size{30 + stage * 2, 26, 18 + stage * 2};
    build::house(m, hall, size, Colour::hex(0xe9dcc0), slate, 12, true);
    build::openings(m, hall, size, 3, true);
    const double th = 40 + stage * 9;
    build::tower(m, {10, -12, 3}, 10 + stage * 0.6, th, Colour::hex(0xe9dcc0), slate, 0);
    // The observatory: a dome with a brass telescope.
    const double dr = 11 + stage * 0.6;
    m.prism({10, -12, 3 + th}, dr, 4, 12, Colour::hex(0x5a83c0), dr * 0.8);
    m.prism({10, -12, 7 + th}, dr * 0.8, dr * 0.5, 12, Colour::hex(0x5a83c0).lighter(0.1), 0);
    // The telescope starts 2 from the tower's axis, inside the dome, and sticks out through its
    // side.
    if (stage >= 2) m.box({12, -12, 7 + th + dr * 0.3}, {12, 2.4, 2.4}, brassDeep);
    if (stage >= 4) build::flag(m, {-half + 10, -10 + 13, 3 + size.z + 12}, 12, leadBlue);
    return m;
}

Model watchtower(double stage) {
    Model m;
    const double half = 30 + stage * 2;
    build::plinth(m, half, 3, Colour::hex(0xbfb39c));
    const double th = 50 + stage * 12;
    build::tower(m, {0, 0, 3}, 12 + stage, th, stone, roof, 0, true);
    // A lantern room with a warm light, under a red cap.
    const double lz = 3 + th + (12 + stage) * 0.28;
    for (int i = 0; i < 6; ++i) {
        const double a = (i * 60 + 30) * std::numbers::pi / 180;
        m.prism({std::cos(a) * 8, std::sin(a) * 8, lz}, 1.2, 12, 5, Colour::hex(0x3a2a1a));
    }
    Solid& lamp = m.prism({0, 0, lz}, 6, 10, 8, Colour::hex(0xffd36a));
    lamp.castsShadow = false;
    m.prism({0, 0, lz + 12}, 11, 12, 10, roof, 0);
    m.box({12 + stage - 1.0, -4, 3}, {1.6, 8, 12}, Colour::hex(0x5a3a22));
    if (stage >= 3) m.box({-half + 6, half - 20, 3}, {16, 14, 12}, stone.darker(0.05));
    return m;
}

} // namespace

// kind must be 6 to 10, since kind - 7 indexes both tables, whose entries must keep the same
// order. The two taller kinds, 9 and 10, get a picture height of 300.
BuildingDesign civicDesign(int kind, int stage) {
    if (kind == 6) return {treasury(stage), 34.0 + stage, 240};
    using Design = Model (*)(double);
    constexpr Design designs[] = {hospital, well, academy, watchtower};
    constexpr double halves[] = {34, 32, 34, 30};
    return {designs[kind - 7](stage), halves[kind - 7] + stage * 2, kind >= 9 ? 300 : 240};
}

void bakeCivic(Studio& studio) {
    for (int kind = 6; kind <= 10; ++kind) {
        const int stages = kind == 6 ? 10 : 5;
        for (int stage = 1; stage <= stages; ++stage) {
            const BuildingDesign d = civicDesign(kind, stage);
            studio.picture(fmt::format("building/building_{}_{}.png", kind, stage),
                           build::picture(d.model, 200, d.height, d.half));
        }
        const BuildingDesign second = civicDesign(kind, 2), first = civicDesign(kind, 1);
        studio.picture(fmt::format("world/buildingList_0{}.png", kind), build::listPicture(second.model, second.half));
        studio.picture(fmt::format("world/building_{}.png", kind),
                       build::picture(first.model, 200, first.height, first.half));
    }
}

} // namespace vz::art
