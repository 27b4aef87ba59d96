#pragma once

#include "protocol/WorldRecords.h"

#include <vector>

namespace vz {

/// The player's bookmarks of tiles, newest first, one to a tile. The dialogs change them as they send.
class CollectionProxy {
public:
    void setData(std::vector<SavedPoint> points) { points_ = std::move(points); }
    [[nodiscard]] const std::vector<SavedPoint>& getData() const { return points_; }

    [[nodiscard]] bool isCollected(const SavedPoint& point) const;
    /// A bookmark of the tile with the same name and kind.
    [[nodiscard]] bool isSame(const SavedPoint& point) const;

    void addPoint(const SavedPoint& point) { points_.insert(points_.begin(), point); }
    void changePoint(const SavedPoint& point);
    void deletePoint(const SavedPoint& point);

private:
    std::vector<SavedPoint> points_;
};

} // namespace vz
