/*
 * Opens the training sheet over a hand-written login and checks the numbers, colours and panels it
 * shows. The fixture builds a castle, puts the sheet on the scene and keeps a pointer to it. The
 * tests then tap, type and drag through the pilot and read the outcome from widgets by path, or
 * from the sheet's own chosenTroop and shortfall. With the link down, they cover what the client
 * works out by itself.
 */
#include "view/building/NodeTrain.h"
#include "SheetStage.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextBox.h"
#include "engine/ui/TextField.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace vz::test {
namespace {

/// The training sheet of a barracks of the given level in slot 0.
struct NodeTrainTest : SheetStage {
    // The levels go to fmt in the order of the list, castle first, which is the reverse of the
    // parameters. Doubled braces in the raw string come out as single ones.
    void open(int barracksLevel, int castleLevel, const std::string& resources) {
        logIn(resources, castleLevel,
              fmt::format(R"([{{"pos": 4, "bid": 1, "lv": {}}}, {{"pos": 0, "bid": 3, "lv": {}}}])", castleLevel,
                          barracksLevel));
        sheet = Layer::addSelf(client.director(), NodeTrain::create(client, 0));
        // Throws because a failed ASSERT leaves just the helper, and the test would go on with a
        // null sheet.
        if (!sheet) throw std::runtime_error("no training sheet");
        pilot.wait(Pilot::FRAME);
    }

    bool shown(std::string_view path) { return pilot.find(path) != nullptr; }
    std::string box() { return widget<TextField>("txt_amount").text(); }
    /// Whether the picture of an image widget is drawn through the grey filter.
    bool grey(std::string_view path) {
        // The first sprite among the children is taken for the picture; a widget without one
        // counts as not grey.
        for (const auto& child : widget<ImageView>(path).children()) {
            if (const auto* sprite = dynamic_cast<const Sprite*>(child.get())) return sprite->shader() != 0;
        }
        return false;
    }
    // Typing replaces what the box held, and the sheet takes the amount without Return.
    void typeAmount(std::string_view typed) {
        ASSERT_TRUE(pilot.tap("txt_amount"));
        ASSERT_TRUE(pilot.type(typed));
        pilot.wait(Pilot::FRAME);
    }

    // The scene owns the sheet; this pointer is good while the sheet stays on it.
    NodeTrain* sheet = nullptr;
};

TEST_F(NodeTrainTest, OpensOnTheLastUnlockedTroopAtTheBuildingsMost) {
    open(5, 12, R"("food": 5000, "stone": 800, "metal": 300, "oil": 50)");
    // Level 5 unlocks 8001 and 8002 and trains 35 at a time: 35 x 100 food, 35 x 25 s.
    EXPECT_EQ(sheet->chosenTroop(), 8002);
    EXPECT_EQ(box(), "35");
    EXPECT_EQ(text("txt_useLiangNum"), "3.5K");
    EXPECT_EQ(text("txt_time"), "00:14:35");
    EXPECT_EQ(text("txt_soldierTitle"), "Pikeman");
    EXPECT_EQ(text("txt_foodValue"), "0.1");
    EXPECT_TRUE(sheet->shortfall().empty());
    EXPECT_EQ(text("txt_cost"), "41");
    EXPECT_EQ(color("txt_useLiangNum"), WHITE);
    // The header shows what the player holds; metal from castle level 11, oil only above 15.
    EXPECT_EQ(text("txt_liangNum"), "5.0K");
    EXPECT_TRUE(shown("panel_kuang"));
    EXPECT_FALSE(shown("panel_you"));
    EXPECT_TRUE(shown("panel_useKuang"));
    EXPECT_FALSE(shown("panel_useYou"));
}

TEST_F(NodeTrainTest, TheWorkedExampleOfAHundredDeckhands) {
    open(30, 12, R"("food": 5000, "stone": 800, "metal": 300, "oil": 50)");
    // Level 30 lets 100 stand, where level 5 would cut it to 35. The sheet opens on the last
    // unlocked troop, so the deckhand has to be picked first.
    ASSERT_TRUE(pilot.tap("item_8001"));
    typeAmount("100");
    // 100 x 61 food = 6,100 against 5,000 held leaves 1,100 short, and 100 x 20 s = 2,000 s.
    EXPECT_EQ(text("txt_useLiangNum"), "6.1K");
    EXPECT_EQ(color("txt_useLiangNum"), (Color3{255, 0, 0}));
    EXPECT_EQ(text("txt_time"), "00:33:20");
    ASSERT_EQ(sheet->shortfall().size(), 1U);
    EXPECT_EQ(sheet->shortfall()[0].name, "food");
    EXPECT_EQ(sheet->shortfall()[0].num, 1100);
    EXPECT_EQ(text("txt_cost"), "93");
    // 93 gold is more than the player's 90.
    EXPECT_EQ(color("txt_cost"), (Color3{255, 0, 0}));

    // What is short is offered for gold: 1,100 food cost ceil(1100 / 240) = 5.
    ASSERT_TRUE(pilot.tap("btn_make"));
    ASSERT_TRUE(shown("btn_build"));
    EXPECT_EQ(text("txt_content"), client.texts()[Text::lackToTrain]);
    // The path names the button because the sheet beneath has a txt_cost of its own, reading 93.
    EXPECT_EQ(text("btn_build/txt_cost"), "5");
}

TEST_F(NodeTrainTest, ButtonsSliderAndBoxKeepTheAmountWithinOneAndTheMost) {
    open(5, 12, R"("food": 500000, "stone": 800, "metal": 300, "oil": 50)");
    ASSERT_TRUE(pilot.tap("btn_jia"));
    EXPECT_EQ(box(), "35");
    ASSERT_TRUE(pilot.tap("btn_jian"));
    EXPECT_EQ(box(), "34");
    EXPECT_EQ(text("txt_useLiangNum"), "3.4K");

    // Input without a usable number ends at the lower bound, a fraction is cut off and spaces are
    // ignored. The twenty nines exceed 64 bits and must still end at the upper bound instead of
    // wrapping round.
    const struct {
        std::string_view typed;
        std::string shown;
    } cases[] = {{"0", "1"},
                 {"", "1"},
                 {"abc", "1"},
                 {"-12", "1"},
                 {"20.9", "20"},
                 {"36", "35"},
                 {"99999999999999999999", "35"},
                 {" 7 ", "7"}};
    for (const auto& [typed, expected] : cases) {
        typeAmount(typed);
        EXPECT_EQ(box(), expected) << typed;
    }
    typeAmount("1");
    ASSERT_TRUE(pilot.tap("btn_jian"));
    EXPECT_EQ(box(), "1");

    // The slider's far left is 1, and its position follows the amount.
    const Rect track = widget<Slider>("slider_useMore").worldBox();
    const double middle = track.y + track.height / 2;
    // The drag ends 40 pixels beyond the track's left end, where the amount must stop at 1 and not
    // at 0.
    pilot.drag(Vec2{track.x + track.width / 2, middle}, Vec2{track.x - 40, middle});
    EXPECT_EQ(box(), "1");
    typeAmount("7");
    // The position is the share of the most: 7 of 35 is 20 percent.
    EXPECT_DOUBLE_EQ(widget<Slider>("slider_useMore").percent(), 20);
}

TEST_F(NodeTrainTest, ALockedTroopShowsWhatUnlocksItAndTheAmountSurvivesIt) {
    open(5, 12, R"("food": 500000, "stone": 800, "metal": 300, "oil": 50)");
    typeAmount("12");
    EXPECT_TRUE(grey("item_8003/img_head"));
    EXPECT_FALSE(grey("item_8002/img_head"));
    ASSERT_TRUE(pilot.tap("item_8003"));
    EXPECT_TRUE(grey("img_soldier"));
    EXPECT_FALSE(shown("panel_make"));
    EXPECT_TRUE(shown("panel_disabled"));
    EXPECT_EQ(text("txt_disabled"), "Musketeer needs a Barracks of Lv.7.");
    ASSERT_TRUE(pilot.tap("item_8001"));
    EXPECT_FALSE(grey("img_soldier"));
    EXPECT_FALSE(shown("panel_disabled"));
    EXPECT_EQ(box(), "12");
    // The 12 typed for 8002 now counts for 8001: 12 x 61 = 732 food and 12 x 20 s = 240 s.
    EXPECT_EQ(text("txt_useLiangNum"), "732");
    EXPECT_EQ(text("txt_time"), "00:04:00");
}

TEST_F(NodeTrainTest, MetalCountsWhileItsPanelIsHidden) {
    // Castle level 10 is one below the level that shows metal, so the panels are hidden while the
    // cost still applies.
    open(10, 10, R"("food": 500000, "stone": 800, "metal": 0, "oil": 50)");
    EXPECT_EQ(sheet->chosenTroop(), 8004);
    EXPECT_FALSE(shown("panel_useKuang"));
    EXPECT_FALSE(shown("panel_kuang"));
    ASSERT_EQ(sheet->shortfall().size(), 1U);
    EXPECT_EQ(sheet->shortfall()[0].name, "metal");
    // A level 10 barracks opens at 75 troops, and 8004 takes 7 metal each: 525, with none held.
    EXPECT_EQ(sheet->shortfall()[0].num, 75 * 7);
}

TEST_F(NodeTrainTest, ATopBarracksHasNoLockedTroop) {
    open(30, 30, R"("food": 5000, "stone": 800, "metal": 300, "oil": 50)");
    EXPECT_EQ(sheet->chosenTroop(), 8010);
    EXPECT_TRUE(shown("panel_make"));
    ASSERT_TRUE(pilot.tap("item_8005"));
    EXPECT_TRUE(shown("panel_make"));
    EXPECT_TRUE(shown("panel_you"));
}

TEST_F(NodeTrainTest, OnlyAnIdleTrainingBuildingHasASheet) {
    open(5, 12, R"("food": 5000)");
    EXPECT_EQ(NodeTrain::create(client, 4), nullptr); // the citadel
    EXPECT_EQ(NodeTrain::create(client, 7), nullptr); // an empty slot
    // A copy is changed and stored back. Status 2 is what a barracks has while it trains.
    BuildingRecord busy = *client.stores().building().getBuildingByPos(0);
    busy.status = 2;
    client.stores().building().updateBuilding(busy);
    EXPECT_EQ(NodeTrain::create(client, 0), nullptr);
}

} // namespace
} // namespace vz::test
