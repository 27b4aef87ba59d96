/*
 * Plays one long visit against a server: a newcomer buys and uses a march item, uses the shield
 * from the bag, and then logs in afresh. The totals that the first client ended with must equal
 * what the second login shows, so a local change that the server does not share is noticed. The
 * steps build on each other, so their order matters.
 */
#include "support/ClientStage.h"
#include "support/Totals.h"

#include "app/Strings.h"
#include "engine/scene/Director.h"
#include "engine/ui/TextBox.h"
#include "model/Stores.h"
#include "view/world/SceneWorld.h"
#include "view/world/TipLayer.h"
#include "view/world/World.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>
#include <tuple>

namespace vz::test {
namespace {

class BuffRoad : public ClientStage {
protected:
    // Waits for the login first, then puts the map in place of the running scene and waits until
    // the castle itself has arrived, since the ring menu is opened by a tap on it.
    void enterTheMap() {
        ASSERT_TRUE(waitFor([this] { return worldsEntered == 1; }));
        client->director().replace(std::make_unique<SceneWorld>(*client));
        const world::Tile castle = client->stores().world().getCoordinate();
        ASSERT_TRUE(waitFor([&] { return client->stores().world().getObject(castle.x, castle.y) != nullptr; }));
    }

    [[nodiscard]] Totals totals() const { return Totals::of(*client); }
    [[nodiscard]] std::string text(std::string_view path) const {
        const auto* label = dynamic_cast<const TextBox*>(pilot->find(path));
        return label ? label->text() : "(none)";
    }
    [[nodiscard]] std::string screen() const { return client->director().runningScene()->name(); }
    // Seconds until the buff of a row ends, by the server's clock. A row without a buff gives 0,
    // and one past its end gives a negative number, so only a value above 0 means running.
    [[nodiscard]] std::int64_t left(int row) const {
        const BuffRow* held = client->stores().buffs().getBuffById(row);
        return held && held->buff ? held->buff->end_time - client->stores().system().getServerTime() : 0;
    }
};

TEST_F(BuffRoad, ABuffBoughtAndOneUsedFromTheBagLeaveWhatAFreshLoginShows) {
    open(Platform::android, {640, 1136});
    ASSERT_NO_FATAL_FAILURE(enterTheMap());
    const Totals before = totals();
    EXPECT_EQ(before.bag.at(2062), 1) << "a newcomer's shield";
    EXPECT_THAT(before.buffs, testing::IsEmpty());

    // The castle's ring menu leads to the list, and the list to the items of the march troop limit.
    const world::Tile castle = client->stores().world().getCoordinate();
    // Doubled braces come out of the format as single ones: a castle at 10, 20 sends
    // {"do":"tap","tile":[11,21]}.
    ASSERT_EQ(pilot->handle(fmt::format(R"({{"do":"tap","tile":[{},{}]}})", castle.x + 1, castle.y + 1)),
              R"({"ok":true})");
    pilot->wait(0.3);
    ASSERT_TRUE(pilot->tap("icon_mybuff"));
    pilot->wait(Pilot::FRAME);
    ASSERT_EQ(screen(), "cityBuff");
    EXPECT_EQ(pilot->find("buff8/img_progressBg"), nullptr) << "no buff runs yet";
    pilot->drag({320, 300}, {320, 700});
    pilot->wait(1);
    ASSERT_TRUE(pilot->tap("buff8"));
    pilot->wait(Pilot::FRAME);
    ASSERT_EQ(screen(), "cityBuffItem");

    // Bought and used for 1,500 gold, after the player agrees to the price.
    ASSERT_TRUE(pilot->tap("item_2066/btn_buyUse"));
    EXPECT_EQ(text("panel/btn_buyUse/txt_price"), "1500");
    ASSERT_TRUE(pilot->tap("panel/btn_buyUse"));
    ASSERT_TRUE(waitFor([this] { return text("btn_titleGold/txt_gold") == "3,500"; }))
        << testing::PrintToString(toasts);
    EXPECT_THAT(toasts, testing::Contains(std::string(client->texts().get(13128))));
    EXPECT_NEAR(static_cast<double>(left(8)), 28800, 2);
    // A second may turn between drawing the label and reading the clock, so a neighbour on either
    // side is accepted.
    EXPECT_THAT(text("img_loadingBg/txt_timeDown"),
                testing::AnyOf(formatTime(left(8)), formatTime(left(8) + 1), formatTime(left(8) - 1)));
    const std::string shown = text("img_loadingBg/txt_timeDown");
    ASSERT_TRUE(waitFor([&] { return text("img_loadingBg/txt_timeDown") != shown; }, 2)) << "it counts down";

    // Back on the list the new buff runs; the shield is used from the bag.
    ASSERT_TRUE(pilot->tap("btn_back"));
    pilot->wait(Pilot::FRAME);
    EXPECT_NE(pilot->find("buff8/img_progressBg/img_progressBar/txt_barText"), nullptr);
    ASSERT_TRUE(pilot->tap("buff1"));
    ASSERT_TRUE(pilot->tap("item_2062/btn_useResource"));
    ASSERT_TRUE(waitFor([this] { return left(1) > 0; })) << testing::PrintToString(toasts);
    EXPECT_NE(pilot->find("img_loadingBg/txt_timeDown"), nullptr);
    EXPECT_NE(pilot->find("item_2062/btn_buyUse"), nullptr) << "none left in the bag";
    // The first tap leaves the items for the list, the second the list for the map, which alone
    // remains.
    ASSERT_TRUE(pilot->tap("btn_back"));
    ASSERT_TRUE(pilot->tap("btn_back"));
    pilot->wait(Pilot::FRAME);
    EXPECT_EQ(client->director().depth(), 1U);

    const Totals after = totals();
    EXPECT_EQ(after.gold, before.gold - 1500);
    EXPECT_EQ(after.bag.count(2062), 0U);
    EXPECT_EQ(after.buffs.size(), 2U);
    client.reset();
    // Without this the count of the first login would satisfy the wait below at once, before the
    // new login is done.
    worldsEntered = 0;
    open(Platform::android);
    ASSERT_TRUE(waitFor([this] { return worldsEntered == 1; }));
    EXPECT_EQ(totals(), after);
}

} // namespace
} // namespace vz::test
