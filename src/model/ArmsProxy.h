#pragma once

#include "config/Rules.h"
#include "protocol/CastleRecords.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vz {

/// The troops owned, those away on marches among them, and so those at home. A count that a battle report drives
/// below 0 stays in its list and counts as none.
class ArmsProxy {
public:
    explicit ArmsProxy(const Rules& rules) : rules_(&rules) {}

    /// Entries of one troop kind in the away list are summed.
    void setData(std::vector<ArmyEntry> owned, std::span<const ArmyEntry> away);

    [[nodiscard]] const std::vector<ArmyEntry>& getArmy() const { return army_; }
    [[nodiscard]] const std::vector<ArmyEntry>& getMarchArmy() const { return marchArmy_; }
    /// The troops at home by ascending troop id, those above 0 only.
    [[nodiscard]] std::vector<ArmyEntry> getCityArmy() const;
    [[nodiscard]] std::int64_t getTotalArmyNum() const;
    [[nodiscard]] std::int64_t getTotalCityArmyNum() const;

    /// Adds an amount of troops: trained or healed.
    void updateArmy(const ArmyEntry& entry) { add(army_, entry.aid, entry.num); }
    /// A march left with these troops.
    void go(const ArmyMap& army);
    /// These troops came home.
    void back(std::span<const ArmyEntry> army);
    /// The losses of the player's side of a battle, from the owned and the away troops.
    void updateWarArmy(std::span<const BattleArmyEntry> army);

    /// The mean speed of a fleet, weighted by the counts; 1 for no troops.
    [[nodiscard]] double getSpeed(const ArmyMap& army) const;
    /// The troop that a training building of this kind and level offers first: the last one it has unlocked.
    [[nodiscard]] std::optional<int> getDefaultArmsCode(int bid, int lv) const;

private:
    static void add(std::vector<ArmyEntry>& list, int aid, std::int64_t num);

    const Rules* rules_;
    std::vector<ArmyEntry> army_;
    std::vector<ArmyEntry> marchArmy_;
};

} // namespace vz
