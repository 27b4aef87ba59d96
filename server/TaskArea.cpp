#include "protocol/ProfileMessages.h"
#include "server/Areas.h"
#include "server/Growth.h"
#include "server/Quests.h"

namespace vz {

void addTaskArea(Router& router, GameState& state) {
    router.on<GetTasks>([](Lord& lord, const GetTasks&) { return GetTasks::Answer{lord.tasks}; });
    // The client adds the quest's resources and gold itself, by the table; the answer brings the rest.
    router.on<GetTaskReward>([&state](Lord& lord, const GetTaskReward& claim) {
        if (claim.index < 0 || claim.index >= static_cast<int>(TaskSlots::SLOTS)) throw Refusal(Code::badRequest);
        const auto slot = static_cast<std::size_t>(claim.index);
        const QuestRow* quest = questIn(state, lord, slot);
        if (!quest || lord.tasks.status[slot].value_or(0) != 1) throw Refusal(Code::requirementsUnmet);
        UserRecord& user = lord.user;
        user.food += quest->reward.food;
        user.stone += quest->reward.stone;
        user.metal += quest->reward.metal;
        user.oil += quest->reward.oil;
        user.gold += quest->gold;
        for (const GoodsCount& item : quest->item) lord.bag[item.gid] += item.num;
        // The main line goes on with the quest after this one; a side slot takes the first side quest that no
        // slot has held yet.
        const auto& table = (slot == 0 ? state.rules.mainQuests : state.rules.sideQuests).rows();
        int after = quest->code;
        for (std::size_t other = 1; slot != 0 && other < TaskSlots::SLOTS; ++other) {
            after = std::max(after, lord.tasks.task[other].value_or(0));
        }
        const auto next = table.upper_bound(after);
        lord.tasks.task[slot] = next == table.end() ? 0 : next->first;
        lord.tasks.status[slot] = 0;
        lord.tasks.value[slot] = 0;
        gainExperience(state, lord, quest->exp);
        updateQuests(state, lord);
        return GetTaskReward::Answer{user.exp, user.lv, lord.tasks};
    });
}

} // namespace vz
