/*
 * Applies the rules by which a castle's buildings are found, allowed to grow, timed and raised a
 * level. A command first gets its record from built or upgradable, pays, and then calls
 * startUpgrade or finishUpgrade, which do not repeat those checks. The records are the lord's own,
 * changed in place.
 */
#include "server/Castle.h"

#include "server/Growth.h"
#include "server/Purse.h"
#include "server/Refusal.h"

#include <algorithm>

namespace vz {

// The pointer leads into the lord's vector and holds only until a building is added or removed.
BuildingRecord* Castle::at(int pos) {
    const auto found = std::ranges::find(lord_.buildings, pos, &BuildingRecord::pos);
    return found == lord_.buildings.end() ? nullptr : &*found;
}

BuildingRecord& Castle::built(int pos) {
    BuildingRecord* building = pos >= 0 && pos < BuildingRecord::SLOTS ? at(pos) : nullptr;
    if (!building) throw Refusal(Code::badRequest);
    return *building;
}

const BuildingRow& Castle::row(const BuildingRecord& building) const {
    const BuildingRow* row = state_.rules.buildings.find(building.bid);
    if (!row) throw Refusal(Code::badRequest);
    return *row;
}

int Castle::castleLevel() {
    const BuildingRecord* main = at(4);
    // A castle without a record in slot 4 counts as level 1.
    return main ? main->lv : 1;
}

BuildingRecord& Castle::upgradable(int pos) {
    BuildingRecord& building = built(pos);
    // A level without an upgrade time has no next level to go to.
    if (building.status != 0 || !row(building).upgradeTime(building.lv)) throw Refusal(Code::requirementsUnmet);
    // A building may not outgrow the citadel: at level 5 it needs a citadel of 6. The citadel
    // itself is exempt, since its level would be compared with itself.
    if (building.bid != 1 && castleLevel() <= building.lv) throw Refusal(Code::requirementsUnmet);
    if (!developed(building.lv)) throw Refusal(Code::requirementsUnmet);
    return building;
}

Resources Castle::upgradeCost(const BuildingRecord& building) const {
    return row(building).upgradeCost(building.lv).value_or(Resources{});
}

std::int64_t Castle::upgradeDuration(const BuildingRecord& building) const {
    return state_.duration(row(building).upgradeTime(building.lv).value_or(0));
}

void Castle::startUpgrade(BuildingRecord& building) {
    building.status = 1;
    building.begin_time = state_.now();
    building.end_time = building.begin_time + upgradeDuration(building);
}

void Castle::finishUpgrade(BuildingRecord& building) {
    const BuildingRow& kind = row(building);
    building.lv += 1;
    building.status = 0;
    building.begin_time = building.bid == WELL ? state_.now() : 0;
    building.end_time = 0;
    // The citadel's level is also kept in the user record and on the castle's sea object, so both
    // must follow it.
    if (building.pos == 4) {
        lord_.user.castleLevel = building.lv;
        if (WorldObject* castle = state_.sea.at(lord_.castle.x, lord_.castle.y)) castle->lv = building.lv;
    }
    // Only the difference between the two levels is added: from 100 to 150 gives 50. A level
    // without a value counts as 0.
    lord_.user.power += kind.powerAt(building.lv).value_or(0) - kind.powerAt(building.lv - 1).value_or(0);
    gainExperience(state_, lord_, kind.expAt(building.lv).value_or(0) - kind.expAt(building.lv - 1).value_or(0));
}

BuildingAnswer Castle::answer(const BuildingRecord& building, bool grew) const {
    BuildingAnswer answer{purseTotals(lord_.user), building};
    if (grew) {
        answer.totals.exp = lord_.user.exp;
        answer.totals.lv = lord_.user.lv;
    }
    return answer;
}

/// The rule that a castle grows as a whole: past level 4 a building needs others beside it, and from level 9 all
/// nine slots built up to a level that follows its own.
bool Castle::developed(int lv) const {
    // The list includes the building itself, hence the one less. At level 6 it needs 4 others and
    // at level 8 all 8; at level 12 all nine must have reached 6, at 20 they need 17 and at 30
    // they need 29.
    const auto others = static_cast<int>(lord_.buildings.size()) - 1;
    const auto allReach = [&](int least) {
        return lord_.buildings.size() >= BuildingRecord::SLOTS &&
               std::ranges::all_of(lord_.buildings, [least](const BuildingRecord& b) { return b.lv >= least; });
    };
    if (lv <= 4) return true;
    if (lv <= 8) return others >= 2 * (lv - 4);
    if (lv <= 19) return allReach(lv - 6);
    if (lv <= 29) return allReach(lv - 3);
    return allReach(lv - 1);
}

} // namespace vz
