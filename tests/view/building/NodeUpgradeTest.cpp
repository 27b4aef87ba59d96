/*
 * Drives the upgrade sheet against the local server, from opening it on a slot to the answer that
 * closes it. There are two ways to pay: btn_up spends resources and offers gold for what is short,
 * and btn_useMoney pays gold at once. Changes made straight to the client's stores do not reach
 * the server, and the tests use that to show a shortage, a busy building or a top level without
 * playing up to it.
 */
#include "support/ClientStage.h"

#include "engine/scene/Director.h"
#include "engine/ui/TextBox.h"
#include "model/BuildingProxy.h"
#include "view/building/NodeUpgrade.h"
#include "view/goods/SceneResource.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

/// A newcomer's castle on the local server: barracks at level 1 in slot 0, the citadel at level 2 in slot 4, and
/// stores full enough for the first levels.
class UpgradeSheet : public ClientStage {
protected:
    static constexpr int BARRACKS = 0;
    static constexpr int CITADEL = 4;

    void SetUp() override {
        open(Platform::android);
        ASSERT_TRUE(waitFor([this] { return worldsEntered == 1; }));
    }

    // A null from create is handed on for the test to judge; otherwise the scene owns the sheet
    // and the pointer lasts until it closes.
    NodeUpgrade* openSheet(int pos) {
        auto sheet = NodeUpgrade::create(*client, pos);
        if (!sheet) return nullptr;
        NodeUpgrade& shown = client->director().runningScene()->addChild(std::move(sheet), 3);
        pilot->wait(Pilot::FRAME);
        return &shown;
    }

    [[nodiscard]] bool sheetShown() const { return pilot->find("btn_close") != nullptr; }
    [[nodiscard]] std::string text(std::string_view path) const {
        // A missing widget reads as "(none)", so a comparison fails with a message instead of a
        // crash.
        auto* label = dynamic_cast<TextBox*>(pilot->find(path));
        return label ? label->text() : "(none)";
    }
    /// The words of every requirement row, top to bottom.
    [[nodiscard]] std::vector<std::string> needs() const {
        std::vector<std::string> found;
        // The rows share one path, so a lookup by path cannot tell them apart; the walk collects
        // them in child order, which is top to bottom.
        const std::function<void(const Node&)> walk = [&](const Node& node) {
            const auto* label = dynamic_cast<const TextBox*>(&node);
            if (label && Pilot::pathOf(node).ends_with("list_need/txt_need")) found.push_back(label->text());
            for (const auto& child : node.children()) walk(*child);
        };
        walk(*client->director().runningScene());
        return found;
    }
    [[nodiscard]] std::string said(Text id) const { return std::string(client->texts()[id]); }

    UserProxy& user() { return client->stores().user(); }
    BuildingProxy& castle() { return client->stores().building(); }
};

TEST_F(UpgradeSheet, UpgradingWithResourcesPaysThemAndCloses) {
    ASSERT_TRUE(openSheet(BARRACKS));
    // The citadel's level, then the costs of the level.
    const std::vector<std::string> rows = needs();
    ASSERT_GE(rows.size(), 2U);
    // Going from level 1 to 2 needs a citadel of level 2.
    EXPECT_EQ(rows[0], client->texts().format<Text::castleLevelNeeded>(2));
    const std::int64_t food = user().getFood();
    ASSERT_TRUE(pilot->tap("btn_up"));
    ASSERT_TRUE(waitFor([this] { return !sheetShown(); }));
    // A newcomer has 60,000 stone, so the right side is food and stone before the upgrade.
    // Comparing the sums proves a payment whichever of the two was charged.
    EXPECT_LT(user().getFood() + user().getStone(), food + 60000);
    EXPECT_THAT(toasts, testing::IsEmpty());
}

TEST_F(UpgradeSheet, UpgradingNowChargesGoldAndCloses) {
    ASSERT_TRUE(openSheet(CITADEL));
    const std::int64_t gold = user().getGold();
    ASSERT_TRUE(pilot->tap("btn_useMoney"));
    ASSERT_TRUE(waitFor([this] { return !sheetShown(); }));
    EXPECT_LT(user().getGold(), gold);
}

TEST_F(UpgradeSheet, WhatIsShortIsOfferedForGold) {
    // Empties the client's store alone; the server still has the food and accepts the upgrade.
    user().updateFood(0);
    ASSERT_TRUE(openSheet(BARRACKS));
    ASSERT_TRUE(pilot->tap("btn_up"));
    ASSERT_TRUE(pilot->find("btn_build"));
    EXPECT_EQ(text("txt_content"), said(Text::lackToUpgrade));
    ASSERT_TRUE(pilot->tap("btn_build"));
    ASSERT_TRUE(waitFor([this] { return !sheetShown(); }));
    // The server held enough food all along, and its total is now the client's.
    EXPECT_GT(user().getFood(), 0);
}

TEST_F(UpgradeSheet, AShortResourceLeadsToItsPacks) {
    user().updateStone(0);
    ASSERT_TRUE(openSheet(BARRACKS));
    ASSERT_TRUE(pilot->tap("btn_jumpTo"));
    pilot->wait(Pilot::FRAME);
    auto* packs = dynamic_cast<SceneResource*>(client->director().runningScene());
    ASSERT_NE(packs, nullptr);
    EXPECT_EQ(packs->tab(), SceneResource::stone);
}

TEST_F(UpgradeSheet, ABuildingAsHighAsTheCitadelIsRefusedWithoutAsking) {
    // Level 3 would need a citadel of level 3, and it stands at 2.
    castle().updateBuilding({.pos = BARRACKS, .bid = 3, .lv = 2});
    ASSERT_TRUE(openSheet(BARRACKS));
    const std::int64_t gold = user().getGold();
    ASSERT_TRUE(pilot->tap("btn_up"));
    ASSERT_TRUE(pilot->tap("btn_useMoney"));
    // Leaves time for an answer, so that a request sent by mistake would show in the toasts, the
    // gold or the sheet.
    pilot->wait(1);
    EXPECT_THAT(toasts, testing::ElementsAre(said(Text::requirementsNotMet), said(Text::requirementsNotMet)));
    EXPECT_TRUE(sheetShown());
    EXPECT_EQ(user().getGold(), gold);
}

TEST_F(UpgradeSheet, ComingBackFromAnotherScreenReadsTheStoresAgain) {
    user().updateFood(0);
    ASSERT_TRUE(openSheet(BARRACKS));
    // Taken with no food in store, to compare with the price once nothing is short.
    const std::string price = text("txt_price");
    client->director().push(std::make_unique<Scene>());
    pilot->wait(Pilot::FRAME);
    user().updateFood(60000);
    client->director().pop();
    pilot->wait(Pilot::FRAME);
    EXPECT_EQ(text("txt_liangNum"), "60.0K");
    EXPECT_NE(text("txt_price"), price);
    // Nothing is short any more: the upgrade is sent at once, without the gold popup.
    ASSERT_TRUE(pilot->tap("btn_up"));
    EXPECT_EQ(pilot->find("btn_build"), nullptr);
    ASSERT_TRUE(waitFor([this] { return !sheetShown(); }));
}

TEST_F(UpgradeSheet, ASheetWhoseBuildingChangedMeanwhileCloses) {
    ASSERT_TRUE(openSheet(BARRACKS));
    client->director().push(std::make_unique<Scene>());
    pilot->wait(Pilot::FRAME);
    // The record turns busy while the sheet is covered. On return it no longer fits an upgrade, so
    // the sheet closes itself.
    castle().updateBuilding({.pos = BARRACKS, .bid = 3, .lv = 1, .status = BuildingProxy::UPGRADING});
    client->director().pop();
    pilot->wait(Pilot::FRAME);
    EXPECT_FALSE(sheetShown());
}

TEST_F(UpgradeSheet, TheTopLevelOffersNothing) {
    // Level 30 is the last one, so a line of text takes the place of both buttons.
    castle().updateBuilding({.pos = CITADEL, .bid = 1, .lv = 30});
    ASSERT_TRUE(openSheet(CITADEL));
    EXPECT_EQ(text("txt_top"), said(Text::topLevelReached));
    EXPECT_EQ(pilot->find("btn_up"), nullptr);
    EXPECT_EQ(pilot->find("btn_useMoney"), nullptr);
}

TEST_F(UpgradeSheet, AnEmptySlotHasNoSheet) {
    // Slot 8 has no building in a newcomer's castle, and create answers with null instead of an
    // empty sheet.
    EXPECT_EQ(NodeUpgrade::create(*client, 8), nullptr);
}

} // namespace
} // namespace vz::test
