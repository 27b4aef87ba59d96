#include "families/Families.h"
#include "kit/FishKinds.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

// Sixteen fish seen from above, facing left, swimming in the sea and in cages: eight frames of the swim cycle and eight
// of a turn about. Each kind has its own shape, colours, markings and tail, so that no two are recoloured copies.

namespace vz::art {

namespace {

constexpr double pi = std::numbers::pi;
constexpr int frameSize = 100;

} // namespace

void bakeFish(Studio& studio) {
    for (int n = 1; n <= fishKinds; ++n) {
        SheetPacker sheet;
        for (int f = 0; f < 16; ++f) {
            Canvas c(frameSize, frameSize);
            if (f < 8) {
                drawFish(c, n, frameSize / 2.0, frameSize / 2.0, 1, std::sin(f / 8.0 * 2 * pi) * 0.6, 0, 0);
            } else {
                // The turn: the body curls and the head comes round through half a circle.
                const double t = (f - 7) / 8.0;
                drawFish(c, n, frameSize / 2.0, frameSize / 2.0, 1, 0, std::sin(t * pi) * 1.6, t * 180);
            }
            sheet.add(fmt::format("fish{}_mc_{:04}", n, f), c);
        }
        studio.sheet(fmt::format("fish/fish{}", n), sheet);
    }
}

} // namespace vz::art
