#pragma once

#include "kit/Canvas.h"

namespace vz::art {

inline constexpr int fishKinds = 16;

/// Draws fish kind 1 to 16 seen from above, facing left, centred on (cx, cy): a spine from head to tail that swings
/// by `swing` and curls by `bend`, turned by `heading` degrees. Each kind has its own shape, colours and markings.
void drawFish(const Canvas& c, int kind, double cx, double cy, double scale, double swing, double bend, double heading);

} // namespace vz::art
