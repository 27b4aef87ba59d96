#pragma once

#include "config/Rules.h"
#include "protocol/WorldRecords.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vz {

/// The cages owned and not placed, one entry to a level, and the state questions of a cage on the map.
class CageProxy {
public:
    explicit CageProxy(const Rules& rules) : rules_(&rules) {}

    /// Entries above 0 only.
    void setData(std::span<const StoredCage> stock);
    [[nodiscard]] const std::vector<StoredCage>& getData() const { return stock_; }
    /// Adds cages of a level, with a new entry when the level has none.
    void addCage(int lv, std::int64_t num);
    /// Sets the count of a level that is in stock, dropping it at 0.
    void resetCage(int lv, std::int64_t num);

    /// Durability below its level's full life.
    [[nodiscard]] bool isBroken(const WorldObject& cage) const;
    [[nodiscard]] static bool isEmpty(const WorldObject& cage) { return !cage.fish; }
    /// A fleet holds the cage.
    [[nodiscard]] static bool isOccupy(const WorldObject& cage) { return cage.mid > 0; }

private:
    const Rules* rules_;
    std::vector<StoredCage> stock_;
};

} // namespace vz
