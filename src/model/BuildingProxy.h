#pragma once

#include "config/Rules.h"
#include "engine/base/EventBus.h"
#include "protocol/CastleRecords.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vz {

class SystemProxy;

/// A record of the main building was stored: the castle level may have changed.
struct CastleLevelChanged {};

/// How far a building's job has gone, and the requests that would speed it up; empty names for a job that none can.
struct JobTime {
    std::int64_t left = 0;
    std::int64_t total = 0;
    std::string_view goldMethod;
    std::string_view propsMethod;
};

/// The castle's buildings, at most one to a slot, and the one heal job that all hospitals share.
class BuildingProxy {
public:
    static constexpr int MAIN_BUILDING = 1;
    /// The slot that the main building holds.
    static constexpr int MAIN_SLOT = 4;
    static constexpr int HOSPITAL = 7;
    static constexpr int IDLE = 0;
    static constexpr int UPGRADING = 1;
    static constexpr int WORKING = 2;

    BuildingProxy(EventBus& events, const Rules& rules, const SystemProxy& clock)
        : events_(&events), rules_(&rules), clock_(&clock) {}

    void setData(std::vector<BuildingRecord> buildings) { buildings_ = std::move(buildings); }
    [[nodiscard]] const std::vector<BuildingRecord>& getData() const { return buildings_; }

    [[nodiscard]] const BuildingRecord* getBuildingByPos(int pos) const;
    [[nodiscard]] std::optional<int> getLevelByPos(int pos) const;
    [[nodiscard]] int getNumsByBid(int bid) const;
    [[nodiscard]] std::vector<BuildingRecord> getBuildingsByBid(int bid) const;
    [[nodiscard]] std::vector<BuildingRecord> getHospitals() const { return getBuildingsByBid(HOSPITAL); }
    /// The idle buildings of the four barracks kinds.
    [[nodiscard]] std::vector<BuildingRecord> getFreeBarracks() const;
    [[nodiscard]] int getUpgradeBuild() const;
    /// The free slot met first from slot 8 down.
    [[nodiscard]] std::optional<int> getEmptyPos() const;
    /// Whether all nine slots are built, each to the level at least.
    [[nodiscard]] bool isReachToLevel(int level) const;
    /// The slot of the highest idle building of the kind.
    [[nodiscard]] std::optional<int> getMaxLevelBuildByBid(int bid) const;
    [[nodiscard]] std::optional<int> getCanTrainBuildByArmy(int aid) const;

    void addBuilding(const BuildingRecord& building) { buildings_.push_back(building); }
    /// Replaces the record of the same slot; a slot without one gets none.
    void updateBuilding(const BuildingRecord& building);
    /// A hospital's record from an answer. Every hospital that heals takes its times, since they share the job; an
    /// upgrading hospital keeps its own.
    void updateHospitalBuilding(const BuildingRecord& hospital);
    /// Gives the hospital in `pos` the job of the hospital that heals, unless it is upgrading.
    [[nodiscard]] const BuildingRecord* hasTreating(int pos);

    [[nodiscard]] JobTime getTimeInfo(const BuildingRecord& building) const;

private:
    BuildingRecord* find(int pos);

    EventBus* events_;
    const Rules* rules_;
    const SystemProxy* clock_;
    std::vector<BuildingRecord> buildings_;
};

} // namespace vz
