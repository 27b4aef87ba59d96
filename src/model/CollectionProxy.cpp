/*
 * Finds bookmarks by a linear search on the tile's coordinates, which act as the key; name and
 * type matter only to the exact comparison in `isSame`.
 */
#include "model/CollectionProxy.h"

#include <algorithm>

namespace vz {
namespace {

bool sameTile(const SavedPoint& a, const SavedPoint& b) {
    return a.x == b.x && a.y == b.y;
}

} // namespace

bool CollectionProxy::isCollected(const SavedPoint& point) const {
    return std::ranges::any_of(points_, [&](const SavedPoint& saved) { return sameTile(saved, point); });
}

bool CollectionProxy::isSame(const SavedPoint& point) const {
    return std::ranges::any_of(points_, [&](const SavedPoint& saved) {
        return sameTile(saved, point) && saved.name == point.name && saved.type == point.type;
    });
}

void CollectionProxy::changePoint(const SavedPoint& point) {
    // Deleting must come first: it removes every entry on the tile, so after `addPoint` it would
    // take the new one too. The changed bookmark moves to the front.
    deletePoint(point);
    addPoint(point);
}

void CollectionProxy::deletePoint(const SavedPoint& point) {
    std::erase_if(points_, [&](const SavedPoint& saved) { return sameTile(saved, point); });
}

} // namespace vz
