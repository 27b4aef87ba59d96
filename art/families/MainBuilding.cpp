#include "families/Families.h"
#include "kit/Architecture.h"

#include <fmt/format.h>

// The main building in twelve stages: a timber hall that becomes a stone keep, gains walls and towers, and ends as a
// white castle of blue spires and gold.

namespace vz::art {

namespace {

using namespace palette;

Model castle(int stage) {
    Model m;
    const double half = 40 + stage * 1.3;
    const Colour wallStone = stage < 3 ? Colour::hex(0xcdb48f) : stone;
    const Colour spire = stage < 4 ? roof : slate;
    build::plinth(m, half, 3, Colour::hex(0xbfb39c));

    // The keep grows wider and taller with every stage.
    const double k = 24 + stage * 1.6;
    const double kh = 26 + stage * 5.2;
    const Vec3 keep{-k / 2, -k / 2, 3};
    if (stage < 3) {
        // A timber hall behind a palisade; the second stage adds a watchtower.
        build::house(m, keep, {k, k * 0.8, kh * 0.8}, wood.lighter(0.25), roof, k * 0.45, true);
        build::openings(m, keep, {k, k * 0.8, kh * 0.8}, 2, true);
        build::palisade(m, half - 5, 12, wood);
        if (stage == 2) {
            const Vec3 foot{-half + 12, half - 14, 3};
            build::lookout(m, foot, 30, 8, roof);
            build::flag(m, {k / 2 - 2, 0, 3 + kh * 0.8 + k * 0.3}, 14, titleRed);
        }
        return m;
    }
    m.box(keep, {k, k, kh}, wallStone);
    build::openings(m, keep, {k, k, kh}, stage < 7 ? 2 : 3, true);
    if (stage < 7) {
        m.pyramid(keep - Vec3{2, 2, 0} + Vec3{0, 0, kh}, {k + 4, k + 4, 0}, k * 0.7, spire);
    } else {
        build::crenellate(m, keep + Vec3{0, 0, kh}, {k, k, 0}, wallStone, 4);
        build::tower(m, {0, 0, 3 + kh}, k * 0.3, 16 + stage * 1.5, wallStone, spire, 16 + stage * 1.4);
    }
    if (stage >= 11)
        for (double sx : {-1.0, 1.0})
            for (double sy : {-1.0, 1.0})
                build::tower(m, {sx * k / 2, sy * k / 2, 3 + kh - 10}, 4.5, 16, wallStone, spire, 12);

    // Curtain walls with corner towers from the third stage, a gatehouse from the ninth.
    const double r = half - 7;
    const double wh = 12 + stage * 1.1;
    for (auto [from, to] : {std::pair{Vec3{-r, -r, 3}, Vec3{r, -r, 3}}, std::pair{Vec3{-r, -r, 3}, Vec3{-r, r, 3}},
                            std::pair{Vec3{r, -r, 3}, Vec3{r, r, 3}}, std::pair{Vec3{-r, r, 3}, Vec3{r, r, 3}}})
        build::wall(m, from, to, wh, 5, wallStone.darker(0.04));
    if (stage >= 4) {
        const double tr = 6 + stage * 0.45, th = wh + 10 + stage * 1.6;
        for (double sx : {-1.0, 1.0})
            for (double sy : {-1.0, 1.0}) {
                build::tower(m, {sx * r, sy * r, 3}, tr, th, wallStone, spire, tr * 1.8, stage >= 8);
                if (stage >= 6)
                    build::flag(m, {sx * r, sy * r, 3 + th + tr * 1.8 + (stage >= 8 ? tr * 0.28 : 0)}, 12,
                                brassLight.darker(0.1));
            }
    }
    if (stage >= 9) {
        m.box({r - 4, -9, 3}, {9, 18, wh + 10}, wallStone);
        build::crenellate(m, {r - 4, -9, 3 + wh + 10}, {9, 18, 0}, wallStone, 3);
        m.box({r + 5, -5, 3}, {1.2, 10, 14}, Colour::hex(0x5a3a22));
    }
    if (stage >= 10)
        for (double y : {-k / 4, k / 4}) m.box({k / 2, y - 3, 3 + kh * 0.45}, {0.8, 6, kh * 0.42}, titleRed);
    if (stage >= 12) m.prism({0, 0, 3 + kh + 16 + stage * 1.5 + 16 + stage * 1.4}, 2, 4, 6, coin, 0);
    return m;
}

} // namespace

BuildingDesign mainBuildingDesign(int stage) {
    return {castle(stage), 40 + stage * 1.3, 300};
}

void bakeMainBuilding(Studio& studio) {
    for (int stage = 1; stage <= 12; ++stage) {
        const BuildingDesign d = mainBuildingDesign(stage);
        studio.picture(fmt::format("building/building_1_{}.png", stage),
                       build::picture(d.model, 240, d.height, d.half));
    }
}

} // namespace vz::art
