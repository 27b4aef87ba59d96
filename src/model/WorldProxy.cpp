/*
 * Caches map objects in a grid whose cells refer to shared slots, one slot for an object however
 * many tiles it covers. Adding an object first releases the tiles under its square, then takes a
 * freed slot or a new one and points the tiles at it. Single tiles are released through
 * `clearTile`, which keeps the slot's tile count, the free list and the cached total in agreement.
 * The player's castle and cages are held apart from this cache.
 */
#include "model/WorldProxy.h"

#include <algorithm>

namespace vz {

namespace {

constexpr std::size_t TILES = static_cast<std::size_t>(world::WORLD_SIZE) * world::WORLD_SIZE;

} // namespace

WorldProxy::WorldProxy() : grid_(TILES, 0) {}

// `lastStamp_` runs on, so a stamp handed out before the emptying is not given to a later object.
// The castle, the cages and the fire time stay.
void WorldProxy::init() {
    std::ranges::fill(grid_, 0);
    slots_.clear();
    freeSlots_.clear();
    cachedTiles_ = 0;
}

/// The tiles of the object's square that lie on the map.
template <class Visit>
void WorldProxy::forSquare(const WorldObject& object, Visit visit) {
    // A size below 1 counts as 1. The anchor is the corner with the lowest coordinates: size 2 at
    // (10, 10) covers 10 to 11 both ways.
    const int size = std::max(1, object.size);
    const int last = world::WORLD_SIZE - 1;
    for (int y = std::max(0, object.y); y < std::min(last + 1, object.y + size); ++y) {
        for (int x = std::max(0, object.x); x < std::min(last + 1, object.x + size); ++x) visit(world::getId(x, y));
    }
}

void WorldProxy::clearTile(std::int64_t id) {
    std::uint32_t& cell = grid_[static_cast<std::size_t>(id)];
    if (cell == 0) return;
    Slot& slot = slots_[cell - 1];
    // The slot is free for reuse once its last tile goes; until then an object that was partly
    // covered still answers for its other tiles.
    if (--slot.tiles == 0) freeSlots_.push_back(cell - 1);
    cell = 0;
    --cachedTiles_;
}

void WorldProxy::setCages(std::span<const WorldObject> cages) {
    cages_.clear();
    // Cages are keyed by their anchor, so of two on one tile the later stays.
    for (const WorldObject& cage : cages) addCage(cage);
}

const WorldObject* WorldProxy::getObject(int x, int y, bool exact) const {
    if (!world::isInMap(x, y)) return nullptr;
    return getObjectById(world::getId(x, y), exact);
}

const WorldObject* WorldProxy::getObjectById(std::int64_t id, bool exact) const {
    if (id < 0 || id >= static_cast<std::int64_t>(TILES)) return nullptr;
    const std::uint32_t cell = grid_[static_cast<std::size_t>(id)];
    if (cell == 0) return nullptr;
    const WorldObject& object = slots_[cell - 1].object;
    // An object of size 3 anchored at (5, 5) is found from (6, 6) only without `exact`.
    if (exact && world::getId(object.x, object.y) != id) return nullptr;
    return &object;
}

std::uint64_t WorldProxy::getStamp(int x, int y) const {
    if (!world::isInMap(x, y)) return 0;
    const std::uint32_t cell = grid_[static_cast<std::size_t>(world::getId(x, y))];
    return cell == 0 ? 0 : slots_[cell - 1].stamp;
}

void WorldProxy::addObject(const WorldObject& object) {
    // Clearing comes before the slot is chosen, so a slot freed here can be reused at once.
    forSquare(object, [&](std::int64_t id) { clearTile(id); });
    std::uint32_t index = 0;
    if (freeSlots_.empty()) {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    }
    Slot& slot = slots_[index];
    // The tile count starts at 0 and is raised below for each tile that lies on the map.
    slot = {object, 0, ++lastStamp_};
    forSquare(object, [&](std::int64_t id) {
        // The shift by one keeps 0 for an empty tile: slot 0 is stored as 1.
        grid_[static_cast<std::size_t>(id)] = index + 1;
        ++slot.tiles;
        ++cachedTiles_;
    });
}

void WorldProxy::addObjects(int x, int y, int range, std::span<const WorldObject> objects) {
    const int last = world::WORLD_SIZE - 1;
    // Both ends belong to the window: range 2 round (10, 10) clears 8 to 12 each way, 25 tiles. At
    // the map's edge the window is cut off.
    for (int row = std::max(0, y - range); row <= std::min(last, y + range); ++row) {
        for (int column = std::max(0, x - range); column <= std::min(last, x + range); ++column) {
            clearTile(world::getId(column, row));
        }
    }
    // Added in list order, so where squares overlap the later object holds the shared tiles.
    for (const WorldObject& object : objects) addObject(object);
}

void WorldProxy::removeObject(int x, int y, bool exact) {
    const WorldObject* found = getObject(x, y, exact);
    if (found == nullptr) return;
    // The square is read from a copy: clearing the last tile frees the slot.
    const WorldObject object = *found;
    forSquare(object, [&](std::int64_t id) { clearTile(id); });
}

} // namespace vz
