#pragma once

#include "config/Rules.h"
#include "protocol/GoodsRecords.h"
#include "protocol/ProfileMessages.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vz {

/// One entry of a quest's reward: an amount of "exp", "gold" or a resource by name, or goods by id.
struct QuestReward {
    std::string_view name; ///< empty for goods
    int gid = 0;
    std::int64_t num = 0;
};

/// A reward claimed: the slot, and the quest whose code stood in it when the claim was sent.
struct QuestClaim {
    int slot = 0;
    int code = 0;

    friend bool operator==(const QuestClaim&, const QuestClaim&) = default;
};

/// The player's quest slots: the main quest in slot 0 and four side quests.
class MissionProxy {
public:
    explicit MissionProxy(const Rules& rules) : rules_(&rules) {}

    void setData(const TaskSlots& task) { task_ = task; }
    /// Nothing before the first full record.
    [[nodiscard]] const std::optional<TaskSlots>& getData() const { return task_; }
    /// Copies every field that the partial record holds; before a full record it fills an empty one.
    void updateData(const TaskSlots& task);
    /// The first slot whose reward waits.
    [[nodiscard]] std::optional<int> getRewardMission() const;
    /// What the quest of this code pays, from the main line's table for slot 0 and the side quests' otherwise.
    [[nodiscard]] std::vector<QuestReward> addMissionRewardData(int slot, int code) const;

    /// The command that claims the reward of a slot, noting the quest that stands in it; none for an empty slot.
    /// Every claim goes through here, so that its answer credits the quest that was claimed, whoever hears it.
    [[nodiscard]] std::optional<GetTaskReward> claim(int slot);
    /// The noted claim that an answer settles, forgotten once found: the slot whose quest the answer moved on. A
    /// claim that the server refused stays noted until a later claim of its slot replaces it.
    std::optional<QuestClaim> settle(const TaskSlots& answered);
    /// The claim that the last reward answer settled, for the screen that shows the reward.
    [[nodiscard]] const std::optional<QuestClaim>& lastSettled() const { return lastSettled_; }

private:
    const Rules* rules_;
    std::optional<TaskSlots> task_;
    std::array<std::optional<int>, TaskSlots::SLOTS> claimed_;
    std::optional<QuestClaim> lastSettled_;
};

} // namespace vz
