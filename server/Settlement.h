#pragma once

#include "server/GameState.h"

#include <cstdint>
#include <optional>

namespace vz {

/// Peoples the sea: the ports when the world is made, and for each player a castle of his own with monsters,
/// resource points, drifts, ruins and other lords round it.
class Settlement {
public:
    explicit Settlement(GameState& state) : state_(state) {}

    /// The sixteen ports of the port table, and the alliances of the sea's own lords.
    void foundWorld();

    /// A lord for a player, with the start that the server was told to give: under `uid` when the player named
    /// one, else under a new id.
    Lord& foundPlayer(std::optional<std::int64_t> uid);

private:
    Lord& foundLord(std::int64_t uid, world::Tile castle, int castleLevel, bool npc);
    [[nodiscard]] std::optional<world::Tile> freeSpotNear(world::Tile centre, int reach, int size);
    [[nodiscard]] world::Tile freeCastleSpot();
    void peopleAround(world::Tile centre);
    void addNeighbour(world::Tile centre);
    void settleVeteran(Lord& lord);
    void placeNear(world::Tile centre, WorldObject object);
    void sendFleet(Lord& lord, const WorldObject& target);
    [[nodiscard]] std::string lordName();

    GameState& state_;
};

} // namespace vz
