#pragma once

#include "protocol/MarchMessages.h"

namespace vz {

class Camera;
class Client;
class Indicator;
class Node;
class World;

/// Applies the answers that change the map itself or send the camera somewhere: a building put on the castle, the
/// castle relocated, the merchant ship sent to a port, a fleet sent against a monster, and the wounded list that
/// the castle's hospitals show.
class MapAnswers {
public:
    /// Listens, bound to `owner`, for as long as it lives.
    MapAnswers(Client& client, Node& owner, World& world, Camera& camera, Indicator& indicator);
    MapAnswers(const MapAnswers&) = delete;
    MapAnswers& operator=(const MapAnswers&) = delete;

    /// The energy that the attack cost, and the view back home. The march screen hears this answer while it covers
    /// the map, and hands it on once it has gone.
    void attackedMonster(const AttackMonster::Answer& answer);

private:
    void listenToCastle(Node& owner);
    void listenToFleets(Node& owner);
    void relocated(const WorldObject& castle);
    /// The red floating text of the energy spent, in the middle of the window.
    void showEnergySpent(int energy);

    Client& client_;
    World& world_;
    Camera& camera_;
    Indicator& indicator_;
};

} // namespace vz
