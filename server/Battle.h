#pragma once

#include "config/Rules.h"
#include "protocol/CastleRecords.h"
#include "server/Lord.h"

#include <cstdint>
#include <vector>

namespace vz {

/// A plain, deterministic battle: each side's strength is the sum over its troops of count times attack (for the
/// side that strikes) or defence (for the side that holds), plus half the health; the stronger side wins. The loser
/// loses a third of each kind, half of them wounded; the winner loses in proportion to how close it was.
struct Battle {
    struct Side {
        std::vector<BattleArmyEntry> army;
        /// All who fell, dead or wounded.
        std::int64_t lost = 0;
        /// Those of the lost who are wounded, as many as the hospitals take in.
        std::int64_t wounded = 0;
        std::int64_t rest = 0;
        std::int64_t kill = 0;
    };

    bool attackerWon = false;
    Side attacker;
    Side defender;

    /// Troops against troops. Either side may be empty: a side without troops loses.
    [[nodiscard]] static Battle fight(const Rules& rules, const Counts& attackers, const Counts& defenders);
    /// Troops against a strength without troops, such as a monster's.
    [[nodiscard]] static Battle fight(const Rules& rules, const Counts& attackers, double defence);

    /// What each kind has left, and what is wounded, of one side.
    [[nodiscard]] static Counts survivors(const Side& side);
    [[nodiscard]] static Counts wounds(const Side& side);
};

/// The strength of a sea monster of a level.
[[nodiscard]] double monsterStrength(int lv);

} // namespace vz
