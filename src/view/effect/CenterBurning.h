#pragma once

#include "engine/scene/Sprite.h"

#include <memory>

namespace vz {

class Engine;

/// The flames of a burning castle, for as long as the sprite lives.
namespace CenterBurning {

[[nodiscard]] std::unique_ptr<Sprite> create(Engine& engine);

} // namespace CenterBurning

} // namespace vz
