#pragma once

#include "core/Geometry.h"

#include <functional>

namespace vz {

/// What the map does for its fleets: a ship's ring menu closes the tile's, and the camera follows the ship while the
/// menu is open; the tile of a battle is drawn anew once the battle is over.
struct FleetLinks {
    std::function<void()> closeTileMenu;
    /// Brings a point of the window to its centre.
    std::function<void(Vec2 screen)> follow;
    std::function<void(int x, int y)> updatePoint;
};

} // namespace vz
