/*
 * Feeds touches, keys, wheel turns and events to nodes on a stage and checks who hears them and in
 * what order. Listeners are asked from the topmost down, and one that answers true to a touch's
 * beginning has claimed that finger and hears the rest of it. Pads write what they hear into a
 * shared diary, which is then compared as a whole. Several cases change the stage from inside a
 * handler, since a dispatch must survive that.
 */
#include "engine/scene/Handle.h"
#include "engine/scene/Stage.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using testing::ElementsAre;

/// A square that claims the touches that land on it, writing what it hears into the diary.
class Pad : public Node {
public:
    Pad(std::vector<std::string>& diary, std::string name, bool swallows) {
        setName(std::move(name));
        setContentSize({100, 100});
        addTouchListener({.began =
                              [this, &diary](const Touch& touch) {
                                  // Written before the hit test, so the diary also shows pads that
                                  // were asked and refused. The name is read from the node, as the
                                  // parameter has been moved away.
                                  diary.push_back(this->name() + " began");
                                  return hits(touch.location);
                              },
                          .moved = [this, &diary](const Touch&) { diary.push_back(this->name() + " moved"); },
                          .ended = [this, &diary](const Touch&) { diary.push_back(this->name() + " ended"); },
                          .cancelled = [this, &diary](const Touch&) { diary.push_back(this->name() + " cancelled"); },
                          .swallows = swallows});
    }
};

struct Taps : Stage {
    std::vector<std::string> diary;
    Scene& scene = show();
    Input& input = director.input();

    Pad& pad(std::string name, bool swallows, Node* parent = nullptr, int z = 0) {
        return (parent ? *parent : scene).addChild(std::make_unique<Pad>(diary, std::move(name), swallows), z);
    }
    void tap(Vec2 at) {
        input.touchBegan(0, at);
        input.touchEnded(0, at);
    }
};

TEST_F(Taps, TheTopmostHearsFirstAndASwallowedTouchGoesNoFurther) {
    Pad& below = pad("below", true);
    pad("above", false, &below);
    pad("aside", true, nullptr, -1).setPosition({200, 0});
    pad("top", true, nullptr, 5).setPosition({50, 50});

    // The top pad starts at (50, 50), so it refuses (20, 20). The child above claims without
    // swallowing, so its parent is asked too; that one swallows, and "aside" hears nothing. At
    // (60, 60) the top pad swallows the touch at once.
    tap({20, 20});
    EXPECT_THAT(diary, ElementsAre("top began", "above began", "below began", "above ended", "below ended"));
    diary.clear();
    tap({60, 60});
    EXPECT_THAT(diary, ElementsAre("top began", "top ended"));
}

TEST_F(Taps, OnlyTheClaimersHearAFingerGoOnAndEachFingerOnItsOwn) {
    Pad& left = pad("left", true);
    Pad& right = pad("right", true);
    right.setPosition({200, 0});
    Touch last;
    // On one node the listener added later is asked first. This one claims without swallowing, so
    // the pad's own listener, which swallows, still gets the touch.
    left.addTouchListener({.began = [](const Touch&) { return true; }, .moved = [&](const Touch& t) { last = t; }});

    input.touchBegan(1, {10, 10});
    input.touchBegan(2, {210, 10});
    input.touchMoved(1, {20, 30});
    input.touchCancelled(2);
    input.touchEnded(1, {20, 30});
    EXPECT_THAT(diary,
                ElementsAre("right began", "left began", "right began", "left moved", "right cancelled", "left ended"));
    EXPECT_EQ(last.previous, (Vec2{10, 10}));
    EXPECT_EQ(last.start, (Vec2{10, 10}));
    EXPECT_EQ(input.touchCount(), 0U);
}

TEST_F(Taps, AHandlerMayRemoveItsOwnNodeAndANodeRemovedDuringADispatchIsNotCalled) {
    Pad& below = pad("below", true);
    Node& top = scene.add();
    // Added after "below" at the same height, this node is asked first. By the time "below" would
    // have its turn it is off the stage and is skipped. Removed nodes live until the frame ends,
    // so the handler may still use its own node.
    top.addTouchListener({.began = [&](const Touch&) {
        below.removeFromParent();
        top.removeFromParent();
        top.setName("still there until the frame ends");
        return false;
    }});
    // Higher than the others, this pad would be the first to write in the diary if hidden nodes
    // were asked.
    pad("hidden", true, nullptr, 3).setVisible(false);
    const Handle<Pad> handle(below);

    tap({10, 10});
    EXPECT_THAT(diary, ElementsAre());
    director.tick(0);
    EXPECT_FALSE(handle);
}

TEST_F(Taps, AButtonThatClosesItsOwnScreenLeavesTheOneBelowUntouched) {
    Scene& popup = director.push(std::make_unique<Scene>());
    director.tick(0);
    Pad& button = pad("button", true, &popup);
    button.addTouchListener({.began = [](const Touch&) { return true; },
                             .ended =
                                 [&](const Touch&) {
                                     // The second close must change nothing; if it popped whatever
                                     // is on top, the scene below would go too.
                                     popup.close();
                                     popup.close();
                                 }});
    pad("under", true);

    tap({10, 10});
    // No tick has passed since the close, yet the touch already reaches the scene below.
    input.touchBegan(0, {10, 10});
    EXPECT_THAT(diary, ElementsAre("button began", "button ended", "under began"));
    EXPECT_EQ(director.runningScene(), &scene);
    director.tick(0);
}

TEST_F(Taps, ANodeThatLeavesTheStageWhileItHoldsAFingerHearsItCancelled) {
    pad("held", true);
    pad("kept", true).setPosition({200, 0});
    input.touchBegan(1, {10, 10});
    input.touchBegan(2, {210, 10});
    // Finger 1 loses its pad by removal, finger 2 by the new scene covering its own. Each pad
    // hears a cancel, so the later endings find no claimer and write nothing.
    scene.find("held")->removeFromParent();
    director.push(std::make_unique<Scene>());
    director.tick(0);
    input.touchEnded(1, {10, 10});
    input.touchEnded(2, {210, 10});
    EXPECT_THAT(diary, ElementsAre("kept began", "held began", "kept began", "held cancelled", "kept cancelled"));
}

TEST_F(Taps, AScreenMadeOrUncoveredDuringAKeyDispatchDoesNotHearIt) {
    std::vector<std::string> keys;
    scene.addKeyListener([&](Key) {
        keys.push_back("root");
        return true;
    });
    scene.addKeyListener([&](Key key) {
        // Later listeners are asked first here too, and false hands the key on to the one that
        // writes "root".
        if (key != Key::back) return false;
        Scene& next = director.push(std::make_unique<Scene>());
        next.addKeyListener([&next, &keys](Key) {
            keys.push_back("next");
            next.close();
            return true;
        });
        return true;
    });

    // The first press pushes the new scene, whose listener does not hear it. The second is heard
    // there and closes that scene, without reaching the one uncovered. Enter then passes down to
    // "root".
    input.keyReleased(Key::back);
    input.keyReleased(Key::back);
    input.keyReleased(Key::enter);
    EXPECT_THAT(keys, ElementsAre("next", "root"));
}

TEST_F(Taps, TheWheelGoesToTheTopmostListenerThatTakesIt) {
    std::vector<std::string> turns;
    const auto listener = [&](Node& node, std::string name) {
        // The name is captured by value, because the listener outlives this helper's parameter.
        node.addWheelListener([&turns, &node, name](Vec2 at, double steps) {
            turns.push_back(fmt::format("{} {}", name, steps));
            return node.hits(at);
        });
    };
    listener(pad("list", true), "list");
    listener(pad("top", true, nullptr, 1), "top");
    scene.find("top")->setPosition({0, 60});

    input.wheelTurned({10, 10}, 2);
    input.wheelTurned({10, 70}, -1);
    EXPECT_THAT(turns, ElementsAre("top 2", "list 2", "top -1"));
}

TEST_F(Taps, AThrowingHandlerIsLoggedAndTheTouchGoesOn) {
    pad("below", true);
    // Being on top, this listener throws before "below" is asked. A throw claims nothing, so the
    // touch goes on down.
    scene.add().addTouchListener({.began = [](const Touch&) -> bool { throw std::runtime_error("began failed"); }});
    tap({10, 10});
    EXPECT_THAT(diary, ElementsAre("below began", "below ended"));
    expectedErrors = 1;
}

struct Ping {
    int value = 0;
};

TEST_F(Taps, SubscriptionsHearTopmostFirstAndMissWhatComesWhileTheirSceneIsCovered) {
    EventBus bus(log);
    std::vector<int> heard;
    Node& low = scene.add();
    Node& high = scene.add();
    low.listen<Ping>(bus, [&](const Ping& ping) { heard.push_back(ping.value * 10); });
    high.listen<Ping>(bus, [&](const Ping& ping) { heard.push_back(ping.value); });
    // The first ping gives 1 from the higher node, then 10 from the lower. The second comes while
    // the scene is covered and is not kept for later. By the third only the lower node is left,
    // giving 30.
    bus.dispatch(Ping{1});
    director.push(std::make_unique<Scene>());
    director.tick(0);
    bus.dispatch(Ping{2});
    director.pop();
    director.tick(0);
    high.removeFromParent();
    bus.dispatch(Ping{3});
    EXPECT_THAT(heard, ElementsAre(1, 10, 30));
}

} // namespace
} // namespace vz::test
