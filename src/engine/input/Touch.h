#pragma once

#include "core/Geometry.h"

#include <functional>

namespace vz {

/// One finger on the screen, in the scene's design points.
struct Touch {
    /// Tells fingers apart while several are down; a mouse is finger 0.
    int id = 0;
    Vec2 location;
    /// Where the finger was at the event before this one.
    Vec2 previous;
    /// Where it came down.
    Vec2 start;
};

/// Hears touches one by one, topmost first by drawing order. Only a listener whose `began` claims a touch hears how
/// that touch goes on; a claim by one that swallows keeps the touch from every listener below it. A listener whose
/// node leaves the stage while it holds a touch hears `cancelled` as it goes, so that nothing stays pressed.
struct TouchListener {
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    bool swallows = false;
};

} // namespace vz
