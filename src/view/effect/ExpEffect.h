#pragma once

#include "engine/scene/Sprite.h"

#include <memory>

namespace vz {

class Engine;

/// The twinkling star of experience that flies to the level label.
namespace ExpEffect {

[[nodiscard]] std::unique_ptr<Sprite> create(Engine& engine);

} // namespace ExpEffect

} // namespace vz
