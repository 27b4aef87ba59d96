#pragma once

#include "protocol/SocialRecords.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace vz {

/// The alliances known at login, the members of the player's own (who count as allies), and the lists of the join
/// and invite screens.
class AllianceProxy {
public:
    void setAllianceInfo(std::span<const AllianceSummary> alliances);
    [[nodiscard]] const AllianceSummary* getAllianceInfoByAid(std::int64_t aid) const;

    /// Nothing forgets them: the player has no alliance any more.
    void setMembers(std::optional<std::vector<std::int64_t>> uids) { members_ = std::move(uids); }
    [[nodiscard]] const std::optional<std::vector<std::int64_t>>& getMembers() const { return members_; }
    /// The player's own uid is not asked of it.
    [[nodiscard]] bool isAlly(std::int64_t uid) const;
    /// A member who left or was kicked no longer counts as an ally.
    void removeAlly(std::int64_t uid);

    void setAlliacneTable(std::vector<AllianceSummary> alliances) { joinable_ = std::move(alliances); }
    [[nodiscard]] const std::vector<AllianceSummary>& getAllianceTable() const { return joinable_; }
    void setInviteMember(std::vector<InviteCandidate> users) { invitable_ = std::move(users); }
    [[nodiscard]] const std::vector<InviteCandidate>& getInviteMember() const { return invitable_; }
    /// By uid, so that a second answer for one lord takes off nobody else.
    void removeInviteMember(std::int64_t uid);

private:
    std::map<std::int64_t, AllianceSummary> alliances_;
    std::optional<std::vector<std::int64_t>> members_;
    std::vector<AllianceSummary> joinable_;
    std::vector<InviteCandidate> invitable_;
};

} // namespace vz
