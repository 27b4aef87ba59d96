#pragma once

#include "engine/scene/Sprite.h"

#include <memory>

namespace vz {

class Engine;

/// The spinning coin that flies to the coin counter; its user sets its scale.
namespace Gold {

[[nodiscard]] std::unique_ptr<Sprite> create(Engine& engine);

} // namespace Gold

} // namespace vz
