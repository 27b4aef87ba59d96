#pragma once

#include "config/WorldUtil.h"

namespace vz {

class Client;
class SceneWorld;
struct PlacementActions;

/// The placements that the world scene runs: relocating the castle, placing a cage and raising a building. Each
/// centres the chosen tile, puts its marker there and opens its overlay. While the finger drags on the overlay of a
/// relocation or a cage, the map slides under the marker, which stays on the tile at the window's middle; a
/// confirm sends the order when that place was free. A building's slot is fixed: a drag moves nothing.
class PlacementFlows {
public:
    PlacementFlows(Client& client, SceneWorld& scene) : client_(client), scene_(scene) {}

    void teleport(int x, int y);
    void stopTeleport();
    void layout(int x, int y);
    void stopLayout();
    /// The fish popup of the empty own cage on the tile.
    void putFish(int x, int y);
    /// The list of kinds for the free castle slot `pos` on tile (x, y), and the placement of the one picked.
    void addBuilding(int x, int y, int pos);

private:
    /// Slides the map against the finger and gives the tile that the window's middle reached.
    [[nodiscard]] world::Tile slide(Vec2 delta);
    void confirmTeleport(bool withItem);
    void confirmLayout();
    void placeBuilding(int x, int y, int pos, int bid);

    Client& client_;
    SceneWorld& scene_;
    world::Tile teleportTile_;
    world::Tile layoutTile_;
};

} // namespace vz
