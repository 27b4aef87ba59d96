#pragma once

#include "config/WorldUtil.h"
#include "protocol/WorldRecords.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <unordered_map>

namespace vz {

/// What lies on the sea around the view, by tile, with the player's own castle and cages. An object answers for
/// every tile of its square; the object layer draws it once, at its anchor.
class WorldProxy {
public:
    /// Empties the object cache, for a new world scene.
    void init() { objects_.clear(); }

    void setCastle(const WorldObject& castle) { castle_ = castle; }
    [[nodiscard]] const WorldObject& getCastle() const { return castle_; }
    [[nodiscard]] world::Tile getCoordinate() const { return {castle_.x, castle_.y}; }
    [[nodiscard]] bool isMyCoordinate(int x, int y) const { return x == castle_.x && y == castle_.y; }

    void setCages(std::span<const WorldObject> cages);
    /// Replaces any own cage anchored on the same tile.
    void addCage(const WorldObject& cage) { cages_[world::getId(cage.x, cage.y)] = cage; }
    void removeCage(int x, int y) { cages_.erase(world::getId(x, y)); }
    /// By the tile id of each cage's anchor.
    [[nodiscard]] const std::map<std::int64_t, WorldObject>& getCages() const { return cages_; }

    void setOnFireTime(std::int64_t time) { fireTime_ = time; }
    /// 0 until a fire was seen.
    [[nodiscard]] std::int64_t getOnFireTime() const { return fireTime_; }

    /// With `exact`, only the object's anchor finds it.
    [[nodiscard]] WorldObject* getObject(int x, int y, bool exact = false) const;
    [[nodiscard]] WorldObject* getObjectById(std::int64_t id, bool exact = false) const;
    /// Replaces whatever the tiles of its square held.
    void addObject(const WorldObject& object);
    /// The answer to a fetch of the window of `range` tiles round (x, y): what the window held goes, then the list
    /// comes in. Tiles outside the window keep what they hold.
    void addObjects(int x, int y, int range, std::span<const WorldObject> objects);
    /// Clears every tile of the square of the object found there.
    void removeObject(int x, int y, bool exact = false);

    [[nodiscard]] std::size_t cachedTiles() const { return objects_.size(); }

private:
    template <class Visit>
    static void forSquare(const WorldObject& object, Visit visit);

    std::unordered_map<std::int64_t, std::shared_ptr<WorldObject>> objects_;
    WorldObject castle_;
    std::map<std::int64_t, WorldObject> cages_;
    std::int64_t fireTime_ = 0;
};

} // namespace vz
