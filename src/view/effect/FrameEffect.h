#pragma once

#include "engine/scene/Sprite.h"

#include <memory>
#include <string>

namespace vz {

class Engine;

/// A looping animation of frames from a sprite sheet, built once under a fixed key of the animation cache.
struct FrameEffect {
    std::string key;
    /// Loaded the first time, when the loading scene has not already done so.
    std::string sheet;
    /// A frame name with one number in it, as fmt formats it.
    std::string frames;
    int first = 0;
    int count = 0;
    double delay = 0;

    /// A new sprite that plays the animation for as long as it lives.
    [[nodiscard]] std::unique_ptr<Sprite> make(Engine& engine) const;
};

} // namespace vz
