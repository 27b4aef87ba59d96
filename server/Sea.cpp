/*
 * Keeps the objects on the sea in two forms that must agree: objects_ by anchor tile id, and
 * cover_ with a number for each tile. place() and remove() change both together, and at() follows
 * cover_ to the object. A caller who edits an object through at() must leave its x, y and size
 * alone, or cover_ no longer matches; a move goes through remove() and place().
 */
#include "server/Sea.h"

#include <set>
#include <utility>

namespace vz {

namespace {

std::size_t index(int x, int y) {
    return static_cast<std::size_t>(world::getId(x, y));
}

} // namespace

Sea::Sea() : cover_(static_cast<std::size_t>(world::WORLD_SIZE) * world::WORLD_SIZE, 0) {}

bool Sea::isFree(int x, int y, int size) const {
    for (int dy = 0; dy < size; ++dy) {
        for (int dx = 0; dx < size; ++dx) {
            const int tx = x + dx;
            const int ty = y + dy;
            // The map test comes first, since index() has no bounds check of its own.
            if (!world::isInMap(tx, ty) || world::isInCenter(tx, ty) || cover_[index(tx, ty)] != 0) return false;
        }
    }
    return true;
}

bool Sea::place(const WorldObject& object) {
    // isFree() finds nothing in the way of a size of 0, hence the separate test.
    if (object.size < 1 || !isFree(object.x, object.y, object.size)) return false;
    const auto anchor = static_cast<std::int32_t>(world::getId(object.x, object.y));
    for (int dy = 0; dy < object.size; ++dy) {
        // Ids are stored one higher because 0 means empty: an anchor with id 0 is kept as 1, and
        // at() subtracts the one again.
        for (int dx = 0; dx < object.size; ++dx) cover_[index(object.x + dx, object.y + dy)] = anchor + 1;
    }
    objects_.insert_or_assign(anchor, object);
    return true;
}

void Sea::remove(int x, int y) {
    const WorldObject* object = at(x, y);
    if (!object) return;
    const WorldObject gone = *object;
    for (int dy = 0; dy < gone.size; ++dy) {
        for (int dx = 0; dx < gone.size; ++dx) cover_[index(gone.x + dx, gone.y + dy)] = 0;
    }
    objects_.erase(world::getId(gone.x, gone.y));
}

const WorldObject* Sea::at(int x, int y) const {
    if (!world::isInMap(x, y)) return nullptr;
    const std::int32_t anchor = cover_[index(x, y)];
    if (anchor == 0) return nullptr;
    return &objects_.at(anchor - 1);
}

WorldObject* Sea::at(int x, int y) {
    return const_cast<WorldObject*>(std::as_const(*this).at(x, y));
}

std::vector<WorldObject> Sea::around(int x, int y, int range) const {
    // A 3 by 3 castle is met on up to nine tiles, and the set keeps its anchor once. The result
    // holds copies, so callers may change the sea while going through it.
    std::set<std::int32_t> anchors;
    for (int ty = std::max(0, y - range); ty <= std::min(world::WORLD_SIZE - 1, y + range); ++ty) {
        for (int tx = std::max(0, x - range); tx <= std::min(world::WORLD_SIZE - 1, x + range); ++tx) {
            if (const std::int32_t anchor = cover_[index(tx, ty)]) anchors.insert(anchor - 1);
        }
    }
    std::vector<WorldObject> found;
    found.reserve(anchors.size());
    for (const std::int32_t anchor : anchors) found.push_back(objects_.at(anchor));
    return found;
}

} // namespace vz
