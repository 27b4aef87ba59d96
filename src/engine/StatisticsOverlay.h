#pragma once

#include "engine/render/DrawList.h"

#include <string>

namespace vz {

/// The frame rate and the draw calls, in a corner over the game. Its figures are drawn in a small font of its own
/// made of squares, so that it needs no file and shows even when the game's fonts are missing.
class StatisticsOverlay {
public:
    /// Counts a frame that took `seconds`; the rate shown is renewed twice a second.
    void count(double seconds);

    /// Writes the figures at the lower left of what the list shows, over everything drawn before.
    void draw(DrawList& list, int drawCalls) const;

    [[nodiscard]] double framesPerSecond() const { return rate_; }
    /// The two lines it shows.
    [[nodiscard]] std::string text(int drawCalls) const;

private:
    double seconds_ = 0;
    int frames_ = 0;
    double rate_ = 0;
};

} // namespace vz
