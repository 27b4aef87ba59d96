#include "support/ClockedSea.h"

#include "app/Strings.h"
#include "config/SeaRules.h"
#include "engine/input/Key.h"
#include "engine/ui/ListView.h"
#include "view/port/ScenePort.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace vz::test {
namespace {

using nlohmann::json;
using testing::ElementsAre;

/// Units bought: one at first and nine more on the picker.
constexpr int UNITS = 10;

class TradeRoad : public ClockedSea {
protected:
    /// The two ports nearest the castle.
    [[nodiscard]] std::pair<world::Tile, world::Tile> nearestPorts() const {
        const world::Tile castle = world().getCoordinate();
        std::vector<world::Tile> ports;
        for (const auto& [id, row] : client->rules().ports.rows()) ports.push_back(world::getCoordinate(id));
        std::ranges::sort(ports, {},
                          [&](world::Tile port) { return std::hypot(port.x - castle.x, port.y - castle.y); });
        return {ports.at(0), ports.at(1)};
    }

    /// Opens the port's screen from its ring menu, with the port's market heard.
    void openPort(world::Tile port) {
        map().jumpTo(port.x, port.y);
        pilot->wait(0.5);
        ASSERT_TRUE(tapTile(port));
        pilot->wait(0.3);
        ASSERT_TRUE(pilot->tap("icon_info"));
        const std::int64_t id = world::getId(port.x, port.y);
        ASSERT_TRUE(waitFor([&] { return !client->stores().merchant().getBuying(id).empty(); }));
        pilot->wait(0.3);
        (void)orders();
    }
    void leavePort() {
        pilot->press(Key::back);
        ASSERT_TRUE(waitFor([this] { return onMap(); }));
        pilot->wait(0.3);
    }

    /// Sails the ship to the port from its ring menu and lets the voyage's time pass.
    void sailTo(world::Tile port) {
        map().jumpTo(port.x, port.y);
        pilot->wait(0.5);
        ASSERT_TRUE(tapTile(port));
        pilot->wait(0.3);
        ASSERT_TRUE(pilot->tap("icon_goto"));
        pilot->wait(0.3);
        ASSERT_TRUE(pilot->tap("btn_confirm"));
        ASSERT_TRUE(waitFor([&] {
            const MerchantMarch& ship = client->stores().merchant().getMarch();
            return ship.to_x == port.x && ship.to_y == port.y;
        }));
        EXPECT_THAT(orders(), ElementsAre(json{{"_method", "Merchant.go"}, {"x", port.x}, {"y", port.y}}));
        // The ship's own menu opens as it sets out, when the ship is drawn by then; the back key closes it.
        pilot->wait(0.5);
        if (pilot->find("icon_speedup")) pilot->press(Key::back);
        pilot->wait(0.3);
        pass(static_cast<double>(client->stores().merchant().getMarch().end_time - clocked().now() + 1));
        ASSERT_TRUE(client->stores().merchant().isInPort(port.x, port.y));
    }

    /// Taps the button of the row that names the ware in the list, once the list shows it.
    [[nodiscard]] bool tapRow(std::string_view list, int gid) {
        const std::string name(client->texts().get(client->rules().wares.find(gid)->name));
        Node* hit = nullptr;
        const std::function<void(Node&)> look = [&](Node& node) {
            const auto* text = dynamic_cast<const TextBox*>(&node);
            if (text && text->text() == name && Pilot::pathOf(node).find(list) != std::string::npos) {
                for (Node* row = &node; row && !hit; row = row->parent()) hit = row->find("btn_buyOrSale");
            }
            for (const auto& child : node.children()) look(*child);
        };
        look(*client->director().runningScene());
        const auto* shown = found<ListView>(list);
        if (!hit || !shown) return false;
        // A row below the list's window comes up under a finger that pushes the list.
        for (int push = 0; push < 10 && !shown->worldBox().contains(hit->worldBox().center()); ++push) {
            const Vec2 middle = shown->worldBox().center();
            pilot->drag(middle, middle + Vec2{0, 100});
            pilot->wait(0.5);
        }
        pilot->tap(hit->worldBox().center());
        return true;
    }
};

TEST_F(TradeRoad, AWareBoughtInOnePortAndSoldInAnotherPaysItsTaxAndLeavesWhatAFreshLoginShows) {
    const auto [from, to] = nearestPorts();
    const std::int64_t fromId = world::getId(from.x, from.y);
    const std::int64_t toId = world::getId(to.x, to.y);
    ASSERT_NO_FATAL_FAILURE(openPort(from));
    const std::vector<WarePrice> offers = client->stores().merchant().getBuying(fromId);
    ASSERT_NO_FATAL_FAILURE(leavePort());
    ASSERT_NO_FATAL_FAILURE(openPort(to));
    const std::map<int, std::int64_t> paid = client->stores().merchant().getSelling(toId);
    ASSERT_NO_FATAL_FAILURE(leavePort());

    // The ware that gains most after the tax.
    const auto gain = [&](const WarePrice& offer) {
        const std::int64_t sold = paid.at(offer.gid);
        return sold - sold * sea::SALE_TAX_PERCENT / 100 - offer.price;
    };
    const WarePrice best = *std::ranges::max_element(offers, {}, gain);
    ASSERT_GT(gain(best), 0) << "no ware of one port sells at a profit in the other";
    const Totals before = totals();

    ASSERT_NO_FATAL_FAILURE(sailTo(from));
    ASSERT_NO_FATAL_FAILURE(openPort(from));
    ASSERT_TRUE(tapRow("list_goods", best.gid));
    pilot->wait(0.3);
    for (int more = 1; more < UNITS; ++more) ASSERT_TRUE(pilot->tap("btn_jia"));
    ASSERT_TRUE(pilot->tap("btn_buyConfirm"));
    ASSERT_TRUE(waitFor([&] { return !client->stores().merchant().getGoods().empty(); }));
    EXPECT_THAT(
        orders(),
        ElementsAre(
            json{{"_method", "Merchant.buyGoods"}, {"x", from.x}, {"y", from.y}, {"gid", best.gid}, {"num", UNITS}}));
    EXPECT_EQ(totals().stone, before.stone - UNITS * best.price);
    ASSERT_NO_FATAL_FAILURE(leavePort());

    ASSERT_NO_FATAL_FAILURE(sailTo(to));
    const std::int64_t stoneAtSea = totals().stone;
    ASSERT_NO_FATAL_FAILURE(openPort(to));
    ASSERT_TRUE(tapRow("list_myGoods", best.gid));
    pilot->wait(0.3);
    ASSERT_TRUE(pilot->tap("btn_sale"));
    ASSERT_TRUE(waitFor([&] { return client->stores().merchant().getGoods().empty(); }));
    EXPECT_THAT(orders(),
                ElementsAre(json{
                    {"_method", "Merchant.sellGoods"}, {"x", to.x}, {"y", to.y}, {"gid", best.gid}, {"num", UNITS}}));
    const std::int64_t gross = UNITS * paid.at(best.gid);
    const std::int64_t tax = gross * 15 / 100;
    EXPECT_EQ(totals().stone, stoneAtSea + gross - tax);
    EXPECT_GT(totals().stone, before.stone) << "sold at a profit";
    pilot->wait(0.3);
    EXPECT_EQ(found<TextBox>("txt_taxValue") ? found<TextBox>("txt_taxValue")->text() : "", formatNumber(tax));
    ASSERT_TRUE(pilot->tap("btn_ok"));
    ASSERT_NO_FATAL_FAILURE(leavePort());

    const Totals after = totals();
    EXPECT_TRUE(after.hold.empty());
    ASSERT_NO_FATAL_FAILURE(logInAfresh());
    // The voyages took long enough for energy to come back, which the server counts as the lord logs in.
    Totals fresh = totals();
    EXPECT_GE(fresh.energy, after.energy);
    fresh.energy = after.energy;
    EXPECT_EQ(fresh, after);
}

} // namespace
} // namespace vz::test
