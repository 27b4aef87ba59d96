#pragma once

#include "protocol/CastleRecords.h"
#include "protocol/GoodsRecords.h"
#include "protocol/MailRecords.h"
#include "protocol/ResourceAmounts.h"
#include "protocol/SocialRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vz {

// The player, alliances, mail and quests.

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

/// Alliances that the player may join.
struct GetSomeAlliances {
    static constexpr std::string_view method = "Alliance.getSomeAlliance";
    struct Answer {
        std::vector<AllianceSummary> alliances;
    };
};

/// The player's new rank in the alliance.
struct BePromoted {
    static constexpr std::string_view method = "Alliance.bePromotion";
    int alv = 0;
};

struct BeDemoted {
    static constexpr std::string_view method = "Alliance.beDemotion";
    int alv = 0;
};

/// The player was removed from the alliance.
struct BeKicked {
    static constexpr std::string_view method = "Alliance.beKick";
};

/// The unread mails of each folder.
struct GetUnreadMail {
    static constexpr std::string_view method = "Mail.getUnread";
    struct Answer {
        std::vector<UnreadCount> mails;
    };
};

/// A new mail.
struct MailArrived {
    static constexpr std::string_view method = "Mail.getMail";
    MailRecord mail;
};

/// A page of one folder: its newest mails, or those older than the mail `id` when given.
struct GetMailsByType {
    static constexpr std::string_view method = "Mail.getByType";
    int type = 0;
    std::optional<std::int64_t> id;
    struct Answer {
        std::vector<MailRecord> mails;
    };
};

struct GetMailDetail {
    static constexpr std::string_view method = "Mail.getDetail";
    std::int64_t id = 0;
    struct Answer {
        MailDetail mail;
    };
};

struct MarkMailRead {
    static constexpr std::string_view method = "Mail.markRead";
    std::int64_t id = 0;
    struct Answer {};
};

struct DeleteMail {
    static constexpr std::string_view method = "Mail.deleteOne";
    std::int64_t id = 0;
    struct Answer {
        std::int64_t id = 0;
    };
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

} // namespace vz
