/*
 * Draws the quest slots as one fixed panel for slot 0 and a list row for each further slot that
 * holds a quest. What it shows is read through missionRows on each refresh(), which the
 * constructor calls last, once the widgets are wired. A claim button calls missionRows::claim and
 * changes nothing here itself; the screen changes when the GetTaskReward answer arrives and
 * refresh() runs again. The detail screen it opens receives `this`, so that it can call refresh()
 * after a claim as well.
 */
#include "view/mission/SceneMission.h"

#include "app/Click.h"
#include "app/Received.h"
#include "config/QuestTitle.h"
#include "config/Text.h"
#include "engine/action/Actions.h"
#include "engine/action/Easing.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextBox.h"
#include "view/base/Client.h"
#include "view/mission/MissionRows.h"
#include "view/mission/SceneMissionDetail.h"
#include "view/mission/TaskController.h"
#include "view/parts/PageHeader.h"

#include <fmt/format.h>

namespace vz {

namespace {

std::string questIcon(const QuestRow& quest) {
    return fmt::format("quest_icon/{}.png", quest.icon1);
}

} // namespace

// list_ is looked up in root_, so root_ has to stay declared before it: members initialise in
// declaration order.
SceneMission::SceneMission(Client& client)
    : SceneBase(client.platform()), client_(client),
      root_(addChild(client.layouts().loadScene("layout/Scene_Mission"))),
      list_(root_.widget<ListView>("node_footer/list_speedUp")) {
    setName("mission");
    const TextTable& texts = client.texts();
    Audio& audio = client.engine().audio();
    setUpPageHeader(root_, *this, audio, std::string(texts[Text::quest]));
    root_.widget<TextBox>("img_missionTitleMainBg/txt_missionTitle").setText(std::string(texts[Text::mainQuest]));
    root_.widget<TextBox>("img_missionTitleBg/txt_missionTitle").setText(std::string(texts[Text::sideQuests]));
    root_.widget<TextBox>("img_mainBg/txt_getAward").setText(std::string(texts[Text::claimQuest]));
    root_.widget<TextBox>("img_mainBg/txt_go").setText(std::string(texts[Text::go]));
    // Stretching comes ahead of refresh() below, because showSide() measures the list's box to
    // clip the rows' touches.
    client.layouts().stretch(list_);
    client.layouts().stretch(root_.widget<Node>("node_footer/img_listBg"));

    auto& main = root_.widget<Node>("img_mainBg");
    addClickListener(main,
                     [this] {
                         client_.director().push(
                             std::make_unique<SceneMissionDetail>(client_, taskController::main, 0, this));
                     },
                     audio, {.pressColor = PRESS_COLOR});
    addClickListener1(
        root_.widget<Button>("img_mainBg/btn_go"),
        [this] { taskController::go(client_, taskController::main, 0, this); }, audio);
    addClickListener1(
        root_.widget<Button>("img_mainBg/btn_getAward"), [this] { missionRows::claim(client_, 0); }, audio);

    // The push handler has credited the claim; the panel folds shut and opens on what the slots hold now.
    keep(listenTo<GetTaskReward>(
        client.events(),
        [this, &main](const GetTaskReward::Answer&) {
            // Answers can follow one another closely; dropping the running actions first keeps two
            // folds from pulling at the same scale. The targets are absolute, so a panel stopped
            // halfway still ends at full size.
            main.stopAllActions();
            // refresh() redraws the side list too, so the rows also wait for the fold to finish.
            main.run(sequence(scaleTo(0.3, Vec2{1, 0}, ease::backIn), call([this] { refresh(); }),
                              scaleTo(0.2, Vec2{1, 1}, ease::backOut)));
        },
        this));
    refresh();
}

void SceneMission::refresh() {
    showMain();
    showSide();
}

void SceneMission::showMain() {
    const QuestRow* quest = missionRows::questOf(client_, 0);
    auto& panel = root_.widget<Node>("img_mainBg");
    // An empty slot 0 hides the whole panel, and the return keeps the lines below from reading a
    // null quest.
    panel.setVisible(quest != nullptr);
    if (!quest) return;
    const bool ready = missionRows::isReady(client_, 0);
    root_.widget<TextBox>("img_mainBg/txt_main").setText(questTitle(client_.texts(), *quest));
    root_.widget<ImageView>("img_mainBg/img_mainIcon").setPicture(questIcon(*quest));
    // The panel's widgets outlive a refresh, so both buttons are set each time, and exactly one of
    // them shows.
    root_.widget<Node>("img_mainBg/btn_go").setVisible(!ready);
    root_.widget<Node>("img_mainBg/btn_getAward").setVisible(ready);
    const std::optional<std::int64_t> progress = missionRows::progressOf(client_, 0);
    // Without a count the main quest shows none, and no bar either.
    const bool counted = ready || progress.has_value();
    root_.widget<Node>("img_mainBg/txt_count").setVisible(counted);
    root_.widget<Node>("img_mainBg/prograss_count").setVisible(counted);
    // A ready quest without a progress value passes 0 along with ready = true; an unfinished one
    // without a value does not get here.
    if (counted) missionRows::showProgress(root_, "img_mainBg/", progress.value_or(0), *quest, ready);
}

void SceneMission::showSide() {
    list_.removeAllItems();
    Audio& audio = client_.engine().audio();
    // Slot 0 belongs to the main panel. Empty slots leave no gap, so a row's place in the list is
    // not its slot: with quests in slots 1 and 3 only, the second row is side_3 and its callbacks
    // carry 3.
    for (int slot = 1; slot < static_cast<int>(TaskSlots::SLOTS); ++slot) {
        const QuestRow* quest = missionRows::questOf(client_, slot);
        if (!quest) continue;
        const bool ready = missionRows::isReady(client_, slot);
        auto row = client_.layouts().loadNode("layout/Node_Mission");
        row->setName(fmt::format("side_{}", slot));
        row->widget<TextBox>("txt_mission").setText(questTitle(client_.texts(), *quest));
        row->widget<ImageView>("img_item").setPicture(questIcon(*quest));
        row->widget<TextBox>("txt_go").setText(std::string(client_.texts()[Text::go]));
        row->widget<TextBox>("txt_getAward").setText(std::string(client_.texts()[Text::claimQuest]));
        row->widget<Node>("btn_go").setVisible(!ready);
        row->widget<Node>("btn_getAward").setVisible(ready);
        // Unlike the main panel, a side quest without a progress value still shows its progress,
        // counted as 0.
        missionRows::showProgress(*row, "", missionRows::progressOf(client_, slot).value_or(0), *quest, ready);
        const Rect clip = list_.worldBox();
        addClickListener2(
            row->widget<Button>("btn_go"),
            [this, slot] { taskController::go(client_, taskController::side, slot, this); }, audio, clip);
        addClickListener2(
            row->widget<Button>("btn_getAward"), [this, slot] { missionRows::claim(client_, slot); }, audio, clip);
        addClickListener2(
            *row,
            [this, slot] {
                client_.director().push(
                    std::make_unique<SceneMissionDetail>(client_, taskController::side, slot, this));
            },
            audio, clip);
        list_.pushBack(std::move(row));
    }
    list_.arrange();
}

} // namespace vz
