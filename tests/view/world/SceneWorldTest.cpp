#include "view/world/SceneWorld.h"
#include "engine/ui/ScrollView.h"
#include "view/ScreenStage.h"
#include "view/base/Client.h"
#include "view/world/GroundLayer.h"
#include "view/world/Indicator.h"
#include "view/world/World.h"

namespace vz::test {
namespace {

/// The world scene of a whole client, with the own castle at (400, 300), on a window of a tall phone.
struct SceneWorldTest : testing::Test {
    static constexpr Size WINDOW{640, 1136};

    SceneWorldTest() {
        client.stores().world().setCastle(WorldObject{.x = 400, .y = 300});
        scene = &client.director().replace(std::make_unique<SceneWorld>(client));
        pilot.wait(Pilot::FRAME);
    }
    void TearDown() override { EXPECT_EQ(log.errors().size(), 0u) << testing::PrintToString(log.errors()); }

    ScratchFolder folder;
    Log log;
    Client client{log, ScreenStage::start(log, folder, WINDOW), {}, nullptr};
    Pilot pilot{client.engine(), {}};
    SceneWorld* scene = nullptr;
};

TEST_F(SceneWorldTest, OpensOnTheOwnCastleAtTheDefaultZoom) {
    EXPECT_EQ(scene->world().getTile(), (world::Tile{400, 300}));
    EXPECT_EQ(scene->scrollView().zoom(), world::DEFAULT_SCALE);
    EXPECT_FALSE(scene->indicator().isVisible());
    // The ground covers the window at the smallest zoom: d = ceil(1136 / 128 / 0.6 / 2) + 2.
    EXPECT_EQ(scene->world().ground().children().size(), 441u);

    scene->jumpTo(420, 300);
    EXPECT_TRUE(scene->indicator().isVisible());
    pilot.tap(scene->indicator().worldBox().center());
    EXPECT_EQ(scene->world().getTile(), (world::Tile{400, 300}));
    EXPECT_FALSE(scene->indicator().isVisible());
}

TEST_F(SceneWorldTest, TheBackKeyAsksBeforeLeavingAndCancellingOnlyCloses) {
    const std::size_t before = scene->children().size();
    pilot.press(Key::back);
    EXPECT_EQ(scene->children().size(), before + 1);
    pilot.press(Key::back);
    pilot.wait(Pilot::FRAME);
    EXPECT_EQ(scene->children().size(), before);
    EXPECT_EQ(client.director().runningScene(), scene);
}

} // namespace
} // namespace vz::test
