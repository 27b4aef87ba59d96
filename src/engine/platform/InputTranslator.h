#pragma once

#include "core/Geometry.h"
#include "engine/platform/PlatformInput.h"

#include <cstdint>
#include <map>
#include <optional>

union SDL_Event;

namespace vz {

/// Turns SDL's events into the engine's input, in design points. Holds what one event alone does not tell: whether
/// the mouse is down, and which finger is which.
class InputTranslator {
public:
    /// `windowSize` is the window's size in SDL's window coordinates, `designSize` what it shows in design points.
    [[nodiscard]] std::optional<PlatformInput> translate(const SDL_Event& event, Size windowSize, Size designSize);

private:
    int fingerFor(std::int64_t platformFinger);

    bool mouseDown_ = false;
    Vec2 mouse_;
    /// The platform's numbers for the fingers down, which may be large, to ours.
    std::map<std::int64_t, int> fingers_;
};

} // namespace vz
