/*
 * Drives the bag, the store and the purchase popup of a client logged in to the local server, then
 * compares what the screens show with the stores behind them. Screens are pushed on the director
 * and worked by node path, and a change that needs the server's answer is waited for before goods
 * or balances are read. The expected numbers rest on what a newcomer starts with, so a change to
 * that start changes them too.
 */
#include "support/ClientStage.h"

#include "engine/scene/Director.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextBox.h"
#include "engine/ui/TextField.h"
#include "protocol/ProfileMessages.h"
#include "view/goods/PopupBuyItem.h"
#include "view/goods/SceneGoods.h"
#include "view/goods/SceneResource.h"
#include "view/goods/SceneStore.h"

#include <algorithm>
#include <vector>

namespace vz::test {
namespace {

/// A newcomer on the local server: five each of the first food, stone, metal and oil packs, speed-ups, a peace
/// shield, three fish; 5,000 gold and 60,000 stone.
class GoodsScreens : public ClientStage {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests can count on a world
    // having been entered.
    void SetUp() override {
        open(Platform::android);
        ASSERT_TRUE(waitFor([this] { return worldsEntered == 1; }, 30));
    }

    template <class Screen, class... Args>
    Screen& show(Args&&... args) {
        Screen& shown = client->director().push(std::make_unique<Screen>(*client, std::forward<Args>(args)...));
        pilot->wait(Pilot::FRAME);
        return shown;
    }

    // A missing node, or one that is not a text box, gives "(none)", so a comparison fails with a
    // readable value instead of a crash.
    [[nodiscard]] std::string text(std::string_view path) const {
        auto* label = dynamic_cast<TextBox*>(pilot->find(path));
        return label ? label->text() : "(none)";
    }
    /// The field's own pieces share its path; the field is the one that holds them.
    [[nodiscard]] TextField* amountField() const {
        Node* node = pilot->find("txt_amount");
        while (node && !dynamic_cast<TextField*>(node)) node = node->parent();
        // The loop ends on null or on a node that passed the dynamic_cast, so the static_cast
        // holds. Null means that no amount field is on screen.
        return static_cast<TextField*>(node);
    }
    // The ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
    // the test as well.
    void setAmount(std::string_view amount) {
        ASSERT_NE(amountField(), nullptr);
        amountField()->setText(amount);
    }

    GoodsProxy& bag() { return client->stores().goods(); }
    UserProxy& user() { return client->stores().user(); }
};

TEST_F(GoodsScreens, TheBagShowsGoodsAndFishApartAndABandUnderTheTappedStack) {
    SceneGoods& screen = show<SceneGoods>();
    EXPECT_TRUE(pilot->find("goods_2026"));
    EXPECT_FALSE(pilot->find("goods_3001")) << "fish have their own tab";
    EXPECT_EQ(text("goods_2026/img_numBg/txt_num"), "1.0K") << "a pack shows what it holds";

    ASSERT_TRUE(pilot->tap("goods_2026"));
    // openStack gives a place in the list, not a goods id: 2026 stands at 7 and 2001 at 0. Being
    // optional, it keeps place 0 apart from nothing open.
    EXPECT_EQ(screen.openStack(), 7U);
    EXPECT_TRUE(pilot->find("detail/btn_use"));
    ASSERT_TRUE(pilot->tap("goods_2001"));
    EXPECT_EQ(screen.openStack(), 0U) << "the band moves under the other row";
    EXPECT_FALSE(pilot->find("detail/btn_use")) << "speed-ups are used on a job, not from the bag";
    ASSERT_TRUE(pilot->tap("goods_2001"));
    EXPECT_EQ(screen.openStack(), std::nullopt) << "a second tap closes it";
    EXPECT_FALSE(pilot->find("detail"));

    ASSERT_TRUE(pilot->tap("btn_fish"));
    EXPECT_EQ(screen.tab(), SceneGoods::fish);
    EXPECT_TRUE(pilot->find("goods_3001"));
    EXPECT_FALSE(pilot->find("goods_2026"));
    EXPECT_FALSE(pilot->find("goods_3001/txt_goodsNum")) << "fish show no count";
}

TEST_F(GoodsScreens, UsingAWholeStackPaysItsAmountAndTakesItFromTheBag) {
    show<SceneGoods>();
    const std::int64_t food = user().getFood();
    ASSERT_TRUE(pilot->tap("goods_2026"));
    ASSERT_TRUE(pilot->tap("detail/btn_use"));
    // Typed amounts are held within 1 and the five held.
    for (const auto& [typed, amount] : {std::pair{"0", "1"}, {"", "1"}, {"99", "5"}, {"٣", "1"}}) {
        // Zero and an empty field rise to 1 and 99 falls to the 5 held. The last case is a digit
        // three from another script; it is not read as a number and also gives 1.
        ASSERT_NO_FATAL_FAILURE(setAmount(typed));
        EXPECT_EQ(amountField()->text(), amount) << typed;
    }
    EXPECT_EQ(text("txt_all"), "/5");
    ASSERT_NO_FATAL_FAILURE(setAmount("5"));
    ASSERT_TRUE(pilot->tap("btn_confirm"));
    // The dialog closing is the sign that the use went through; food and bag are read only after
    // that.
    ASSERT_TRUE(waitFor([this] { return pilot->find("page/txt_content") == nullptr; }));
    EXPECT_EQ(user().getFood(), food + 5 * 1000);
    EXPECT_EQ(bag().getGoodsNum(2026), 0);
    // The row may go a little later than the dialog, so it is polled for instead of checked at
    // once.
    ASSERT_TRUE(waitFor([this] { return pilot->find("goods_2026") == nullptr; }, 3)) << "the list is rebuilt";
}

TEST_F(GoodsScreens, GoodsUsedOneAtATimeAskForNoAmount) {
    show<SceneGoods>();
    ASSERT_TRUE(pilot->tap("goods_2062"));
    ASSERT_TRUE(pilot->tap("detail/btn_use"));
    ASSERT_TRUE(pilot->find("page/txt_content"));
    // The dialog is open, as the line above shows, yet holds no amount field.
    EXPECT_EQ(amountField(), nullptr);
    ASSERT_TRUE(pilot->tap("btn_confirm"));
    ASSERT_TRUE(waitFor([this] { return pilot->find("page/txt_content") == nullptr; }));
    const BuffRow* shield = client->stores().buffs().getBuffById(1);
    ASSERT_TRUE(shield && shield->buff);
    EXPECT_EQ(shield->buff->bid, BuffProxy::PEACE_PROTECTION);
    EXPECT_GT(shield->buff->end_time, client->stores().system().getServerTime());
}

TEST_F(GoodsScreens, TheStoreOpensOnItsHotPageAndShowsStoneOnTheFishPage) {
    SceneStore& store = show<SceneStore>();
    EXPECT_EQ(store.tab(), SceneStore::hot);
    EXPECT_EQ(store.rows(), bag().getStoreHot());
    EXPECT_EQ(text("btn_titleDiamond/txt_diamond"), "5,000");
    ASSERT_TRUE(pilot->tap("btn_jinbi"));
    // The same label changes from gold to stone with the page, and large amounts are shortened:
    // 60,000 reads 60.0K.
    EXPECT_EQ(text("btn_titleDiamond/txt_diamond"), "60.0K");
    EXPECT_EQ(store.rows(), bag().getStoreWar());
    ASSERT_TRUE(pilot->tap("btn_titleDiamond"));
    pilot->wait(Pilot::FRAME);
    ASSERT_NE(dynamic_cast<SceneResource*>(client->director().runningScene()), nullptr) << "the stone packs";
}

TEST_F(GoodsScreens, EveryPriceOfTheFishPageFitsOnItsBuyButton) {
    show<SceneStore>(SceneStore::fish);
    // The dearest fish cost millions of stone, written out in full.
    std::vector<const TextBox*> prices;
    // A lambda cannot call itself by name, so it is handed itself as self and walks the whole tree
    // below the node.
    const auto collect = [&prices](const Node& node, const auto& self) -> void {
        for (const auto& child : node.children()) {
            // Only prices on a buy button count; a txt_price under any other parent is passed
            // over.
            if (child->name() == "txt_price" && node.name() == "btn_buy")
                prices.push_back(dynamic_cast<const TextBox*>(child.get()));
            self(*child, self);
        }
    };
    collect(*client->director().runningScene(), collect);
    // Without this, a page with no prices would pass the loop below having checked nothing.
    ASSERT_GE(prices.size(), 10U);
    EXPECT_TRUE(std::ranges::any_of(prices, [](const TextBox* price) { return price->text() == "1280000"; }));
    for (const TextBox* price : prices) {
        ASSERT_NE(price, nullptr);
        const Rect button = price->parent()->worldBox();
        const Rect text = price->worldBox();
        // The box is upright, so if its origin and its opposite corner lie on the button, all of
        // it does.
        EXPECT_TRUE(button.contains(text.origin()) && button.contains({text.right(), text.top()}))
            << price->text() << " runs off its button";
    }
}

TEST_F(GoodsScreens, ABagGainsWhatWasSentForAndTheBalanceFollows) {
    show<SceneStore>(SceneStore::resources);
    // The first row's left item, 10,000-food packs for 40 gold.
    const ShopRow& packs = *client->rules().shop.find(2029);
    client->director().runningScene()->addChild(std::make_unique<PopupBuyItem>(*client, packs), Z_POPUP);
    pilot->wait(Pilot::FRAME);
    // The most that 5,000 gold buys at 40 each: 5000 / 40 = 125.
    EXPECT_EQ(text("txt_all"), "/125");
    ASSERT_NO_FATAL_FAILURE(setAmount("3"));
    EXPECT_EQ(text("btn_buyConfirm/txt_price"), "120");
    // Three are asked for while the box shows one, as when the player changes it while the answer is on its way.
    ASSERT_NO_FATAL_FAILURE(setAmount("1"));
    // Sent directly and not through the confirm button, so the request says 3 while the box says
    // 1. The bag and the balance must follow the 3.
    client->request().send(BuyGoods{2029, 3});
    // The popup closes on the answer even though its own button was not tapped.
    ASSERT_TRUE(waitFor([this] { return pilot->find("buyItem") == nullptr; }));
    EXPECT_EQ(bag().getGoodsNum(2029), 3);
    EXPECT_EQ(user().getGold(), 5000 - 120);
    EXPECT_EQ(text("btn_titleDiamond/txt_diamond"), "4,880");
}

// The division drops the remainder: 119 gold at 40 each pays for 2, with 39 left over, and 120
// pays for 3. A price of 0 gives 0 instead of a division by zero.
TEST(MostToBuy, IsWhatTheBalancePaysForInWholeUnits) {
    EXPECT_EQ(PopupBuyItem::mostFor(119, 40), 2);
    EXPECT_EQ(PopupBuyItem::mostFor(120, 40), 3);
    EXPECT_EQ(PopupBuyItem::mostFor(39, 40), 0);
    EXPECT_EQ(PopupBuyItem::mostFor(0, 40), 0);
    EXPECT_EQ(PopupBuyItem::mostFor(500, 0), 0) << "a price of nothing is no price";
}

} // namespace
} // namespace vz::test
