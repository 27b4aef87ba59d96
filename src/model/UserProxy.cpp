/*
 * Keeps the player's record and announces changes to it. Resources, gold and power pass through
 * one private `update` that dispatches the difference, while experience, level and energy are
 * written silently.
 */
#include "model/UserProxy.h"

namespace vz {

void UserProxy::setData(const UserRecord& record) {
    record_ = record;
    loggedIn_ = true;
}

std::optional<std::int64_t> UserProxy::getUid() const {
    if (!loggedIn_) return std::nullopt;
    return record_.uid;
}

void UserProxy::update(std::int64_t& field, std::string_view key, std::optional<std::int64_t> total) {
    // An absent total leaves the field alone, and an equal one raises no event. Going from 100 to
    // 160 announces 60.
    if (!total || *total == field) return;
    const std::int64_t change = *total - field;
    // Stored before the dispatch, so that listeners reading the record see the new total.
    field = *total;
    events_->dispatch(ResourceChanged{key, change});
}

void UserProxy::updateExp(std::optional<std::int64_t> exp) {
    if (exp) record_.exp = *exp;
}

void UserProxy::updateUserLevel(std::optional<int> lv) {
    if (lv) record_.lv = *lv;
}

void UserProxy::updateEnergy(int energy, std::optional<std::int64_t> energyTime) {
    record_.energy = energy;
    // Without a new time the earlier one stays.
    if (energyTime) record_.energy_time = energyTime;
}

void UserProxy::setCastleLevel(int level) {
    if (level == record_.castleLevel) return;
    record_.castleLevel = level;
    // Only arriving at exactly one of these levels is announced.
    if (level == 10 || level == 15) events_->dispatch(CastleLevelUp{});
}

void UserProxy::apply(const Totals& totals) {
    updateFood(totals.food);
    updateStone(totals.stone);
    updateMetal(totals.metal);
    updateOil(totals.oil);
    updateWater(totals.water);
    updateGold(totals.gold);
    updateExp(totals.exp);
    updateUserLevel(totals.lv);
    // An energy time that comes without an energy value is not taken.
    if (totals.energy) updateEnergy(*totals.energy, totals.energy_time);
}

} // namespace vz
