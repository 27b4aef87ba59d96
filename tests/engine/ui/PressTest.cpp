/*
 * Attaches Press to plain nodes and drives it with touches sent through the director's input. The
 * callbacks count clicks and record each change of the pressed look, so a test sees what the user
 * would see and what the game would get. Covered are the move limit, leaving and re-entering the
 * node, clipping, and whether a touch also reaches listeners beneath.
 */
#include "engine/ui/Press.h"

#include "engine/ui/Panel.h"

#include "engine/input/Input.h"
#include "engine/scene/Stage.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using testing::ElementsAre;

/// Pads of 100 by 100 points at (100, 100) that count their clicks, and a finger that goes through given points.
struct Pressing : Stage {
    Scene& scene = show();
    // Pads hang below one node so that they can be removed or hidden together.
    Node& holder = scene.add<Node>();
    int clicks = 0;
    std::vector<bool> looks;
    bool enabled = true;

    Node& pad(PressRules rules) {
        Node& node = holder.add<Node>();
        node.setContentSize({100, 100});
        node.setPosition({100, 100});
        Press::attach(node, std::move(rules),
                      {.enabled = [this] { return enabled; },
                       .pressChanged = [this](bool pressed) { looks.push_back(pressed); },
                       .clicked = [this] { ++clicks; }});
        return node;
    }

    // The first point is sent both as the beginning and as a move, so a path of one point is a tap
    // with a move of no distance. The path must not be empty.
    void touch(std::initializer_list<Vec2> path) {
        Input& input = director.input();
        input.touchBegan(0, *path.begin());
        for (const Vec2 point : path) input.touchMoved(0, point);
        input.touchEnded(0, *std::prev(path.end()));
    }
};

TEST_F(Pressing, ATapClicksOnceAndAStrayingFingerNot) {
    struct Case {
        const char* what;
        std::optional<double> moveLimit;
        std::initializer_list<Vec2> path;
        int clicks;
    };
    // The edge belongs to the pad, so (100, 200) clicks. The limit itself is still allowed: from
    // (150, 150) to (156, 158) is 6 across and 8 up, exactly 10. A touch that has once passed the
    // limit stays lost even if it returns, unlike one that merely left the pad.
    const Case cases[] = {
        {"a tap", std::nullopt, {{150, 150}}, 1},
        {"a tap on the edge", std::nullopt, {{100, 200}}, 1},
        {"a tap beside it", std::nullopt, {{99, 150}}, 0},
        {"dragged out and lifted there", std::nullopt, {{150, 150}, {250, 150}}, 0},
        {"dragged out and back in", std::nullopt, {{150, 150}, {250, 150}, {160, 150}}, 1},
        {"moved exactly the limit", 10.0, {{150, 150}, {156, 158}}, 1},
        {"moved past the limit", 10.0, {{150, 150}, {161, 150}}, 0},
        {"moved past the limit and back", 10.0, {{150, 150}, {170, 150}, {150, 150}}, 0},
    };
    for (const Case& each : cases) {
        clicks = 0;
        // A pad left from the case before would lie in the same place and compete for the touch.
        holder.removeAllChildren();
        pad({.moveLimit = each.moveLimit});
        touch(each.path);
        EXPECT_EQ(clicks, each.clicks) << each.what;
    }
}

TEST_F(Pressing, TheLookFollowsTheFingerOutAndBackIn) {
    pad({});
    touch({{150, 150}, {250, 150}, {260, 150}, {160, 150}});
    // Pressed, left at 250, no new report at 260, pressed again at 160, and released on lifting.
    EXPECT_THAT(looks, ElementsAre(true, false, true, false));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pressing, DisabledHiddenOrClippedNodesRefuseTheTouch) {
    // The clip is in the scene's points, not the pad's own: height 140 is on the pad but above 130
    // and is refused, 120 is inside both.
    pad({.clip = Rect{0, 0, 400, 130}});
    enabled = false;
    touch({{150, 120}});
    enabled = true;
    holder.setVisible(false);
    touch({{150, 120}});
    holder.setVisible(true);
    touch({{150, 140}});
    EXPECT_EQ(clicks, 0);
    // A refused touch must not even flash the pressed look.
    EXPECT_TRUE(looks.empty());
    touch({{150, 120}});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pressing, APartThatAClippingPanelHidesIsNotPressed) {
    auto& view = scene.add<Panel>();
    view.setContentSize({400, 150});
    view.setClipping(true);
    Node& row = view.add<Node>();
    row.setContentSize({100, 100});
    row.setPosition({100, 100});
    Press::attach(row, {}, {.clicked = [this] { ++clicks; }});
    // The row reaches up to 200 but the panel shows only 150 of it. No clip rule is given, so the
    // panel's own clipping has to be what refuses the touch.
    touch({{150, 160}});
    EXPECT_EQ(clicks, 0);
    touch({{150, 140}});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pressing, ARowThatDoesNotSwallowLetsTheListBeneathFollowTheDrag) {
    int beneath = 0;
    // Counts the touch and claims it, since the count is above zero after the increment.
    scene.addTouchListener({.began = [&](const Touch&) { return ++beneath > 0; }});
    pad({.moveLimit = 10, .swallows = false});
    touch({{150, 150}, {150, 200}});
    // The new pad swallows by default and lies over the first, so the listener's count stays at 1.
    // The first drag of 50 points went past its limit and gave no click.
    pad({});
    touch({{150, 150}});
    EXPECT_EQ(beneath, 1);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace vz::test
