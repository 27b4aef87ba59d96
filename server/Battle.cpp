/*
 * Works out battles from numbers alone, without chance and without touching the armies passed in.
 * The strengths decide the winner and the share that each side loses, suffer applies that share to
 * each kind, and credit then shares out the kills. That last step needs the losses of the other
 * side, so both sides must have suffered first.
 */
#include "server/Battle.h"

#include <algorithm>
#include <cmath>

namespace vz {

namespace {

double strength(const Rules& rules, const Counts& troops, bool striking) {
    double total = 0;
    for (const auto& [aid, num] : troops) {
        if (const TroopRow* troop = rules.troops.find(aid)) {
            total += static_cast<double>(num) * ((striking ? troop->attack : troop->defence) + troop->health / 2.0);
        }
    }
    return total;
}

/// Takes the losses of one side: `share` of each kind falls, half of those wounded rather than dead.
Battle::Side suffer(const Counts& troops, double share) {
    Battle::Side side;
    for (const auto& [aid, num] : troops) {
        // Rounded up, so a positive share takes at least one of each kind present: of 10 at a
        // third 4 fall, 2 of them wounded, and 6 remain. A single one falls and, as 1 / 2 is 0,
        // does not count as wounded.
        const auto fallen = std::min(num, static_cast<std::int64_t>(std::ceil(static_cast<double>(num) * share)));
        const std::int64_t wound = fallen / 2;
        // The lost are all who fell, the wounded among them: they leave their troops for the hospital.
        side.army.push_back({.aid = aid, .lost = fallen, .wound = wound, .rest = num - fallen});
        side.lost += fallen;
        side.wounded += wound;
        side.rest += num - fallen;
    }
    return side;
}

/// Shares the enemy's fallen among the kinds of a side by their numbers.
void credit(Battle::Side& side, std::int64_t enemyFallen) {
    side.kill = enemyFallen;
    const std::int64_t total = side.rest + side.lost;
    for (BattleArmyEntry& entry : side.army) {
        const std::int64_t num = entry.rest + entry.lost;
        // Rounds down, so the entries can add up to less than side.kill: 10 kills among three
        // equal kinds give 3 each, 9 in all.
        entry.kill = total > 0 ? enemyFallen * num / total : 0;
    }
}

constexpr double LOSER_SHARE = 1.0 / 3;
constexpr double WINNER_SHARE = 0.2;

} // namespace

Battle Battle::fight(const Rules& rules, const Counts& attackers, const Counts& defenders) {
    const double attack = strength(rules, attackers, true);
    const double defence = strength(rules, defenders, false);
    Battle battle{.attackerWon = attack > defence};
    // A tie goes to the defender. With 100 against 50 the closeness is 0.5, so the winner loses 10
    // percent of each kind before rounding, and the loser a third. The guard covers two sides
    // without strength, where 0 would be divided by 0.
    const double closeness = battle.attackerWon ? defence / attack : (defence > 0 ? attack / defence : 0);
    const double attackerShare = battle.attackerWon ? WINNER_SHARE * closeness : LOSER_SHARE;
    const double defenderShare = battle.attackerWon ? LOSER_SHARE : WINNER_SHARE * closeness;
    battle.defender = suffer(defenders, defenderShare);
    battle.attacker = suffer(attackers, attackerShare);
    credit(battle.attacker, battle.defender.lost);
    credit(battle.defender, battle.attacker.lost);
    return battle;
}

// The defender's side stays empty, and no kills are credited.
Battle Battle::fight(const Rules& rules, const Counts& attackers, double defence) {
    const double attack = strength(rules, attackers, true);
    Battle battle{.attackerWon = attack > defence};
    const double closeness = battle.attackerWon ? defence / attack : 0;
    battle.attacker = suffer(attackers, battle.attackerWon ? WINNER_SHARE * closeness : LOSER_SHARE);
    return battle;
}

Counts Battle::survivors(const Side& side) {
    Counts left;
    for (const BattleArmyEntry& entry : side.army) {
        if (entry.rest > 0) left[entry.aid] = entry.rest;
    }
    return left;
}

Counts Battle::wounds(const Side& side) {
    Counts wounded;
    for (const BattleArmyEntry& entry : side.army) {
        if (entry.wound > 0) wounded[entry.aid] = entry.wound;
    }
    return wounded;
}

// Grows faster than the level: 600 at level 1, 1600 at level 2, 3000 at level 3.
double monsterStrength(int lv) {
    return 200.0 * lv * (lv + 2);
}

} // namespace vz
