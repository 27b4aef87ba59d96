/*
 * Actions are started on a node of a shown scene and moved on by ticking the director with chosen
 * times. Large ticks show how time is shared out between the steps of a sequence, small ones how
 * it adds up over frames. The tests also cover what happens when an action removes its node, stops
 * another, throws, or belongs to a node or scene that is not showing.
 */
#include "engine/action/Actions.h"
#include "engine/base/Time.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Stage.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace vz::test {
namespace {

using testing::ElementsAre;

struct Actions : Stage {
    Scene& scene = show();
    Node& node = scene.add();

    void frames(int count, double seconds = FRAME_SECONDS) {
        for (int i = 0; i < count; ++i) director.tick(seconds);
    }
};

TEST_F(Actions, TweensReachTheirEndsExactlyAndPassThroughTheMiddle) {
    node.setPosition({10, 10});
    node.run(moveTo(1, {30, 50}));
    node.run(rotateTo(1, 270));
    node.run(scaleBy(1, 3));
    node.run(fadeOut(0.5));
    director.tick(0.5);
    EXPECT_EQ(node.position(), (Vec2{20, 30}));
    // From 0 to 270 the shorter way is -90, so half the time gives -45 and the end reads -90, not
    // 270.
    EXPECT_NEAR(node.rotation(), -45, 1e-9) << "turns the shorter way, anticlockwise";
    EXPECT_EQ(node.opacity(), 0);
    frames(30);
    EXPECT_EQ(node.position(), (Vec2{30, 50}));
    EXPECT_EQ(node.rotation(), -90);
    EXPECT_EQ(node.scaleX(), 3);
    EXPECT_EQ(node.actionCount(), 0U);
}

TEST_F(Actions, ABezierMoveFollowsItsCurve) {
    node.run(bezierTo(1, {0, 100}, {100, 100}, {100, 0}));
    frames(30);
    // Halfway, the weights of the four points are 1/8, 3/8, 3/8 and 1/8: x is 37.5 + 12.5 and y is
    // 37.5 + 37.5.
    EXPECT_NEAR(node.position().x, 50, 1e-9);
    EXPECT_NEAR(node.position().y, 75, 1e-9);
}

TEST_F(Actions, TimeLeftByOneStepGoesToTheNextWithinTheFrame) {
    // Holds the value of now at each call. The first call falls within the first tick, before now
    // changes, hence the 0.
    std::vector<double> at;
    double now = 0;
    node.run(sequence(delay(0.25), call([&] { at.push_back(now); }), moveBy(0.5, {100, 0}),
                      call([&] { at.push_back(now); })));
    director.tick(0.5);
    now = 0.5;
    EXPECT_EQ(node.position().x, 50) << "a quarter second is left for the move";
    director.tick(0.5);
    EXPECT_THAT(at, ElementsAre(0, 0.5));
}

TEST_F(Actions, ASequenceThatRemovesItsNodeStillRunsTheStepsAfter) {
    std::vector<std::string> steps;
    const Handle<Node> handle(node);
    node.run(sequence(fadeOut(0.1), removeSelf(), call([&] { steps.push_back("after removal"); })));
    node.run(forever(call([&] { steps.push_back("another action"); })));
    // The fade uses half of this tick. Removal then ends the node's other action before its first
    // round, while the sequence that removed it runs on to its last step.
    director.tick(0.2);
    EXPECT_THAT(steps, ElementsAre("after removal"));
    EXPECT_FALSE(handle);
}

TEST_F(Actions, RepeatsCountTheirRoundsAndForeverRunsARoundThatTakesNoTimeOnceAFrame) {
    int counted = 0;
    int instant = 0;
    node.run(repeat(3, sequence(delay(0.1), call([&] { ++counted; }))));
    node.run(forever(call([&] { ++instant; })));
    // One second has room for ten rounds of 0.1 s, yet the repeat stops after three. The endless
    // action has no duration to use up, so it runs once in each of the three ticks.
    director.tick(1);
    frames(2);
    EXPECT_EQ(counted, 3);
    EXPECT_EQ(instant, 3);
}

TEST_F(Actions, ASpawnEndsWithItsLongestAction) {
    bool done = false;
    node.run(sequence(spawn(moveBy(0.2, {10, 0}), fadeOut(0.5)), call([&] { done = true; })));
    // The move ended at 0.2, but the spawn holds the sequence back until the fade ends at 0.5.
    director.tick(0.4);
    EXPECT_FALSE(done);
    EXPECT_EQ(node.position().x, 10);
    director.tick(0.1);
    EXPECT_TRUE(done);
}

TEST_F(Actions, StopByTagOrIdEvenFromInsideAnAction) {
    int ticks = 0;
    node.run(forever(moveBy(1, {1, 0})), 7);
    const ActionId timer = node.every(0.1, [&] { ++ticks; });
    // Started after the timer, so in the first tick the timer fires once before it is stopped.
    node.run(sequence(delay(0.05), call([&] { node.stop(timer); })));
    node.run(sequence(delay(0.3), call([&] { node.stopByTag(7); })));
    director.tick(0.1);
    director.tick(0.1);
    director.tick(0.1);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(node.actionCount(), 0U);
    // The move gets its full share of three ticks, 0.1 each, before the tag is stopped in the
    // third.
    EXPECT_NEAR(node.position().x, 0.3, 1e-9);
}

TEST_F(Actions, TimersPauseWhileTheirSceneIsCoveredAndResumeWithTheTimeLeft) {
    int fired = 0;
    node.after(1, [&] { ++fired; });
    director.tick(0.75);
    director.push(std::make_unique<Scene>());
    director.tick(0);
    // These five seconds must not count for the covered scene: its timer still needs 0.25 s, which
    // the ticks of 0.2 and 0.05 supply.
    director.tick(5);
    EXPECT_EQ(fired, 0);
    director.pop();
    director.tick(0.2);
    EXPECT_EQ(fired, 0);
    director.tick(0.05);
    EXPECT_EQ(fired, 1);
}

TEST_F(Actions, AThrowingHandlerIsLoggedAndTheFrameGoesOn) {
    bool later = false;
    node.run(call([] { throw std::runtime_error("the handler failed"); }));
    scene.add().run(call([&] { later = true; }));
    director.tick(0);
    EXPECT_TRUE(later);
    // The action that threw is dropped, so it does not throw again in the next frame.
    EXPECT_EQ(node.actionCount(), 0U);
    ASSERT_EQ(log.errors().size(), 1U);
    EXPECT_EQ(log.errors().front(), "the handler failed");
    expectedErrors = 1;
}

TEST_F(Actions, AnActionStartedOffStageWaitsForTheStage) {
    auto later = std::make_unique<Node>();
    later->run(moveBy(1, {10, 0}));
    // This half second passes before the node is on the stage and is not made up later: only the
    // second tick moves it, by half of 10.
    director.tick(0.5);
    Node& added = scene.addChild(std::move(later));
    director.tick(0.5);
    EXPECT_EQ(added.position().x, 5);
}

} // namespace
} // namespace vz::test
