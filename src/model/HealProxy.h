#pragma once

#include "engine/base/EventBus.h"
#include "protocol/CastleRecords.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vz {

/// A battle left troops of the player's wounded.
struct WoundedAdded {};

/// The wounded troops, and two flags of the hospital flow.
class HealProxy {
public:
    explicit HealProxy(EventBus& events) : events_(&events) {}

    /// Nothing gives an empty list. Entries above 0 only, by ascending troop id.
    void setWounded(std::optional<std::vector<ArmyEntry>> wounded);
    /// Empty until the server has sent a list.
    [[nodiscard]] const std::vector<ArmyEntry>& getWounded() const { return wounded_; }
    [[nodiscard]] std::int64_t getTotalWoundedNum() const;
    /// The wounded of the player's side of a battle.
    void updateWarArmy(std::span<const BattleArmyEntry> army);

    /// The wounded list has come from the server since login.
    bool isRequest = false;
    /// The end of the current heal is still to be reported.
    bool healFinished = true;

private:
    EventBus* events_;
    std::vector<ArmyEntry> wounded_;
};

} // namespace vz
