/*
 * Advances a stored time by one on every scheduler tick and announces the new value to listeners.
 * A time set between ticks simply becomes the base for the next one.
 */
#include "model/SystemProxy.h"

#include "app/Strings.h"

#include <fmt/format.h>

namespace vz {

SystemProxy::SystemProxy(Scheduler& scheduler, EventBus& events, DeviceClock deviceClock)
    : scheduler_(scheduler), events_(events), deviceClock_(std::move(deviceClock)) {}

void SystemProxy::start(std::optional<std::int64_t> seconds) {
    // A repeated start returns here, so its `seconds` are ignored too.
    if (tick_.isActive()) return;
    if (seconds) {
        time_ = seconds;
    } else if (!time_) {
        time_ = deviceClock_();
    }
    tick_ = scheduler_.every(1, [this](double) { tick(); });
}

void SystemProxy::tick() {
    if (!time_) return;
    ++*time_;
    events_.dispatch(ServerTimeChanged{*time_});
}

// 3661 gives "01:01:01"; 93784 gives "1d 02:03:04s".
std::string SystemProxy::format(std::int64_t seconds) {
    constexpr std::int64_t day = 86400;
    const std::int64_t hours = seconds % day / 3600;
    const std::int64_t minutes = seconds % 3600 / 60;
    const std::int64_t rest = seconds % 60;
    if (seconds < day) return fmt::format("{:02}:{:02}:{:02}", hours, minutes, rest);
    return fmt::format("{}d {:02}:{:02}:{:02}s", seconds / day, hours, minutes, rest);
}

std::string SystemProxy::formatDate(std::int64_t serverTime) {
    // The `vz::` is needed: without it the name would find this method itself and recurse without
    // end.
    return vz::formatDate(static_cast<std::time_t>(serverTime));
}

} // namespace vz
