#pragma once

#include "engine/action/Action.h"
#include "engine/effect/Animation.h"

#include <memory>

namespace vz {

/// Steps a sprite through the animation's frames once, showing the first at once and ending on the last; `repeat`
/// and `forever` play it again. On a node that is not a sprite it only takes its time.
[[nodiscard]] std::unique_ptr<Action> animate(std::shared_ptr<const Animation> animation);

} // namespace vz
