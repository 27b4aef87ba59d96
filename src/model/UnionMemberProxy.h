#pragma once

#include "protocol/SocialRecords.h"

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <vector>

namespace vz {

/// The members of the player's alliance in groups by rank: group 1 the leader (rank 5) down to group 5 (rank 1),
/// and a sixth, empty group for a player of rank 4 or 5, which the member screen lists last.
class UnionMemberProxy {
public:
    using Groups = std::vector<std::vector<AllianceMember>>;

    static constexpr int LEADER = 5;

    /// Groups the members in list order; the player's own entry gives the player's rank.
    void setData(std::span<const AllianceMember> members, std::int64_t ownUid);
    /// Nothing before the first member list.
    [[nodiscard]] const std::optional<Groups>& getData() const { return groups_; }
    [[nodiscard]] const AllianceMember* getMemberByUid(std::int64_t uid) const;
    [[nodiscard]] std::optional<int> getLevelByUid(std::int64_t uid) const;
    /// Moves a member whose rank changed to the end of its new group; rank 0 means it left.
    void updateUnionLevel(int oldAlv, int newAlv, const AllianceMember& member);
    /// After the player handed the leadership on: below rank 4 the sixth group goes.
    void unionTransfer(std::int64_t ownUid);

    /// Which groups the member screens show open, for the whole run: the leader's at first. Groups count from 1.
    [[nodiscard]] bool isOpen(std::size_t group) const { return open_.contains(group); }
    void flip(std::size_t group);

    void setUnionMemberNums(int count) { memberCount_ = count; }
    [[nodiscard]] int getUnionMembernums() const { return memberCount_; }

private:
    static bool isRank(int alv) { return alv >= 1 && alv <= LEADER; }

    std::optional<Groups> groups_;
    std::set<std::size_t> open_{1};
    int memberCount_ = 0;
};

} // namespace vz
