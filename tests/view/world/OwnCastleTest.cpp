/*
 * Checks how the player's own castle is drawn on the map and how it reacts to time, taps and
 * server answers. The fixture puts the buildings in the stores, opens the link, starts the clock,
 * feeds in one map fetch and has the object layer draw the castle. The tests then let time pass or
 * hand in an answer as JSON, and look at the castle node's children, the stores and the frames
 * sent. A redraw can replace the castle's node, so the helpers look it up anew on each call.
 */
#include "WorldStage.h"

#include "config/WorldUtil.h"
#include "engine/scene/Label.h"
#include "view/world/CastlePlaces.h"
#include "view/world/ObjectLayer.h"
#include "view/world/OwnCastle.h"

#include <gmock/gmock.h>

#include <set>

namespace vz::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The own castle at (400, 300) with a main building of level 9, a hospital, an idle and a training barracks, and
/// a well, drawn on the map with the link to the server open.
struct OwnCastleTest : WorldStage {
    explicit OwnCastleTest(const std::string& buildings = R"([{"pos": 4, "bid": 1, "lv": 9},
        {"pos": 0, "bid": 7, "lv": 2}, {"pos": 1, "bid": 3, "lv": 4}, {"pos": 2, "bid": 2, "lv": 4, "status": 2,
        "begin_time": 1799999000, "end_time": 1800009000}, {"pos": 3, "bid": 8, "lv": 7, "begin_time": 1799999701}])")
        : WorldStage(buildings) {
        link();
        // The well's state hangs on this time: it began at 1799999701, so with NOW at 1800000000
        // it has gathered 299 s, one short of five minutes.
        stores.system().start(NOW);
        fetched(400, 300, 10, R"({"oid": 2001, "x": 400, "y": 300, "size": 3, "uid": 70001, "lv": 9})");
        layer.updateObject(400, 300, 10);
    }

    // Works only once the castle is drawn. Call it again after a wait instead of keeping the
    // reference, because a redraw puts another node in the entry.
    Node& castle() { return *layer.entry(world::getId(400, 300))->node; }
    Node* slot(int pos) { return OwnCastle::slotPicture(castle(), pos); }
    // Picks direct children by z order and passes over those with a tag of 0 or more. The pointers
    // are good only until the castle is redrawn.
    std::vector<const Node*> childrenAtZ(int z) {
        std::vector<const Node*> found;
        for (const auto& child : castle().children()) {
            if (child->zOrder() == z && child->tag() < 0) found.push_back(child.get());
        }
        return found;
    }

    ObjectLayer& layer = scene->addChild(std::make_unique<ObjectLayer>(client));
};

TEST(BuildingStage, GrowsByTheKindsOwnSteps) {
    struct Case {
        int bid, lv, stage;
    };
    // The cases sit on the edges of the steps. Kind 1 fits two levels to a stage: level 23 gives
    // (23 + 1) / 2 = 12, and level 30 stays at 12 where the sum would give 15. Kind 6 fits three
    // levels, so 28 already reaches stage 10, and kind 3 fits six, so 25 reaches 5.
    for (const Case c : {Case{1, 1, 1}, Case{1, 2, 1}, Case{1, 23, 12}, Case{1, 24, 12}, Case{1, 30, 12}, Case{6, 3, 1},
                         Case{6, 28, 10}, Case{6, 30, 10}, Case{3, 6, 1}, Case{3, 25, 5}, Case{8, 30, 5}}) {
        EXPECT_EQ(OwnCastle::buildingStage(c.bid, c.lv), c.stage) << c.bid << " at " << c.lv;
    }
}

TEST_F(OwnCastleTest, EachBuildingStandsOnItsSlotAndCitizensWalkFourRoutes) {
    for (int pos : {0, 1, 2, 3, 4}) {
        ASSERT_NE(slot(pos), nullptr) << pos;
        const Vec2 at = castle::restingPose(castle::PLACES[static_cast<std::size_t>(pos)]);
        EXPECT_DOUBLE_EQ(slot(pos)->position().x, at.x);
        EXPECT_DOUBLE_EQ(slot(pos)->position().y, at.y);
    }
    EXPECT_EQ(slot(5), nullptr);
    EXPECT_EQ(dynamic_cast<Label*>(castle().find("levelBg/txt_level"))->text(), "5");

    // Four citizens, each at the first point of a different route.
    std::set<std::pair<double, double>> starts;
    // The set drops equal points, so two citizens starting on the same spot would make it smaller
    // than four.
    for (const Node* citizen : childrenAtZ(0)) starts.insert({citizen->position().x, citizen->position().y});
    EXPECT_EQ(starts.size(), 4U);
    // They go on walking while the castle stands, and leave no figure behind when it is drawn anew.
    pilot.wait(40);
    EXPECT_LE(childrenAtZ(0).size(), 4U);
}

TEST_F(OwnCastleTest, TheSleepSignShowsOverAnIdleBarracksOnly) {
    const auto signs = childrenAtZ(1 + 500);
    ASSERT_EQ(signs.size(), 1U);
    EXPECT_TRUE(signs.front()->isVisible());
    answer(R"({"_method": "Barrack.train", "building": {"pos": 1, "bid": 3, "lv": 4, "status": 2,
        "begin_time": 1800000000, "end_time": 1800003000}, "totals": {}})");
    pilot.wait(4.1);
    EXPECT_FALSE(signs.front()->isVisible());
}

TEST_F(OwnCastleTest, TheWellShowsItsWaterAfterFiveMinutesAndATapCollectsIt) {
    Node* icon = slot(3)->find("collectIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->isVisible()); // 299 s gathered
    // 299 s and 1.05 s pass the 300 s mark, with a little to spare for the frame that shows the
    // icon.
    pilot.wait(1.05);
    ASSERT_TRUE(icon->isVisible());

    pilot.wait(0.5); // the wobble swings back to upright before the tap
    const Vec2 centre = icon->toWorld({icon->contentSize().width / 2, icon->contentSize().height / 2});
    pilot.tap(centre);
    // The icon goes with the tap itself, before the server has answered.
    EXPECT_EQ(slot(3)->find("collectIcon"), nullptr);
    pilot.wait(0.2);
    const auto frames = server.sent();
    ASSERT_EQ(frames.size(), 1U);
    EXPECT_EQ(frames[0]["_method"], "Well.gain");
    EXPECT_EQ(frames[0]["pos"], 3);

    // Read after the tap, so the difference below comes from the answer alone. Its 120 is an
    // amount to add, not the new total.
    const std::int64_t water = stores.user().getWater();
    answer(R"({"_method": "Well.gain", "water": 120, "building": {"pos": 3, "bid": 8, "lv": 7,
        "begin_time": 1800000001}, "totals": {}})");
    EXPECT_EQ(stores.user().getWater(), water + 120);
    ASSERT_NE(slot(3)->find("collectIcon"), nullptr);
    EXPECT_FALSE(slot(3)->find("collectIcon")->isVisible());
}

TEST_F(OwnCastleTest, AMainBuildingUpgradeShowsTheLevelAtOnceAndTheNewPictureTwoSecondsLater) {
    const std::int64_t power = stores.user().getPower();
    // Kept only to compare addresses: after the redraw it must not be dereferenced.
    Node* before = &castle();
    answer(R"({"_method": "Building.upgradeComplete", "building": {"pos": 4, "bid": 1, "lv": 10}, "totals": {}})");
    EXPECT_EQ(dynamic_cast<Label*>(castle().find("levelBg/txt_level"))->text(), "10");
    EXPECT_EQ(stores.user().getPower(), power + 1225);
    EXPECT_EQ(&castle(), before);
    pilot.wait(2);
    EXPECT_NE(&castle(), before);
}

TEST_F(OwnCastleTest, CollectedTroopsAddTheirPowerRoundedDownAndMarchOut) {
    const std::int64_t power = stores.user().getPower();
    answer(R"({"_method": "Barrack.gain", "army": {"aid": 8002, "num": 3}, "building": {"pos": 2, "bid": 2,
        "lv": 4}})");
    // The sum is rounded, not each soldier's share: rounding three equal shares one by one could
    // give only a multiple of 3, never 4.
    EXPECT_EQ(stores.user().getPower(), power + 4);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(childrenAtZ(100 + i).size(), 1U) << i;
    pilot.wait(6);
    for (int i = 1; i <= 4; ++i) EXPECT_THAT(childrenAtZ(100 + i), IsEmpty()) << i;
}

TEST_F(OwnCastleTest, AnItemThatEndsTheHealAsksToCompleteItOnce) {
    answer(R"({"_method": "Hospital.heal", "buildings": [{"pos": 0, "bid": 7, "lv": 2, "status": 2,
        "begin_time": 1800000000, "end_time": 1800000600}], "totals": {}})");
    EXPECT_NE(slot(0)->find("hospitalEffect"), nullptr);

    answer(R"({"_method": "Hospital.accelerateByProps", "buildings": [{"pos": 0, "bid": 7, "lv": 2, "status": 2,
        "begin_time": 1800000000, "end_time": 1800000300}], "gid": 2003, "num": 1})");
    EXPECT_THAT(sentMethods(), IsEmpty());
    // This end time equals NOW, so the heal is over and the request goes out. The answer before it
    // left 300 s to run and sent nothing.
    answer(R"({"_method": "Hospital.accelerateByProps", "buildings": [{"pos": 0, "bid": 7, "lv": 2, "status": 2,
        "begin_time": 1800000000, "end_time": 1800000000}], "gid": 2003, "num": 0})");
    EXPECT_THAT(sentMethods(), ElementsAre("Hospital.healComplete"));

    answer(R"({"_method": "Hospital.healComplete", "wounded": [], "army": [{"aid": 8001, "num": 5}],
        "buildings": [{"pos": 0, "bid": 7, "lv": 2}]})");
    EXPECT_EQ(slot(0)->find("hospitalEffect"), nullptr);
}

} // namespace
} // namespace vz::test
