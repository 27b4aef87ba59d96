/*
 * Credits a settled quest claim by routing each of its rewards to the goods store or to one of the
 * player's totals. The experience, level and mission slots of the answer are taken whether or not
 * a claim was settled.
 */
#include "model/QuestCredit.h"

#include "model/Stores.h"

namespace vz {

void creditQuestReward(Stores& stores, const GetTaskReward::Answer& answer) {
    MissionProxy& mission = stores.mission();
    UserProxy& user = stores.user();
    if (const std::optional<QuestClaim> claim = mission.settle(answer.task)) {
        for (const QuestReward& reward : mission.addMissionRewardData(claim->slot, claim->code)) {
            // A reward without a name is an item, counted by its gid. The named ones go through
            // updates that take totals: 500 held and a reward of 200 are passed as 700.
            if (reward.name.empty())
                stores.goods().addGoods(reward.gid, reward.num);
            else if (reward.name == "gold")
                user.updateGold(user.getGold() + reward.num);
            else if (reward.name == "food")
                user.updateFood(user.getFood() + reward.num);
            else if (reward.name == "stone")
                user.updateStone(user.getStone() + reward.num);
            else if (reward.name == "metal")
                user.updateMetal(user.getMetal() + reward.num);
            else if (reward.name == "oil")
                user.updateOil(user.getOil() + reward.num);
        }
    }
    user.updateExp(answer.exp);
    user.updateUserLevel(answer.lv);
    mission.updateData(answer.task);
}

} // namespace vz
