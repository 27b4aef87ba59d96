/*
 * Opens the heal screen over a given list of wounded and checks the plan it makes: how many of
 * each kind, what they cost, how long they take and the gold for it. The screen starts with as
 * many as the resources pay for, and buttons, slider and box change a row's number from there. The
 * totals in the widgets follow the rows, while plan and shortfall give the same choice as data.
 * Requests go nowhere, so healing itself is not tested here.
 */
#include "view/building/SceneHeal.h"
#include "SheetStage.h"
#include "engine/input/Key.h"
#include "engine/scene/Director.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextBox.h"
#include "engine/ui/TextField.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace vz::test {
namespace {

/// The heal screen of a castle of level 12 over the wounded given. 8001 heals for 30.5 food in a second, 8002
/// for 50 food in 1.75 seconds; 8031 costs 21.5 food and 15 metal.
struct SceneHealTest : SheetStage {
    void open(std::vector<ArmyEntry> wounded, const std::string& resources) {
        logIn(resources, 12, R"([{"pos": 4, "bid": 1, "lv": 12}, {"pos": 6, "bid": 7, "lv": 3}])");
        // The list must be in the store before the screen is created, because the screen keeps the
        // rows it opened with.
        client.stores().heal().setWounded(std::move(wounded));
        screen = Layer::addSelf(client.director(), SceneHeal::create(client, 6));
        pilot.wait(Pilot::FRAME);
    }

    std::string box(int aid) { return widget<TextField>(fmt::format("row_{}/node_quantity/txt_amount", aid)).text(); }
    // A typed number counts on Return; with thenReturn false it stays in the box uncounted.
    void type(int aid, std::string_view typed, bool thenReturn = true) {
        ASSERT_TRUE(pilot.tap(fmt::format("row_{}/node_quantity/txt_amount", aid)));
        ASSERT_TRUE(pilot.type(typed));
        if (thenReturn) pilot.press(Key::enter);
        pilot.wait(Pilot::FRAME);
    }

    SceneHeal* screen = nullptr;
};

TEST_F(SceneHealTest, OpensWithTheResourcesFilledAndAllClearsAndFillsAgain) {
    // The list is given with 8002 first, yet 8001 is filled first: 10 x 30.5 = 305 food leaves
    // 195, enough for three at 50, which makes 455.
    open({{8002, 5}, {8001, 10}}, R"("food": 500, "stone": 0, "metal": 0, "oil": 0)");
    EXPECT_EQ(text("row_8001/txt_title"), "Deckhand");
    EXPECT_EQ(text("row_8002/txt_num"), "/5");
    EXPECT_EQ(box(8001), "10");
    EXPECT_EQ(box(8002), "3") << "a fourth would make 505 food";
    EXPECT_DOUBLE_EQ(widget<Slider>("row_8002/node_quantity/slider_useMore").percent(), 60);
    EXPECT_EQ(text("txt_liangNum"), "455/500");
    EXPECT_EQ(color("txt_liangNum"), WHITE);
    // 10 x 1 s + 3 x 1.75 s = 15.25 s, shown in whole seconds.
    EXPECT_EQ(text("txt_timeDown"), "00:00:15");
    EXPECT_EQ(text("txt_rescueCost"), "1");
    EXPECT_EQ(text("txt_injured"), "Heal 13 of 15 wounded");
    EXPECT_TRUE(pilot.find("panel_kuang") != nullptr);
    EXPECT_TRUE(pilot.find("panel_you") == nullptr) << "oil from castle level 16";

    // The button clears when troops are chosen and fills when none are, so two taps lead back to
    // the opening choice.
    ASSERT_TRUE(pilot.tap("btn_all"));
    EXPECT_EQ(box(8001), "0");
    EXPECT_EQ(box(8002), "0");
    EXPECT_EQ(text("txt_rescueCost"), "0");
    EXPECT_EQ(text("txt_timeDown"), "00:00:00");
    EXPECT_EQ(text("txt_liangNum"), "0/500");
    EXPECT_EQ(text("txt_injured"), "Heal 0 of 15 wounded");
    EXPECT_TRUE(screen->plan().army.empty());
    ASSERT_TRUE(pilot.tap("btn_all"));
    EXPECT_EQ(screen->plan().army, (std::vector<ArmyEntry>{{8001, 10}, {8002, 3}}));
}

TEST_F(SceneHealTest, ARowsNumberStaysWithinItsWoundedAndTypingCountsOnReturn) {
    open({{8001, 120}}, R"("food": 0, "stone": 0, "metal": 0, "oil": 0)");
    EXPECT_EQ(box(8001), "0") << "no food for one";
    ASSERT_TRUE(pilot.tap("row_8001/node_quantity/btn_jian"));
    EXPECT_EQ(box(8001), "0");
    type(8001, "7", false);
    EXPECT_EQ(screen->plan().count, 0) << "not until Return";
    // The 7 in the box has not been counted yet; going by the plan's 0 would give 1 instead of 8.
    ASSERT_TRUE(pilot.tap("row_8001/node_quantity/btn_jia"));
    EXPECT_EQ(box(8001), "8") << "plus counts from the number in the box";

    // The lower bound is 0 here, as a kind may be left out, and the upper bound is the 120
    // wounded, not what the food allows.
    const struct {
        std::string_view typed;
        std::string shown;
    } cases[] = {{"500", "120"}, {"abc", "0"}, {"-3", "0"}, {"30.9", "30"}, {"99999999999999999999", "120"}};
    for (const auto& [typed, expected] : cases) {
        type(8001, typed);
        EXPECT_EQ(box(8001), expected) << typed;
    }
    // The last case left the row at 120, so one more must change nothing.
    ASSERT_TRUE(pilot.tap("row_8001/node_quantity/btn_jia"));
    EXPECT_EQ(box(8001), "120");
    EXPECT_DOUBLE_EQ(widget<Slider>("row_8001/node_quantity/slider_useMore").percent(), 100);
    // 120 troops: 3,660 food that the player lacks, 2 minutes of healing.
    EXPECT_EQ(text("txt_liangNum"), "3.7K/0");
    EXPECT_EQ(color("txt_liangNum"), (Color3{255, 0, 0}));
    EXPECT_EQ(text("txt_timeDown"), "00:02:00");
    // 3,660 food at 240 per gold is 15.25, rounded up to 16.
    EXPECT_EQ(text("txt_rescueCost"), "23") << "16 for the food and 7 for the time";
    EXPECT_EQ(screen->shortfall()[0].num, 3660);

    type(8001, "1");
    EXPECT_EQ(text("txt_liangNum"), "30.5/0");
    EXPECT_EQ(text("txt_rescueCost"), "2") << "half a food is a whole step of gold, and a second one more";
}

TEST_F(SceneHealTest, WhatIsShortIsOfferedForGoldAndAClosedOfferChangesNothing) {
    open({{8001, 10}, {8031, 4}}, R"("food": 500, "stone": 0, "metal": 20, "oil": 0)");
    // Food pays for all ten deckhands (305) but the metal for only one of the next kind: 15 each.
    EXPECT_EQ(box(8001), "10");
    EXPECT_EQ(box(8031), "1");
    // Typing may go past what the resources pay for. Four take 60 metal, 40 more than held, while
    // food stays covered: 305 + 4 x 21.5 = 391 of 500.
    type(8031, "4");
    EXPECT_EQ(text("txt_kuangNum"), "60/20");
    EXPECT_EQ(color("txt_kuangNum"), (Color3{255, 0, 0}));
    EXPECT_EQ(color("txt_liangNum"), WHITE);
    ASSERT_TRUE(pilot.tap("btn_rescue"));
    ASSERT_TRUE(pilot.find("btn_build") != nullptr);
    EXPECT_EQ(text("txt_content"), client.texts()[Text::lackToHeal]);
    // A tap outside closes the offer, and the row and the shortfall must come through unchanged.
    pilot.tap(Vec2{20, 20}); // beside the offer
    pilot.wait(Pilot::FRAME);
    EXPECT_TRUE(pilot.find("btn_build") == nullptr);
    EXPECT_EQ(box(8031), "4");
    EXPECT_EQ(screen->shortfall()[0].name, "metal");
    EXPECT_EQ(screen->shortfall()[0].num, 40);
}

TEST_F(SceneHealTest, WithNoWoundedNothingIsChosenAndTheButtonsDoNothing) {
    open({}, R"("food": 500, "stone": 0, "metal": 0, "oil": 0)");
    EXPECT_EQ(text("txt_injured"), "Heal 0 of 0 wounded");
    EXPECT_EQ(text("txt_rescueCost"), "0");
    EXPECT_EQ(text("txt_timeDown"), "00:00:00");
    // With an empty plan there is nothing to fill, offer or send, so none of the three may open a
    // popup or close the screen.
    for (const char* button : {"btn_all", "btn_rescue", "btn_rescueNow"}) ASSERT_TRUE(pilot.tap(button));
    EXPECT_TRUE(pilot.find("btn_build") == nullptr);
    EXPECT_TRUE(pilot.find("list_rescue") != nullptr) << "still open";
    ASSERT_TRUE(pilot.tap("btn_back"));
    pilot.wait(Pilot::FRAME);
    EXPECT_TRUE(pilot.find("list_rescue") == nullptr);
}

TEST_F(SceneHealTest, AKindThatTheTablesLackHasNoRow) {
    open({{8001, 2}, {9999, 40}}, R"("food": 500, "stone": 0, "metal": 0, "oil": 0)");
    EXPECT_EQ(screen->wounded(), (std::vector<ArmyEntry>{{8001, 2}}));
    EXPECT_TRUE(pilot.find("row_9999") == nullptr);
    // The unknown kind still counts towards the total: 2 + 40 = 42.
    EXPECT_EQ(text("txt_injured"), "Heal 2 of 42 wounded");
}

TEST_F(SceneHealTest, AListThatComesWhileOpenLeavesTheRowsNamingTheirTroops) {
    open({{8001, 2}, {8002, 5}}, R"("food": 500, "stone": 0, "metal": 0, "oil": 0)");
    // The new list lacks 8001 and has fewer of 8002. Rows that read the store by position would
    // now name the wrong troops.
    client.stores().heal().setWounded(std::vector<ArmyEntry>{{8002, 1}});
    ASSERT_TRUE(pilot.tap("btn_all"));
    // The first tap clears and the second fills again from the rows' own numbers; 2 x 30.5 + 5 x
    // 50 = 311 food is within the 500.
    ASSERT_TRUE(pilot.tap("btn_all"));
    EXPECT_EQ(screen->plan().army, (std::vector<ArmyEntry>{{8001, 2}, {8002, 5}}));
    EXPECT_EQ(text("row_8002/txt_num"), "/5");
}

} // namespace
} // namespace vz::test
