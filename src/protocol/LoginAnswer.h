#pragma once

#include "protocol/CastleRecords.h"
#include "protocol/GoodsRecords.h"
#include "protocol/MarchRecords.h"
#include "protocol/SocialRecords.h"
#include "protocol/UserRecords.h"
#include "protocol/WorldRecords.h"

#include <optional>
#include <vector>

namespace vz {

/// The whole player state that the game server sends on logging in.
struct LoginAnswer {
    UserRecord user;
    std::vector<AllianceSummary> alliances;
    std::optional<std::vector<std::int64_t>> alliance_members;
    WorldObject castle;
    std::vector<WorldObject> world_cages;
    std::vector<BagEntry> bag;
    std::vector<StoredCage> cage;
    std::optional<MerchantMarch> merchant_march; ///< absent while the ship is at home
    std::vector<CargoEntry> merchant_goods;
    std::vector<BuildingRecord> building;
    std::vector<ArmyEntry> army;
    std::vector<ArmyEntry> march_army;
    std::vector<BuffRecord> buff_limit;
};

} // namespace vz
