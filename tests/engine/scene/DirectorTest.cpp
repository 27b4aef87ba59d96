/*
 * Checks when scenes enter and leave the stage, when removed nodes are freed, and which timers and
 * updates run meanwhile. Changes to the scene stack are requested first and observed after a tick,
 * so nearly every step is followed by one. Witness scenes record their comings and goings in a
 * shared diary, whose exact order is the evidence.
 */
#include "engine/scene/Stage.h"

#include "engine/scene/Handle.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using testing::ElementsAre;

/// Writes "+name" on entering the stage and "-name" on leaving it.
class Witness : public Scene {
public:
    Witness(std::vector<std::string>& diary, std::string name) : diary_(diary) { setName(std::move(name)); }

protected:
    void onEnter() override { diary_.push_back("+" + name()); }
    void onExit() override { diary_.push_back("-" + name()); }

private:
    // Only a reference, so several witnesses in a test write into one list in the order of events.
    std::vector<std::string>& diary_;
};

TEST_F(Stage, TheStackShowsItsTopAndPausesWhatLiesBelow) {
    std::vector<std::string> diary;
    Scene& a = director.replace(std::make_unique<Witness>(diary, "a"));
    director.tick(0);
    Scene& b = director.push(std::make_unique<Witness>(diary, "b"));
    director.tick(0);
    // Covered by b, scene a has left the stage but still exists, so the reference stays usable.
    EXPECT_FALSE(a.isOnStage());
    EXPECT_TRUE(b.isOnStage());
    director.push(std::make_unique<Witness>(diary, "c"));
    // Comes before any tick, so c is pushed and dropped without entering and leaves no trace in
    // the diary.
    director.popToRoot();
    director.tick(0);
    EXPECT_EQ(director.runningScene(), &a);
    director.replace(std::make_unique<Witness>(diary, "d"));
    director.tick(0);
    EXPECT_THAT(diary, ElementsAre("+a", "-a", "+b", "-b", "+a", "-a", "+d"));
}

TEST_F(Stage, AScreenClosesItselfOnceAndOneClosedBeforeItIsShownNeverAppears) {
    std::vector<std::string> diary;
    director.replace(std::make_unique<Witness>(diary, "root"));
    director.tick(0);
    Scene& popup = director.push(std::make_unique<Witness>(diary, "popup"));
    director.tick(0);
    popup.close();
    // The second close must not take another scene off the stack; depth 1 below shows that root
    // survived.
    popup.close();
    director.tick(0);
    EXPECT_EQ(director.depth(), 1U);

    Scene& never = director.push(std::make_unique<Witness>(diary, "never"));
    never.close();
    director.tick(0);
    // Root has no second "-root": it was not disturbed by the scene that closed before its first
    // tick.
    EXPECT_THAT(diary, ElementsAre("+root", "-root", "+popup", "-popup", "+root"));
}

TEST_F(Stage, AScreenClosedByAGlobalTimerRunsNoneOfItsOwnInThatFrame) {
    show();
    Scene& popup = director.push(std::make_unique<Scene>());
    director.tick(0);
    int fired = 0;
    popup.after(1, [&] { ++fired; });
    // Both timers fall due at one second. The director's own runs first and closes the popup,
    // whose timer must then stay silent. The subscription is kept in a variable because dropping
    // it would cancel the timer.
    const Subscription closing = director.scheduler().after(1, [&] { popup.close(); });
    director.tick(1);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(director.depth(), 1U);
}

TEST_F(Stage, ARemovedNodeLeavesAtOnceAndIsFreedAfterTheFrame) {
    std::vector<std::string> diary;
    Scene& scene = show();
    auto& node = scene.addChild(std::make_unique<Witness>(diary, "node"));
    // Adds a child and a grandchild, so with the scene itself the count is 1 + 1 + 2 = 4.
    node.add().add();
    const Handle<Witness> handle(node);
    EXPECT_EQ(director.nodeCount(), 4U);
    node.removeFromParent();
    EXPECT_EQ(director.nodeCount(), 1U);
    EXPECT_THAT(diary, ElementsAre("+node", "-node"));
    EXPECT_TRUE(scene.children().empty());
    // The node is off the tree but still alive, so code running inside it can finish; the next
    // tick frees it and empties the handle.
    EXPECT_EQ(handle.get(), &node);
    director.tick(0);
    EXPECT_FALSE(handle);
}

TEST_F(Stage, ANodeThatUpdatesIsCalledEachFrameOnlyWhileOnStage) {
    struct Counter : Node {
        // Asked for in the constructor, before the node is on any stage.
        Counter() { scheduleUpdate(); }
        void update(double seconds) override { total += seconds; }
        double total = 0;
    };
    Scene& scene = show();
    auto& counter = scene.add<Counter>();
    director.tick(0.5);
    director.push(std::make_unique<Scene>());
    director.tick(0.25);
    director.tick(0.25);
    director.pop();
    director.tick(0.125);
    // 0.5 + 0.125: the two ticks of 0.25 passed while another scene covered this one. These
    // fractions are exact in binary.
    EXPECT_DOUBLE_EQ(counter.total, 0.625);
}

TEST_F(Stage, TheDesignWidthIsFixedAndTheHeightFollowsTheWindow) {
    director.setWindowSize({1280, 2272});
    // The window is 1280 / 640 = 2 times the design width, so the height becomes 2272 / 2 = 1136.
    EXPECT_EQ(director.designSize(), (Size{640, 1136}));
    EXPECT_EQ(show().contentSize(), (Size{640, 1136}));
}

} // namespace
} // namespace vz::test
