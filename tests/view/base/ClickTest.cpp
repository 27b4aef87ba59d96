/*
 * Feeds touches to nodes fitted with one of two click listeners and counts the clicks and sounds
 * that follow. The first listener suits buttons: it shows the press and accepts a finger that
 * leaves and comes back. The second suits rows of a list: it gives up once the finger has strayed
 * too far, and it leaves the touch to be heard beneath as well.
 */
#include "app/Click.h"

#include "view/ScreenStage.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Panel.h"

namespace vz::test {
namespace {

/// A pad of 100 by 100 points at (100, 100), in a holder that a test may hide.
struct ClickTest : ScreenStage {
    Scene& scene = show(std::make_unique<Scene>());
    Node& holder = scene.add<Node>();
    int clicks = 0;

    Node& pad() {
        Node& node = holder.add<Node>();
        node.setContentSize({100, 100});
        node.setPosition({100, 100});
        return node;
    }
};

TEST_F(ClickTest, AButtonDraggedOutAndBackInClicksOnceWithOneClickSound) {
    // With silent audio the count of playing effects below would prove nothing.
    ASSERT_FALSE(engine->audio().isSilent());
    Node& button = pad();
    button.setScale(2);
    addClickListener1(
        button, [this] { ++clicks; }, engine->audio());
    engine->feed(input::Touch{input::Touch::Phase::began, 0, {150, 150}});
    // The press enlarges the button by a tenth of its own scale, 2 * 1.1 = 2.2, and leaving it
    // must restore 2, not 1.
    EXPECT_DOUBLE_EQ(button.scaleX(), 2.2);
    EXPECT_EQ(button.color(), PRESS_COLOR);
    engine->feed(input::Touch{input::Touch::Phase::moved, 0, {400, 150}});
    EXPECT_DOUBLE_EQ(button.scaleX(), 2);
    engine->feed(input::Touch{input::Touch::Phase::moved, 0, {160, 160}});
    engine->feed(input::Touch{input::Touch::Phase::ended, 0, {160, 160}});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(effectsPlaying(), 1);
    EXPECT_DOUBLE_EQ(button.scaleX(), 2);
    EXPECT_EQ(button.color(), WHITE);

    touch({{150, 150}, {400, 150}});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ClickTest, ARowClicksWithinTenPointsOfItsStartAndOnlyInsideItsClip) {
    struct Case {
        const char* what;
        std::initializer_list<Vec2> path;
        int clicks;
    };
    // The move to (156, 158) is 6 and 8 points, and the root of 36 + 64 is exactly 10, which still
    // clicks. At 11 points the click is lost for good, even if the finger returns. The touch at y
    // 190 is on the pad but past the clip, which ends at 180.
    const Case cases[] = {
        {"a tap", {{150, 150}}, 1},
        {"moved exactly 10 points", {{150, 150}, {156, 158}}, 1},
        {"moved 11 points and back over the row", {{150, 150}, {161, 150}, {150, 150}}, 0},
        {"came down outside the clip, on the row", {{150, 190}}, 0},
    };
    for (const Case& each : cases) {
        clicks = 0;
        // The rows of earlier cases would otherwise click along with the new one.
        holder.removeAllChildren();
        addClickListener2(
            pad(), [this] { ++clicks; }, engine->audio(), Rect{0, 0, 640, 180});
        touch(each.path);
        EXPECT_EQ(clicks, each.clicks) << each.what;
    }
}

TEST_F(ClickTest, ARowLetsTheListBeneathHearTheTouch) {
    int heardBeneath = 0;
    scene.addTouchListener({.began = [&](const Touch&) { return ++heardBeneath, true; }});
    addClickListener2(
        pad(), [this] { ++clicks; }, engine->audio());
    touch({{150, 150}});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(heardBeneath, 1);
}

TEST_F(ClickTest, AButtonUnderAnInvisibleParentDoesNotReact) {
    addClickListener1(
        pad(), [this] { ++clicks; }, engine->audio());
    // Only the parent is hidden, so the listener has to take the ancestors' visibility into
    // account.
    holder.setVisible(false);
    touch({{150, 150}});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(effectsPlaying(), 0);
}

} // namespace
} // namespace vz::test
