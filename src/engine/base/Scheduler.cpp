#include "engine/base/Scheduler.h"

#include "engine/base/Time.h"

#include <algorithm>
#include <utility>

namespace vz {

Subscription Scheduler::after(double seconds, std::function<void()> handler) {
    return start(seconds, false, [handler = std::move(handler)](double) { handler(); });
}

Subscription Scheduler::every(double seconds, std::function<void(double)> handler) {
    return start(seconds, true, std::move(handler));
}

Subscription Scheduler::start(double seconds, bool repeats, std::function<void(double)> handler) {
    return Subscription(timers_.emplace_back(new Timer{{}, seconds, seconds, 0, repeats, std::move(handler)}));
}

void Scheduler::advance(double seconds) {
    // Timers that a handler starts lie beyond `count`, and begin with the next frame.
    for (std::size_t index = 0, count = timers_.size(); index < count; ++index) {
        Timer& timer = *timers_[index];
        timer.elapsed += seconds;
        timer.remaining -= seconds;
        if (timer.ended || timer.remaining > TIME_SLACK) continue;
        // Lateness is carried over so that a timer keeps its beat, but missed beats are not made up.
        timer.remaining = timer.remaining > -timer.interval ? timer.remaining + timer.interval : timer.interval;
        timer.ended = !timer.repeats;
        log_.guard([&] { timer.handler(std::exchange(timer.elapsed, 0)); });
    }
    std::erase_if(timers_, [](const auto& timer) { return timer->ended; });
}

} // namespace vz
