#include "engine/effect/Animation.h"

#include "engine/base/Time.h"

#include <algorithm>
#include <cmath>

namespace vz {

std::size_t Animation::frameAt(double fraction) const {
    if (frames_.empty()) return 0;
    // A frame whose time has come within rounding is shown, so that sixty steps of a frame each keep in step.
    const double frame = std::floor(fraction * static_cast<double>(frames_.size()) + TIME_SLACK);
    return static_cast<std::size_t>(std::clamp(frame, 0.0, static_cast<double>(frames_.size() - 1)));
}

} // namespace vz
