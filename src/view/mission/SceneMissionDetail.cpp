/*
 * Shows one quest slot in full and lets the player claim it. The slot is read once, in the
 * constructor, which fills in the texts, progress and rewards; nothing here redraws them later. A
 * claim goes out through missionRows::claim, and the GetTaskReward answer then refreshes the list
 * the screen was opened from and closes the screen.
 */
#include "view/mission/SceneMissionDetail.h"

#include "app/Click.h"
#include "app/Received.h"
#include "config/QuestTitle.h"
#include "config/Text.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextBox.h"
#include "view/base/Client.h"
#include "view/mission/MissionRows.h"
#include "view/mission/SceneMission.h"
#include "view/parts/PageHeader.h"

#include <array>
#include <utility>

namespace vz {

namespace {} // namespace

SceneMissionDetail::SceneMissionDetail(Client& client, taskController::Kind kind, int slot, SceneMission* list)
    : SceneBase(client.platform()), client_(client), slot_(slot),
      root_(addChild(client.layouts().loadScene("layout/Scene_MissionDetails"))) {
    setName("missionDetail");
    // Without a list, list_ stays empty and the answer handler skips the refresh; go() in
    // TaskController may also pass null here.
    if (list) list_ = Handle<SceneMission>(*list);
    const TextTable& texts = client.texts();
    Audio& audio = client.engine().audio();
    setUpPageHeader(root_, *this, audio, std::string(texts[Text::questDetails]));
    // `kind` only picks this heading; the quest itself comes from the slot.
    root_.widget<TextBox>("txt_missionType")
        .setText(std::string(texts[kind == taskController::main ? Text::mainQuest : Text::sideQuests]));
    root_.widget<TextBox>("txt_missionAwardTitle").setText(std::string(texts[Text::reward]));
    root_.widget<TextBox>("btn_getAward/txt_getAward").setText(std::string(texts[Text::claimReward]));
    client.layouts().stretch(root_.widget<Node>("node_footer/list_mail"));
    client.layouts().stretch(root_.widget<Node>("node_footer/img_listBg"));

    // The greyed look and the tap handler share this one reading, so they cannot disagree while
    // the screen is open.
    const bool ready = missionRows::isReady(client, slot);
    auto& claim = root_.widget<Button>("btn_getAward");
    // An empty slot leaves the quest's texts as the layout has them and adds no rewards.
    if (const QuestRow* quest = missionRows::questOf(client, slot)) {
        root_.widget<TextBox>("txt_mission").setText(questTitle(texts, *quest));
        root_.widget<TextBox>("txt_missionDetail").setText(std::string(texts.get(quest->desc)));
        missionRows::showProgress(root_, "", missionRows::progressOf(client, slot).value_or(0), *quest, ready);
        fillRewards(*quest);
    }
    // Grey while the quest runs; a tap says nothing and sends nothing.
    claim.setGreyed(!ready);
    addClickListener1(
        claim,
        [this, ready] {
            if (ready) missionRows::claim(client_, slot_);
        },
        audio);
    // The push handler has credited the claim; the list beneath shows the slots as they are now.
    keep(listenTo<GetTaskReward>(
        client.events(),
        [this](const GetTaskReward::Answer&) {
            // The refresh comes ahead of close(), since it reads list_ from this screen.
            if (SceneMission* missions = list_.get()) missions->refresh();
            close();
        },
        this));
}

// Appends without clearing the list, so it relies on its single call from the constructor.
void SceneMissionDetail::fillRewards(const QuestRow& quest) {
    auto& list = root_.widget<ListView>("node_footer/list_mail");
    const auto add = [&](std::string name, std::int64_t num) {
        auto row = client_.layouts().loadNode("layout/Node_MissionDetailsAward");
        row->widget<TextBox>("txt_name").setText(std::move(name));
        row->widget<TextBox>("txt_num").setText(std::to_string(num));
        list.pushBack(std::move(row));
    };
    const std::array<std::pair<const char*, std::int64_t>, 6> amounts{{{"exp", quest.exp},
                                                                       {"gold", quest.gold},
                                                                       {"food", quest.reward.food},
                                                                       {"stone", quest.reward.stone},
                                                                       {"metal", quest.reward.metal},
                                                                       {"oil", quest.reward.oil}}};
    // Amounts of 0 or less get no row: exp 50, gold 0 and food 200 alone give two rows, exp and
    // then food.
    for (const auto& [name, num] : amounts) {
        if (num > 0) add(name, num);
    }
    for (const GoodsCount& item : quest.item) {
        // Goods that the table does not have are skipped, as their name comes from that row.
        const GoodsRow* goods = client_.rules().goods.find(item.gid);
        if (goods && item.num > 0) add(std::string(client_.texts().get(goods->name)), item.num);
    }
    list.arrange();
}

} // namespace vz
