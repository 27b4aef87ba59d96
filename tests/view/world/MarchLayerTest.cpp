/*
 * Checks the geometry of a march line by itself, then the layer that turns march records into
 * ships, tracks and menus. Records go in through addMarch, time passes through pilot.wait, and the
 * tests read back what is stored, what is drawn and which links were called. The server clock
 * stands still unless a test starts it, so a ship's place can be worked out from its record.
 */
#include "WorldStage.h"

#include "config/WorldUtil.h"
#include "engine/scene/Label.h"
#include "view/world/MarchLayer.h"
#include "view/world/MarchLine.h"
#include "view/world/TipMarch.h"
#include "view/world/Track.h"
#include "view/world/Troop.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using world::tile2pos;

MarchLine lineBetween(Vec2 from, Vec2 to) {
    MarchLine line;
    line.from = from;
    line.to = to;
    return line;
}

// Rotation counts clockwise from the right, and each direction spans 45 degrees centred on its own
// angle. The border between 0 and 1 is therefore 22.5: 21.80 still gives 0 and 26.57 gives 1.
TEST(MarchLine, FacesOneOfEightWaysAndCountsItsFootprints) {
    const MarchLine east = lineBetween(tile2pos(101, 101), tile2pos(110, 100));
    EXPECT_DOUBLE_EQ(east.delta().x, 1280);
    EXPECT_DOUBLE_EQ(east.delta().y, -512);
    EXPECT_NEAR(east.rotation(), 21.80, 0.01);
    EXPECT_EQ(east.direction(), 0);
    const MarchLine longer = lineBetween(tile2pos(101, 101), tile2pos(120, 101));
    EXPECT_NEAR(longer.rotation(), 26.57, 0.01);
    EXPECT_EQ(longer.direction(), 1);
    // Footprints lie 32 apart with one more to close the line: the length 2719.06 makes 84.97
    // steps, rounded up to 85, plus one is 86.
    EXPECT_EQ(Track::footprintsFor(longer.distance()), 86);

    struct Case {
        Vec2 to;
        int direction;
    };
    for (const Case c : {Case{{-100, 0}, 4}, Case{{-100, 100}, 5}, Case{{100, 0}, 0}, Case{{0, -100}, 2}}) {
        EXPECT_EQ(lineBetween({0, 0}, c.to).direction(), c.direction) << c.to.x << "," << c.to.y;
    }
    EXPECT_EQ(Track::footprintsFor(67 * 32), 68);
    EXPECT_EQ(Track::footprintsFor(67 * 32 + 1), 69);
}

// Testing the two ends alone would miss the first line. The last one does not cross although its
// point lies inside the rectangle.
TEST(MarchLine, CrossesTheScreenOnlyWhereItsWayDoes) {
    const Vec2 low{0, 0};
    const Vec2 high{100, 100};
    EXPECT_TRUE(lineBetween({-50, 50}, {150, 50}).crosses(low, high));    // both ends outside
    EXPECT_TRUE(lineBetween({50, 50}, {60, 60}).crosses(low, high));      // inside
    EXPECT_FALSE(lineBetween({-50, -10}, {-10, -50}).crosses(low, high)); // beside a corner
    EXPECT_FALSE(lineBetween({150, 0}, {150, 100}).crosses(low, high));   // right of it
    EXPECT_FALSE(lineBetween({50, 50}, {50, 50}).crosses(low, high));     // no length
}

/// The layer inside a map node that shows the tile (500, 500) at the window's centre.
struct MarchLayerTest : WorldStage {
    // Puts the tile's position at (320, 568) in the window. The frame that follows lets the scene
    // run once with the map in its new place.
    MarchLayerTest() {
        const Vec2 centre = tile2pos(500, 500);
        map.setPosition({320 - centre.x, 568 - centre.y});
        pilot.wait(Pilot::FRAME);
    }

    // The way starts at NOW and takes 100 seconds, so with a standing clock the ship is at its
    // start. In these tests uid 70001 is the player, action 1 goes out and action 3 returns.
    static MarchRecord march(std::int64_t id, std::int64_t uid, int action, Vec2 from, Vec2 to) {
        return {.id = id,
                .uid = uid,
                .type = 5,
                .action = action,
                .from_x = int(from.x),
                .from_y = int(from.y),
                .to_x = int(to.x),
                .to_y = int(to.y),
                .size = 1,
                .begin_time = NOW,
                .end_time = NOW + 100};
    }

    // The order of these two members matters: the layer is created as a child of the map, and both
    // exist before the constructor's body moves the map.
    Node& map = scene->add<Node>();
    MarchLayer& layer = map.addChild(std::make_unique<MarchLayer>(client));
};

TEST_F(MarchLayerTest, OnlyFleetsCrossingTheScreenAreDrawnButOwnShipsAlways) {
    // Fleets 2 and 3 sail the same far way and differ only in their owner. The own fleet gets a
    // ship but no track, hence three stored, two ships and one track.
    layer.addMarch(march(1, 9, 1, {495, 495}, {505, 505}));
    layer.addMarch(march(2, 9, 1, {100, 100}, {110, 100}));
    layer.addMarch(march(3, 70001, 1, {100, 100}, {110, 100}));
    EXPECT_EQ(layer.storedCount(), 3U);
    EXPECT_EQ(layer.drawnTracks(), 1U);
    EXPECT_NE(layer.getTroop("1"), nullptr);
    EXPECT_EQ(layer.getTroop("2"), nullptr);
    EXPECT_NE(layer.getTroop("3"), nullptr);

    // The clock has not moved: the ship stands at its start.
    pilot.wait(0.1);
    const Troop& ship = *layer.getTroop("1");
    const Vec2 start = ship.getData().positionAt(NOW);
    EXPECT_DOUBLE_EQ(ship.position().x, start.x);
}

TEST_F(MarchLayerTest, ReturningFleetsGoWhenTheyArriveAndGoingOnesStay) {
    // With the clock running, the wait of 2.05 seconds carries server time past the second fleet's
    // end.
    stores.system().start(NOW);
    layer.addMarch(march(1, 9, 1, {495, 495}, {505, 505}));
    auto back = march(2, 9, 3, {495, 495}, {505, 500});
    back.end_time = NOW + 2;
    layer.addMarch(back);
    pilot.wait(2.05);
    EXPECT_EQ(layer.getTroop("2"), nullptr);
    EXPECT_EQ(layer.storedCount(), 1U);
}

TEST_F(MarchLayerTest, AFleetThatFoughtShowsTheBattleThenSailsHome) {
    std::vector<std::pair<int, int>> redrawn;
    layer.setLinks({.updatePoint = [&](int x, int y) { redrawn.emplace_back(x, y); }});
    layer.addMarch(march(1, 9, 1, {495, 495}, {505, 505}));
    // The pointer is taken before the second record arrives, because getTroop("1") returns null
    // during the battle while the old ship still plays it.
    Troop* going = layer.getTroop("1");
    auto back = march(1, 9, 3, {495, 495}, {505, 505});
    back.result = 1;
    layer.addMarch(back);
    EXPECT_EQ(layer.getTroop("1"), nullptr); // stored, not drawn while the battle plays
    EXPECT_TRUE(going->isAttacking());
    pilot.wait(3.05);
    // The link is called once for the battle, with the tile the fleet had sailed to.
    EXPECT_THAT(redrawn, testing::ElementsAre(std::pair{505, 505}));
    ASSERT_NE(layer.getTroop("1"), nullptr);
    EXPECT_EQ(layer.getTroop("1")->getData().action, 3);

    // A fleet that died leaves nothing once its battle is over.
    auto dead = march(1, 9, 3, {495, 495}, {505, 505});
    dead.result = 4;
    layer.addMarch(dead);
    pilot.wait(3.05);
    EXPECT_EQ(layer.storedCount(), 0U);
    EXPECT_EQ(layer.getTroop("1"), nullptr);
}

TEST_F(MarchLayerTest, ATapOnAShipOpensItsMenuWhichTheCameraFollowsUntilATapBesideClosesIt) {
    int tileMenusClosed = 0;
    std::vector<Vec2> followed;
    layer.setLinks({.closeTileMenu = [&] { ++tileMenusClosed; }, .follow = [&](Vec2 at) { followed.push_back(at); }});
    auto still = march(7, 9, 1, {500, 500}, {505, 505});
    still.end_time = NOW; // it stands at its end
    layer.addMarch(still);
    Troop& ship = *layer.getTroop("7");
    // A tap 200 units beside the ship must miss it. The count of closed tile menus below covers
    // both taps and is still one.
    pilot.tap(ship.toWorld({200, 0}));
    EXPECT_EQ(ship.tip(), nullptr);

    pilot.tap(ship.toWorld({0, 0}));
    ASSERT_NE(ship.tip(), nullptr);
    EXPECT_EQ(tileMenusClosed, 1);
    pilot.wait(0.3);
    ASSERT_FALSE(followed.empty());
    EXPECT_EQ(followed.back(), ship.toWorld({0, 0}));
    // Another lord's fleet offers nothing but where it goes.
    EXPECT_EQ(ship.tip()->key(), "");

    pilot.tap({320, 200});
    EXPECT_EQ(ship.tip(), nullptr);
    // The follow link is called while the menu is open. Once it is closed, further frames must add
    // no call, or the camera would stay tied to the ship.
    const std::size_t frames = followed.size();
    pilot.wait(0.3);
    EXPECT_EQ(followed.size(), frames);
}

TEST_F(MarchLayerTest, AFleetMenuOffersWhatTheFleetCanDo) {
    struct Case {
        int type;
        int action;
        std::int64_t uid;
        std::string key;
        std::vector<std::string> icons;
        std::string label;
    };
    const std::vector<Case> cases{
        {5, 1, 70001, "go_have_army", {"icon_info", "icon_return", "icon_speedup"}, "Sailing to 505,505"},
        {2, 1, 70001, "go_no_army", {"icon_speedup"}, "Sailing to 505,505"},
        {1, 3, 70001, "back_no_army", {"icon_speedup"}, "Returning from 505,505"},
        {9, 3, 70001, "back_have_army", {"icon_info", "icon_speedup"}, "Returning from 505,505"},
        {7, 1, 9, "", {}, "Sailing to 505,505"},
    };
    // All cases reuse id 1, so each round removes its fleet before the next: a second record for a
    // stored id counts as that fleet's next leg, as in the battle test.
    for (const Case& c : cases) {
        auto record = march(1, c.uid, c.action, {500, 500}, {505, 505});
        record.type = c.type;
        layer.addMarch(record);
        Troop& ship = *layer.getTroop("1");
        ship.addTip();
        ASSERT_NE(ship.tip(), nullptr);
        const TipMarch& menu = *ship.tip();
        EXPECT_EQ(menu.key(), c.key) << c.type << "/" << c.action;
        std::vector<std::string> icons;
        for (const auto& child : menu.children()) {
            if (child->name().starts_with("icon_")) icons.push_back(child->name());
        }
        EXPECT_EQ(icons, c.icons) << c.key;
        EXPECT_TRUE(std::ranges::any_of(menu.children(), [&](const auto& child) {
            const auto* label = dynamic_cast<const Label*>(child.get());
            return label && label->text() == c.label;
        })) << c.label;
        layer.removeMarch(1);
        pilot.wait(0.3);
    }
    // One icon stands straight above; three spread over the top of the ring.
    auto own = march(2, 70001, 1, {500, 500}, {505, 505});
    layer.addMarch(own);
    layer.getTroop("2")->addTip();
    const TipMarch& menu = *layer.getTroop("2")->tip();
    EXPECT_NEAR(menu.find("icon_info")->position().x, -140, 1e-9);
    EXPECT_NEAR(menu.find("icon_return")->position().y, 140, 1e-9);
    // The ship stands at its start, which the fixture holds at the window's centre, and the menu's
    // position is given in those window coordinates.
    EXPECT_EQ(menu.position(), (Vec2{320, 568}));
}

} // namespace
} // namespace vz::test
