#pragma once

#include "engine/render/Picture.h"

#include <utility>
#include <vector>

namespace vz {

/// Pictures shown one after another, each for the same time. Built once, it is shared by every sprite that plays it.
class Animation {
public:
    Animation(std::vector<Picture> frames, double delay) : frames_(std::move(frames)), delay_(delay) {}

    [[nodiscard]] const std::vector<Picture>& frames() const { return frames_; }
    [[nodiscard]] double delay() const { return delay_; }
    /// The seconds of one run through every frame.
    [[nodiscard]] double duration() const { return delay_ * static_cast<double>(frames_.size()); }

    /// The frame shown at a fraction of one run, 0 its start and 1 its end, where the last frame still shows.
    [[nodiscard]] std::size_t frameAt(double fraction) const;

private:
    std::vector<Picture> frames_;
    double delay_ = 0;
};

} // namespace vz
