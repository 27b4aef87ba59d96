#pragma once

#include "protocol/CastleMessages.h"
#include "server/GameState.h"

#include <cstdint>

namespace vz {

/// A lord's castle as the building and training rules see it: slots, their rows in the building table, and the
/// jobs that run in them.
class Castle {
public:
    /// The building kind whose water gathers from the well's start, which a finished upgrade sets anew.
    static constexpr int WELL = 8;

    Castle(GameState& state, Lord& lord) : state_(state), lord_(lord) {}

    /// The building in a slot, or none.
    [[nodiscard]] BuildingRecord* at(int pos);
    /// The building in a slot; refused when the slot is off the castle or empty.
    [[nodiscard]] BuildingRecord& built(int pos);
    [[nodiscard]] const BuildingRow& row(const BuildingRecord& building) const;
    /// The level of the citadel in slot 4.
    [[nodiscard]] int castleLevel();

    /// The building at `pos`, idle and allowed its next level by the castle and by the rest of the buildings.
    [[nodiscard]] BuildingRecord& upgradable(int pos);
    [[nodiscard]] Resources upgradeCost(const BuildingRecord& building) const;
    [[nodiscard]] std::int64_t upgradeDuration(const BuildingRecord& building) const;
    void startUpgrade(BuildingRecord& building);
    /// Raises the building a level and gives its experience; the client adds the power itself.
    void finishUpgrade(BuildingRecord& building);

    /// The answer to a building command: the purse's totals, with experience and level when they grew.
    [[nodiscard]] BuildingAnswer answer(const BuildingRecord& building, bool grew) const;

private:
    [[nodiscard]] bool developed(int lv) const;

    GameState& state_;
    Lord& lord_;
};

} // namespace vz
