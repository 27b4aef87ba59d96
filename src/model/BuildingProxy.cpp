/*
 * Holds the castle's building records and answers questions about them by slot, kind and status,
 * searching the whole list each time. Records are replaced in place by slot, and storing one of
 * the main building sends an event. Hospitals need more care: updateHospitalBuilding and
 * hasTreating copy the one heal job between their records. Pointers handed out lead into the list,
 * so they must not be kept across setData or addBuilding.
 */
#include "model/BuildingProxy.h"

#include "model/SystemProxy.h"
#include "protocol/CastleMessages.h"

#include <algorithm>

namespace vz {

const BuildingRecord* BuildingProxy::getBuildingByPos(int pos) const {
    const auto found = std::ranges::find(buildings_, pos, &BuildingRecord::pos);
    return found == buildings_.end() ? nullptr : &*found;
}

BuildingRecord* BuildingProxy::find(int pos) {
    // Reuses the const search. Casting const away is allowed, since the list itself is not const
    // in this method.
    return const_cast<BuildingRecord*>(std::as_const(*this).getBuildingByPos(pos));
}

std::optional<int> BuildingProxy::getLevelByPos(int pos) const {
    const BuildingRecord* building = getBuildingByPos(pos);
    if (building == nullptr) return std::nullopt;
    return building->lv;
}

int BuildingProxy::getNumsByBid(int bid) const {
    return static_cast<int>(std::ranges::count(buildings_, bid, &BuildingRecord::bid));
}

std::vector<BuildingRecord> BuildingProxy::getBuildingsByBid(int bid) const {
    std::vector<BuildingRecord> found;
    std::ranges::copy_if(buildings_, std::back_inserter(found), [bid](const auto& b) { return b.bid == bid; });
    return found;
}

std::vector<BuildingRecord> BuildingProxy::getFreeBarracks() const {
    std::vector<BuildingRecord> found;
    std::ranges::copy_if(buildings_, std::back_inserter(found),
                         [](const auto& b) { return b.bid >= 2 && b.bid <= 5 && b.status == IDLE; });
    return found;
}

int BuildingProxy::getUpgradeBuild() const {
    return static_cast<int>(std::ranges::count(buildings_, UPGRADING, &BuildingRecord::status));
}

std::optional<int> BuildingProxy::getEmptyPos() const {
    for (int pos = BuildingRecord::SLOTS - 1; pos >= 0; --pos) {
        if (getBuildingByPos(pos) == nullptr) return pos;
    }
    return std::nullopt;
}

bool BuildingProxy::isReachToLevel(int level) const {
    // Without this check, all_of would be true for an empty castle and would overlook free slots.
    if (buildings_.size() < static_cast<std::size_t>(BuildingRecord::SLOTS)) return false;
    return std::ranges::all_of(buildings_, [level](const auto& b) { return b.lv >= level; });
}

std::optional<int> BuildingProxy::getMaxLevelBuildByBid(int bid) const {
    const BuildingRecord* best = nullptr;
    for (const BuildingRecord& building : buildings_) {
        // A busy building is passed over however high it is: with level 9 upgrading and level 7
        // idle, the slot of level 7 is returned.
        if (building.bid != bid || building.status != IDLE) continue;
        // Among equal levels the one stored first stays.
        if (best == nullptr || building.lv > best->lv) best = &building;
    }
    if (best == nullptr) return std::nullopt;
    return best->pos;
}

std::optional<int> BuildingProxy::getCanTrainBuildByArmy(int aid) const {
    const TroopRow* troop = rules_->troops.find(aid);
    if (troop == nullptr) return std::nullopt;
    return getMaxLevelBuildByBid(troop->building);
}

void BuildingProxy::updateBuilding(const BuildingRecord& building) {
    BuildingRecord* stored = find(building.pos);
    if (stored == nullptr) return;
    *stored = building;
    // Sent after the record is stored, so that a listener reading the level gets the new one. It
    // goes out even when the level is the same as before.
    if (building.bid == MAIN_BUILDING) events_->dispatch(CastleLevelChanged{});
}

void BuildingProxy::updateHospitalBuilding(const BuildingRecord& hospital) {
    const BuildingRecord* stored = getBuildingByPos(hospital.pos);
    // An unknown slot or an upgrading hospital ends the whole update, so the other hospitals keep
    // their job too.
    if (stored == nullptr || stored->status == UPGRADING) return;
    // The status is copied along with the times, so an answer that ends the job ends it
    // everywhere: with slots 2 and 5 healing, an idle record for slot 2 makes slot 5 idle as well.
    for (BuildingRecord& other : buildings_) {
        if (other.bid != HOSPITAL || other.status != WORKING) continue;
        other.status = hospital.status;
        other.begin_time = hospital.begin_time;
        other.end_time = hospital.end_time;
    }
    updateBuilding(hospital);
    (void)hasTreating(hospital.pos);
}

// Returns the stored record once it has the job, or null when no hospital heals, the slot is empty
// or its building is upgrading. Callers pass a hospital's slot, as the kind is not tested here.
const BuildingRecord* BuildingProxy::hasTreating(int pos) {
    const auto healing =
        std::ranges::find_if(buildings_, [](const auto& b) { return b.bid == HOSPITAL && b.status == WORKING; });
    const BuildingRecord* stored = getBuildingByPos(pos);
    if (healing == buildings_.end() || stored == nullptr || stored->status == UPGRADING) return nullptr;
    // Changes a copy, so that the level and other fields stay and the result is stored through
    // updateBuilding.
    BuildingRecord shared = *stored;
    shared.begin_time = healing->begin_time;
    shared.end_time = healing->end_time;
    shared.status = WORKING;
    updateBuilding(shared);
    return getBuildingByPos(pos);
}

JobTime BuildingProxy::getTimeInfo(const BuildingRecord& building) const {
    JobTime job;
    // Upgrading is tested first because it applies to every kind, while the requests for a working
    // building depend on its kind.
    if (building.status == UPGRADING) {
        job.goldMethod = AccelerateBuildingByGold::method;
        job.propsMethod = AccelerateBuildingByProps::method;
    } else if (building.status == WORKING && building.bid >= 2 && building.bid <= 6) {
        job.goldMethod = AccelerateTrainingByGold::method;
        job.propsMethod = AccelerateTrainingByProps::method;
    } else if (building.status == WORKING && building.bid == HOSPITAL) {
        job.goldMethod = AccelerateHealByGold::method;
        job.propsMethod = AccelerateHealByProps::method;
    } else {
        // No job to speed up: the times stay 0 and the names empty.
        return job;
    }
    // Clamped, since the server time may pass the end before a new record arrives. A job from 100
    // to 160 has 30 left of 60 at time 130, and 0 at 170.
    job.left = std::max<std::int64_t>(0, building.end_time - clock_->getServerTime());
    job.total = building.end_time - building.begin_time;
    return job;
}

} // namespace vz
