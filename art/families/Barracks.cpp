#include "families/Families.h"
#include "kit/Architecture.h"

#include <fmt/format.h>

// The four barracks, five stages each. Each kind keeps its own silhouette as it grows: the archers' timber range
// with its targets, the swordsmen's stone hall, the hunters' lodge and lookout, the spearmen's camp become a fort.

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

Model hunters(double stage) {
    Model m;
    const double half = halfOf(stage);
    build::plinth(m, half, 3, Colour::hex(0xc4b08a));
    const Vec3 lodge{-12, -half + 8, 3};
    const Vec3 size{30, 24 + stage * 2, 16 + stage * 2};
    // Log walls: stacked rounded beams.
    for (int i = 0; i < static_cast<int>(size.z / 4); ++i)
        m.box(lodge + Vec3{0, 0, i * 4.0}, {size.x, size.y, 4}, i % 2 ? wood : wood.lighter(0.08));
    m.gable(lodge - Vec3{3, 3, 0} + Vec3{0, 0, static_cast<int>(size.z / 4) * 4.0}, {size.x + 6, size.y + 6, 0},
            12 + stage, slate, false, wood);
    build::openings(m, lodge, size, 2, true);
    // A drying rack of hides.
    m.box({half - 14, half - 20, 3}, {1.5, 1.5, 12}, wood.darker(0.3));
    m.box({half - 14, half - 6, 3}, {1.5, 1.5, 12}, wood.darker(0.3));
    m.box({half - 14.3, half - 19, 8}, {0.8, 12, 6}, Colour::hex(0xc99a5e));
    if (stage >= 3) build::lookout(m, {-half + 6, half - 18, 3}, 30 + stage * 6, 10, slate);
    if (stage >= 5) build::flag(m, {-12, -half + 8 + size.y / 2, 3 + size.z + 12 + stage + 2}, 12, brassDeep);
    return m;
}

Model spearmen(double stage) {
    Model m;
    const double half = halfOf(stage);
    build::plinth(m, half, 3, stage >= 3 ? Colour::hex(0xbfb39c) : Colour::hex(0xcdb78a));
    if (stage <= 2) {
        // A camp of striped tents round a banner.
        const Vec3 tents[] = {{-14, -14, 3}, {12, -16, 3}, {-16, 12, 3}, {14, 12, 3}};
        for (int i = 0; i < (stage == 1 ? 3 : 4); ++i) {
            m.prism(tents[i], 12, 18, 8, i % 2 ? titleRed : Colour::hex(0xf4efe2), 0);
            m.box(tents[i] + Vec3{6, -2, 0}, {5, 4, 7}, Colour::hex(0x3a2a1a));
        }
        build::flag(m, {0, 0, 3}, 26, slate);
        return m;
    }
    const Vec3 keep{-18, -18, 3};
    const Vec3 size{34 + stage * 2, 30, 20 + stage * 4};
    m.box(keep, size, stone);
    m.pyramid(keep - Vec3{2, 2, 0} + Vec3{0, 0, size.z}, size + Vec3{4, 4, -size.z}, 20 + stage * 2, slate);
    build::openings(m, keep, size, 3, true);
    // Racks of spears along the front.
    for (int i = 0; i < 6; ++i) m.box({half - 8, -half + 10 + i * 4.0, 3}, {0.8, 0.8, 26}, wood.darker(0.2));
    for (int i = 0; i < 6; ++i) m.prism({half - 7.6, -half + 10.4 + i * 4.0, 29}, 1.2, 4, 4, Colour::hex(0xd9e0e8), 0);
    if (stage >= 4) build::palisade(m, half - 3, 10, wood.darker(0.1));
    if (stage >= 5) build::tower(m, {-half + 10, half - 10, 3}, 7, 44, stone, slate, 16, true);
    return m;
}

} // namespace

void bakeBarracks(Studio& studio) {
    using Design = Model (*)(double);
    const std::pair<int, Design> kinds[] = {{2, archers}, {3, swordsmen}, {4, hunters}, {5, spearmen}};
    for (auto [kind, design] : kinds)
        for (int stage = 1; stage <= 5; ++stage)
            studio.picture(fmt::format("building/building_{}_{}.png", kind, stage),
                           build::picture(design(stage), 200, 240, halfOf(stage)));
}

} // namespace vz::art
