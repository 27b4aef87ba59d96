#pragma once

#include "config/WorldUtil.h"
#include "protocol/WorldRecords.h"

#include <cstdint>
#include <deque>
#include <map>
#include <span>
#include <utility>
#include <vector>

namespace vz {

/// The own castle was seen burning; the fire's end is the world store's fire time.
struct CityOnFire {};

/// What lies on the sea around the view, by tile, with the player's own castle and cages. An object answers for
/// every tile of its square; the object layer draws it once, at its anchor.
///
/// The cache is a grid of the whole sea, so that a look-up costs the same however much is cached, and tiles side
/// by side lie side by side in memory as the object layer walks the view.
class WorldProxy {
public:
    WorldProxy();

    /// Empties the object cache, for a new world scene.
    void init();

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
    [[nodiscard]] const WorldObject* getObject(int x, int y, bool exact = false) const;
    [[nodiscard]] const WorldObject* getObjectById(std::int64_t id, bool exact = false) const;
    /// For the march store, which sets who holds a target.
    [[nodiscard]] WorldObject* getObject(int x, int y, bool exact = false) {
        return const_cast<WorldObject*>(std::as_const(*this).getObject(x, y, exact));
    }
    /// Tells records apart: each object put in the cache gets a new stamp, even a copy of what was there. 0 for none.
    [[nodiscard]] std::uint64_t getStamp(int x, int y) const;
    /// Replaces whatever the tiles of its square held.
    void addObject(const WorldObject& object);
    /// The answer to a fetch of the window of `range` tiles round (x, y): what the window held goes, then the list
    /// comes in. Tiles outside the window keep what they hold.
    void addObjects(int x, int y, int range, std::span<const WorldObject> objects);
    /// Clears every tile of the square of the object found there.
    void removeObject(int x, int y, bool exact = false);

    [[nodiscard]] std::size_t cachedTiles() const { return cachedTiles_; }

private:
    /// An object and the number of tiles that still hold it.
    struct Slot {
        WorldObject object;
        int tiles = 0;
        std::uint64_t stamp = 0;
    };

    template <class Visit>
    static void forSquare(const WorldObject& object, Visit visit);
    void clearTile(std::int64_t id);

    /// Per tile id, the slot of the object there plus one; 0 for none.
    std::vector<std::uint32_t> grid_;
    /// A deque, so that an object stays where it is while others are added.
    std::deque<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::size_t cachedTiles_ = 0;
    std::uint64_t lastStamp_ = 0;
    WorldObject castle_;
    std::map<std::int64_t, WorldObject> cages_;
    std::int64_t fireTime_ = 0;
};

} // namespace vz
