/*
 * Covers the geometry, drawing order, hit testing, lookup by name and drawing of nodes. Transforms
 * are checked from a table without any director, while the drawing tests put Block nodes on a
 * stage and read back the diary of names and the draw list. Angles are in degrees and turn
 * clockwise, with y running up.
 */
#include "engine/scene/Stage.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using testing::ElementsAre;

// One row of the transform table: the node's settings, a point in its content, and where that
// point lands. The world value leaves out the parent's own position, which the test adds.
struct Placement {
    const char* what;
    Vec2 position;
    Vec2 anchor;
    Vec2 scale;
    double rotation;
    Vec2 skew;
    Vec2 local;
    Vec2 world;

    // GoogleTest finds this by argument lookup and prints the name in place of the raw bytes.
    friend void PrintTo(const Placement& placement, std::ostream* out) { *out << placement.what; }
};

class Transforms : public testing::TestWithParam<Placement> {};

TEST_P(Transforms, MapTheContentIntoTheParentAndBack) {
    const Placement& p = GetParam();
    Node parent;
    // Not at the origin, so that a transform which ignores the parent fails in each row.
    parent.setPosition({100, 200});
    Node& node = parent.add();
    node.setContentSize({40, 20});
    node.setPosition(p.position);
    node.setAnchor(p.anchor);
    node.setScale(p.scale.x, p.scale.y);
    node.setRotation(p.rotation);
    node.setSkew(p.skew);

    const Vec2 world = node.toWorld(p.local);
    EXPECT_NEAR(world.x, p.world.x + 100, 1e-9) << p.what;
    EXPECT_NEAR(world.y, p.world.y + 200, 1e-9) << p.what;
    // The inverse has to bring the point back, which also tries it on flips and skews.
    const Vec2 back = node.toLocal(world);
    EXPECT_NEAR(back.x, p.local.x, 1e-9) << p.what;
    EXPECT_NEAR(back.y, p.local.y, 1e-9) << p.what;
}

// The content is 40 by 20 throughout. Scaled round its middle, the corner (40, 20) is (20, 10)
// from the anchor and lands at (20 * 2, 10 * 3) = (40, 30). A skew of 45 degrees shifts a point by
// its full distance along the other axis, since the tangent is 1. The last row demands the same
// 1e-9 precision at a large coordinate.
INSTANTIATE_TEST_SUITE_P(
    Node, Transforms,
    testing::Values(Placement{"moved", {5, 6}, {}, {1, 1}, 0, {}, {1, 2}, {6, 8}},
                    Placement{"anchored in the middle", {0, 0}, {0.5, 0.5}, {1, 1}, 0, {}, {20, 10}, {0, 0}},
                    Placement{"scaled round the anchor", {0, 0}, {0.5, 0.5}, {2, 3}, 0, {}, {40, 20}, {40, 30}},
                    Placement{"turned clockwise", {0, 0}, {}, {1, 1}, 90, {}, {10, 0}, {0, -10}},
                    Placement{"turned round the anchor", {0, 0}, {0.5, 0.5}, {1, 1}, 180, {}, {40, 20}, {-20, -10}},
                    Placement{"flipped by a negative scale", {0, 0}, {}, {-1, 1}, 0, {}, {10, 5}, {-10, 5}},
                    Placement{"skewed along x", {0, 0}, {}, {1, 1}, 0, {45, 0}, {0, 10}, {10, 10}},
                    Placement{"skewed along y", {0, 0}, {}, {1, 1}, 0, {0, 45}, {10, 0}, {10, 10}},
                    Placement{
                        "on the far side of the sea", {306000.25, 0}, {}, {1, 1}, 0, {}, {0.5, 0}, {306000.75, 0}}));

TEST_F(Stage, ChildrenDrawInZOrderThenInOrderOfArrivalAroundTheirParent) {
    std::vector<std::string> drawn;
    auto& parent = show().addChild(std::make_unique<Block>(&drawn));
    parent.setName("parent");
    for (const auto& [name, z] : {std::pair{"a", 1}, {"b", -1}, {"c", 0}, {"d", 1}, {"e", -1}}) {
        parent.addChild(std::make_unique<Block>(&drawn), z).setName(name);
    }
    // Moved after all have arrived, so the order has to be worked out anew; c goes from level with
    // the parent to last.
    parent.find("c")->setZOrder(2);

    director.frame(0, list);
    // Negative z comes before the parent. Equal z keeps the order of arrival: b before e, a before
    // d.
    EXPECT_THAT(drawn, ElementsAre("b", "e", "parent", "a", "d", "c"));
    EXPECT_LT(parent.find("e")->drawingOrder(), parent.drawingOrder());
    EXPECT_LT(parent.drawingOrder(), parent.find("a")->drawingOrder());
    EXPECT_LT(parent.find("d")->drawingOrder(), parent.find("c")->drawingOrder());
}

TEST(Node, AHitCountsTheEdgesAndFollowsTheTransformButNeverANodeScaledToNothing) {
    Node parent;
    parent.setPosition({100, 100});
    Node& node = parent.add();
    node.setContentSize({20, 10});
    // Clockwise, the 20 by 10 content now covers x from 100 to 110 and y from 80 to 100. Thus
    // (110, 80) is its far corner, and (110, 120) would be inside only if it turned the other way.
    node.setRotation(90);
    EXPECT_TRUE(node.hits({100, 100}));
    EXPECT_TRUE(node.hits({110, 80}));
    EXPECT_FALSE(node.hits({110, 120}));
    // Such a transform has no inverse, so no point can be mapped back into the content.
    node.setScale(0);
    EXPECT_FALSE(node.hits({100, 100}));
}

TEST(Node, FindsByNameAndByPathNearestFirst) {
    Node root;
    Node& panel = root.add();
    panel.setName("panel");
    Node& deep = panel.add().add();
    deep.setName("ok");
    Node& near = panel.add();
    near.setName("ok");
    root.add().setName("ok");

    // The deeper "ok" was added first, under an unnamed child, yet the direct child is found:
    // depth counts before arrival.
    EXPECT_EQ(panel.find("ok"), &near);
    // The path must pass through panel, so the "ok" directly under the root does not answer.
    EXPECT_EQ(root.find("panel/ok"), &near);
    EXPECT_EQ(root.find("panel/missing"), nullptr);
}

TEST_F(Stage, OpacityCascadesAndOnlyWhatReachesTheScreenIsSubmitted) {
    std::vector<std::string> drawn;
    Scene& scene = show();
    auto& parent = scene.addChild(std::make_unique<Block>(&drawn));
    parent.setName("parent");
    parent.setOpacity(0.5);
    auto& child = parent.addChild(std::make_unique<Block>(&drawn));
    child.setName("child");
    child.setOpacity(0.5);
    const auto block = [&](std::string name, Vec2 position, double rotation) {
        auto& added = scene.addChild(std::make_unique<Block>(&drawn));
        added.setName(std::move(name));
        added.setPosition(position);
        added.setRotation(rotation);
    };
    // Blocks are 10 wide. This one ends at x = -0.5, just off the left edge.
    block("outside", {-10.5, 100}, 0);
    block("across the edge", {-5, 100}, 0);
    // Turned by 45 degrees, its far corner points right and reaches -8 + 14.14 = 6.14. With -135
    // the same corner points left and nothing passes x = -8, so culling has to use the turned
    // shape.
    block("turned into view", {-8, 100}, 45);
    block("turned out of view", {-8, 100}, -135);
    block("above the top", {0, director.designSize().height + 1}, 0);

    director.frame(0, list);
    EXPECT_THAT(drawn, ElementsAre("parent", "child", "across the edge", "turned into view"));
    EXPECT_DOUBLE_EQ(child.displayedOpacity(), 0.25);
    // Four vertices to a quad, so index 4 opens the second one, the child's. The top byte is the
    // alpha: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(list.vertices()[4].color >> 24, packPremultiplied(WHITE, 0.25) >> 24);
}

TEST_F(Stage, QuadsOfOneTextureMakeOneBatchWhateverNodesTheyCameFrom) {
    Scene& scene = show();
    for (int i = 0; i < 10; ++i) scene.add().addChild(std::make_unique<Block>()).setPosition({i * 20.0, 0});
    // A different texture, which has to start a second batch.
    scene.addChild(std::make_unique<Block>(nullptr, 2));
    director.frame(0, list);
    ASSERT_EQ(list.batches().size(), 2U);
    // Ten quads of two triangles, six indices each.
    EXPECT_EQ(list.batches()[0].indexCount, 60U);
}

} // namespace
} // namespace vz::test
