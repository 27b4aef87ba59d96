#include "view/world/SceneWorld.h"
#include "engine/ui/ScrollView.h"
#include "model/StoreRequests.h"
#include "model/Stores.h"
#include "view/ScreenStage.h"
#include "view/base/Client.h"
#include "view/world/GroundLayer.h"
#include "view/world/Indicator.h"
#include "view/world/World.h"

namespace vz::test {
namespace {

class NoRequests final : public StoreRequests {
public:
    void send(const GetWorldPoint&) override {}
    void send(const GetWorldChats&) override {}
    void send(const GetAllianceChats&) override {}
};

/// The world scene of a whole client, with the own castle at (400, 300), on a window of a tall phone.
struct SceneWorldTest : testing::Test {
    static constexpr Size WINDOW{640, 1136};

    SceneWorldTest() {
        stores.world().setCastle(WorldObject{.x = 400, .y = 300});
        scene = &client.director().replace(std::make_unique<SceneWorld>(client, stores));
        pilot.wait(Pilot::FRAME);
    }
    void TearDown() override { EXPECT_EQ(log.errors().size(), 0u) << testing::PrintToString(log.errors()); }

    ScratchFolder folder;
    Log log;
    Client client{log, ScreenStage::start(log, folder, WINDOW), {}, nullptr};
    NoRequests requests;
    Stores stores{{client.events(), client.director().scheduler(), client.rules(), client.plugin(), requests,
                   [] { return std::int64_t{1'700'000'000}; }}};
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
