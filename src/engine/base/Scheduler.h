#pragma once

#include "core/Log.h"
#include "engine/base/Subscription.h"

#include <functional>
#include <vector>

namespace vz {

/// Timers that belong to no node, and so run whatever is shown. Time passes only through `advance`.
class Scheduler {
public:
    explicit Scheduler(Log& log) : log_(log) {}

    Subscription after(double seconds, std::function<void()> handler);

    /// Calls the handler with the seconds since its last call, at most once a frame; an interval of 0 means every
    /// frame.
    Subscription every(double seconds, std::function<void(double elapsed)> handler);

    void advance(double seconds);

private:
    struct Timer : Subscription::State {
        double interval = 0;
        double remaining = 0;
        double elapsed = 0;
        bool repeats = false;
        std::function<void(double)> handler;
    };

    Subscription start(double seconds, bool repeats, std::function<void(double)> handler);

    Log& log_;
    std::vector<std::shared_ptr<Timer>> timers_;
};

} // namespace vz
