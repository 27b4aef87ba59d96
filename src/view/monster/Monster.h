#pragma once

#include "engine/scene/Node.h"

#include <memory>

namespace vz {

class Engine;

/// The sea monsters that idle on the map, by the animation key of their rules row.
namespace Monster {

/// A new monster playing one of its idle clips, chosen at random, from the start; none for an unknown key.
[[nodiscard]] std::unique_ptr<Node> get(Engine& engine, int key);

} // namespace Monster

} // namespace vz
