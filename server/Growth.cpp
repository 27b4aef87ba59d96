/*
 * Works out a lord's power, hospital room, energy and level from the rule tables. `powerOf` counts
 * power afresh, while `addTroopPower` and `gainExperience` add to the stored figure, so each gain
 * must be passed to them once. A missing table row adds nothing.
 */
#include "server/Growth.h"

#include "protocol/ProfileMessages.h"

#include <algorithm>
#include <cmath>

namespace vz {

std::int64_t powerOf(const GameState& state, const Lord& lord) {
    std::int64_t power = 0;
    if (const LevelRow* level = state.rules.levels.find(lord.user.lv)) power += level->power;
    for (const BuildingRecord& building : lord.buildings) {
        if (const BuildingRow* row = state.rules.buildings.find(building.bid)) {
            power += row->powerAt(building.lv).value_or(0);
        }
    }
    // Summed as a fraction over all kinds and rounded once, to the nearest whole.
    double troops = 0;
    for (const auto& [aid, num] : lord.army) {
        if (const TroopRow* troop = state.rules.troops.find(aid)) troops += troop->power * static_cast<double>(num);
    }
    return power + std::llround(troops);
}

void addTroopPower(const GameState& state, Lord& lord, int aid, std::int64_t num) {
    if (const TroopRow* troop = state.rules.troops.find(aid))
        lord.user.power += static_cast<std::int64_t>(std::floor(troop->power * static_cast<double>(num)));
}

std::int64_t woundedRoom(const GameState& state, const Lord& lord) {
    constexpr int HOSPITAL = 7;
    std::int64_t room = 0;
    if (const BuildingRow* row = state.rules.buildings.find(HOSPITAL)) {
        for (const BuildingRecord& building : lord.buildings) {
            if (building.bid == HOSPITAL) room += row->paraAt(building.lv).value_or(0);
        }
    }
    // Troops under a heal still take up room until it is completed.
    for (const Counts* held : {&lord.wounded, &lord.healing}) {
        for (const auto& [aid, num] : *held) room -= num;
    }
    return std::max<std::int64_t>(0, room);
}

namespace {

constexpr int FULL_ENERGY = 100;
constexpr std::int64_t ENERGY_SECONDS = 360;

} // namespace

void refreshEnergy(const GameState& state, Lord& lord) {
    UserRecord& user = lord.user;
    const std::int64_t now = state.now();
    // Without a mark the first call only sets one and gives no points.
    if (user.energy >= FULL_ENERGY || !user.energy_time) {
        user.energy_time = user.energy_time.value_or(now);
        return;
    }
    // The mark moves on by whole points, not to now: with 360 seconds a point, 800 seconds give 2
    // points and move it 720, leaving 80 towards the next.
    const std::int64_t points = (now - *user.energy_time) / state.duration(ENERGY_SECONDS);
    if (points <= 0) return;
    user.energy = static_cast<int>(std::min<std::int64_t>(FULL_ENERGY, user.energy + points));
    *user.energy_time += points * state.duration(ENERGY_SECONDS);
}

void gainExperience(GameState& state, Lord& lord, std::int64_t exp) {
    UserRecord& user = lord.user;
    user.exp += exp;
    const int before = user.lv;
    // One gain may fill several levels: if they need 100 and 150, 260 experience fills both and
    // leaves 10. A missing row or a need of 0 ends the climb.
    for (const LevelRow* level = state.rules.levels.find(user.lv); level && level->exp > 0 && user.exp >= level->exp;
         level = state.rules.levels.find(user.lv)) {
        user.exp -= level->exp;
        ++user.lv;
    }
    if (user.lv == before) return;
    const LevelRow* was = state.rules.levels.find(before);
    const LevelRow* now = state.rules.levels.find(user.lv);
    user.power += (now ? now->power : 0) - (was ? was->power : 0);
    // A single push covers all levels gained, with the final level and the experience left.
    state.push(user.uid, UserLevelUp{.user = {user.lv, user.exp}});
}

} // namespace vz
