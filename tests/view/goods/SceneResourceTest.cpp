/*
 * Checks the screen that lists resource packs, where owned ones can be used and the store's can be
 * bought and used in one go. Each test opens it on a logged-in client, taps through it and waits
 * for the bag or the gold to change, then compares the balances, the list and the buttons. The
 * amounts follow from the newcomer's start given at the fixture.
 */
#include "support/ClientStage.h"

#include "engine/scene/Director.h"
#include "engine/ui/TextBox.h"
#include "view/goods/SceneResource.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using testing::ElementsAre;

/// A newcomer on the local server: 60,000 food, 5,000 gold and five food packs of 1,000 (2026), which the store
/// does not sell; the store's food packs start at 10,000 (2029, 40 gold) and 30,000 (2030, 110 gold).
class ResourceScreen : public ClientStage {
protected:
    void SetUp() override {
        open(Platform::android);
        ASSERT_TRUE(waitFor([this] { return worldsEntered == 1; }));
    }

    // A tab of 0 takes the constructor without a tab, and afterBack is then not passed on; a test
    // that needs the action has to name a tab.
    SceneResource& openScreen(int tab = 0, std::function<void()> afterBack = {}) {
        auto& screen = client->director().push(tab ? std::make_unique<SceneResource>(*client, tab, std::move(afterBack))
                                                   : std::make_unique<SceneResource>(*client));
        pilot->wait(Pilot::FRAME);
        return screen;
    }
    [[nodiscard]] bool shown(std::string_view path) const { return pilot->find(path) != nullptr; }
    [[nodiscard]] std::vector<int> listed(const SceneResource& screen) const {
        std::vector<int> gids;
        for (const BagEntry& pack : screen.packs()) gids.push_back(pack.gid);
        return gids;
    }

    // Pairs the pack's id with the number owned, so one comparison checks both. at() throws if the
    // list is shorter than expected.
    [[nodiscard]] static std::pair<int, std::int64_t> pack(const SceneResource& screen, std::size_t index) {
        return {screen.packs().at(index).gid, screen.packs().at(index).num};
    }

    UserProxy& user() { return client->stores().user(); }
    GoodsProxy& bag() { return client->stores().goods(); }
};

TEST_F(ResourceScreen, OpensOnFoodWithThePacksOwnedAndThoseTheStoreSells) {
    SceneResource& screen = openScreen();
    EXPECT_EQ(screen.tab(), SceneResource::food);
    ASSERT_GE(screen.packs().size(), 3U);
    EXPECT_EQ(pack(screen, 0), std::pair(2026, std::int64_t{5}));
    // A count of 0 marks a pack that is listed because the store sells it, not because the player
    // has it; such a row gets the buy button with its price.
    EXPECT_EQ(pack(screen, 1), std::pair(2029, std::int64_t{0}));
    EXPECT_TRUE(shown("pack_2026/btn_useResource"));
    EXPECT_FALSE(shown("pack_2026/btn_buyUse"));
    EXPECT_FALSE(shown("pack_2029/btn_useResource"));
    EXPECT_EQ(dynamic_cast<TextBox&>(*pilot->find("pack_2029/btn_buyUse/txt_price")).text(), "40");
    EXPECT_EQ(dynamic_cast<TextBox&>(*pilot->find("txt_diamond")).text(), "5,000");

    ASSERT_TRUE(pilot->tap("btn_kuang"));
    EXPECT_EQ(screen.tab(), SceneResource::metal);
    EXPECT_EQ(pack(screen, 0), std::pair(2044, std::int64_t{5}));
    // White is the colour of the chosen tab's label.
    EXPECT_EQ(dynamic_cast<TextBox&>(*pilot->find("txt_kuang")).color(), WHITE);
}

TEST_F(ResourceScreen, SeveralPacksAskHowManyAndTheLastIsUsedAtATap) {
    SceneResource& screen = openScreen(SceneResource::food);
    ASSERT_TRUE(pilot->tap("pack_2026/btn_useResource"));
    ASSERT_TRUE(shown("txt_all"));
    EXPECT_EQ(dynamic_cast<TextBox&>(*pilot->find("txt_all")).text(), "/5");
    // The amount starts at 1, so three taps ask for 4 of the 5 packs. That leaves 1 and brings
    // food to 60,000 + 4 x 1,000 = 64,000.
    for (int more = 0; more < 3; ++more) ASSERT_TRUE(pilot->tap("btn_jia"));
    ASSERT_TRUE(pilot->tap("btn_confirm"));
    ASSERT_TRUE(waitFor([&] { return bag().getGoodsNum(2026) == 1; }));
    EXPECT_EQ(user().getFood(), 64000);
    EXPECT_FALSE(shown("btn_confirm"));
    EXPECT_EQ(pack(screen, 0), std::pair(2026, std::int64_t{1}));

    // The last one goes without asking, and since the store does not sell it its row goes with it.
    ASSERT_TRUE(pilot->tap("pack_2026/btn_useResource"));
    EXPECT_FALSE(shown("btn_confirm"));
    ASSERT_TRUE(waitFor([&] { return bag().getGoodsNum(2026) == 0; }));
    EXPECT_EQ(user().getFood(), 65000);
    // With 2026 gone, the store's cheapest food pack moves up to the front.
    EXPECT_EQ(listed(screen).front(), 2029);
    EXPECT_FALSE(shown("pack_2026"));
}

TEST_F(ResourceScreen, BuyingAndUsingChargesThePriceAndLeavesTheBag) {
    SceneResource& screen = openScreen();
    const std::vector<int> before = listed(screen);
    ASSERT_TRUE(pilot->tap("pack_2030/btn_buyUse"));
    // The first tap opens a panel with a button of the same name; the panel/ prefix picks that one
    // and not a button in the list.
    ASSERT_TRUE(pilot->tap("panel/btn_buyUse"));
    // The price of 110 comes off the 5,000 gold. The pack's 30,000 food goes straight to the
    // balance, giving 90,000, so the bag count stays 0 and the list does not change.
    ASSERT_TRUE(waitFor([&] { return user().getGold() == 4890; }));
    EXPECT_EQ(user().getFood(), 90000);
    EXPECT_EQ(bag().getGoodsNum(2030), 0);
    EXPECT_EQ(listed(screen), before);
    EXPECT_EQ(dynamic_cast<TextBox&>(*pilot->find("txt_diamond")).text(), "4,890");
    EXPECT_THAT(toasts, ElementsAre(std::string(client->texts()[Text::boughtAndUsed])));
}

TEST_F(ResourceScreen, OnlyTheBackButtonRunsTheCallersAction) {
    int runs = 0;
    openScreen(SceneResource::oil, [&] { ++runs; });
    // The platform's back key closes the screen just as the button does, but must leave the
    // caller's action alone.
    pilot->press(Key::back);
    pilot->wait(Pilot::FRAME);
    EXPECT_FALSE(shown("txt_diamond"));
    EXPECT_EQ(runs, 0);

    // Opened afresh with the same action, so the count of 1 below comes from the button alone.
    openScreen(SceneResource::oil, [&] { ++runs; });
    ASSERT_TRUE(pilot->tap("btn_back"));
    pilot->wait(Pilot::FRAME);
    EXPECT_FALSE(shown("txt_diamond"));
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace vz::test
