#pragma once

#include "engine/base/Time.h"

namespace vz {

/// Keeps frames at most `interval` apart on a steady clock, without bursts to make up for a slow frame.
class FramePacer {
public:
    explicit FramePacer(double now, double interval = FRAME_SECONDS) : last_(now), next_(now), interval_(interval) {}

    /// Begins a frame at `now`, and gives the seconds since the last one began.
    double begin(double now) {
        const double elapsed = now > last_ ? now - last_ : 0;
        last_ = now;
        // Keep the beat while on time; after a stall, count from now rather than rush the missed frames.
        next_ = next_ + interval_ > now ? next_ + interval_ : now + interval_;
        return elapsed;
    }

    /// How long to wait at `now` before the next frame may begin.
    [[nodiscard]] double delay(double now) const { return next_ > now ? next_ - now : 0; }

private:
    double last_;
    double next_;
    double interval_;
};

} // namespace vz
