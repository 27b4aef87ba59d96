/*
 * Follows a player's way from entering the world to a building's sheet: tap a castle tile, get the
 * ring menu, tap an icon. The castle's place is read from the store, so each test first waits
 * until the world is entered and then until the castle object has arrived. Opening the sheet has
 * to close the menu.
 */
#include "support/ClientStage.h"

#include "engine/scene/Director.h"
#include "model/Stores.h"
#include "view/world/SceneWorld.h"
#include "view/world/TipLayer.h"
#include "view/world/World.h"

#include <fmt/format.h>

namespace vz::test {
namespace {

class RingMenuRoad : public ClientStage {};

TEST_F(RingMenuRoad, ATappedSlotOfTheCastleOpensItsMenuAndTheUpgradeSheet) {
    open(Platform::android, {640, 1136});
    ASSERT_TRUE(waitFor([this] { return worldsEntered == 1; }));
    auto& scene = client->director().replace(std::make_unique<SceneWorld>(*client));
    const world::Tile castle = client->stores().world().getCoordinate();
    ASSERT_TRUE(waitFor([&] { return client->stores().world().getObject(castle.x, castle.y) != nullptr; }));

    // A tile outside the view is answered with an error instead of a tap, so the "ok" replies
    // below mean that the tile was on screen.
    EXPECT_EQ(pilot->handle(R"({"do":"tap","tile":[0,0]})"), R"({"error":"that tile is not on screen","ok":false})");
    EXPECT_EQ(pilot->handle(fmt::format(R"({{"do":"tap","tile":[{},{}]}})", castle.x + 1, castle.y + 1)),
              R"({"ok":true})");
    ASSERT_NE(scene.world().tip(), nullptr);
    // One step from the anchor on both axes is the castle's middle, where the main building
    // stands. The first number in the key is the building's kind.
    EXPECT_EQ(scene.world().tip()->key(), "castle_self_1_0");

    pilot->wait(0.3);
    ASSERT_TRUE(pilot->tap("icon_upgrade"));
    EXPECT_EQ(scene.world().tip(), nullptr);
    EXPECT_NE(pilot->find("btn_up"), nullptr) << "the upgrade sheet of the main building";
}

TEST_F(RingMenuRoad, TheTransformIconOfAnIdleBarracksOpensItsSheet) {
    open(Platform::android, {640, 1136});
    ASSERT_TRUE(waitFor([this] { return worldsEntered == 1; }));
    auto& scene = client->director().replace(std::make_unique<SceneWorld>(*client));
    const world::Tile castle = client->stores().world().getCoordinate();
    ASSERT_TRUE(waitFor([&] { return client->stores().world().getObject(castle.x, castle.y) != nullptr; }));

    // The anchor tile itself holds the barracks, kind 3.
    EXPECT_EQ(pilot->handle(fmt::format(R"({{"do":"tap","tile":[{},{}]}})", castle.x, castle.y)), R"({"ok":true})");
    ASSERT_NE(scene.world().tip(), nullptr);
    EXPECT_EQ(scene.world().tip()->key(), "castle_self_3_0");
    pilot->wait(0.3);
    ASSERT_TRUE(pilot->tap("icon_reform"));
    EXPECT_EQ(scene.world().tip(), nullptr);
    EXPECT_NE(pilot->find("btn_remould"), nullptr) << "the transformation sheet of the barracks";
}

} // namespace
} // namespace vz::test
