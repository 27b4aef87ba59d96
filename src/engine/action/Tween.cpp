/*
 * Turns elapsed seconds into eased progress for `show`; `start` has to come before `step`, since
 * it resets the clock and calls `begin`.
 */
#include "engine/action/Tween.h"

#include "engine/base/Time.h"

#include <algorithm>

namespace vz {

void Tween::start(Node& target) {
    Action::start(target);
    elapsed_ = 0;
    begin(target);
}

std::optional<double> Tween::step(double seconds) {
    elapsed_ += seconds;
    if (elapsed_ >= duration_ - TIME_SLACK) {
        // The end is shown as exactly 1, whatever the easing gives. A duration of 0 ends here at
        // its first step, before the division below.
        show(target(), 1);
        // With a duration of 1, reaching 1.25 leaves 0.25 over; an end reached early within the
        // slack leaves 0, not a negative time.
        return std::max(0.0, elapsed_ - duration_);
    }
    show(target(), easing_(elapsed_ / duration_));
    return std::nullopt;
}

} // namespace vz
