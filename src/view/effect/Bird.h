#pragma once

#include "engine/scene/Sprite.h"

#include <memory>

namespace vz {

class Engine;

/// The seabird that flies over other lords' castles.
namespace Bird {

/// One bird, beating its wings for as long as it lives.
[[nodiscard]] std::unique_ptr<Sprite> create(Engine& engine);
/// Three birds of a flock, one large and two small; the flock fades as one.
[[nodiscard]] std::unique_ptr<Node> createGroup(Engine& engine);

} // namespace Bird

} // namespace vz
