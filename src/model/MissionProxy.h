#pragma once

#include "config/Rules.h"
#include "protocol/GoodsRecords.h"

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

private:
    const Rules* rules_;
    std::optional<TaskSlots> task_;
};

} // namespace vz
