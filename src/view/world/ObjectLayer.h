#pragma once

#include "engine/scene/Node.h"
#include "protocol/WorldRecords.h"
#include "view/world/CageIcons.h"
#include "view/world/CastleAnswers.h"
#include "view/world/ObjectPictures.h"
#include "view/world/OwnCastle.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace vz {

class Client;
class Stores;

/// Draws what the world object store holds on the sea: castles, cages, resource points, camps, monsters, drifts,
/// ruins and ports, each plate on a layer above every object, and the throne. It never asks the server for objects;
/// the map node tells it which tiles to draw anew.
class ObjectLayer : public Node {
public:
    /// One drawn object under the tile id of its anchor. `label` is its plate on the label layer, or null.
    struct Entry {
        WorldObject data;
        Node* node = nullptr;
        Node* label = nullptr;
    };

    explicit ObjectLayer(Client& client);
    ObjectLayer(const ObjectLayer&) = delete;
    ObjectLayer& operator=(const ObjectLayer&) = delete;
    ~ObjectLayer() override;

    /// Draws the object anew, whatever was drawn at its anchor before.
    void addObject(const WorldObject& object);
    void removeObjectById(std::int64_t id);
    void removeObject(int x, int y);
    /// Draws what the store holds anchored exactly at the tile, or nothing.
    void updatePoint(int x, int y);
    /// Draws the window of tiles cx - d ... cx + d by cy - d ... cy + d anew, and drops what lies outside it.
    void updateObject(int cx, int cy, int d);

    /// The cage anchored at the tile swells, and a sign of more or less food rises from it.
    void playCageJoint(int x, int y);
    void playCageDisjoint(int x, int y);

    /// The flash of a finished upgrade over a building of the own castle.
    void playUpgradeFlash(int pos) { answers_.playUpgradeFlash(pos); }

    /// How the castle's news reaches the world scene.
    void setSceneLinks(CastleAnswers::SceneLinks links) { answers_.setSceneLinks(std::move(links)); }
    /// Where a collected cage harvest flies.
    void setCollected(CageIcons::Collected collected) { cageIcons_.setCollected(std::move(collected)); }
    [[nodiscard]] const CageIcons& cageIcons() const { return cageIcons_; }

    /// The drawing anchored at the tile id, or null.
    [[nodiscard]] const Entry* entry(std::int64_t id) const;
    [[nodiscard]] const std::unordered_map<std::int64_t, Entry>& entries() const { return objects_; }

private:
    /// What drawing the own castle sets off beyond its picture: the fire's music and time, and its listeners' news.
    void announceCastle(const WorldObject& castle, Node& picture);
    void playCageSign(int x, int y, Vec2 from, double rise, const std::string& sign);
    /// Takes the drawing away, with what hangs on it elsewhere.
    void erase(std::int64_t id, const Entry& entry);

    Client& client_;
    Stores& stores_;
    std::unordered_map<std::int64_t, Entry> objects_;
    ObjectPictures pictures_;
    OwnCastle ownCastle_;
    CastleAnswers answers_;
    CageIcons cageIcons_;
    Node* labelLayer_ = nullptr;
};

} // namespace vz
