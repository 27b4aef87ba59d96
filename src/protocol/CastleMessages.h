#pragma once

#include "protocol/CastleRecords.h"
#include "protocol/Totals.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace vz {

// The castle's buildings, barracks, hospitals and well. Most answers bring the player's new totals and the record
// of the building concerned.

/// An answer with the new totals and one building's record.
struct BuildingAnswer {
    Totals totals;
    BuildingRecord building;
};

/// An answer with the new totals and the records of the hospitals.
struct HospitalAnswer {
    Totals totals;
    std::vector<BuildingRecord> buildings;
};

/// An answer to an item speed-up: the building's record and the item's new count.
struct PropsAnswer {
    BuildingRecord building;
    int gid = 0;
    std::int64_t num = 0;
};

struct BuildBuilding {
    static constexpr std::string_view method = "Building.build";
    int pos = 0;
    int bid = 0;
    struct Answer : BuildingAnswer {};
};

struct UpgradeBuilding {
    static constexpr std::string_view method = "Building.upgrade";
    int pos = 0;
    struct Answer : BuildingAnswer {};
};

/// Starts an upgrade, the missing resources paid in gold.
struct UpgradeBuildingWithGold {
    static constexpr std::string_view method = "Building.upgradeWithGold";
    int pos = 0;
    struct Answer : BuildingAnswer {};
};

/// Finishes an upgrade at once, for gold.
struct UpgradeBuildingImmediately {
    static constexpr std::string_view method = "Building.upgradeImmediately";
    int pos = 0;
    struct Answer : BuildingAnswer {};
};

/// Ends an upgrade whose time is up, or nearly so.
struct CompleteUpgrade {
    static constexpr std::string_view method = "Building.upgradeComplete";
    int pos = 0;
    struct Answer : BuildingAnswer {};
};

struct AccelerateBuildingByGold {
    static constexpr std::string_view method = "Building.accelerateByGold";
    int pos = 0;
    struct Answer : BuildingAnswer {};
};

struct AccelerateBuildingByProps {
    static constexpr std::string_view method = "Building.accelerateByProps";
    int pos = 0;
    int gid = 0;
    struct Answer : PropsAnswer {};
};

/// Turns a building into another kind at the same level.
struct ChangeBuilding {
    static constexpr std::string_view method = "Building.change";
    int pos = 0;
    int bid = 0;
    struct Answer : BuildingAnswer {};
};

/// Trains `num` troops of `aid` in the barracks at `pos`.
struct TrainTroops {
    static constexpr std::string_view method = "Barrack.train";
    int pos = 0;
    int aid = 0;
    std::int64_t num = 0;
    struct Answer : BuildingAnswer {};
};

struct TrainTroopsWithGold {
    static constexpr std::string_view method = "Barrack.trainWithGold";
    int pos = 0;
    int aid = 0;
    std::int64_t num = 0;
    struct Answer : BuildingAnswer {};
};

struct TrainTroopsImmediately {
    static constexpr std::string_view method = "Barrack.trainImmediately";
    int pos = 0;
    int aid = 0;
    std::int64_t num = 0;
    struct Answer : BuildingAnswer {};
};

struct AccelerateTrainingByGold {
    static constexpr std::string_view method = "Barrack.accelerateByGold";
    int pos = 0;
    struct Answer : BuildingAnswer {};
};

struct AccelerateTrainingByProps {
    static constexpr std::string_view method = "Barrack.accelerateByProps";
    int pos = 0;
    int gid = 0;
    struct Answer : PropsAnswer {};
};

/// Collects the troops that a barracks trained; `army` is an amount to add.
struct GainTroops {
    static constexpr std::string_view method = "Barrack.gain";
    int pos = 0;
    struct Answer {
        ArmyEntry army;
        BuildingRecord building;
    };
};

struct GetWounded {
    static constexpr std::string_view method = "Hospital.getWounded";
    struct Answer {
        std::vector<ArmyEntry> wounded;
    };
};

/// Heals the troops listed.
struct HealTroops {
    static constexpr std::string_view method = "Hospital.heal";
    std::vector<ArmyEntry> army;
    struct Answer : HospitalAnswer {};
};

struct HealTroopsWithGold {
    static constexpr std::string_view method = "Hospital.healWithGold";
    std::vector<ArmyEntry> army;
    struct Answer : HospitalAnswer {};
};

struct HealTroopsImmediately {
    static constexpr std::string_view method = "Hospital.healImmediately";
    std::vector<ArmyEntry> army;
    struct Answer : HospitalAnswer {};
};

/// Ends the heal: the wounded that are left, the healed troops to add, and the hospitals' records.
struct CompleteHeal {
    static constexpr std::string_view method = "Hospital.healComplete";
    struct Answer {
        std::vector<ArmyEntry> wounded;
        std::vector<ArmyEntry> army;
        std::vector<BuildingRecord> buildings;
    };
};

struct AccelerateHealByGold {
    static constexpr std::string_view method = "Hospital.accelerateByGold";
    int pos = 0;
    struct Answer {
        Totals totals;
    };
};

struct AccelerateHealByProps {
    static constexpr std::string_view method = "Hospital.accelerateByProps";
    int pos = 0;
    int gid = 0;
    struct Answer {
        std::vector<BuildingRecord> buildings;
        int gid = 0;
        std::int64_t num = 0;
    };
};

/// Collects the well's water; `water` is an amount to add.
struct GainWater {
    static constexpr std::string_view method = "Well.gain";
    int pos = 0;
    struct Answer {
        std::int64_t water = 0;
        BuildingRecord building;
    };
};

} // namespace vz
