#include "support/SeaStage.h"

#include "engine/scene/Director.h"
#include "view/world/TipLayer.h"
#include "view/world/World.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace vz::test {
namespace {

/// A newcomer raises a barracks on a free slot of the castle by taps alone, from the build quest on.
class CastleRoad : public SeaStage {
protected:
    [[nodiscard]] World& map() const { return dynamic_cast<SceneWorld&>(*client->director().rootScene()).world(); }
    [[nodiscard]] const BuildingRecord* slot() const { return client->stores().building().getBuildingByPos(pos_); }
    /// A tap on the slot's tile, as a finger gives it.
    void touchSlot() {
        const world::Tile castle = world().getCoordinate();
        ASSERT_EQ(
            pilot->handle(fmt::format(R"({{"do":"tap","tile":[{},{}]}})", castle.x + pos_ % 3, castle.y + pos_ / 3)),
            R"({"ok":true})");
        pilot->wait(0.3);
    }
    /// Taps the slot and one icon of its ring menu.
    void ring(std::string_view icon) {
        ASSERT_NO_FATAL_FAILURE(touchSlot());
        ASSERT_TRUE(pilot->tap(icon)) << icon;
        pilot->wait(0.3);
    }
    /// Taps the slot, whose job is short enough to end for nothing, and waits for the level that it brings.
    void finishFree(int lv) {
        ASSERT_NO_FATAL_FAILURE(touchSlot());
        ASSERT_TRUE(waitFor([this, lv] { return slot()->lv == lv && slot()->status == 0; }))
            << testing::PrintToString(toasts);
    }

    int pos_ = -1;
};

TEST_F(CastleRoad, BuildUpgradeTrainSpeedUpAndCollectLeaveWhatAFreshLoginShows) {
    ASSERT_TRUE(waitFor([this] { return client->stores().mission().getData().has_value(); }));
    const Totals before = totals();

    // The first quest asks for a building: its Go opens the ring menu of a free slot.
    ASSERT_TRUE(pilot->tap("img_missionBird"));
    pilot->wait(0.3);
    ASSERT_TRUE(pilot->tap("img_mainBg/btn_go"));
    ASSERT_TRUE(waitFor([this] { return onMap() && map().tip() != nullptr; }, 2));
    ASSERT_EQ(map().tip()->key(), "castle_self_empty");
    pos_ = *map().tip()->slot();
    pilot->wait(0.3);
    ASSERT_TRUE(pilot->tap("icon_build"));
    pilot->wait(0.5);
    ASSERT_TRUE(pilot->tap("building_3"));
    pilot->wait(0.5);
    ASSERT_TRUE(pilot->tap("btn_confirm"));
    ASSERT_TRUE(waitFor([this] { return slot() != nullptr; })) << testing::PrintToString(toasts);
    EXPECT_EQ(slot()->bid, 3);
    EXPECT_EQ(slot()->status, BuildingProxy::UPGRADING);
    ASSERT_NO_FATAL_FAILURE(finishFree(1));

    ASSERT_NO_FATAL_FAILURE(ring("icon_upgrade"));
    ASSERT_TRUE(pilot->tap("btn_up"));
    ASSERT_TRUE(waitFor([this] { return slot()->status == BuildingProxy::UPGRADING; }));
    ASSERT_NO_FATAL_FAILURE(finishFree(2));

    ASSERT_NO_FATAL_FAILURE(ring("icon_xunlian"));
    ASSERT_TRUE(pilot->tap("btn_make"));
    ASSERT_TRUE(waitFor([this] { return slot()->status == BuildingProxy::WORKING; }));
    ASSERT_NO_FATAL_FAILURE(ring("icon_goldsu"));
    ASSERT_TRUE(pilot->tap("btn_buyUse"));
    ASSERT_TRUE(waitFor([this] { return pilot->find("btn_buyUse") == nullptr; }));
    pilot->wait(0.5);
    ASSERT_NO_FATAL_FAILURE(touchSlot());
    ASSERT_TRUE(waitFor([this] { return slot()->status == BuildingProxy::IDLE; })) << testing::PrintToString(toasts);

    const Totals played = totals();
    EXPECT_LT(played.food, before.food);
    EXPECT_LT(played.gold, before.gold);
    EXPECT_GT(played.troops(), before.troops()) << "the trained troops came home";
    EXPECT_EQ(played.buildings.size(), before.buildings.size() + 1);
    // Nothing was refused on the way: the only note is the collection's own.
    const std::int64_t trained = played.troops() - before.troops();
    EXPECT_THAT(toasts, testing::ElementsAre(client->texts().format<Text::troopsTrained>(
                            client->texts().get(client->rules().troops.find(8001)->name), trained)));
    ASSERT_NO_FATAL_FAILURE(logInAfresh());
    EXPECT_EQ(totals(), played);
}

} // namespace
} // namespace vz::test
