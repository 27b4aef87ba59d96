/*
 * Keeps the quest line in step with the mission store and turns a tap into a claim or a jump to
 * the quest. Three subscriptions, kept by the display's root, repaint the line on a quest list, an
 * update or a settled reward. Painting and tapping both ask the store which slot has a reward
 * waiting, so the line and the tap follow the same rule.
 */
#include "view/world/QuestHint.h"

#include "app/Click.h"
#include "app/Received.h"
#include "config/QuestTitle.h"
#include "engine/platform/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"
#include "view/base/Client.h"
#include "view/mission/TaskController.h"

namespace vz {
namespace {

/// The quest of a slot: the main line's table for slot 0, the side quests' otherwise.
const QuestRow* questOf(const Rules& rules, const TaskSlots& slots, int slot) {
    // A slot without a quest looks up code 0; if the table has no such row, the result is null and
    // the line shows no title.
    const int code = slots.task[static_cast<std::size_t>(slot)].value_or(0);
    return (slot == 0 ? rules.mainQuests : rules.sideQuests).find(code);
}

} // namespace

QuestHint::QuestHint(Client& client, LayoutRoot& root, Hooks hooks)
    : client_(client), hooks_(std::move(hooks)),
      line_(root.widget<TextBox>("node_footer/btn_worldMission/txt_missionTip")),
      ready_(root.widget<Node>("node_footer/btn_worldMission/img_finish")) {
    // Blank until the store has quests, because refresh leaves the line untouched while there are
    // none.
    line_.setText("");
    addClickListener1(
        root.widget<Button>("node_footer/btn_worldMission"), [this] { tap(); }, client.engine().audio());
    root.keep(listenTo<GetTasks>(
        client.events(), [this](const GetTasks::Answer&) { refresh(true); }, &root));
    root.keep(listenTo<TasksUpdated>(
        client.events(), [this](const TasksUpdated&) { changed(); }, &root));
    root.keep(listenTo<GetTaskReward>(
        client.events(),
        [this](const GetTaskReward::Answer&) {
            client_.engine().audio().playEffect("sound/effect_reward.mp3");
            // The push handler has credited the claim that this answer settled, whichever screen sent it.
            if (const auto& claim = client_.stores().mission().lastSettled(); claim && hooks_.rewarded) {
                hooks_.rewarded(*claim);
            }
            changed();
        },
        &root));
}

void QuestHint::refresh(bool spaced) {
    const MissionProxy& mission = client_.stores().mission();
    const std::optional<TaskSlots>& slots = mission.getData();
    if (!slots) return;
    const std::optional<int> ready = mission.getRewardMission();
    ready_.setVisible(ready.has_value());
    // With no reward waiting this falls back to slot 0, the main quest.
    const QuestRow* quest = questOf(client_.rules(), *slots, ready.value_or(0));
    std::string text = quest ? questTitle(client_.texts(), *quest) : std::string();
    if (ready) text += (spaced ? " " : "") + std::string(client_.texts()[Text::rewardReady]);
    line_.setText(text);
}

void QuestHint::changed() {
    refresh(true);
    // True only when slot 0 itself is ready; an empty optional does not equal 0. A ready side
    // quest therefore makes no sound.
    if (client_.stores().mission().getRewardMission() == 0) {
        client_.engine().audio().playEffect("sound/effect_missionDone.mp3");
    }
}

void QuestHint::tap() {
    MissionProxy& mission = client_.stores().mission();
    if (!mission.getData()) return;
    if (const std::optional<int> ready = mission.getRewardMission()) {
        // The store may decline to give a claim, and then nothing is sent. The tap ends here
        // either way and does not jump to the main quest.
        if (const std::optional<GetTaskReward> claim = mission.claim(*ready)) client_.request().send(*claim);
        return;
    }
    // The main quest is done where its kind is done, or read on its own screen.
    taskController::go(client_, taskController::main, 0);
}

} // namespace vz
