/*
 * Drives the world map with touches and checks which tile menu opens, closes or is rebuilt. Some
 * cases send a finger through screen points, others call touchTile() or jumpAndTouch() on the map
 * itself, and all but the rounding case read the outcome from menu(), which is null while no menu
 * is open. Server records enter the world store through fetched(), and updateObject() then makes
 * an open menu follow them. A menu left open changes what the next tap does, so the order of steps
 * within a case matters.
 */
#include "MapStage.h"

#include "model/Stores.h"
#include "view/parts/RingIcons.h"

#include <gtest/gtest.h>

namespace vz::test {
namespace {

using WorldTapTest = MapStage;

TEST_F(WorldTapTest, ATapOpensTheTileUnderTheFingerAndADragDoesNot) {
    const std::optional<Vec2> start = map().tileOnScreen(398, 298);
    ASSERT_TRUE(start);
    const Vec2 at = *start;
    touch({at, at + Vec2{6, 8}}); // exactly 10 points away: still a tap
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(menu()->getTile(), (world::Tile{398, 298}));

    // With a menu open, a tap anywhere only closes it, and the next tap opens a new one.
    tapTile(399, 297);
    EXPECT_EQ(menu(), nullptr);
    tapTile(399, 297);
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(menu()->getTile(), (world::Tile{399, 297}));
    map().removeTip();

    // A finger that strayed more than 10 points makes no tap, even when it comes back.
    touch({at, at + Vec2{10.1, 0}, at});
    EXPECT_EQ(menu(), nullptr);
}

TEST_F(WorldTapTest, ARingMenuNearTheEdgeSlidesTheMapJustFarEnoughToOpenWhole) {
    const world::Tile middle = map().getTile();
    const Vec2 before = map().toWorld(map().tilePoint(middle.x, middle.y));
    tapTile(middle.x, middle.y);
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(map().toWorld(map().tilePoint(middle.x, middle.y)), before) << "a ring that fits leaves the map be";
    map().removeTip();
    // Lets the ring's opening time and one frame pass before the next tap.
    pilot.wait(RingIcons::OPEN_SECONDS + Pilot::FRAME);

    const Size window = client.director().rootScene()->contentSize();
    // A tile 40 points from the left edge has no room for a ring, so the map has to slide right.
    const world::Tile edge = map().tileAt({40, window.height / 2});
    tapTile(edge.x, edge.y);
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(menu()->getTile(), edge);
    const double slid = map().toWorld(map().tilePoint(edge.x, edge.y)).x;
    // In a window 640 wide the tile must end between 100 and 270 points from the left, where
    // centring would put it at 320.
    EXPECT_GT(slid, 100);
    EXPECT_LT(slid, window.width / 2 - 50) << "slid, not centred";
    // The icons are measured only after the opening time, when the ring has reached its full size.
    pilot.wait(RingIcons::OPEN_SECONDS + Pilot::FRAME);
    for (const auto& icon : menu()->children()) {
        if (!icon->name().starts_with("icon_")) continue;
        const Rect box = icon->worldBox();
        EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.width <= window.width &&
                    box.y + box.height <= window.height)
            << icon->name() << " at " << box.x << "," << box.y;
    }
}

TEST_F(WorldTapTest, APointRoundsToTheTileWhoseDiamondHoldsIt) {
    // 403.5 rounds up to 404 and 307.49 down to 307; below, 402.49 goes down to 402 and 306.51 up
    // to 307.
    const Vec2 fraction = map().toWorld(map().tilePoint(403.5, 307.49));
    EXPECT_EQ(map().tileAt(fraction), (world::Tile{404, 307}));
    EXPECT_EQ(map().tileAt(map().toWorld(map().tilePoint(402.49, 306.51))), (world::Tile{402, 307}));
}

TEST_F(WorldTapTest, MonstersAndWrecksOpenNoRingMenuAndCloseAnOpenOne) {
    fetched(400, 300, 10, R"({"oid": 1101, "x": 405, "y": 305, "size": 1, "lv": 3},
        {"oid": 1201, "x": 406, "y": 305, "size": 1})");
    // Open sea comes first, so that the monster has a menu to close; the wreck is then touched
    // with none open.
    map().touchTile(404, 305);
    ASSERT_NE(menu(), nullptr);
    map().touchTile(405, 305);
    EXPECT_EQ(menu(), nullptr);
    map().touchTile(406, 305);
    EXPECT_EQ(menu(), nullptr);
}

TEST_F(WorldTapTest, AFetchRebuildsAnOpenMenuForItsNewRecordButARedrawKeepsIt) {
    const std::string camp = R"({"oid": 1301, "x": 410, "y": 305, "size": 1, "uid": 9, "mid": 77})";
    fetched(400, 300, 20, camp);
    map().touchTile(410, 305);
    // Kept only to compare addresses, since a rebuild may destroy the menu it points to.
    const TipLayer* first = menu();
    ASSERT_NE(first, nullptr);
    world->updateWorld();
    EXPECT_EQ(menu(), first);

    // The same camp, as a fresh copy from the server.
    fetched(400, 300, 20, camp);
    map().updateObject();
    ASSERT_NE(menu(), nullptr);
    EXPECT_NE(menu(), first);
    EXPECT_EQ(menu()->key(), "camp_other");

    // Gone: the menu of open sea takes its place.
    fetched(400, 300, 20, "");
    // The window of 20 round (400, 300) covers (410, 305), so an empty answer for it takes the
    // camp away.
    map().updateObject();
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(menu()->key(), "empty");
}

TEST_F(WorldTapTest, ACoordinateLinkJumpsThereAndOpensTheTile) {
    // Fetched before the jump, so that the tile opens as a camp and not as open sea.
    fetched(450, 320, 10, R"({"oid": 1301, "x": 450, "y": 320, "size": 1, "uid": 9, "mid": 77})");
    ASSERT_EQ(client.map(), world);
    client.map()->jumpAndTouch(450, 320);
    EXPECT_EQ(map().getTile(), (world::Tile{450, 320}));
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(menu()->key(), "camp_other");
}

} // namespace
} // namespace vz::test
