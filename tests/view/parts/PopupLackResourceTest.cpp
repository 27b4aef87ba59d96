/*
 * Checks the popup that lists missing resources and offers to pay for them: what it lists, what it
 * charges, and how it closes. The fixture adds it to an otherwise empty scene and counts
 * confirmations, so each test can tell a paid close from an unpaid one.
 */
#include "view/ScreenStage.h"

#include "config/TextTable.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextBox.h"
#include "view/parts/PopupLackResource.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

struct LackPopup : ScreenStage {
    LackPopup() { show(std::make_unique<Scene>()); }

    // The popup belongs to the scene once added, so the returned reference holds only until the
    // popup is closed.
    PopupLackResource& open(std::vector<Shortfall> lack) {
        auto& popup = director().runningScene()->addChild(std::make_unique<PopupLackResource>(
            screens, table, LackPurpose::upgrade, std::move(lack), [this] { ++confirmed; }));
        pilot.wait(Pilot::FRAME);
        return popup;
    }

    /// Every label of the popup's cells, in drawing order.
    [[nodiscard]] std::vector<std::string> amounts() {
        std::vector<std::string> found;
        const std::function<void(const Node&)> walk = [&](const Node& node) {
            const auto* label = dynamic_cast<const TextBox*>(&node);
            // Other labels may share the name, so the match is on the end of the path, which
            // limits it to the cells.
            if (label && Pilot::pathOf(node).ends_with("node_lack/txt_num")) found.push_back(label->text());
            for (const auto& child : node.children()) walk(*child);
        };
        walk(*director().runningScene());
        return found;
    }

    // The button label expected below, Upgrade, comes from this table through the upgrade purpose.
    TextTable table{{{13227, "Short of these"}, {10023, "Upgrade"}}, log};
    int confirmed = 0;
};

TEST_F(LackPopup, ListsWhatIsShortAndPaysForItOnce) {
    open({{"food", 241}, {"oil", 1}});
    EXPECT_THAT(amounts(), testing::ElementsAre("241", "1"));
    // Each resource is rounded up by itself: 241 food is two lots of 240, one oil a lot of 10.
    EXPECT_EQ(dynamic_cast<TextBox&>(*pilot.find("txt_cost")).text(), "3");
    EXPECT_EQ(dynamic_cast<TextBox&>(*pilot.find("txt_build")).text(), "Upgrade");
    ASSERT_TRUE(pilot.tap("btn_build"));
    EXPECT_EQ(confirmed, 1);
    // With the button gone after the first tap, a second payment has nothing to tap.
    EXPECT_EQ(pilot.find("btn_build"), nullptr);
}

TEST_F(LackPopup, ATapBesideItClosesItWithoutPaying) {
    open({{"stone", 5000}});
    // A point near the corner, beside the popup's panel.
    pilot.tap(Vec2{20, 20});
    pilot.wait(Pilot::FRAME);
    EXPECT_EQ(pilot.find("btn_build"), nullptr);
    EXPECT_EQ(confirmed, 0);
}

TEST_F(LackPopup, WithNothingShortOnlyTheDimShowsUntilTheNextTap) {
    PopupLackResource& popup = open({});
    EXPECT_EQ(pilot.find("btn_build"), nullptr);
    EXPECT_TRUE(popup.isOnStage());
    pilot.tap(Vec2{320, 480});
    pilot.wait(Pilot::FRAME);
    // The popup was the scene's only child, so an empty scene proves it removed itself, even
    // though it had no button to offer.
    EXPECT_EQ(director().runningScene()->children().size(), 0U);
}

} // namespace
} // namespace vz::test
