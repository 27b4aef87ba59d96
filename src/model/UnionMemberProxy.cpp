/*
 * Sorts the alliance's members into a vector of groups by rank and moves them between groups as
 * ranks change. The sixth group is told only by the vector's size, and look-ups scan just the
 * first five. Until `setData` has run, look-ups find nothing and changes are dropped.
 */
#include "model/UnionMemberProxy.h"

#include <algorithm>

namespace vz {
namespace {

constexpr std::size_t RANK_GROUPS = 5;

// Rank 5 gives index 0 and rank 1 index 4. Other ranks fall outside the groups, so callers check
// `isRank` first.
constexpr std::size_t groupOf(int alv) {
    return static_cast<std::size_t>(UnionMemberProxy::LEADER - alv);
}

} // namespace

void UnionMemberProxy::setData(std::span<const AllianceMember> members, std::int64_t ownUid) {
    const auto own = std::ranges::find(members, ownUid, &AllianceMember::uid);
    const int ownRank = own == members.end() ? 0 : own->alv;
    // A player missing from the list counts as rank 0 and gets five groups. The old groups are
    // destroyed here, and with them the entries that earlier look-ups pointed to.
    groups_.emplace(ownRank >= 4 ? RANK_GROUPS + 1 : RANK_GROUPS);
    for (const AllianceMember& member : members) {
        if (isRank(member.alv)) (*groups_)[groupOf(member.alv)].push_back(member);
    }
}

const AllianceMember* UnionMemberProxy::getMemberByUid(std::int64_t uid) const {
    if (!groups_) return nullptr;
    for (std::size_t group = 0; group < RANK_GROUPS; ++group) {
        const auto& members = (*groups_)[group];
        const auto found = std::ranges::find(members, uid, &AllianceMember::uid);
        if (found != members.end()) return &*found;
    }
    return nullptr;
}

std::optional<int> UnionMemberProxy::getLevelByUid(std::int64_t uid) const {
    const AllianceMember* member = getMemberByUid(uid);
    if (member == nullptr) return std::nullopt;
    return member->alv;
}

void UnionMemberProxy::updateUnionLevel(int oldAlv, int newAlv, const AllianceMember& member) {
    if (!groups_) return;
    // The member may be an entry of the groups themselves: it is copied before its entry goes.
    const AllianceMember moved = member;
    // A move from rank 3 to 4 erases from index 2 and appends at index 1. A new rank of 0 fails
    // the second check, so the member is only erased.
    if (isRank(oldAlv)) std::erase_if((*groups_)[groupOf(oldAlv)], [&](const auto& m) { return m.uid == moved.uid; });
    if (isRank(newAlv)) (*groups_)[groupOf(newAlv)].push_back(moved);
}

void UnionMemberProxy::unionTransfer(std::int64_t ownUid) {
    if (!groups_ || groups_->size() <= RANK_GROUPS) return;
    // The rank comes from the groups, so the player's own entry must have been moved by
    // `updateUnionLevel` before this call.
    if (getLevelByUid(ownUid).value_or(0) < 4) groups_->pop_back();
}

void UnionMemberProxy::flip(std::size_t group) {
    if (!open_.erase(group)) open_.insert(group);
}

} // namespace vz
