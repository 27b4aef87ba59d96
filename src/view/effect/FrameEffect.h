#pragma once

#include "engine/scene/Sprite.h"

#include <memory>
#include <string>

namespace vz {

class Animation;
class Engine;

/// An animation of numbered frames, built once under a fixed key of the animation cache and shared by every sprite
/// that plays it.
struct FrameEffect {
    std::string key;
    /// The sprite sheet of the frames, loaded the first time when the loading scene has not done so; empty when
    /// each frame is a picture file of its own.
    std::string sheet;
    /// A frame's name or path with one number in it, as fmt formats it.
    std::string frames;
    int first = 0;
    int count = 0;
    double delay = 0;
    bool loop = true;

    /// The animation, built the first time it is asked for.
    [[nodiscard]] std::shared_ptr<const Animation> animation(Engine& engine) const;
    /// A new sprite that plays the animation, for as long as it lives or once.
    [[nodiscard]] std::unique_ptr<Sprite> make(Engine& engine) const;
};

} // namespace vz
