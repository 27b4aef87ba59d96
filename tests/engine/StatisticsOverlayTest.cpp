/*
 * Frame times are fed in by hand to check the averaged rate, and the drawn figures are checked for
 * batching and place.
 */
#include "engine/StatisticsOverlay.h"

#include <gmock/gmock.h>

namespace vz {
namespace {

TEST(StatisticsOverlay, TheRateIsRenewedTwiceASecondFromTheFramesCounted) {
    StatisticsOverlay overlay;
    for (int frame = 0; frame < 30; ++frame) overlay.count(1.0 / 60);
    EXPECT_NEAR(overlay.framesPerSecond(), 60, 1e-6);
    // A slow stretch shows once its half second is over, not before.
    for (int frame = 0; frame < 10; ++frame) overlay.count(0.04);
    EXPECT_NEAR(overlay.framesPerSecond(), 60, 1e-6);
    // These bring the stretch to 13 frames in 0.52 s, past the half second, and 13 / 0.52 is 25.
    for (int frame = 0; frame < 3; ++frame) overlay.count(0.04);
    EXPECT_NEAR(overlay.framesPerSecond(), 25, 1e-9);
    EXPECT_EQ(overlay.text(12), "FPS 25.0\nCALLS 12");
}

TEST(StatisticsOverlay, TheFiguresAreOneBatchInTheLowerLeftCorner) {
    StatisticsOverlay overlay;
    DrawList list;
    list.begin({0, 0, 640, 960});
    overlay.draw(list, 7);
    ASSERT_EQ(list.batches().size(), 1U);
    EXPECT_GT(list.vertices().size(), 40U);
    // Checks every corner, so that no glyph strays out of the 120 by 60 area.
    for (const Vertex& vertex : list.vertices()) {
        EXPECT_LE(vertex.x, 120);
        EXPECT_LE(vertex.y, 60);
    }
}

} // namespace
} // namespace vz
