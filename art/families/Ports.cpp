/*
 * Builds each port from its number alone, by remainders and a seed, so the same number gives the
 * same town. The flat shore is painted first; then quay, houses, landmark and trees are gathered
 * in one Model, which is drawn over it in a single call. The remainders have different periods, so
 * neighbouring numbers differ in several ways at once.
 */
#include "families/Families.h"
#include "kit/Architecture.h"
#include "kit/IsoPainter.h"
#include "kit/Terrain.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

// The sixteen ports: harbour towns on their own islands. Each has its own shore, its own quay and its own landmark
// (a lighthouse, a windmill, a temple, a pagoda...), so a captain knows one from another at a glance.

namespace vz::art {

namespace {

using namespace palette;

// The order counts: port casts a number from 0 to 7 to this type, so a new kind also needs a new
// divisor there.
enum class Landmark { lighthouse, windmill, temple, pagoda, clock, fort, market, crane };

// Adds the landmark to the model with its foot at the given point. The lighthouse keeps its own
// red and ignores the accent.
void landmark(Model& m, Landmark kind, Vec3 at, Colour accent) {
    switch (kind) {
    case Landmark::lighthouse:
        build::tower(m, at, 9, 62, Colour::hex(0xf4efe6), titleRed, 12, true);
        // The bands start at heights 10, 28 and 46, and are slightly wider than the tower's 9 so
        // that they show outside its wall.
        for (int i = 0; i < 3; ++i) m.prism(at + Vec3{0, 0, 10.0 + i * 18}, 9.3, 5, 10, titleRed, 9.1);
        break;
    case Landmark::windmill:
        m.prism(at, 12, 34, 8, Colour::hex(0xe9dcc0), 8);
        m.prism(at + Vec3{0, 0, 34}, 9, 12, 8, accent, 0);
        for (int i = 0; i < 4; ++i) {
            // Each blade gets a model of its own, so the turn moves its points and not the mill's.
            // It is built upright, then turned about the hub at height 30 by quarter turns plus
            // 0.4. For the first blade, the middle of the tip, 26 above the hub, ends about 10.1
            // to the side and 23.9 up.
            Model blade;
            blade.box(at + Vec3{9, -1.5, 30}, {1.5, 3, 26}, Colour::hex(0xf4efe2));
            blade.forEachPoint([&](Vec3& p) {
                const double a = i * 1.5708 + 0.4, dz = p.z - at.z - 30, dy = p.y - at.y;
                p = {p.x, at.y + dy * std::cos(a) - dz * std::sin(a), at.z + 30 + dy * std::sin(a) + dz * std::cos(a)};
            });
            m.append(blade);
        }
        break;
    case Landmark::temple:
        // Subtracting a negative z lifts a part: the base fills 0 to 8, the columns 8 to 28, the
        // slab 28 to 32, and the roof starts at 32.
        m.box(at - Vec3{18, 18, 0}, {36, 36, 8}, Colour::hex(0xf4efe6));
        for (int i = 0; i < 4; ++i) m.prism(at + Vec3{16, -14 + i * 9.3, 8}, 2.2, 20, 8, Colour::hex(0xf4efe6));
        m.box(at - Vec3{18, 18, -28}, {36, 36, 4}, Colour::hex(0xf4efe6));
        m.gable(at - Vec3{20, 20, -32}, {40, 40, 0}, 12, accent, true, Colour::hex(0xf4efe6));
        break;
    case Landmark::pagoda:
        for (int i = 0; i < 4; ++i) {
            // A storey is 8 of wall and 6 of roof, which makes the step of 14. Walls narrow as 20,
            // 15, 10, 5, and each roof is 10 wider than its walls.
            const double s = 26 - i * 5, z = i * 14.0;
            m.box(at - Vec3{s / 2 - 3, s / 2 - 3, -z}, {s - 6, s - 6, 8}, Colour::hex(0xe9dcc0));
            m.pyramid(at - Vec3{s / 2 + 2, s / 2 + 2, -z - 8}, {s + 4, s + 4, 0}, 6, accent);
        }
        break;
    case Landmark::clock:
        m.box(at - Vec3{8, 8, 0}, {16, 16, 58}, Colour::hex(0xd8c8a8));
        m.box(at + Vec3{8, -4, 44}, {0.8, 8, 8}, palette::white);
        m.box(at + Vec3{-4, 8, 44}, {8, 0.8, 8}, palette::white);
        m.pyramid(at - Vec3{10, 10, -58}, {20, 20, 0}, 20, accent);
        break;
    case Landmark::fort:
        build::tower(m, at, 16, 36, stone, slate, 0, true);
        build::flag(m, at + Vec3{0, 0, 40}, 18, accent);
        break;
    case Landmark::market:
        for (int i = 0; i < 4; ++i) {
            // Remainder and whole-number division by 2 give column and row, so the stalls stand in
            // a square, 20 apart.
            const Vec3 stall = at + Vec3{(i % 2) * 20.0 - 10, (i / 2) * 20.0 - 10, 0};
            for (double dx : {0.0, 12.0})
                for (double dy : {0.0, 12.0}) m.box(stall + Vec3{dx, dy, 0}, {1, 1, 10}, wood);
            m.gable(stall - Vec3{1, 1, -10}, {15, 15, 0}, 5, i % 2 ? accent : palette::white, true);
        }
        break;
    case Landmark::crane:
        m.box(at - Vec3{4, 4, 0}, {8, 8, 46}, wood.darker(0.2));
        m.box(at + Vec3{-4, -4, 46}, {44, 6, 4}, wood);
        // The rope hangs from the arm at 46 down to 26, just where the load's top lies (18 + 8).
        m.box(at + Vec3{36, -1.5, 26}, {0.6, 0.6, 20}, Colour::hex(0x3a2a1a));
        m.box(at + Vec3{32, -5, 18}, {9, 9, 8}, accent);
        break;
    }
}

// Needs a number of at least 1; 0 would give the landmark cast -1.
Canvas port(int number) {
    Canvas c(420, 300);
    const std::uint64_t seed = 100 + static_cast<std::uint64_t>(number) * 7;
    // Width, height and roundness repeat after 4, 3 and 5 ports, so no two of the sixteen share
    // all three. Port 5 gets 158, 86 and 1.3.
    const Shore shore{.cx = 200,
                      .cy = 175,
                      .halfWidth = 150.0 + number % 4 * 8,
                      .halfHeight = 76.0 + number % 3 * 5,
                      .roundness = 1.3 + number % 5 * 0.1,
                      .wobble = 0.06,
                      .seed = seed};
    terrain::surf(c, {.cx = 300, .cy = 215, .halfWidth = 50, .halfHeight = 22, .roundness = 2, .seed = 2});
    terrain::island(c, shore, 12);
    terrain::meadow(c, shore, 12, seed);
    constexpr std::array<Colour, 6> roofs{
        roof, slate, Colour::hex(0x4f9a6a), Colour::hex(0xc98a3a), Colour::hex(0x8a4a6a), Colour::hex(0x5a83c0)};
    const Colour accent = roofs[number % roofs.size()];
    Model m;
    // The quay and its pier run out to the lower right, where ships come in.
    m.box({40, -40, -2}, {14, 80, 4}, stone.darker(0.1));
    m.box({54, 18, -3}, {46, 10, 4}, wood.lighter(0.1));
    for (int i = 0; i < 4; ++i) m.prism({58 + i * 12.0, 30, -6}, 1.6, 8, 6, wood.darker(0.3));
    // Houses in a cluster, each its own size and roof.
    for (int i = 0; i < 4 + number % 3; ++i) {
        // The remainders scatter the houses but keep x within -50 to 29 and y within -46 to 37.
        // Port 1 puts its first house at (-37, -39), the second at (-8, 2).
        const double x = -50 + (i * 29 + number * 13) % 80, y = -46 + (i * 41 + number * 7) % 84;
        const double w = 16 + (i + number) % 3 * 4, d = 14 + (i * 3 + number) % 3 * 4,
                     h = 12 + (i + number * 2) % 4 * 3;
        build::house(m, {x, y, 0}, {w, d, h}, Colour::hex(0xf2e6cc).mix(stone, (i % 2) * 0.5),
                     roofs[(i + number) % roofs.size()], 7, (i + number) % 2 == 0);
        // Takes the same corner and size as the house, or doors and windows would miss the walls.
        build::openings(m, {x, y, 0}, {w, d, h}, 1, true);
    }
    // Ports 9 to 16 go through the landmarks again, with a darkened accent: 1 and 9 both get the
    // lighthouse.
    landmark(m, static_cast<Landmark>((number - 1) % 8), {-10, 30, 0}, number > 8 ? accent.darker(0.15) : accent);
    terrain::pine(m, {-70, 10, 0}, 34);
    terrain::broadleaf(m, {-30, 60, 0}, 30);
    // The origin is the shore's centre, raised by the same 12 that island and meadow receive;
    // change them together.
    IsoPainter painter(c, 200, 175 - 12);
    painter.draw(m);
    return c;
}

} // namespace

void bakePorts(Studio& studio) {
    for (int n = 1; n <= 16; ++n) studio.picture(fmt::format("world/port_{}.png", n), port(n));
}

} // namespace vz::art
