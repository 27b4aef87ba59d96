#pragma once

#include "engine/base/EventBus.h"
#include "engine/base/Scheduler.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace vz {

/// The server clock moved on by one second.
struct ServerTimeChanged {
    std::int64_t time = 0;
};

/// The client's copy of the server's clock, in whole POSIX seconds. Every countdown compares the server's times with
/// it, never with the device clock. Each incoming message sets it; between messages it ticks once a second.
class SystemProxy {
public:
    using DeviceClock = std::function<std::int64_t()>;

    SystemProxy(Scheduler& scheduler, EventBus& events, DeviceClock deviceClock);

    void setServerTime(std::int64_t seconds) { time_ = seconds; }
    /// 0 before the first message.
    [[nodiscard]] std::int64_t getServerTime() const { return time_.value_or(0); }
    [[nodiscard]] bool hasServerTime() const { return time_.has_value(); }

    /// Starts the tick, once a run. The device clock stands in only while no message has given the time.
    void start(std::optional<std::int64_t> seconds = {});

    /// "hh:mm:ss" below a day, "Nd hh:mm:sss" from a day on.
    [[nodiscard]] static std::string format(std::int64_t seconds);
    /// "%Y-%m-%d %H:%M:%S" in the device's time zone.
    [[nodiscard]] static std::string formatDate(std::int64_t serverTime);

private:
    void tick();

    Scheduler& scheduler_;
    EventBus& events_;
    DeviceClock deviceClock_;
    std::optional<std::int64_t> time_;
    Subscription tick_;
};

} // namespace vz
