#include "families/Families.h"
#include "kit/IsoPainter.h"
#include "kit/Vessel.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

// The three ships, each one model drawn in the five headings that the map shows (the other three are mirrors):
// east, south-east, south, north and north-east on the screen.

namespace vz::art {

namespace {

using namespace palette;

constexpr std::array<std::pair<int, double>, 5> headings{{{0, 0}, {1, 30}, {2, 90}, {6, -90}, {7, -30}}};

void bakeShip(Studio& studio, const std::string& name, const Rig& rig, int size) {
    SheetPacker sheet;
    Canvas large(size * 3 * 5, size * 3);
    int shown = 0;
    for (auto [picture, screen] : headings) {
        const double turn = IsoPainter::turnFor(screen);
        // The brace that turns the sails' faces towards the eye, within what the rigging allows.
        const double towardsEye = std::remainder(45 - turn, 180.0);
        Model m = vessel(rig, std::clamp(towardsEye, -40.0, 40.0));
        m.turn(turn);
        Canvas c(size, size);
        IsoPainter painter(c, size / 2.0, size * 0.62);
        painter.setShadow(0.18, 3);
        painter.draw(m);
        sheet.add(fmt::format("ship/{}/{}.png", name, picture), c);
        large.paint(c, size * 3 * shown++, 0, 3);
    }
    studio.preview(name + " at three times", std::move(large));
    studio.sheet("ship/" + name, sheet);
}

} // namespace

void bakeShips(Studio& studio) {
    bakeShip(studio, "war",
             {62, 18, 9, Colour::hex(0x92582e), Colour::hex(0xd8aa70), 2, 28, 26, Colour::hex(0xffffff),
              Colour::hex(0xe04a36), false, true},
             150);
    bakeShip(studio, "merchant",
             {58, 22, 9, Colour::hex(0x8a5a32), Colour::hex(0xdcb47e), 1, 32, 26, Colour::hex(0xf2e4c4),
              Colour::hex(0xe8d2a4), true, true},
             150);
    bakeShip(studio, "scout",
             {40, 12, 7, Colour::hex(0x4a6a8a), Colour::hex(0xd8c49a), 1, 18, 20, Colour::hex(0xf6f2ea), leadBlue,
              false, false},
             110);
}

} // namespace vz::art
