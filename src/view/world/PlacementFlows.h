#pragma once

#include "config/WorldUtil.h"

namespace vz {

class Client;
class SceneWorld;
struct PlacementActions;

/// The placements that the world scene runs: relocating the castle and placing a cage. Each centres the chosen
/// tile, puts its marker there and opens its overlay; while the finger drags on the overlay the map slides under
/// the marker, which stays on the tile at the window's middle; a confirm sends the order when that place was free.
class PlacementFlows {
public:
    PlacementFlows(Client& client, SceneWorld& scene) : client_(client), scene_(scene) {}

    void teleport(int x, int y);
    void stopTeleport();
    void layout(int x, int y);
    void stopLayout();
    /// The fish popup of the empty own cage on the tile.
    void putFish(int x, int y);

private:
    /// Slides the map against the finger and gives the tile that the window's middle reached.
    [[nodiscard]] world::Tile slide(Vec2 delta);
    void confirmTeleport(bool withItem);
    void confirmLayout();

    Client& client_;
    SceneWorld& scene_;
    world::Tile teleportTile_;
    world::Tile layoutTile_;
};

} // namespace vz
