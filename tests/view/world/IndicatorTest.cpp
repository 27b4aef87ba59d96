/*
 * Checks the arrow at the window's edge that shows where the castle lies, by moving the view with
 * setTile and reading rotation, place, label and visibility.
 */
#include "view/world/Indicator.h"
#include "engine/scene/Label.h"
#include "view/ScreenStage.h"

namespace vz::test {
namespace {

struct IndicatorTest : ScreenStage {
    static constexpr Size WINDOW{640, 960};
    IndicatorTest() : ScreenStage(WINDOW) {}

    Indicator arrow{engine->textures(), engine->fonts(), WINDOW, {100, 100}};
};

TEST_F(IndicatorTest, PointsFromTheCastleTowardsTheViewOnTheRightEdge) {
    struct Case {
        Vec2 centre;
        std::string label;
        double rotation;
        Vec2 position;
        double labelScale;
    };
    const double h = WINDOW.height;
    // The angle is measured from the castle's middle, (100.5, 100.5). For (110, 100) the way is
    // (1280, -576) map pixels, which gives atan(0.45) = 24.2277 degrees and a length of 1403.6,
    // shown as 28 km. On the side edges 90 degrees spread over the heights 250 to 810.
    for (const Case& c : std::vector<Case>{
             {{110, 100}, "28 km", 24.2277, {0, 250 + 69.2277 * (h - 400) / 90}, 1},
             {{95, 95}, "14 km", -90, {320, 250}, -1},
             {{90, 100}, "29 km", -151.1892, {640, 350.7328}, -1},
         }) {
        arrow.setTile(c.centre.x, c.centre.y);
        EXPECT_TRUE(arrow.isVisible());
        EXPECT_EQ(arrow.label().text(), c.label);
        EXPECT_NEAR(arrow.rotation(), c.rotation, 1e-3);
        EXPECT_NEAR(arrow.position().x, c.position.x, 1e-2);
        EXPECT_NEAR(arrow.position().y, c.position.y, 1e-2);
        EXPECT_EQ(arrow.label().scaleX(), c.labelScale);
    }
}

TEST_F(IndicatorTest, HidesWhileTheCastleIsNearAndAfterTheCastleMoved) {
    arrow.setTile(100.5, 100.5);
    EXPECT_FALSE(arrow.isVisible());
    // Half a window away on both axes, in map pixels, still counts as near whatever the zoom.
    arrow.setTile(100.5 + 320.0 / 256 + 480.0 / 128, 100.5 - 320.0 / 256 + 480.0 / 128);
    EXPECT_FALSE(arrow.isVisible());
    arrow.setTile(130, 100);
    EXPECT_TRUE(arrow.isVisible());
    arrow.updateCoordinate({130, 100});
    EXPECT_FALSE(arrow.isVisible());
    // Thirty tiles from the old castle, this hides the arrow only if the new place is used.
    arrow.setTile(130.5, 100.5);
    EXPECT_FALSE(arrow.isVisible());
}

} // namespace
} // namespace vz::test
