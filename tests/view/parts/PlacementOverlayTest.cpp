/*
 * Checks that an open placement overlay takes all the touches tried here, reports drags and
 * releases through its callbacks, and closes by its buttons or the back key. The fixture lays the
 * overlay over a scene that counts touches reaching it, and records the callbacks in order, so
 * each test can compare both what was called and what leaked through.
 */
#include "view/ScreenStage.h"

#include "engine/input/Key.h"
#include "view/base/SceneBase.h"
#include "view/parts/PlacementOverlay.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

class Overlay : public PlacementOverlay {
public:
    Overlay(Screens screens, PlacementActions actions)
        : PlacementOverlay(screens, "layout/Layer_PutCage", std::move(actions)) {}
};

struct Placement : ScreenStage {
    Placement() {
        // The listener counts a touch and claims it by returning true, so any touch the overlay
        // let pass would raise the count.
        auto& scene = show(std::make_unique<SceneBase>(Platform::android));
        // What lies beneath the overlay: the map, which must hear nothing while the overlay is open.
        scene.addTouchListener({.began = [this](const Touch&) { return ++beneath, true; }});
        scene.addChild(
            std::make_unique<Overlay>(screens, PlacementActions{.drag = [this](Vec2 delta) { moved = moved + delta; },
                                                                .release = [this] { calls.emplace_back("release"); },
                                                                .confirm = [this] { calls.emplace_back("confirm"); },
                                                                .stop = [this] { calls.emplace_back("stop"); }}),
            Z_POPUP);
        pilot.wait(Pilot::FRAME);
    }

    Vec2 moved;
    std::vector<std::string> calls;
    int beneath = 0;
};

TEST_F(Placement, ADragAnywhereMovesTheMarkerAndNotTheMapBeneath) {
    // The deltas add up to the whole path: (20, -10) and (40, -30) make (60, -40).
    touch({{100, 600}, {120, 590}, {160, 560}});
    EXPECT_DOUBLE_EQ(moved.x, 60);
    EXPECT_DOUBLE_EQ(moved.y, -40);
    EXPECT_THAT(calls, testing::ElementsAre("release"));
    EXPECT_EQ(beneath, 0);
    EXPECT_NE(pilot.find("btn_confirm"), nullptr) << "a drag does not close it";
}

TEST_F(Placement, ConfirmClosesFirstAndThenConfirmsOnce) {
    ASSERT_TRUE(pilot.tap("btn_confirm"));
    pilot.wait(Pilot::FRAME);
    // The order matters: stop arrives before confirm, and confirm arrives once.
    EXPECT_THAT(calls, testing::ElementsAre("stop", "confirm"));
    EXPECT_EQ(pilot.find("btn_confirm"), nullptr);
    EXPECT_EQ(beneath, 0);
}

TEST_F(Placement, CancelAndTheBackKeyCloseWithoutConfirming) {
    ASSERT_TRUE(pilot.tap("btn_cancel"));
    pilot.wait(Pilot::FRAME);
    EXPECT_THAT(calls, testing::ElementsAre("stop"));
    EXPECT_EQ(pilot.find("btn_cancel"), nullptr);

    auto& scene = *director().runningScene();
    // A second overlay on the same scene, with a distinct label so its stop can be told from the
    // first one's.
    scene.addChild(
        std::make_unique<Overlay>(screens, PlacementActions{.stop = [this] { calls.emplace_back("stop again"); }}),
        Z_POPUP);
    pilot.wait(Pilot::FRAME);
    pilot.press(Key::back);
    pilot.wait(Pilot::FRAME);
    EXPECT_THAT(calls, testing::ElementsAre("stop", "stop again"));
    EXPECT_EQ(director().runningScene(), &scene) << "the key closed the overlay, not the screen";
}

} // namespace
} // namespace vz::test
