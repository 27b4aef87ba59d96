#pragma once

#include "core/Geometry.h"

namespace vz {

class Client;
class Node;
class World;
struct CageHarvest;
struct WorldObject;

/// Applies the answers about fish cages that the map and its popups send: a cage placed or taken in, a fish put in,
/// bought, set free or taken back, a harvest, a theft and a feeding. Each keeps the cage's record in the object
/// cache, changes the store it concerns and redraws the cage, with the sound or floating text that goes with it.
class CageAnswers {
public:
    /// Listens, bound to `owner`, for as long as it lives.
    CageAnswers(Client& client, Node& owner, World& world);
    CageAnswers(const CageAnswers&) = delete;
    CageAnswers& operator=(const CageAnswers&) = delete;

private:
    void listenToFish(Node& owner);
    void listenToCages(Node& owner);
    /// The cage's record in the cache, and drawn anew unless its icon was already taken off at the tap.
    void keep(const WorldObject& cage, bool redraw);
    /// Every other cage of the group of own and allied cages and castles round the tile pulses; castles do not.
    void pulseGroup(int x, int y, bool joined);
    void harvested(const CageHarvest& answer);
    /// Where the cage's anchor lies on the window.
    [[nodiscard]] Vec2 windowPoint(int x, int y) const;

    Client& client_;
    World& world_;
};

} // namespace vz
