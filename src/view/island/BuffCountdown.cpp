/*
 * Counts a buff down once a second on a bar group, from start() through step() until stop().
 */
#include "view/island/BuffCountdown.h"

#include "app/Strings.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextBox.h"

#include <algorithm>

namespace vz {

// The repeating action calls back into this object, so it has to end first.
BuffCountdown::~BuffCountdown() {
    stop();
}

void BuffCountdown::start(const std::optional<BuffRecord>& buff, std::int64_t now) {
    stop();
    left_ = buff ? buff->end_time - now : 0;
    length_ = buff ? buff->end_time - buff->begin_time : 0;
    step();
    // Skipped if the first step has already hidden the group. With 3 seconds left the steps show
    // 3, 2 and 1, and the fourth hides the group.
    if (group_.isVisible()) ticking_ = group_.every(1, [this] { step(); });
}

double BuffCountdown::percentLeft(std::int64_t left, std::int64_t length) {
    // Guards the division; 3 seconds left of 30 give 10.
    if (length <= 0) return 0;
    return std::clamp(static_cast<double>(left) * 100 / static_cast<double>(length), 0.0, 100.0);
}

void BuffCountdown::step() {
    if (left_ <= 0) {
        group_.setVisible(false);
        return stop();
    }
    group_.setVisible(true);
    clock_.setText(formatTime(left_));
    bar_.setPercent(percentLeft(left_, length_));
    --left_;
}

void BuffCountdown::stop() {
    if (ticking_) group_.stop(*ticking_);
    ticking_.reset();
}

} // namespace vz
