#pragma once

#include "config/WorldUtil.h"
#include "protocol/CastleRecords.h"
#include "protocol/GoodsRecords.h"
#include "protocol/MailRecords.h"
#include "protocol/MarchRecords.h"
#include "protocol/UserRecords.h"
#include "protocol/WorldRecords.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace vz {

/// Counts by id: troops by troop id, goods by goods id, stored cages by level. A count of 0 is dropped.
using Counts = std::map<int, std::int64_t>;

/// Everything the server knows of one lord, whether a player holds him or he only peoples the sea.
struct Lord {
    UserRecord user;
    /// The anchor of the castle on the sea; the castle object itself lives there.
    world::Tile castle;
    std::vector<BuildingRecord> buildings;
    Counts army; ///< all owned, those away included
    /// What each barracks is training, by slot, until it is collected.
    std::map<int, ArmyEntry> training;
    Counts marchArmy;
    Counts wounded;
    /// The wounded under the one heal that all his hospitals share, until it is reported done.
    Counts healing;
    Counts bag;
    Counts storedCages;
    std::vector<CargoEntry> cargo;
    std::vector<BuffRecord> buffs;
    std::vector<MailRecord> mails; ///< oldest first
    std::vector<SavedPoint> savedPoints;
    TaskSlots tasks;
    /// Troops trained by kind, and the deeds that side quests count, by quest kind: what quests read.
    Counts trained;
    std::map<int, std::int64_t> deeds;
    /// The monster levels that he has beaten once, for the first-kill rewards.
    std::set<int> monsterKills;
    /// A lord of the sea whom no player holds.
    bool npc = false;
};

} // namespace vz
