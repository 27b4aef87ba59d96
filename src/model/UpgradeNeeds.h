#pragma once

#include "config/Resources.h"
#include "config/Rules.h"
#include "config/Text.h"
#include "model/GoldProxy.h"
#include "protocol/CastleRecords.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vz {

class BuildingProxy;

/// One line of what the next level of a building asks for: a rule, worded by `text` with `figure`, or an amount of
/// one resource, named by `resource`.
struct UpgradeNeed {
    Text text{};
    int figure = 0;
    std::string_view resource;
    std::int64_t amount = 0;
    bool met = true;

    constexpr bool operator==(const UpgradeNeed&) const = default;
};

/// The lines in the order the sheet lists them, and the resources that the player lacks, in the same order.
struct UpgradeNeeds {
    std::vector<UpgradeNeed> rows;
    std::vector<Shortfall> lack;
    bool castleLevelHolds = true;
    bool developmentHolds = true;

    [[nodiscard]] bool rulesHold() const { return castleLevelHolds && developmentHolds; }
};

/// What raising `building` by one level asks of a castle and of a player who holds `held`; nothing for a building
/// at the top level, or one whose figures the table lacks.
[[nodiscard]] std::optional<UpgradeNeeds> upgradeNeeds(const BuildingRecord& building, const BuildingRow& row,
                                                       const BuildingProxy& castle, const Resources& held);

/// The lines of what turning `building` into another kind asks (`transform::cost`) of a player who holds `held`.
/// A level-1 building asks nothing, and shows it as stone and food at 0.
[[nodiscard]] UpgradeNeeds transformNeeds(const BuildingRecord& building, const BuildingRow& row,
                                          const Resources& held);

/// The troop that the next level of a barracks unlocks; none for another kind, or once all ten are unlocked.
[[nodiscard]] const TroopRow* nextTroop(const Rules& rules, int bid, int lv);

} // namespace vz
