/*
 * Keeps the quest slots and ties each claimed reward to the quest it was claimed for. The claim
 * command names only a slot, and by the time its answer arrives the slot may show the next quest,
 * so claim notes the code and settle looks it up again. The reward list is built from the rules by
 * slot and code.
 */
#include "model/MissionProxy.h"

namespace vz {

void MissionProxy::updateData(const TaskSlots& task) {
    TaskSlots& slots = task_ ? *task_ : task_.emplace();
    for (std::size_t slot = 0; slot < TaskSlots::SLOTS; ++slot) {
        // A field that is not set means unchanged, so it must not overwrite the stored one.
        if (task.task[slot]) slots.task[slot] = task.task[slot];
        if (task.status[slot]) slots.status[slot] = task.status[slot];
        if (task.value[slot]) slots.value[slot] = task.value[slot];
    }
}

std::optional<int> MissionProxy::getRewardMission() const {
    if (!task_) return std::nullopt;
    for (std::size_t slot = 0; slot < TaskSlots::SLOTS; ++slot) {
        // Status 1 marks a waiting reward. The lowest slot wins, so the main quest comes before
        // the side quests.
        if (task_->status[slot].value_or(0) == 1) return static_cast<int>(slot);
    }
    return std::nullopt;
}

std::optional<GetTaskReward> MissionProxy::claim(int slot) {
    if (!task_ || slot < 0 || slot >= static_cast<int>(TaskSlots::SLOTS)) return std::nullopt;
    const auto index = static_cast<std::size_t>(slot);
    // A missing code and a code of 0 both mean an empty slot.
    const int code = task_->task[index].value_or(0);
    if (code == 0) return std::nullopt;
    claimed_[index] = code;
    return GetTaskReward{slot};
}

std::optional<QuestClaim> MissionProxy::settle(const TaskSlots& answered) {
    // Cleared first, so an answer that settles nothing doesn't leave the previous claim to be
    // shown again.
    lastSettled_.reset();
    for (std::size_t slot = 0; slot < TaskSlots::SLOTS; ++slot) {
        // With 105 claimed, an answer holding 106 in that slot settles the claim; one that still
        // holds 105, or leaves the slot out, does not. At most one claim is settled per answer.
        if (!claimed_[slot] || !answered.task[slot] || *answered.task[slot] == *claimed_[slot]) continue;
        lastSettled_ = QuestClaim{static_cast<int>(slot), *claimed_[slot]};
        claimed_[slot].reset();
        break;
    }
    return lastSettled_;
}

// Nothing is stored here: the list is made anew, with amounts above 0 first and goods after them.
// A code without a row gives an empty list.
std::vector<QuestReward> MissionProxy::addMissionRewardData(int slot, int code) const {
    const QuestRow* quest = (slot == 0 ? rules_->mainQuests : rules_->sideQuests).find(code);
    std::vector<QuestReward> rewards;
    if (quest == nullptr) return rewards;
    const std::pair<std::string_view, std::int64_t> amounts[] = {{"exp", quest->exp},
                                                                 {"gold", quest->gold},
                                                                 {"food", quest->reward.food},
                                                                 {"stone", quest->reward.stone},
                                                                 {"metal", quest->reward.metal},
                                                                 {"oil", quest->reward.oil}};
    for (const auto& [name, num] : amounts) {
        if (num > 0) rewards.push_back({name, 0, num});
    }
    for (const GoodsCount& item : quest->item) rewards.push_back({{}, item.gid, item.num});
    return rewards;
}

} // namespace vz
