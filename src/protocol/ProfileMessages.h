#pragma once

#include "protocol/CastleRecords.h"
#include "protocol/GoodsRecords.h"
#include "protocol/ResourceAmounts.h"
#include "protocol/Totals.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vz {

// The player's lord, other lords, rankings, quests and goods.

/// The player reached a new level; both numbers are new totals, and `cage` level-1 cages are added to the stock.
struct UserLevelUp {
    static constexpr std::string_view method = "User.levelup";
    struct Level {
        int lv = 0;
        std::int64_t exp = 0;
    };
    Level user;
    std::optional<std::int64_t> cage;
};

/// Resources to add to the player's totals.
struct AddResource {
    static constexpr std::string_view method = "User.addResource";
    ResourceAmounts resource;
};

/// Another lord's profile.
struct GetUserInfo {
    static constexpr std::string_view method = "User.getInfo";
    std::int64_t uid = 0;
    struct Answer {
        std::string nick;
        int lv = 0;
        std::int64_t power = 0;
        int head = 0;
        int flag = 0;
    };
};

/// Renames the lord for gold; the answer holds the name now held and the new gold total.
struct ChangeNickByGold {
    static constexpr std::string_view method = "User.changeNickByGold";
    std::string nick;
    struct Answer {
        std::string nick;
        std::int64_t gold = 0;
    };
};

struct ChangeHeadByGold {
    static constexpr std::string_view method = "User.changeHeadByGold";
    int head = 0;
    struct Answer {
        int head = 0;
        std::int64_t gold = 0;
    };
};

struct ChangeFlag {
    static constexpr std::string_view method = "User.changeFlag";
    int flag = 0;
    struct Answer {
        int flag = 0;
        std::int64_t gold = 0;
    };
};

/// One row of a ranking: an alliance (`name`, `leader_nick`, `power`, `flag`) or a lord (`nick`, `lv`, `power`,
/// `aid`, `head`).
struct RankEntry {
    std::string name;
    std::string leader_nick;
    std::string nick;
    int lv = 0;
    std::int64_t power = 0;
    std::int64_t aid = 0;
    int head = 0;
    int flag = 0;
};

/// A ranking in rank order, and the player's own place in it.
struct Ranking {
    std::vector<RankEntry> rank_list;
    std::int64_t my_rank = 0;
};

struct GetAllianceRankByPower {
    static constexpr std::string_view method = "Alliance.getRankByPower";
    struct Answer : Ranking {};
};

struct GetRankByCastleLevel {
    static constexpr std::string_view method = "User.getRankByCastleLv";
    struct Answer : Ranking {};
};

struct GetRankByPower {
    static constexpr std::string_view method = "User.getRankByPower";
    struct Answer : Ranking {};
};

struct GetRankByUserLevel {
    static constexpr std::string_view method = "User.getRankByUserLv";
    struct Answer : Ranking {};
};

/// The quest slots in full.
struct GetTasks {
    static constexpr std::string_view method = "Task.getTask";
    struct Answer {
        TaskSlots task;
    };
};

/// The quest slots that changed.
struct TasksUpdated {
    static constexpr std::string_view method = "Task.updated";
    TaskSlots task;
};

/// Claims the reward of the quest in slot `index`: the player's new experience and level, and the slots changed.
struct GetTaskReward {
    static constexpr std::string_view method = "Task.getReward";
    int index = 0;
    struct Answer {
        std::int64_t exp = 0;
        int lv = 0;
        TaskSlots task;
    };
};

/// Uses goods from the bag. `num` of the answer is the new count; the totals are those the goods changed.
struct UseGoods {
    static constexpr std::string_view method = "Bag.use";
    int gid = 0;
    std::int64_t num = 1;
    struct Answer {
        int gid = 0;
        std::int64_t num = 0;
        Totals totals;
        std::optional<BuffRecord> buff;
    };
};

/// Buys one unit of goods for gold and uses it at once; the bag does not change.
struct BuyAndUseGoods {
    static constexpr std::string_view method = "Shop.use";
    int gid = 0;
    struct Answer {
        Totals totals;
        std::optional<BuffRecord> buff;
    };
};

/// Buys goods for gold. The answer brings no count: the buyer adds what it bought to the bag.
struct BuyGoods {
    static constexpr std::string_view method = "Shop.buy";
    int gid = 0;
    std::int64_t num = 0;
    struct Answer {
        std::int64_t gold = 0;
    };
};

/// Buys fish or feed for stone.
struct BuyGoodsByStone {
    static constexpr std::string_view method = "Shop.buyByStone";
    int gid = 0;
    std::int64_t num = 0;
    struct Answer {
        std::int64_t stone = 0;
    };
};

} // namespace vz
