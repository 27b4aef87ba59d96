/*
 * Turns the time left into a clock text and a bar percentage.
 */
#include "view/parts/CountdownBar.h"

#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextBox.h"
#include "model/SystemProxy.h"

#include <algorithm>

namespace vz {

void CountdownBar::show(std::int64_t left, std::int64_t total) {
    label_.setText(SystemProxy::format(std::max<std::int64_t>(0, left)));
    bar_.setPercent(percentDone(left, total));
}

double CountdownBar::percentDone(std::int64_t left, std::int64_t total) {
    if (total <= 0) return 0;
    // 30 left of 120 gives 90 * 100 / 120 = 75; an overdue job stays at 100, and more left than
    // the total gives 0.
    return std::clamp(static_cast<double>(total - left) * 100 / static_cast<double>(total), 0.0, 100.0);
}

} // namespace vz
