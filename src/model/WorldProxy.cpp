#include "model/WorldProxy.h"

#include <algorithm>

namespace vz {

template <class Visit>
void WorldProxy::forSquare(const WorldObject& object, Visit visit) {
    const int size = std::max(1, object.size);
    for (int y = object.y; y < object.y + size; ++y) {
        for (int x = object.x; x < object.x + size; ++x) visit(world::getId(x, y));
    }
}

void WorldProxy::setCages(std::span<const WorldObject> cages) {
    cages_.clear();
    for (const WorldObject& cage : cages) addCage(cage);
}

WorldObject* WorldProxy::getObject(int x, int y, bool exact) const {
    if (!world::isInMap(x, y)) return nullptr;
    return getObjectById(world::getId(x, y), exact);
}

WorldObject* WorldProxy::getObjectById(std::int64_t id, bool exact) const {
    const auto found = objects_.find(id);
    if (found == objects_.end()) return nullptr;
    WorldObject& object = *found->second;
    if (exact && world::getId(object.x, object.y) != id) return nullptr;
    return &object;
}

void WorldProxy::addObject(const WorldObject& object) {
    auto shared = std::make_shared<WorldObject>(object);
    forSquare(object, [&](std::int64_t id) { objects_[id] = shared; });
}

void WorldProxy::addObjects(int x, int y, int range, std::span<const WorldObject> objects) {
    const int last = world::WORLD_SIZE - 1;
    for (int row = std::max(0, y - range); row <= std::min(last, y + range); ++row) {
        for (int column = std::max(0, x - range); column <= std::min(last, x + range); ++column) {
            objects_.erase(world::getId(column, row));
        }
    }
    for (const WorldObject& object : objects) addObject(object);
}

void WorldProxy::removeObject(int x, int y, bool exact) {
    const WorldObject* found = getObject(x, y, exact);
    if (found == nullptr) return;
    // The square is read from a copy: erasing the last tile frees the object.
    const WorldObject object = *found;
    forSquare(object, [&](std::int64_t id) { objects_.erase(id); });
}

} // namespace vz
