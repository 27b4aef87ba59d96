/*
 * Looks alliances up by id, and answers ally questions from a member list that may be absent.
 */
#include "model/AllianceProxy.h"

#include <algorithm>

namespace vz {

void AllianceProxy::setAllianceInfo(std::span<const AllianceSummary> alliances) {
    alliances_.clear();
    // When an id repeats, the later entry wins.
    for (const AllianceSummary& alliance : alliances) alliances_[alliance.aid] = alliance;
}

const AllianceSummary* AllianceProxy::getAllianceInfoByAid(std::int64_t aid) const {
    const auto found = alliances_.find(aid);
    // The pointer leads into the map, so it must not be kept across setAllianceInfo.
    return found == alliances_.end() ? nullptr : &found->second;
}

bool AllianceProxy::isAlly(std::int64_t uid) const {
    // Without a member list nobody is an ally.
    return members_ && std::ranges::find(*members_, uid) != members_->end();
}

void AllianceProxy::removeAlly(std::int64_t uid) {
    if (members_) std::erase(*members_, uid);
}

void AllianceProxy::removeInviteMember(std::int64_t uid) {
    std::erase_if(invitable_, [uid](const InviteCandidate& user) { return user.uid == uid; });
}

} // namespace vz
