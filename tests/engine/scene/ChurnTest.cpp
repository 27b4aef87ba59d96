/*
 * Stress test that lets nodes change the tree from inside their own callbacks for 600 frames. The
 * animate function gives a node a timer and a touch listener, both of which call act, and act
 * makes a random change that may create more nodes through animate. Each round sends one touch and
 * then runs a frame, so changes come both from input and from timers.
 */
#include "engine/action/Actions.h"
#include "engine/base/Time.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Stage.h"

#include <functional>
#include <random>

namespace vz::test {
namespace {

// Under the sanitizers this proves the lifetime rules as a whole: nodes whose timers, actions and touch handlers
// remove themselves and each other, grow children and open and close screens, frame after frame.
TEST_F(Stage, HandlersThatTearTheTreeApartNeverReachFreedMemory) {
    // A fixed seed repeats the same choices on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    const auto chance = [&](unsigned range) { return static_cast<unsigned>(random() % range); };
    Scene& root = show();
    // Handles, not pointers: most of these nodes are freed along the way, and get then returns
    // null.
    std::vector<Handle<Node>> known;
    int acts = 0;

    // Declared ahead of act because the two call each other; it is filled in below, before act
    // first runs.
    std::function<void(Node&)> animate;
    const auto act = [&](Node& node) {
        ++acts;
        switch (chance(12)) {
        case 0: node.removeFromParent(); break;
        case 1:
            // known cannot be empty here, as animate records a node before giving it any handler;
            // chance(0) would divide by zero.
            if (Node* other = known[chance(static_cast<unsigned>(known.size()))].get()) other->removeFromParent();
            break;
        case 2:
        case 6:
            // Two children at a time would grow without bound, so growth stops near 200 nodes.
            if (director.nodeCount() < 200) {
                animate(node.add());
                animate(node.add());
            }
            break;
        case 3:
            if (director.depth() < 4) animate(director.push(std::make_unique<Scene>()));
            break;
        case 4: {
            Node* top = &node;
            while (top->parent()) top = top->parent();
            // A branch already detached ends in a plain node, which fails the cast. The root scene
            // is spared so the stack keeps its bottom.
            if (auto* scene = dynamic_cast<Scene*>(top); scene && scene != &root) scene->close();
            break;
        }
        // The second step refers to the node that the first has just removed.
        case 5: node.run(sequence(removeSelf(), call([&node] { node.setName("removed"); }))); break;
        default: node.setName("acted"); break;
        }
    };
    animate = [&](Node& node) {
        // Large enough to take in the touch at (320, 480), so many nodes compete for it.
        node.setContentSize({640, 960});
        known.emplace_back(node);
        // Fires every one to five frames.
        node.every((1 + chance(5)) * FRAME_SECONDS, [&act, &node] { act(node); });
        node.addTouchListener({.began =
                                   [&act, &node, &chance](const Touch&) {
                                       act(node);
                                       return chance(2) == 0;
                                   },
                               .ended = [&act, &node](const Touch&) { act(node); },
                               .swallows = chance(2) == 0});
    };
    for (int i = 0; i < 20; ++i) animate(root.add());

    for (int frame = 0; frame < 600; ++frame) {
        // Supplies new nodes steadily, since removals could otherwise empty the running scene.
        if (frame % 4 == 0) animate(director.runningScene()->add());
        director.input().touchBegan(0, {320, 480});
        director.input().touchEnded(0, {320, 480});
        director.frame(FRAME_SECONDS, list);
    }
    // Guards against passing merely because nothing happened.
    EXPECT_GT(acts, 1000);
}

} // namespace
} // namespace vz::test
