#pragma once

#include "protocol/CastleRecords.h"
#include "protocol/ResourceAmounts.h"
#include "protocol/SocialRecords.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vz {

// The records of mail. A mail's title and body travel as JSON texts whose fields depend on its `sub_type`; they
// are decoded here into the fields that any kind of mail may carry, each absent when that kind has none.

/// An attachment or reward: goods by id, or gold.
struct GoodsReward {
    bool gold = false; ///< the id was the word "gold"; `gid` is then 0
    int gid = 0;
    std::int64_t num = 0;
};

/// An island buff that a scout saw.
struct SeenBuff {
    int bid = 0;
};

/// The summary that a list row or a report feed shows of a mail. System mail carries plain text instead, kept in
/// `text`.
struct MailTitle {
    std::string text;
    std::optional<int> lv;
    std::optional<int> x;
    std::optional<int> y;
    std::optional<bool> first_kill;
    std::vector<GoodsReward> reward;
    std::optional<std::int64_t> power;
    std::optional<std::int64_t> total;
    std::optional<std::int64_t> wound;
    std::optional<std::int64_t> rest;
    std::optional<std::int64_t> kill;
    std::optional<std::int64_t> lost;
    std::optional<std::int64_t> aid;
    std::optional<std::string> nick;
    std::optional<int> head;
    std::optional<std::int64_t> army;     ///< troops that a scout saw
    std::optional<std::int64_t> resource; ///< resources that a scout saw
    std::vector<SeenBuff> buff;
    /// What a fleet gathered, by resource name or goods id.
    std::map<std::string, std::int64_t> res;
    /// A fish cage's yield: one of the four is present.
    ResourceAmounts yield;
    /// The text values of the title, for the kinds of mail whose fields are not fixed; never written.
    std::vector<std::string> texts;
};

/// One side of a battle or a scouted lord, as a report names it.
struct ReportLord {
    std::optional<std::int64_t> uid;
    std::optional<std::int64_t> aid;
    std::optional<int> head;
    std::optional<std::string> nick;
    std::optional<int> lv;
    std::optional<int> x;
    std::optional<int> y;
};

/// The body of a report: the two sides of a battle and the spoils, or the lord that a scout saw and his resources.
struct MailContent {
    std::optional<ReportLord> attacker;
    std::optional<ReportLord> defencer;
    std::optional<ResourceAmounts> resource; ///< a battle's spoils
    ReportLord lord;      ///< the other lord of a scouting report or an invitation, at the top of the body
    ResourceAmounts seen; ///< the resources that a scout saw, at the top of the body
    /// A body that is plain text, as a letter's is.
    std::string text;
    /// The text values of a body whose fields are not fixed; never written.
    std::vector<std::string> texts;
};

/// What "Mail.getDetail" brings of a mail.
struct MailDetail {
    MailContent content;
    std::vector<GoodsReward> reward;
    std::vector<ArmyEntry> army_scout;
    std::vector<BattleArmyEntry> army_attacker;
    std::vector<BattleArmyEntry> army_defencer;
};

/// One mail. A pushed mail carries its report's body and armies itself. The last two fields are the client's own:
/// `mail` once the detail is fetched, `alliance` for an invitation once the screen has looked it up.
struct MailRecord {
    std::int64_t id = 0;
    int type = 0; ///< its folder, 1 to 7
    int sub_type = 0;
    MailTitle title;
    std::int64_t time = 0;
    int read_status = 0;
    int reward_status = 0;
    std::optional<MailContent> content;
    std::vector<BattleArmyEntry> army_attacker;
    std::vector<BattleArmyEntry> army_defencer;
    std::optional<MailDetail> mail;
    std::optional<AllianceSummary> alliance;
};

/// Unread mails in one folder.
struct UnreadCount {
    int type = 0;
    std::int64_t num = 0;
};

} // namespace vz
