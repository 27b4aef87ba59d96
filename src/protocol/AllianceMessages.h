#pragma once

#include "protocol/SocialRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vz {

// Alliances: finding, joining, founding and running one.

/// Alliances that the player may join.
struct GetSomeAlliances {
    static constexpr std::string_view method = "Alliance.getSomeAlliance";
    struct Answer {
        std::vector<AllianceSummary> alliances;
    };
};

struct GetAlliance {
    static constexpr std::string_view method = "Alliance.getAlliance";
    std::int64_t aid = 0;
    struct Answer {
        AllianceSummary alliance;
    };
};

struct GetAllianceMembers {
    static constexpr std::string_view method = "Alliance.getMembers";
    std::int64_t aid = 0;
    struct Answer {
        std::vector<AllianceMember> user;
    };
};

/// Asks to join; `added` tells whether the player is a member now.
struct ApplyToAlliance {
    static constexpr std::string_view method = "Alliance.apply";
    std::int64_t aid = 0;
    struct Answer {
        bool added = false;
        std::optional<AllianceSummary> alliance;
        std::vector<std::int64_t> alliance_members;
    };
};

struct CheckAllianceName {
    static constexpr std::string_view method = "Alliance.nameAvailable";
    std::string name;
    struct Answer {
        bool available = false;
    };
};

/// Founds an alliance; `gold` is the new total.
struct CreateAlliance {
    static constexpr std::string_view method = "Alliance.createAlliance";
    std::string name;
    std::string notice;
    struct Answer {
        AllianceSummary alliance;
        std::int64_t gold = 0;
    };
};

struct SetAllianceFlag {
    static constexpr std::string_view method = "Alliance.setFlag";
    int flag = 0;
    struct Answer {
        std::int64_t gold = 0;
        int flag = 0;
    };
};

struct LeaveAlliance {
    static constexpr std::string_view method = "Alliance.leave";
    struct Answer {};
};

struct DismissAlliance {
    static constexpr std::string_view method = "Alliance.dismiss";
    struct Answer {};
};

/// A member's new rank after an action on it; 0 after a kick.
struct MemberRank {
    std::int64_t uid = 0;
    int alv = 0;
};

struct PromoteMember {
    static constexpr std::string_view method = "Alliance.promotion";
    std::int64_t uid = 0;
    struct Answer : MemberRank {};
};

struct DemoteMember {
    static constexpr std::string_view method = "Alliance.demotion";
    std::int64_t uid = 0;
    struct Answer : MemberRank {};
};

struct KickMember {
    static constexpr std::string_view method = "Alliance.kick";
    std::int64_t uid = 0;
    struct Answer : MemberRank {};
};

/// Hands the leadership over; the answer holds both members whose ranks changed.
struct AssignLeader {
    static constexpr std::string_view method = "Alliance.assign";
    std::int64_t uid = 0;
    struct Answer {
        std::vector<MemberRank> users;
    };
};

/// Players without an alliance, who may be invited.
struct GetPlayersWithoutAlliance {
    static constexpr std::string_view method = "User.getNoAlliance";
    struct Answer {
        std::vector<InviteCandidate> users;
    };
};

struct InviteToAlliance {
    static constexpr std::string_view method = "Mail.allianceInvite";
    std::int64_t uid = 0;
    struct Answer {};
};

/// The castles of the player's alliance, for the overview map.
struct GetAllianceCoordinates {
    static constexpr std::string_view method = "Alliance.getCoordinates";
    struct Castle {
        std::int64_t uid = 0;
        int x = 0;
        int y = 0;
    };
    struct Answer {
        std::vector<Castle> coordinates;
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

} // namespace vz
