#include "support/ClientStage.h"
#include "support/Totals.h"

#include "engine/input/Key.h"
#include "engine/scene/Director.h"
#include "model/Stores.h"
#include "view/building/SceneHeal.h"
#include "view/world/SceneWorld.h"
#include "view/world/TipLayer.h"
#include "view/world/World.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>

namespace vz::test {
namespace {

/// A veteran with 320 wounded deckhands and 140 slingers and a hospital in slot 6, played by taps on his own map.
class HealRoad : public ClientStage {
protected:
    HealRoad() : ClientStage("--start veteran") {}

    void logIn() {
        worldsEntered = 0;
        open(Platform::android, {640, 1136});
        showTheScreens();
        ASSERT_TRUE(waitFor([this] { return worldsEntered == 1 && client->stores().heal().isRequest; }));
        const world::Tile castle = client->stores().world().getCoordinate();
        ASSERT_TRUE(waitFor([&] { return client->stores().world().getObject(castle.x, castle.y) != nullptr; }));
        pilot->wait(0.5);
    }

    Totals totals() { return Totals::of(*client); }

    /// Taps the hospital on the map, then the icon of its ring menu.
    void ring(std::string_view icon) {
        const world::Tile castle = client->stores().world().getCoordinate();
        // Slot 6 is the first of the castle's third row of tiles.
        ASSERT_EQ(pilot->handle(fmt::format(R"({{"do":"tap","tile":[{},{}]}})", castle.x, castle.y + 2)),
                  R"({"ok":true})");
        pilot->wait(0.3);
        ASSERT_TRUE(pilot->tap(icon)) << icon;
        pilot->wait(0.2);
    }

    void type(std::string_view row, std::string_view amount) {
        ASSERT_TRUE(pilot->tap(fmt::format("{}/node_quantity/txt_amount", row)));
        ASSERT_TRUE(pilot->type(amount));
        pilot->press(Key::enter);
        pilot->wait(0.1);
    }

    /// The countdowns over the castle's buildings.
    [[nodiscard]] int countdowns() {
        int found = 0;
        const std::function<void(const Node&)> count = [&](const Node& node) {
            if (node.name() == "countdown") ++found;
            for (const auto& child : node.children()) count(*child);
        };
        count(*client->director().runningScene());
        return found;
    }

    [[nodiscard]] std::int64_t owned(int aid) {
        const std::vector<ArmyEntry>& army = client->stores().arms().getArmy();
        const auto found = std::ranges::find(army, aid, &ArmyEntry::aid);
        return found == army.end() ? 0 : found->num;
    }

    [[nodiscard]] const BuildingRecord& hospital() { return *client->stores().building().getBuildingByPos(HOSPITAL); }

    static constexpr int HOSPITAL = 6;
};

TEST_F(HealRoad, HealForResourcesSpeedItUpAndHealTheRestAtOnce) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    const Totals start = totals();
    const int jobs = countdowns();
    ASSERT_EQ(start.wounded, (std::map<int, std::int64_t>{{8001, 320}, {8021, 140}}));

    // A hundred deckhands for 3,050 food, healed in 100 seconds.
    ASSERT_NO_FATAL_FAILURE(ring("icon_zhiliao"));
    ASSERT_NE(pilot->find("list_rescue"), nullptr) << "the heal screen";
    ASSERT_NO_FATAL_FAILURE(type("row_8001", "100"));
    ASSERT_NO_FATAL_FAILURE(type("row_8021", "0"));
    ASSERT_TRUE(pilot->tap("btn_rescue"));
    ASSERT_TRUE(waitFor([this] { return pilot->find("list_rescue") == nullptr; }));
    EXPECT_EQ(client->stores().user().getFood(), start.food - 3050);
    EXPECT_EQ(hospital().status, 2);
    EXPECT_EQ(hospital().end_time - hospital().begin_time, 100);
    EXPECT_EQ(countdowns(), jobs + 1) << "the hospital counts the heal down";
    EXPECT_EQ(totals().wounded, start.wounded) << "until the end of the heal is reported";

    // A minute off with an item, then the rest for gold; the map reports the end and takes the troops back.
    ASSERT_NO_FATAL_FAILURE(ring("icon_itemsu"));
    const std::int64_t end = hospital().end_time;
    ASSERT_TRUE(pilot->tap("item_2001/btn_use"));
    ASSERT_TRUE(waitFor([&] { return hospital().end_time == end - 60; }));
    pilot->press(Key::back);
    pilot->wait(0.3);
    const std::int64_t gold = client->stores().user().getGold();
    ASSERT_NO_FATAL_FAILURE(ring("icon_goldsu"));
    ASSERT_TRUE(pilot->tap("btn_buyUse"));
    ASSERT_TRUE(waitFor([&] { return owned(8001) == start.owned.at(8001) + 100; }));
    EXPECT_LT(client->stores().user().getGold(), gold);
    EXPECT_EQ(hospital().status, 0);
    EXPECT_EQ(countdowns(), jobs);

    // The rest at once: the screen opens with all of them, as the resources pay for them.
    ASSERT_NO_FATAL_FAILURE(ring("icon_zhiliao"));
    ASSERT_TRUE(pilot->tap("btn_rescueNow"));
    ASSERT_TRUE(waitFor([&] { return owned(8021) == start.owned.at(8021) + 140; }));
    EXPECT_EQ(owned(8001), start.owned.at(8001) + 320);
    EXPECT_TRUE(client->stores().heal().getWounded().empty());
    EXPECT_EQ(client->stores().user().getFood(), start.food - 3050 - 220 * 61 / 2 - 140 * 55 / 2);
    EXPECT_EQ(client->stores().user().getPower(), start.power + 320 + 154);
    EXPECT_THAT(toasts, testing::IsEmpty());

    const Totals healed = totals();
    client.reset();
    ASSERT_NO_FATAL_FAILURE(logIn());
    EXPECT_EQ(totals(), healed);
}

} // namespace
} // namespace vz::test
