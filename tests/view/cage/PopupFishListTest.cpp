/*
 * Opens the list of fish for the cage at (405, 300) and checks both of its tabs, the market and
 * the player's own bag. Rows are read by walking the running scene's node tree, since they share
 * their node names and only their texts tell them apart. A tap on a row sends one command, whose
 * method depends on the tab.
 */
#include "view/world/WorldStage.h"

#include "engine/ui/TextBox.h"
#include "view/base/Layer.h"
#include "view/cage/PopupFishList.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

struct FishList : WorldStage {
    FishList() { link(); }

    void open() {
        Layer::addSelf(client.director(), std::make_unique<PopupFishList>(client, 405, 300));
        pilot.wait(0.5);
    }

    /// The label that reads so, or null.
    [[nodiscard]] const TextBox* label(std::string_view text) {
        // The walk goes through the whole tree, parents before children, and keeps the first
        // match; later labels with the same text are ignored.
        const TextBox* found = nullptr;
        // A lambda can't call itself by name while its type is still being deduced, hence the
        // std::function captured by reference.
        const std::function<void(const Node&)> walk = [&](const Node& node) {
            const auto* box = dynamic_cast<const TextBox*>(&node);
            if (box && box->text() == text && !found) found = box;
            for (const auto& child : node.children()) walk(*child);
        };
        walk(*client.director().runningScene());
        return found;
    }

    [[nodiscard]] std::vector<std::string> names() {
        std::vector<std::string> found;
        const std::function<void(const Node&)> walk = [&](const Node& node) {
            const auto* box = dynamic_cast<const TextBox*>(&node);
            // Matching the end of the path picks the rows' names alone, and the order of the walk
            // gives the order of the rows.
            if (box && Pilot::pathOf(node).ends_with("list_putMyFish/txt_name")) found.push_back(box->text());
            for (const auto& child : node.children()) walk(*child);
        };
        walk(*client.director().runningScene());
        return found;
    }

    void tapRow(std::string_view name) {
        const TextBox* row = label(name);
        // A failed ASSERT leaves this helper only, not the test that called it, but it does keep
        // the null row from being used below.
        ASSERT_NE(row, nullptr) << name;
        pilot.tap(row->worldBox().center());
        pilot.wait(0.2);
    }

    [[nodiscard]] std::string fishName(int gid) const {
        return std::string(client.texts().get(client.rules().goods.find(gid)->name));
    }
};

TEST_F(FishList, OpensOnTheMarketAndBuysTheTappedFishIntoTheCage) {
    open();
    const std::vector<std::string> market = names();
    // The tree holds a row for each valid fish at once, including those that would need scrolling.
    ASSERT_EQ(market.size(), stores.goods().getValidFish().size());
    EXPECT_EQ(market.front(), fishName(3001));
    EXPECT_NE(label(client.texts().format<Text::outputPerHarvest>(228)), nullptr) << "what one harvest brings";

    tapRow(fishName(3001));
    EXPECT_EQ(server.sent(), (std::vector<nlohmann::json>{
                                 {{"_method", "Cage.putFishByStone"}, {"x", 405}, {"y", 300}, {"gid", 3001}}}));
    EXPECT_EQ(pilot.find("list_putMyFish"), nullptr) << "closed once sent";
}

TEST_F(FishList, TheBagTabListsTheFishHeldAndPutsOneIn) {
    // Pairs of goods id and count. 2095 is no fish and must be left out; the other two keep this
    // order although it is not sorted by id.
    stores.goods().setData({{2095, 4}, {3006, 2}, {3001, 1}});
    open();
    ASSERT_TRUE(pilot.tap("btn_myFish"));
    pilot.wait(0.2);
    EXPECT_THAT(names(), testing::ElementsAre(fishName(3006), fishName(3001))) << "fish only, in bag order";
    // The count of 3006, the fish held twice.
    EXPECT_NE(label("x2"), nullptr);
    tapRow(fishName(3001));
    EXPECT_EQ(server.sent(),
              (std::vector<nlohmann::json>{{{"_method", "Cage.putFish"}, {"x", 405}, {"y", 300}, {"gid", 3001}}}));
}

TEST_F(FishList, AnEmptyBagSaysWhereToFindAFish) {
    open();
    ASSERT_TRUE(pilot.tap("btn_myFish"));
    pilot.wait(0.2);
    EXPECT_THAT(names(), testing::IsEmpty());
    EXPECT_NE(label(client.texts()[Text::noFishInBag]), nullptr);
}

} // namespace
} // namespace vz::test
