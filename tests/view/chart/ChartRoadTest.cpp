/*
 * Plays the chart's screens against the local server, where the bookmark tests use a recorded one.
 * One test takes a bookmark from creation through renaming and visiting to deletion, the other
 * goes through the overview's layers, a port and a jump. Both start from the world scene once the
 * player's castle has arrived, and return to that same scene, which stays on the director's stack
 * below the others. Bookmarks are asked from the server again after a change, so a change made in
 * the client alone would not pass.
 */
#include "support/ClientStage.h"

#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"
#include "model/Stores.h"
#include "protocol/WorldMessages.h"
#include "view/chart/SceneCollection.h"
#include "view/chart/SceneThumbnail.h"
#include "view/chart/ThumbnailMap.h"
#include "view/port/ScenePort.h"
#include "view/world/SceneWorld.h"
#include "view/world/World.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace vz::test {
namespace {

using testing::ElementsAre;
using testing::Field;

/// The veteran's game against the local server, played by taps.
class ChartRoad : public ClientStage {
protected:
    ChartRoad() : ClientStage("--start veteran") {}

    void SetUp() override {
        open(Platform::android, {640, 1136});
        showTheScreens();
        // The world may be entered before its buttons exist, so both are awaited; 30 allows for a
        // slow start.
        ASSERT_TRUE(waitFor([this] { return worldsEntered == 1 && pilot->find("btn_beibao") != nullptr; }, 30));
        world = dynamic_cast<SceneWorld*>(client->director().runningScene());
        ASSERT_NE(world, nullptr);
        home = client->stores().world().getCoordinate();
        // The castle's object comes with the first fetch. Without this wait a look at the store
        // near home could find a tile empty merely because nothing has arrived yet.
        ASSERT_TRUE(waitFor([this] { return client->stores().world().getObject(home.x, home.y) != nullptr; }));
        pilot->wait(0.5);
    }

    /// The bookmarks as the server keeps them, asked afresh.
    std::vector<SavedPoint> kept() {
        // The client changes its own list at once, so reading that would prove nothing about the
        // server. A made-up entry replaces the list, and its disappearance, even into an empty
        // list, shows that the answer has come.
        client->stores().collection().setData({{.name = "(asking)"}});
        client->request().send(GetSavedPoints{});
        EXPECT_TRUE(waitFor([this] {
            const auto& points = client->stores().collection().getData();
            return points.empty() || points.front().name != "(asking)";
        }));
        return client->stores().collection().getData();
    }
    void tap(std::string_view path) {
        // On failure the ASSERT returns from this helper only; the test goes on and fails further
        // down.
        ASSERT_TRUE(pilot->tap(path)) << path;
        pilot->wait(0.3);
    }
    void shoot(const std::string& name) {
        // Pictures are taken only when the variable names a folder, so an ordinary run writes no
        // files.
        if (const char* folder = std::getenv("VAZEROZ_TOUR_SHOTS")) {
            (void)pilot->handle(fmt::format(R"({{"do":"shot","file":"{}/{}-1136.png"}})", folder, name));
        }
    }

    // Not owned: the director keeps the scene, and the tests compare against this pointer to see
    // that they are back on it.
    SceneWorld* world = nullptr;
    world::Tile home;
};

TEST_F(ChartRoad, ATileIsBookmarkedRenamedVisitedAndDeleted) {
    // The player may already have bookmarks, so sizes are compared with this count and not with
    // fixed numbers.
    const std::vector<SavedPoint> before = kept();
    // Open sea beside the castle, above it on the screen.
    const world::Tile reef{home.x - 2, home.y - 3};
    // An object on the tile would bring up another strip, without the btn_add tapped below.
    ASSERT_EQ(client->stores().world().getObject(reef.x, reef.y), nullptr);
    ASSERT_EQ(pilot->handle(fmt::format(R"({{"do":"tap","tile":[{},{}]}})", reef.x, reef.y)), R"({"ok":true})");
    pilot->wait(0.3);
    tap("btn_add");
    tap("panel/field_name");
    ASSERT_TRUE(pilot->type("Reef"));
    tap("panel/img_friendBg");
    tap("panel/btn_confirm");
    std::vector<SavedPoint> points = kept();
    ASSERT_EQ(points.size(), before.size() + 1);
    EXPECT_EQ(points.front().name, "Reef");
    EXPECT_EQ(points.front().type, 2);
    EXPECT_EQ(points.front().x, reef.x);

    tap("btn_zuobiao");
    tap("panel/btn_favorite");
    ASSERT_NE(dynamic_cast<SceneCollection*>(client->director().runningScene()), nullptr);
    shoot("bookmarks-road");
    tap("btn_friend");
    tap("bookmark0/btn_edit");
    tap("panel/field_name");
    ASSERT_TRUE(pilot->type("Reef of Knives"));
    tap("panel/btn_confirm");
    points = kept();
    // Only the name was typed anew; the kind must survive the edit.
    EXPECT_THAT(points.front(), AllOf(Field(&SavedPoint::name, "Reef of Knives"), Field(&SavedPoint::type, 2)));

    tap("btn_all");
    tap("bookmark0/txt_coordinate");
    // The visit from the row leads back to the scene the test started from.
    ASSERT_EQ(client->director().runningScene(), world);
    EXPECT_EQ(world->world().getTile(), reef);
    EXPECT_NE(world->world().tip(), nullptr) << "the tile's menu is open";

    tap("btn_zuobiao");
    tap("panel/btn_favorite");
    tap("bookmark0/btn_delete");
    tap("btn_confirm");
    // The count is back to what it was, so the test leaves no bookmark behind on the server.
    EXPECT_EQ(kept().size(), before.size());
}

TEST_F(ChartRoad, TheOverviewTogglesALayerOpensAPortAndGoesToAPoint) {
    tap("btn_huodong");
    pilot->wait(0.3);
    auto* overview = dynamic_cast<SceneThumbnail*>(client->director().runningScene());
    ASSERT_NE(overview, nullptr);
    shoot("overview-road");
    tap("btn_menu");
    tap("btn_resource");
    pilot->wait(1.5);
    EXPECT_TRUE(overview->isShown(SceneThumbnail::zones));
    shoot("overview-zones");
    // The layer is switched off and on again, since the ports are needed for the next step.
    tap("btn_ports");
    EXPECT_EQ(pilot->find("img_port"), nullptr);
    tap("btn_ports");

    const auto& ports = client->rules().ports.rows();
    // A port must be in the overview's tree and also be found by the pilot, so that the tap that
    // follows has something to hit.
    const auto port = std::ranges::find_if(ports, [&](const auto& row) {
        return overview->find(fmt::format("port{}/img_port", row.first)) != nullptr &&
               pilot->find(fmt::format("port{}/img_port", row.first)) != nullptr;
    });
    ASSERT_NE(port, ports.end());
    tap(fmt::format("port{}/img_port", port->first));
    ASSERT_NE(dynamic_cast<ScenePort*>(client->director().runningScene()), nullptr);
    // The back key closes the port's screen and uncovers the overview that lay beneath it.
    pilot->press(Key::back);
    pilot->wait(0.3);
    ASSERT_EQ(client->director().runningScene(), overview);
    EXPECT_TRUE(overview->isShown(SceneThumbnail::zones)) << "as it was left";

    // The tile becomes a point of the picture and then of the window, since taps are given in
    // window coordinates. The tile is 150 off the centre on both axes, well outside the square
    // that jumps to (600, 600).
    const Vec2 point = thumbnail::tileToPoint(450, 750, overview->pictureSize());
    const Vec2 at = overview->view().container().toWorld(point);
    ASSERT_EQ(pilot->handle(fmt::format(R"({{"do":"tap","at":[{},{}]}})", at.x, at.y)), R"({"ok":true})");
    pilot->wait(1);
    ASSERT_EQ(client->director().runningScene(), world);
    EXPECT_EQ(world->world().getTile(), (world::Tile{450, 750}));
}

} // namespace
} // namespace vz::test
