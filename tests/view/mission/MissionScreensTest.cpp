#include "support/WorldStage.h"

#include "config/QuestTitle.h"
#include "engine/scene/Director.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextBox.h"
#include "view/mission/SceneMission.h"
#include "view/mission/SceneMissionDetail.h"

#include <fmt/format.h>

namespace vz::test {
namespace {

/// Main quests 1010 (build a storehouse), 1020 (a citadel of level 2) and 1100 (train 20 of troop 8011); side
/// quests 1010 (train troops) and 1100 (upgrade).
class MissionScreens : public WorldStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openWorld());
        // The map asks for the slots as it opens; its answer must not replace the ones a test sets.
        ASSERT_TRUE(waitFor([this] { return client->stores().mission().getData().has_value(); }));
    }

    void setSlots(TaskSlots slots) { client->stores().mission().setData(slots); }
    SceneMission& showList() {
        SceneMission& shown = client->director().push(std::make_unique<SceneMission>(*client));
        pilot->wait(Pilot::FRAME);
        return shown;
    }
    [[nodiscard]] std::string text(std::string_view path) const {
        Node* node = pilot->find(path);
        while (node && !dynamic_cast<TextBox*>(node)) node = node->parent();
        return node ? static_cast<TextBox*>(node)->text() : "(none)";
    }
    [[nodiscard]] bool shown(std::string_view path) const { return pilot->find(path) != nullptr; }
};

TEST_F(MissionScreens, TheListShowsEachFilledSlotAndItsProgress) {
    TaskSlots slots;
    slots.task = {1020, 0, 1010, 0, 1100};
    slots.status = {0, 0, 1, 0, 0};
    slots.value = {std::nullopt, 0, 3, 0, std::nullopt};
    setSlots(slots);
    showList();
    EXPECT_FALSE(shown("img_mainBg/txt_count")) << "a main quest without a count shows none";
    EXPECT_TRUE(shown("img_mainBg/btn_go"));
    EXPECT_FALSE(shown("side_1"));
    EXPECT_FALSE(shown("side_3"));
    // A ready quest shows its target reached, whatever its count.
    EXPECT_TRUE(shown("side_2/btn_getAward"));
    EXPECT_FALSE(shown("side_2/btn_go"));
    const QuestRow& training = *client->rules().sideQuests.find(1010);
    EXPECT_EQ(text("side_2/txt_count"), fmt::format("{0}/{0}", training.para2));
    EXPECT_TRUE(shown("side_4/btn_go"));
    EXPECT_EQ(text("side_4/txt_count"), fmt::format("0/{}", client->rules().sideQuests.find(1100)->para2));
}

TEST_F(MissionScreens, GoLeadsToTheSheetOfTheQuestOrToItsDetail) {
    // The newcomer's citadel stands idle in slot 4: an upgrade quest opens its sheet on the map.
    TaskSlots slots;
    slots.task = {1020, 0, 0, 0, 0};
    slots.status = {0, 0, 0, 0, 0};
    setSlots(slots);
    showList();
    ASSERT_TRUE(pilot->tap("img_mainBg/btn_go"));
    ASSERT_TRUE(waitFor([this] { return running() != "mission"; }, 1));
    pilot->wait(Pilot::FRAME);
    EXPECT_TRUE(shown("btn_up")) << "the upgrade sheet lies on the map";

    // No barracks trains troop 8011: the quest's detail opens instead.
    slots.task[0] = 1100;
    setSlots(slots);
    showList();
    ASSERT_TRUE(pilot->tap("img_mainBg/btn_go"));
    pilot->wait(Pilot::FRAME);
    EXPECT_EQ(running(), "missionDetail");
    EXPECT_EQ(text("txt_mission"), questTitle(client->texts(), *client->rules().mainQuests.find(1100)));
}

TEST_F(MissionScreens, TheDetailListsTheRewardsAndClaimsOnlyAReadyQuest) {
    TaskSlots slots;
    slots.task = {1010, 0, 0, 0, 0};
    slots.status = {0, 0, 0, 0, 0};
    setSlots(slots);
    client->director().push(std::make_unique<SceneMissionDetail>(*client, taskController::main, 0));
    pilot->wait(Pilot::FRAME);
    // 10 experience, 4,500 stone and two kinds of goods; amounts of 0 give no row.
    EXPECT_EQ(text("txt_count"), "0/1") << "a missing count is none";
    std::vector<std::string> rows;
    const std::function<void(const Node&)> walk = [&](const Node& node) {
        if (const auto* label = dynamic_cast<const TextBox*>(&node); label && label->name() == "txt_name")
            rows.push_back(label->text());
        for (const auto& child : node.children()) walk(*child);
    };
    walk(*client->director().runningScene());
    ASSERT_EQ(rows.size(), 4U);
    EXPECT_EQ(rows[0], "exp");
    EXPECT_EQ(rows[1], "stone");
    ASSERT_TRUE(pilot->tap("btn_getAward"));
    pilot->wait(0.5);
    EXPECT_EQ(running(), "missionDetail") << "a quest in progress claims nothing";
    EXPECT_TRUE(toasts.empty());
}

} // namespace
} // namespace vz::test
