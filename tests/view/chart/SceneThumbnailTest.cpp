/*
 * Opens the overview picture from the map's button and checks where taps on it lead, what its
 * layers show and where the merchant's ship is drawn. Places go from tile to picture point to
 * window for a tap, and from marker back to tile for a check, both through the overview's current
 * picture size. A tap on the sea starts a glide and the jump follows at its end, so the waits in
 * these tests decide which of the two is seen.
 */
#include "view/world/MapStage.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "view/chart/SceneThumbnail.h"
#include "view/chart/ThumbnailMap.h"
#include "view/port/ScenePort.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using Json = nlohmann::json;

struct Overview : MapStage {
    SceneThumbnail& open() {
        // The starting tile is fixed, because the overview opens centred on it and later checks
        // tell by x = 420 whether the map has moved.
        world->jumpTo(420, 310);
        pilot.wait(Pilot::FRAME);
        // A gtest ASSERT can't be used in a function that returns a value, so the tap is only
        // expected and a failed opening throws, which ends the test before a null is dereferenced.
        EXPECT_TRUE(pilot.tap("btn_huodong"));
        pilot.wait(0.5);
        auto* overview = dynamic_cast<SceneThumbnail*>(client.director().runningScene());
        if (!overview) throw std::runtime_error("the overview did not open");
        return *overview;
    }
    /// Where a tile's point of the picture is in the window.
    Vec2 onScreen(SceneThumbnail& overview, double x, double y) {
        // The result holds only for the present scroll and zoom, so it has to be asked again once
        // the view has moved.
        return overview.view().container().toWorld(thumbnail::tileToPoint(x, y, overview.pictureSize()));
    }
    std::vector<std::string> methods() {
        std::vector<std::string> found;
        for (const Json& frame : server.sent()) {
            // Reading takes the frames out, so a second call tells only what was sent since the
            // first.
            if (frame["_method"] != "World.getObjects") found.push_back(frame["_method"]);
        }
        return found;
    }
    /// The markers of one kind, as tiles.
    std::vector<world::Tile> markers(SceneThumbnail& overview, std::string_view kind) {
        std::vector<world::Tile> found;
        const std::function<void(const Node&)> walk = [&](const Node& node) {
            if (node.name() == kind) {
                // The mapping runs backwards from the marker's position; rounding removes the
                // small error of the floating-point way there and back.
                const Vec2 tile = thumbnail::pointToTile(node.position(), overview.pictureSize());
                found.push_back({static_cast<int>(std::lround(tile.x)), static_cast<int>(std::lround(tile.y))});
            }
            for (const auto& child : node.children()) walk(*child);
        };
        walk(overview.view().container());
        return found;
    }
};

TEST_F(Overview, ItOpensOnTheMapsCentreAndATapThereGlidesAndGoesToTheTile) {
    SceneThumbnail& overview = open();
    EXPECT_DOUBLE_EQ(overview.view().zoom(), 1) << "zoomed out once opened";
    EXPECT_NEAR(onScreen(overview, 420, 310).x, 320, 1) << "in the middle, as far as the picture's edges allow";

    touch({onScreen(overview, 470, 330)});
    // After 0.3 s the glide is still running; the 0.4 s further down take it past its end.
    pilot.wait(0.3);
    EXPECT_EQ(client.director().runningScene(), &overview) << "it glides first";
    touch({onScreen(overview, 800, 100)});
    pilot.wait(0.4);
    EXPECT_EQ(client.director().runningScene(), world);
    EXPECT_EQ(map().getTile(), (world::Tile{470, 330})) << "a second tap during the glide goes nowhere";
}

TEST_F(Overview, ADragACornerOffTheSeaAndACageNearTheCentreEachGoWhereTheyShould) {
    stores.world().addCage(WorldObject{.oid = 1001, .x = 530, .y = 540, .uid = 70001});
    SceneThumbnail& overview = open();
    // Three points make a drag, which may move the picture but must not count as a tap.
    touch({onScreen(overview, 300, 300), onScreen(overview, 330, 300), onScreen(overview, 360, 300)});
    // The sea is a diamond inside the picture, so a point this near the corner belongs to no tile.
    touch({overview.view().container().toWorld({4, 4})});
    // Longer than the 0.7 s in which the test above saw a glide finish, so a wrongly started jump
    // would show by now.
    pilot.wait(0.8);
    EXPECT_EQ(client.director().runningScene(), &overview);

    const Vec2 cage = onScreen(overview, 530, 540);
    ASSERT_THAT(markers(overview, "cage"), testing::ElementsAre(world::Tile{530, 540}));
    touch({cage});
    pilot.wait(0.8);
    EXPECT_EQ(client.director().runningScene(), world);
    // The cage is 70 and 60 tiles off the centre, inside the square that counts as the centre. Its
    // marker doesn't take the tap, and the jump goes to (600, 600).
    EXPECT_EQ(map().getTile(), (world::Tile{600, 600}));
}

TEST_F(Overview, APortOpensItsScreenAndTheLayersAndTogglesAreAsLeftWhenItCloses) {
    SceneThumbnail& overview = open();
    ASSERT_TRUE(pilot.tap("btn_menu"));
    pilot.wait(0.3);
    // One layer is switched off and the other on, so the check after the port's visit can't pass
    // on a state that is merely the default.
    ASSERT_TRUE(pilot.tap("btn_cages"));
    ASSERT_TRUE(pilot.tap("btn_resource"));
    pilot.wait(1.5);
    EXPECT_FALSE(overview.isShown(SceneThumbnail::cages));
    EXPECT_TRUE(overview.find("img_hideCages")->isVisible());
    EXPECT_TRUE(overview.isShown(SceneThumbnail::zones));
    EXPECT_NE(pilot.find("txt_level"), nullptr);

    // The node's name carries the port's key in the rules' table.
    ASSERT_TRUE(pilot.tap("port240600/img_port"));
    pilot.wait(0.2);
    ASSERT_NE(dynamic_cast<ScenePort*>(client.director().runningScene()), nullptr);
    EXPECT_EQ(map().getTile().x, 420) << "the map stays";
    client.director().pop();
    pilot.wait(0.2);
    ASSERT_EQ(client.director().runningScene(), &overview);
    EXPECT_FALSE(overview.isShown(SceneThumbnail::cages));
    EXPECT_TRUE(overview.find("img_hideCages")->isVisible());
    // Each layer has a "hide" picture that is visible while the layer is off, so this one being
    // hidden means the zones are still on.
    EXPECT_FALSE(overview.find("img_hideResource")->isVisible());
}

TEST_F(Overview, TheAlliesAreAskedForOnceAndShownWithoutThePlayer) {
    SceneThumbnail& overview = open();
    // Opening the overview asks by itself; no layer has been touched yet.
    EXPECT_THAT(methods(), testing::ElementsAre("Alliance.getCoordinates"));
    answer(R"({"_method": "Alliance.getCoordinates", "coordinates": [{"uid": 70001, "x": 400, "y": 300},
               {"uid": 70002, "x": 700, "y": 820}]})");
    // The answer lists the player, 70001, as well. That entry must not become an ally marker, as
    // the player's place is already marked by the castle.
    EXPECT_THAT(markers(overview, "ally"), testing::ElementsAre(world::Tile{700, 820}));
    EXPECT_THAT(markers(overview, "castle"), testing::ElementsAre(world::Tile{400, 300}));
    ASSERT_TRUE(pilot.tap("btn_menu"));
    pilot.wait(0.3);
    ASSERT_TRUE(pilot.tap("btn_ally"));
    // The layer goes off and on again from the coordinates already held, so no second request goes
    // out.
    ASSERT_TRUE(pilot.tap("btn_ally"));
    EXPECT_THAT(methods(), testing::IsEmpty());
}

TEST_F(Overview, WithoutAnAllianceNobodyIsAskedFor) {
    // 0 stands for no alliance. It has to be set before opening, because that is when the request
    // would be sent.
    stores.user().setAllianceId(0);
    (void)open();
    EXPECT_THAT(methods(), testing::IsEmpty());
}

TEST_F(Overview, TheShipHalfWayShowsHalfWayAlongItsRouteAndAtHomeShowsNoDot) {
    // 50 of 100 seconds have passed, so the ship is half way, at tile (300, 250).
    stores.merchant().setMarch(MerchantMarch{.uid = 70001,
                                             .from_x = 400,
                                             .from_y = 300,
                                             .to_x = 200,
                                             .to_y = 200,
                                             .begin_time = NOW - 50,
                                             .end_time = NOW + 50});
    SceneThumbnail& overview = open();
    const Size picture = overview.pictureSize();
    const Vec2 half = (thumbnail::tileToPoint(400, 300, picture) + thumbnail::tileToPoint(200, 200, picture)) * 0.5;
    // The 2 points of tolerance take up the way the ship makes while the overview opens.
    EXPECT_NEAR(overview.ship().position().x, half.x, 2);
    EXPECT_NEAR(overview.ship().position().y, half.y, 2);
    EXPECT_TRUE(overview.ship().isVisible());
    overview.close();
    pilot.wait(0.2);

    // The march home ended a second ago, but its record is still in the store. The end time alone
    // must tell that the ship has arrived.
    stores.merchant().setMarch(MerchantMarch{.uid = 70001,
                                             .from_x = 200,
                                             .from_y = 200,
                                             .to_x = 400,
                                             .to_y = 300,
                                             .begin_time = NOW - 50,
                                             .end_time = NOW - 1});
    SceneThumbnail& home = open();
    EXPECT_FALSE(home.ship().isVisible());
    // The dot is also parked off the picture, at a negative point, and not left at its last place.
    EXPECT_EQ(home.ship().position(), (Vec2{-100, -100}));
}

} // namespace
} // namespace vz::test
