#include "model/MissionProxy.h"

namespace vz {

void MissionProxy::updateData(const TaskSlots& task) {
    TaskSlots& slots = task_ ? *task_ : task_.emplace();
    for (std::size_t slot = 0; slot < TaskSlots::SLOTS; ++slot) {
        if (task.task[slot]) slots.task[slot] = task.task[slot];
        if (task.status[slot]) slots.status[slot] = task.status[slot];
        if (task.value[slot]) slots.value[slot] = task.value[slot];
    }
}

std::optional<int> MissionProxy::getRewardMission() const {
    if (!task_) return std::nullopt;
    for (std::size_t slot = 0; slot < TaskSlots::SLOTS; ++slot) {
        if (task_->status[slot].value_or(0) == 1) return static_cast<int>(slot);
    }
    return std::nullopt;
}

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
