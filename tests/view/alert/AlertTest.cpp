/*
 * Opens alerts over a real scene and leaves them by button, back key or a tap beside the panel,
 * checking that the right callback runs once and the alert goes away. The callbacks write into a
 * shared list of calls, which shows both their number and their order. An alert is added to the
 * running scene and given one frame before the pilot touches it. The scene stack's depth is
 * checked as well, since a back key that got past the alert could leave the scene too.
 */
#include "view/alert/AlertGold.h"
#include "view/alert/AlertNormal.h"

#include "view/ScreenStage.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"
#include "view/base/SceneBase.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct AlertTest : ScreenStage {
    // show() belongs to the base, whose director and pilot are complete by the time this member is
    // set up.
    SceneBase& scene = show(std::make_unique<SceneBase>(platform));
    std::vector<std::string> calls;

    // The callbacks outlive this call, so they copy the name. Without cancellable the alert gets a
    // null callback, and the ways to cancel must then close it without calling anything.
    AlertNormal& ask(std::string name, bool cancellable = true) {
        auto* alert = Layer::addSelf(
            director(),
            AlertNormal::create(
                screens, "Leave", "Leave the game?", [this, name] { calls.push_back(name + " confirmed"); },
                cancellable ? Alert::Callback([this, name] { calls.push_back(name + " cancelled"); }) : nullptr));
        pilot.wait(Pilot::FRAME);
        return *alert;
    }

    [[nodiscard]] std::size_t alertsShown() const {
        // Looks only at the direct children of the first scene; an alert on a pushed scene isn't
        // counted.
        return std::ranges::count_if(scene.children(),
                                     [](const auto& child) { return dynamic_cast<Alert*>(child.get()); });
    }
};

TEST_F(AlertTest, EachWayOutRunsOneCallbackOnceAndCloses) {
    struct Case {
        const char* what;
        // Takes the fixture as an argument, so the table's lambdas need no capture. An ASSERT
        // inside one ends only that lambda, not the test.
        std::function<void(AlertTest&)> leave;
        const char* call;
    };
    const Case cases[] = {
        {"confirm", [](AlertTest& t) { ASSERT_TRUE(t.pilot.tap("panel/btn_confirm")); }, "a confirmed"},
        {"cancel", [](AlertTest& t) { ASSERT_TRUE(t.pilot.tap("panel/btn_cancel")); }, "a cancelled"},
        {"the back key", [](AlertTest& t) { t.pilot.press(Key::back); }, "a cancelled"},
        {"a tap on the dim",
         [](AlertTest& t) {
             // The braces drop the result of the tap, because the point is beside the panel and
             // names no widget.
             t.pilot.tap(Vec2{320, 60});
         },
         "a cancelled"},
    };
    for (const Case& each : cases) {
        calls.clear();
        ask("a");
        each.leave(*this);
        pilot.wait(Pilot::FRAME);
        // Exactly one entry: a second run of the callback, or the other callback as well, would
        // fail here.
        EXPECT_THAT(calls, ElementsAre(each.call)) << each.what;
        EXPECT_EQ(alertsShown(), 0U) << each.what;
        EXPECT_EQ(director().depth(), 1U) << each.what;
    }
}

TEST_F(AlertTest, WithoutACancellationTheWaysOutOnlyClose) {
    ask("a", false);
    ASSERT_TRUE(pilot.tap("panel/btn_cancel"));
    // The first alert has to be gone by now, or the back key would close only the newer one and
    // the count below would be 1.
    ask("a", false);
    pilot.press(Key::back);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(alertsShown(), 0U);
}

TEST_F(AlertTest, TheBackKeyClosesTheLaterOfTwoFirst) {
    ask("first");
    ask("second");
    // One press closes one alert. If the first press closed both, or the older one before the
    // newer, the order of the entries would differ.
    pilot.press(Key::back);
    pilot.press(Key::back);
    EXPECT_THAT(calls, ElementsAre("second cancelled", "first cancelled"));
    EXPECT_EQ(director().depth(), 1U);
}

TEST_F(AlertTest, AConfirmationThatLeavesTheSceneStillClosesTheAlert) {
    auto& top = director().push(std::make_unique<SceneBase>(platform));
    pilot.wait(Pilot::FRAME);
    auto* alert = Layer::addSelf(director(), AlertNormal::create(screens, "", "Link lost", [&] {
                                     // Runs inside the tap, while the alert still sits on the
                                     // scene that is being left. The alert has to finish its own
                                     // closing after that, so its pointer isn't used again below.
                                     director().popToRoot();
                                     calls.emplace_back("to the root");
                                 }));
    ASSERT_EQ(alert->parent(), &top);
    pilot.wait(Pilot::FRAME);
    ASSERT_TRUE(pilot.tap("panel/btn_confirm"));
    EXPECT_THAT(calls, ElementsAre("to the root"));
    EXPECT_EQ(director().runningScene(), &scene);
}

TEST_F(AlertTest, ThePriceInGoldStandsOnTheButtonThatPays) {
    // Zero must show as 0 and not as an empty label, and the long price must appear as plain
    // digits without separators.
    for (const long long price : {0LL, 1234567LL}) {
        auto* alert = Layer::addSelf(director(), AlertGold::create(screens, "Rename", "A new name", price,
                                                                   [this] { calls.emplace_back("paid"); }));
        pilot.wait(Pilot::FRAME);
        // The layout is the alert's last child. The cast to a reference throws if something else
        // stands there, which fails the test at this point.
        auto& root = dynamic_cast<LayoutRoot&>(*alert->children().back());
        EXPECT_EQ(root.widget<TextBox>("panel/btn_buyUse/txt_price").text(), std::to_string(price));
        EXPECT_EQ(root.widget<TextBox>("panel/btn_buyUse/txt_confirm").text(), "Confirm");
        // Of the two pictures on the button only img_zuanshi may show.
        EXPECT_FALSE(root.widget<ImageView>("panel/btn_buyUse/txt_price/img_gold").isVisible());
        EXPECT_TRUE(root.widget<ImageView>("panel/btn_buyUse/img_zuanshi").isVisible());
        ASSERT_TRUE(pilot.tap("panel/btn_buyUse"));
    }
    EXPECT_THAT(calls, ElementsAre("paid", "paid"));
}

} // namespace
} // namespace vz::test
