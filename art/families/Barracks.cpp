#include "families/Families.h"
#include "kit/Architecture.h"
#include "kit/Vessel.h"

#include <fmt/format.h>

// The four training grounds, five stages each. Each kind keeps its own silhouette as it grows: the archery range with
// its targets, the barracks' stone hall, the dockyard's slipway and boathouse, the workshop's forge and engines.

namespace vz::art {

namespace {

using namespace palette;

double halfOf(double stage) {
    return 34 + stage * 2;
}

void target(Model& m, Vec3 foot) {
    m.box(foot + Vec3{-0.8, -0.8, 0}, {1.6, 1.6, 9}, wood.darker(0.2));
    const Colour rings[] = {Colour::hex(0xf4efe2), titleRed, Colour::hex(0xf4efe2), titleRed};
    for (int i = 0; i < 4; ++i)
        m.box(foot + Vec3{1 + i * 0.5, -5.5 + i * 1.2, 8 + i * 1.2}, {0.6, 11 - i * 2.4, 11 - i * 2.4}, rings[i]);
}

Model archers(double stage) {
    Model m;
    const double half = halfOf(stage);
    build::plinth(m, half, 3, stage >= 4 ? Colour::hex(0xbfb39c) : Colour::hex(0xcdb78a));
    const Vec3 hall{-half + 8, -14, 3};
    const Vec3 size{22 + stage * 3, 22, 16 + stage * 2};
    build::house(m, hall, size, wood.lighter(0.3), Colour::hex(0x5f8f45), 10 + stage, true);
    build::openings(m, hall, size, 2, true);
    target(m, {half - 10, -half + 16, 3});
    if (stage >= 2) target(m, {half - 10, -half + 34, 3});
    if (stage >= 3) {
        const Vec3 foot{-half + 8, half - 18, 3};
        const double th = 26 + stage * 5;
        build::lookout(m, foot, th, 9, Colour::hex(0x5f8f45));
        if (stage >= 5) build::flag(m, foot + Vec3{5, 5, th + 17}, 12, actGreen);
    }
    if (stage >= 4) build::palisade(m, half - 3, 8, wood);
    return m;
}

Model swordsmen(double stage) {
    Model m;
    const double half = halfOf(stage);
    build::plinth(m, half, 3, Colour::hex(0xbfb39c));
    const Vec3 hall{-half + 6, -half + 8, 3};
    const Vec3 size{half * 1.2, 26, 18 + stage * 3};
    build::house(m, hall, size, stone, roof, 12 + stage, true);
    build::openings(m, hall, size, 3, true);
    if (stage >= 2) {
        const Vec3 wing{-half + 6, -half + 36, 3};
        const Vec3 wsize{24, half * 0.9, 14 + stage * 2.5};
        build::house(m, wing, wsize, stone, roof, 10 + stage, false);
        build::openings(m, wing, wsize, 2, false);
    }
    // A practice post with a crossbar, and a rack of blades.
    m.box({half - 12, half - 14, 3}, {2, 2, 16}, wood);
    m.box({half - 12, half - 20, 14}, {2, 14, 2}, wood);
    for (int i = 0; i < 3; ++i) m.box({half - 8, -4 + i * 4.0, 3}, {1, 1, 14}, Colour::hex(0xc9d2dc));
    if (stage >= 4) build::tower(m, {half - 10, -half + 10, 3}, 7, 30 + stage * 4, stone, roof, 14, true);
    if (stage >= 5) build::flag(m, {-half + 8, -half + 8, 3 + 18 + stage * 3 + 18}, 14, titleRed);
    return m;
}

Model dockyard(double stage) {
    Model m;
    const double half = halfOf(stage);
    build::plinth(m, half, 3, Colour::hex(0xc4b08a));
    // A slipway running down to the water at the front, with a hull on the stocks that grows with the yard.
    m.box({-4, -half + 4, 0}, {half + 4, 22, 3.5}, wood.lighter(0.15));
    Model hull = vessel({18 + stage * 4, 9 + stage, 4, wood, wood.lighter(0.3), stage >= 4 ? 1 : 0, 10, 8,
                         palette::white, titleRed, false, false},
                        0);
    hull.move({half * 0.3, -half + 15, 4});
    m.append(hull);
    for (int i = 0; i < 3; ++i) m.box({-2 + i * 10.0, -half + 4, 3.5}, {1.5, 22, 4}, wood.darker(0.2));
    // The boathouse behind, and a crane once the yard is grown.
    const Vec3 shed{-half + 6, -4, 3};
    const Vec3 size{26 + stage * 2, half + 2, 16 + stage * 2};
    build::house(m, shed, size, wood.lighter(0.25), slate, 12 + stage, false);
    build::openings(m, shed, size, 2, true);
    if (stage >= 3) {
        m.box({half - 10, half - 10, 3}, {4, 4, 30 + stage * 3}, wood.darker(0.2));
        m.box({half - 30, half - 9.5, 30 + stage * 3}, {26, 3, 3}, wood);
        m.box({half - 28, half - 8.5, 18 + stage * 3}, {0.6, 0.6, 12}, Colour::hex(0x3a2a1a));
    }
    if (stage >= 5) build::flag(m, {-half + 8, half - 6, 3}, 34, leadBlue);
    return m;
}

Model workshop(double stage) {
    Model m;
    const double half = halfOf(stage);
    build::plinth(m, half, 3, Colour::hex(0xbfb39c));
    const Vec3 hall{-half + 6, -half + 8, 3};
    const Vec3 size{half * 1.1, 28, 18 + stage * 3};
    build::house(m, hall, size, Colour::hex(0xb8a888), roof.darker(0.15), 12 + stage, true);
    build::openings(m, hall, size, 2, true);
    // A brick chimney that smokes above the forge, taller as the workshop grows.
    m.box({hall.x + 4, hall.y + 4, 3}, {7, 7, size.z + 18 + stage * 3}, Colour::hex(0x9a4a3a));
    m.box({hall.x + 3, hall.y + 3, size.z + 21 + stage * 3}, {9, 9, 2}, Colour::hex(0x7a3a2a));
    // Outside stands its latest engine: a catapult, then a cannon.
    const Vec3 yard{half - 20, half - 22, 3};
    m.box(yard, {16, 10, 3}, wood);
    if (stage < 3) {
        m.box(yard + Vec3{6, 4, 3}, {2, 2, 10}, wood.darker(0.2));
        m.box(yard + Vec3{-2, 4.4, 12}, {18, 1.2, 1.2}, wood.darker(0.1));
    } else {
        Model barrel;
        barrel.prism({0, 0, 0}, 3, 16, 10, Colour::hex(0x4a525c), 2.5);
        barrel.forEachPoint([&](Vec3& p) { p = {yard.x + 2 + p.z, yard.y + 5 + p.y, yard.z + 6 + p.x}; });
        m.append(barrel);
    }
    if (stage >= 4) build::palisade(m, half - 3, 8, wood.darker(0.1));
    if (stage >= 5) build::tower(m, {-half + 10, half - 10, 3}, 7, 40, stone, slate, 14, true);
    return m;
}

} // namespace

BuildingDesign trainingGroundDesign(int kind, int stage) {
    using Design = Model (*)(double);
    constexpr Design designs[] = {archers, swordsmen, dockyard, workshop};
    return {designs[kind - 2](stage), halfOf(stage), 240};
}

void bakeBarracks(Studio& studio) {
    for (int kind = 2; kind <= 5; ++kind) {
        for (int stage = 1; stage <= 5; ++stage) {
            const BuildingDesign d = trainingGroundDesign(kind, stage);
            studio.picture(fmt::format("building/building_{}_{}.png", kind, stage),
                           build::picture(d.model, 200, d.height, d.half));
        }
        // The list of buildings to place shows each kind at its second stage; placing shows the first, as it will
        // stand.
        const BuildingDesign second = trainingGroundDesign(kind, 2), first = trainingGroundDesign(kind, 1);
        studio.picture(fmt::format("world/buildingList_0{}.png", kind), build::listPicture(second.model, second.half));
        studio.picture(fmt::format("world/building_{}.png", kind),
                       build::picture(first.model, 200, first.height, first.half));
    }
}

} // namespace vz::art
