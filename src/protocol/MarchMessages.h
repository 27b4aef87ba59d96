#pragma once

#include "protocol/CastleRecords.h"
#include "protocol/MarchRecords.h"
#include "protocol/WorldRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vz {

// Fleets at sea and the merchant ship's voyages.

/// Every fleet, camp and voyage that the player can see.
struct GetAllMarches {
    static constexpr std::string_view method = "March.getAll";
    struct Answer {
        std::vector<MarchRecord> marches;
        std::vector<CampRecord> camps;
        std::vector<MerchantMarch> merchant_marches;
    };
};

/// One movement changed. The record is a voyage when its type is the merchant's, a camp when it names an object
/// kind, and a march otherwise.
struct MarchUpdated {
    static constexpr std::string_view method = "March.updated";
    std::variant<MarchRecord, CampRecord, MerchantMarch> march;
};

/// Troops came home; the counts are those that came back.
struct ArmyBack {
    static constexpr std::string_view method = "March.armyBack";
    std::vector<ArmyEntry> army;
};

/// Sends a fleet of `type` to a tile.
struct GoMarch {
    static constexpr std::string_view method = "March.go";
    int type = 0;
    int x = 0;
    int y = 0;
    ArmyMap army;
    struct Answer {};
};

/// Sends a fleet against the sea monster on a tile.
struct AttackMonster {
    static constexpr std::string_view method = "March.attackMonster";
    int x = 0;
    int y = 0;
    ArmyMap army;
    struct Answer {
        int energy = 0; ///< the new total
        std::optional<std::int64_t> energy_time;
    };
};

/// The troops of one march.
struct GetMarchArmy {
    static constexpr std::string_view method = "March.getArmy";
    std::int64_t id = 0;
    struct Answer {
        std::vector<ArmyEntry> army;
    };
};

/// Calls a camp home from its anchor.
struct CampBack {
    static constexpr std::string_view method = "March.campBack";
    int x = 0;
    int y = 0;
    struct Answer {};
};

/// Calls a gathering or occupying march home.
struct GatherBack {
    static constexpr std::string_view method = "March.gatherBack";
    std::int64_t id = 0;
    struct Answer {};
};

/// Speeds a march up with an owned item (2119 or 2120).
struct QuickenMarchByProps {
    static constexpr std::string_view method = "March.quickenByProps";
    std::int64_t id = 0;
    int gid = 0;
    struct Answer {
        MarchRecord march;
        int gid = 0;
        std::int64_t num = 0; ///< the item's new count
    };
};

/// Speeds a march up with the item `gid` bought for gold.
struct QuickenMarchByGold {
    static constexpr std::string_view method = "March.quickenByGold";
    std::int64_t id = 0;
    int gid = 0;
    struct Answer {
        MarchRecord march;
        std::int64_t gold = 0; ///< the new total
    };
};

/// Calls a march home at once with a recall item.
struct RecallMarchByProps {
    static constexpr std::string_view method = "March.recallByProps";
    std::int64_t id = 0;
    struct Answer {
        int gid = 0;
        std::int64_t num = 0; ///< the item's new count
    };
};

struct RecallMarchByGold {
    static constexpr std::string_view method = "March.recallByGold";
    std::int64_t id = 0;
    struct Answer {
        std::int64_t gold = 0; ///< the new total
    };
};

/// The name of the owner of a target, for the scouting sheet.
struct GetScoutInfo {
    static constexpr std::string_view method = "March.getScoutInfo";
    std::int64_t uid = 0;
    struct Answer {
        std::string nick;
    };
};

/// Sends scouts to an anchor: `type` 2 for a castle, 4 for a camp or a resource point.
struct ScoutTarget {
    static constexpr std::string_view method = "March.scout";
    int x = 0;
    int y = 0;
    int type = 0;
    struct Answer {};
};

/// The troops of the march gathering at a resource point.
struct GetResourceArmy {
    static constexpr std::string_view method = "March.getResourceArmy";
    std::int64_t id = 0;
    struct Answer {
        std::vector<ArmyEntry> army;
    };
};

} // namespace vz
