/*
 * Runs the two speed-up popups, one paid in gold and one in items, against a test server whose
 * messages are written out as JSON. A test puts a timed job into the building store, opens a popup
 * on that building's position and reads its labels by node path. Taps are checked through what the
 * server received, and answer then feeds back a reply that changes the stores and the open popup.
 * The job has to be stored before the popup opens, because a popup opened without one shows no
 * button to tap.
 */
#include "view/main/PopupSpeedUpByGold.h"
#include "view/main/PopupSpeedUpByGoods.h"

#include "engine/ui/TextBox.h"
#include "view/world/WorldStage.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using nlohmann::json;
using testing::ElementsAre;

constexpr int BARRACKS = 0;
constexpr int CITADEL = 4;

/// Speed-ups on a running scene, with the link to the test's server end open and the server's clock ticking.
struct SpeedUp : WorldStage {
    SpeedUp() {
        stores.system().start(NOW);
        link();
    }

    // Times are set against the server's clock, not the machine's: the job began 100 s ago and has
    // left seconds to run. Status 1 makes the gold popup speak of an upgrade, status 2 of
    // training.
    void job(int pos, int bid, int status, std::int64_t left) {
        const std::int64_t now = stores.system().getServerTime();
        stores.building().updateBuilding(
            {.pos = pos, .bid = bid, .lv = 2, .status = status, .begin_time = now - 100, .end_time = now + left});
    }
    // Gives nullptr when create declines. Otherwise the scene owns the popup and the pointer is
    // good only until it closes, so tests that outlive it take a Handle. The frame waited lets the
    // popup fill its labels.
    template <class Popup>
    Popup* open(int pos) {
        auto made = Popup::create(client, pos);
        if (!made) return nullptr;
        Popup& shown = scene->addChild(std::move(made), 3);
        pilot.wait(Pilot::FRAME);
        return &shown;
    }
    // A missing node, or one that is no TextBox, reads "(none)", which sets it apart from a label
    // that is there but empty.
    [[nodiscard]] std::string text(std::string_view path) const {
        const auto* label = dynamic_cast<const TextBox*>(scene->find(path));
        return label ? label->text() : "(none)";
    }
    // Tells whether the node exists, not whether it can be seen: a hidden node is still found, as
    // the gold title of the items page is.
    [[nodiscard]] bool shown(std::string_view path) const { return scene->find(path) != nullptr; }
    [[nodiscard]] static std::vector<std::pair<int, std::int64_t>> listed(const PopupSpeedUpByGoods& page) {
        std::vector<std::pair<int, std::int64_t>> items;
        for (const BagEntry& item : page.items()) items.emplace_back(item.gid, item.num);
        return items;
    }
};

TEST(ShortTime, NamesTheLargestWholeUnit) {
    // Values are rounded, not cut: 5400 s is an hour and a half and reads "2h". Days keep one
    // decimal, so 60 hours read "2.5d".
    const std::pair<double, std::string_view> cases[] = {{45, "45s"},   {300, "5m"},     {5400, "2h"},
                                                         {28800, "8h"}, {86400, "1.0d"}, {3600 * 60, "2.5d"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(PopupSpeedUpByGoods::shortTime(seconds), text) << seconds;
}

TEST_F(SpeedUp, GoldFinishesAJobAtAPriceThatFallsWithItsTime) {
    job(CITADEL, 1, 1, 3600);
    ASSERT_TRUE(open<PopupSpeedUpByGold>(CITADEL));
    // The frame waited in open has already taken the countdown below the full hour.
    EXPECT_EQ(text("txt_time"), client.texts().format<Text::timeLeft>("00:59:59"));
    EXPECT_EQ(text("txt_price"), "149");
    EXPECT_EQ(text("txt_content"), client.texts()[Text::finishUpgradeNow]);
    ASSERT_TRUE(pilot.tap("btn_buyUse"));
    pilot.wait(0.2);
    EXPECT_EQ(server.sent(), std::vector{json::parse(R"({"_method":"Building.accelerateByGold","pos":4})")});

    // The gold in the answer is the new balance, not the sum spent. Status 0 says the job is done,
    // and that closes the popup.
    answer(R"({"_method":"Building.accelerateByGold","gold":40,
               "building":{"pos":4,"bid":1,"lv":3,"status":0,"begin_time":0,"end_time":0}})");
    EXPECT_FALSE(shown("btn_buyUse"));
    EXPECT_EQ(stores.user().getGold(), 40);
    EXPECT_EQ(stores.building().getBuildingByPos(CITADEL)->lv, 3);
}

TEST_F(SpeedUp, ThePriceKeepsFallingAndTheLastSecondsCostOne) {
    job(BARRACKS, 3, 2, 61);
    ASSERT_TRUE(open<PopupSpeedUpByGold>(BARRACKS));
    EXPECT_EQ(text("txt_content"), client.texts()[Text::finishTrainingNow]);
    EXPECT_EQ(text("txt_price"), "3");
    // Of the 61 s about 31 are left here, about 3 after the next wait, and none after the last.
    pilot.wait(30);
    EXPECT_EQ(text("txt_price"), "2");
    pilot.wait(28);
    EXPECT_EQ(text("txt_price"), "1");
    pilot.wait(3);
    EXPECT_FALSE(shown("btn_buyUse")) << "the job is over";
}

TEST_F(SpeedUp, AnUpgradesGoldPopupClosesWhenAnyUpgradeEnds) {
    job(CITADEL, 1, 1, 3600);
    ASSERT_TRUE(open<PopupSpeedUpByGold>(CITADEL));
    // The upgrade that ends is at position 0 while the popup stands on position 4, and the popup
    // closes all the same.
    answer(R"({"_method":"Building.upgradeComplete","food":5,
               "building":{"pos":0,"bid":7,"lv":3,"status":0,"begin_time":0,"end_time":0}})");
    EXPECT_FALSE(shown("btn_buyUse"));
    EXPECT_EQ(stores.user().getFood(), 5);
}

TEST_F(SpeedUp, AJobAlreadyOverShowsOnlyTheDim) {
    // No job was stored for this position, yet create still returns a popup; only its contents are
    // left out.
    auto* popup = open<PopupSpeedUpByGold>(CITADEL);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(shown("btn_buyUse"));
    const Handle<Node> alive(*popup);
    pilot.tap(Vec2{320, 500});
    pilot.wait(Pilot::FRAME);
    EXPECT_FALSE(alive);
    EXPECT_THAT(sentMethods(), testing::IsEmpty());
}

TEST_F(SpeedUp, ItemsTakeTheirSecondsOffAndLeaveTheListWhenUsedUp) {
    stores.goods().setData({{2001, 1}, {2003, 4}, {2029, 3}});
    job(CITADEL, 1, 1, 7200);
    auto* page = open<PopupSpeedUpByGoods>(CITADEL);
    ASSERT_TRUE(page);
    // Item 2029 is in the bag as well, but the page does not list it.
    EXPECT_THAT(listed(*page), ElementsAre(std::pair(2001, 1), std::pair(2003, 4)));
    EXPECT_EQ(text("item_2001/txt_howLong"), "1m");
    EXPECT_FALSE(scene->find("node_header/btn_titleGold")->isVisible()) << "the page spends no gold";
    ASSERT_TRUE(pilot.tap("item_2001/btn_use"));
    pilot.wait(0.2);
    EXPECT_EQ(server.sent(),
              std::vector{json::parse(R"({"_method":"Building.accelerateByProps","pos":4,"gid":2001})")});
    // Read right before the answer, so that the difference measures the item's minute and not the
    // time spent tapping.
    const std::int64_t before = page->left();
    // A num of 0 is what is left in the bag, so the row goes. The end time is absolute and the
    // clock runs on, hence the tolerance of 13 s below.
    answer(R"({"_method":"Building.accelerateByProps","gid":2001,"num":0,
               "building":{"pos":4,"bid":1,"lv":2,"status":1,"begin_time":0,"end_time":1800007000}})");
    EXPECT_THAT(listed(*page), ElementsAre(std::pair(2003, 4)));
    EXPECT_FALSE(shown("item_2001"));
    EXPECT_NEAR(static_cast<double>(page->left()), static_cast<double>(before - 60), 13);

    // An hour's item against less than two hours left still leaves time; a second one ends the page.
    const Handle<Node> alive(*page);
    // The end time moves from 1800007000 to 1800003400, the 3600 s of one item, and the bag's
    // count goes from 4 to 3.
    answer(R"({"_method":"Building.accelerateByProps","gid":2003,"num":3,
               "building":{"pos":4,"bid":1,"lv":2,"status":1,"begin_time":0,"end_time":1800003400}})");
    EXPECT_TRUE(alive);
    answer(R"({"_method":"Building.accelerateByProps","gid":2003,"num":2,
               "building":{"pos":4,"bid":1,"lv":3,"status":0,"begin_time":0,"end_time":0}})");
    EXPECT_FALSE(alive);
    EXPECT_EQ(stores.goods().getGoodsNum(2003), 2);
}

} // namespace
} // namespace vz::test
