/*
 * Checks the port screen, its buying and selling popups and the ship's popup against a scripted
 * server. A test first places the ship and caches market prices in the stores, then opens the
 * screen, taps through it, and compares the requests sent, the toasts and the labels shown.
 * Answers are fed in by hand, so nothing changes in the stores until a test supplies one. Time
 * moves only as far as the tests dispatch server ticks, which drive the price countdown and its
 * refresh.
 */
#include "view/world/WorldStage.h"

#include "config/SeaRules.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextBox.h"
#include "view/base/Layer.h"
#include "view/port/PopupBuyGoods.h"
#include "view/port/PopupMerchant.h"
#include "view/port/PopupSellResult.h"
#include "view/port/ScenePort.h"

#include <gmock/gmock.h>

#include <limits>

namespace vz::test {
namespace {

/// The port at (200, 200), with the castle at (400, 300) of level 5, whose ship carries 480.
struct Port : WorldStage {
    static constexpr int PX = 200;
    static constexpr int PY = 200;

    Port() {
        link();
        client.setHooks({.toast = [this](std::string_view text) { toasts.emplace_back(text); }});
        // Enough energy for the voyage from the castle, which the refusal test lowers again.
        stores.user().updateEnergy(50);
    }

    // Leaves the ship lying in the port or at the castle. Both times are in the past, so the
    // voyage is over and the ship is at its destination. Hold entries are the ware, its count and
    // the price paid for it.
    void dock(bool here, std::vector<CargoEntry> hold = {{3, 120, 95}}) {
        stores.merchant().setData(MerchantMarch{.uid = 70001,
                                                .from_x = 400,
                                                .from_y = 300,
                                                .to_x = here ? PX : 400,
                                                .to_y = here ? PY : 300,
                                                .begin_time = NOW - 100,
                                                .end_time = NOW - 1},
                                  std::move(hold));
    }
    // Stores prices that run out endsIn seconds after NOW. Ware 3 is both offered and bought here,
    // so it can go through a whole trade.
    void cachePrices(std::int64_t endsIn) {
        MerchantProxy& merchant = stores.merchant();
        const std::int64_t id = world::getId(PX, PY);
        merchant.setBuying(id, {{1, 977}, {3, 1100}});
        merchant.setSelling(id, {{3, 1200}});
        merchant.setEndTime(id, NOW + endsIn);
    }
    // Comes after dock() and cachePrices(), since the screen reads the ship and the prices as it
    // opens.
    void open() {
        client.director().push(ScenePort::create(client, PX, PY));
        pilot.wait(0.2);
    }

    // Climbs from the named node to the nearest parent of type T. It gives null when the path or
    // such a parent is not there, so callers that dereference it directly rely on the widget being
    // shown.
    template <class T>
    T* widget(std::string_view path) {
        Node* node = pilot.find(path);
        while (node && !dynamic_cast<T*>(node)) node = node->parent();
        return dynamic_cast<T*>(node);
    }
    [[nodiscard]] std::string text(std::string_view path) {
        const auto* label = widget<TextBox>(path);
        return label ? label->text() : "(none)";
    }
    /// The labels of one kind in a list, top to bottom.
    [[nodiscard]] std::vector<std::string> column(std::string_view list, std::string_view name) {
        std::vector<std::string> found;
        const std::function<void(const Node&)> walk = [&](const Node& node) {
            const auto* box = dynamic_cast<const TextBox*>(&node);
            // Matching the list and the label together keeps the two ware lists apart, as both use
            // the same label names.
            if (box && Pilot::pathOf(node).ends_with(std::string(list) + "/" + std::string(name)))
                found.push_back(box->text());
            for (const auto& child : node.children()) walk(*child);
        };
        walk(*client.director().runningScene());
        return found;
    }
    // Reading the sent frames also uses them up: the market tests expect a single getPort from
    // each of two calls in a row. The map's own World.getObjects requests are left out, as they
    // are no part of a trade.
    [[nodiscard]] std::vector<std::string> methods() {
        std::vector<std::string> found;
        for (const auto& frame : server.sent()) {
            if (frame["_method"] != "World.getObjects") found.push_back(frame["_method"]);
        }
        return found;
    }

    std::vector<std::string> toasts;
};

TEST_F(Port, CachedPricesShowAtOnceAndTheMarketIsAskedOnlyWhenTheyRunOut) {
    dock(true);
    cachePrices(5);
    open();
    EXPECT_THAT(methods(), testing::IsEmpty());
    EXPECT_THAT(column("list_goods", "txt_wave"), testing::ElementsAre("100%", "104%"));
    // The market's price comes first, with the price paid for the cargo in brackets.
    EXPECT_THAT(column("list_myGoods", "txt_price"), testing::ElementsAre("1,200 (95)"));
    EXPECT_EQ(text("txt_loadBarNum"), "120/480");

    // The store and the event both carry the new time. Prices end at NOW + 5, so at NOW + 3 two
    // seconds remain.
    stores.system().setServerTime(NOW + 3);
    client.events().dispatch(ServerTimeChanged{NOW + 3});
    EXPECT_EQ(text("txt_refreshValue"), "00:00:02");
    // Four ticks at or past the end, from NOW + 5 to NOW + 8, must lead to one request between
    // them.
    for (int second = 5; second < 9; ++second) client.events().dispatch(ServerTimeChanged{NOW + second});
    pilot.wait(0.2);
    EXPECT_THAT(methods(), testing::ElementsAre("Merchant.getPort")) << "once a price period";

    answer(R"({"_method": "Merchant.getPort", "buying": [{"gid": 7, "price": 990}], "selling": {"3": 900},
               "end_time": 1800003600})");
    // The answer replaces the cached offers instead of adding to them: two rows become one.
    EXPECT_THAT(column("list_goods", "txt_name"), testing::SizeIs(1));
    EXPECT_THAT(column("list_myGoods", "txt_price"), testing::ElementsAre("900 (95)"));
}

TEST_F(Port, AMarketAnswerWithoutALaterEndIsNotAskedForAgainEverySecond) {
    dock(true);
    cachePrices(1);
    open();
    // The cached prices ended at NOW + 1, so this tick asks the market once.
    client.events().dispatch(ServerTimeChanged{NOW + 2});
    pilot.wait(0.2);
    answer(R"({"_method": "Merchant.getPort", "buying": [{"gid": 7, "price": 990}], "selling": {"3": 900},
               "end_time": 1800000001})");
    // The answer brought prices but no later end, so they still count as run out. These five ticks
    // must not ask again, which leaves the one request from the first tick.
    for (int second = 3; second < 8; ++second) client.events().dispatch(ServerTimeChanged{NOW + second});
    pilot.wait(0.2);
    EXPECT_THAT(methods(), testing::ElementsAre("Merchant.getPort"));

    // A later end starts a new period and allows one more request, which the tick at NOW + 10 sets
    // off.
    answer(R"({"_method": "Merchant.getPort", "buying": [], "selling": {}, "end_time": 1800000009})");
    client.events().dispatch(ServerTimeChanged{NOW + 10});
    pilot.wait(0.2);
    EXPECT_THAT(methods(), testing::ElementsAre("Merchant.getPort")) << "a new period has run out";
}

TEST_F(Port, AwayFromThePortOnlyTheVoyageIsOfferedAndItCostsByDistanceAndLoad) {
    dock(false);
    cachePrices(600);
    open();
    EXPECT_EQ(widget<Button>("btn_go")->isVisible(), true);
    // Neither list may offer a trade button while the ship lies elsewhere.
    EXPECT_EQ(pilot.find("list_goods/btn_buyOrSale"), nullptr);
    EXPECT_EQ(pilot.find("list_myGoods/btn_buyOrSale"), nullptr);
    EXPECT_EQ(text("txt_shipNote"), client.texts()[Text::shipElsewhere]);
    EXPECT_EQ(widget<TextBox>("txt_shipNote")->color(), (Color3{255, 0, 0}));

    ASSERT_TRUE(pilot.tap("btn_go"));
    pilot.wait(0.2);
    const std::string port(client.texts().get(client.rules().ports.find(world::getId(PX, PY))->name));
    // The fee is worked out from the castle to the port with the 120 units in the hold, so both
    // distance and load must reach the question.
    EXPECT_EQ(text("txt_content"),
              client.texts().format<Text::voyageFee>(port, sea::voyageCost({400, 300}, {PX, PY}, 120)));
    ASSERT_TRUE(pilot.tap("btn_confirm"));
    pilot.wait(0.3);
    EXPECT_THAT(methods(), testing::ElementsAre("Merchant.go"));
    EXPECT_EQ(client.director().depth(), 1U) << "back on the map";
}

TEST_F(Port, WithTooLittleEnergyTheVoyageIsRefusedAfterTheQuestion) {
    dock(false);
    cachePrices(600);
    // The same voyage went through with 50 energy above; 9 is too little for it.
    stores.user().updateEnergy(9);
    open();
    ASSERT_TRUE(pilot.tap("btn_go"));
    pilot.wait(0.2);
    ASSERT_TRUE(pilot.tap("btn_confirm"));
    pilot.wait(0.2);
    EXPECT_THAT(methods(), testing::IsEmpty());
    EXPECT_THAT(toasts, testing::ElementsAre(std::string(client.texts()[Text::notEnoughEnergy])));
    // A refused voyage leaves the port screen open over the map, where an accepted one closes it.
    EXPECT_EQ(client.director().depth(), 2U);
}

TEST_F(Port, InPortTheWaresAreBoughtAndSoldAndEachTradeBuildsTheScreenAfresh) {
    dock(true);
    cachePrices(600);
    stores.user().updateStone(100000);
    open();
    EXPECT_EQ(widget<TextBox>("txt_shipNote")->color(), (Color3{0, 104, 0}));
    EXPECT_EQ(pilot.find("btn_go"), nullptr);
    // Kept only to compare addresses: the trade's answer must put another scene in its place.
    Scene* first = client.director().runningScene();
    ASSERT_TRUE(pilot.tap("list_goods/btn_buyOrSale"));
    pilot.wait(0.2);
    ASSERT_TRUE(pilot.tap("btn_buyConfirm"));
    pilot.wait(0.2);
    const auto sent = server.sent();
    // Guards the back() below, which needs at least one frame.
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(),
              (nlohmann::json{{"_method", "Merchant.buyGoods"}, {"x", PX}, {"y", PY}, {"gid", 3}, {"num", 1}}));
    // Here stone is the new balance and num the whole amount now held: 120 in the hold and 1
    // bought make 121.
    answer(R"({"_method": "Merchant.buyGoods", "stone": 700, "gid": 3, "num": 121, "price": 96})");
    EXPECT_NE(client.director().runningScene(), first);
    EXPECT_EQ(stores.user().getStone(), 700);
    EXPECT_EQ(text("txt_loadBarNum"), "121/480");

    ASSERT_TRUE(pilot.tap("list_myGoods/btn_buyOrSale"));
    pilot.wait(0.2);
    ASSERT_TRUE(pilot.tap("btn_sale"));
    pilot.wait(0.2);
    EXPECT_EQ(server.sent().back(),
              (nlohmann::json{{"_method", "Merchant.sellGoods"}, {"x", PX}, {"y", PY}, {"gid", 3}, {"num", 121}}))
        << "all of it at first";
    // For a sale stone is the amount earned, added to the 700 left. With the tax it makes the
    // gross shown below: 123,420 + 21,780 = 145,200, or 121 units at 1,200. A num of 0 takes the
    // ware out of the list.
    answer(R"({"_method": "Merchant.sellGoods", "stone": 123420, "tax": 21780, "gid": 3, "num": 0})");
    EXPECT_EQ(stores.user().getStone(), 700 + 123420);
    EXPECT_THAT(column("list_myGoods", "txt_name"), testing::IsEmpty());
    EXPECT_EQ(text("txt_totalCostValue"), "145,200");
}

TEST_F(Port, AFullHoldRefusesToBuyAndAnEmptyPurseGreysTheBuyButton) {
    dock(true, {{3, 480, 95}});
    cachePrices(600);
    open();
    ASSERT_TRUE(pilot.tap("list_goods/btn_buyOrSale"));
    pilot.wait(0.2);
    EXPECT_THAT(toasts, testing::ElementsAre(std::string(client.texts()[Text::holdFull])));
    EXPECT_EQ(pilot.find("btn_buyConfirm"), nullptr);

    // The smaller of free room and what the purse allows: 5,000 stone buys 5 at 977 though 380
    // would fit, and with 478 aboard only 2 fit.
    EXPECT_EQ(PopupBuyGoods::most(480, 100, 5000, 977), 5);
    EXPECT_EQ(PopupBuyGoods::most(480, 478, 5000, 977), 2);
    EXPECT_EQ(PopupBuyGoods::most(480, 100, 500, 0), 380) << "a free ware divides by nothing";
    // Emptying the hold leaves the purse as the only limit: 10 stone does not buy one unit at 977.
    stores.merchant().setData(stores.merchant().getMarch(), {});
    stores.user().updateStone(10);
    Layer::addSelf(client.director(), std::make_unique<PopupBuyGoods>(client, PX, PY, WarePrice{1, 977}));
    pilot.wait(0.2);
    (void)server.sent();
    EXPECT_TRUE(widget<Button>("btn_buyConfirm")->isGreyed());
    // The greyed button can still be tapped, so it is the empty list of requests that proves
    // nothing is bought.
    ASSERT_TRUE(pilot.tap("btn_buyConfirm"));
    pilot.wait(0.2);
    EXPECT_THAT(methods(), testing::IsEmpty());
}

TEST(SaleSums, ProfitAndRateAreCountedOnWhatTheSoldWaresCost) {
    // Four units at 95 cost 380. Gross is 425 + 75 = 500, profit 425 - 380 = 45, and the rate 45 /
    // 380, about 11.84 percent.
    const auto sums = PopupSellResult::sums({.stone = 425, .tax = 75, .gid = 3, .num = 0}, {3, 4, 95});
    EXPECT_EQ(sums.gross, 500);
    EXPECT_EQ(sums.profit, 45);
    ASSERT_TRUE(sums.rate);
    EXPECT_NEAR(*sums.rate, 11.84, 0.01);
    const auto loss = PopupSellResult::sums({.stone = 300, .tax = 50}, {3, 4, 95});
    EXPECT_EQ(loss.profit, -80);
    EXPECT_LT(*loss.rate, 0);
    EXPECT_FALSE(PopupSellResult::sums({.stone = 300, .tax = 50}, {3, 4, 0}).rate) << "no rate for a free cost";

    constexpr std::int64_t MOST = std::numeric_limits<std::int64_t>::max();
    // Both sums would overflow: the gross doubles the largest number, and the negative price makes
    // the cost so far below zero that subtracting it passes the end too.
    const auto extreme = PopupSellResult::sums({.stone = MOST, .tax = MOST}, {3, MOST, -2});
    EXPECT_EQ(extreme.gross, MOST) << "amounts beyond a number's range stop at its end";
    EXPECT_EQ(extreme.profit, MOST);
}

TEST_F(Port, TheShipAtHomeShowsItsLevelAndLoad) {
    // No march at all means the ship is at home. The load counts both wares, 120 + 10 = 130.
    stores.merchant().setData(std::nullopt, {{3, 120, 95}, {8, 10, 900}});
    Layer::addSelf(client.director(), std::make_unique<PopupMerchant>(client));
    pilot.wait(0.2);
    EXPECT_EQ(text("txt_statusValue"), client.texts()[Text::shipAtHome]);
    EXPECT_EQ(text("txt_levelValue"), "Lv.5");
    EXPECT_EQ(text("txt_expNum"), "130/480");
    EXPECT_THAT(column("list_myGoods", "txt_num"), testing::ElementsAre("x120", "x10"));
}

} // namespace
} // namespace vz::test
