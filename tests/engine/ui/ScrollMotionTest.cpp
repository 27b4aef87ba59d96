/*
 * Drives ScrollMotion by hand, without any widget: press, drag and release stand for the finger,
 * and step lets the time pass. Dragging has to be mixed with steps, because the speed of a fling
 * comes from how far the finger moved in the frames just before release. The tests check gliding,
 * the spring at the ends, timed scrolling and zooming.
 */
#include "engine/ui/ScrollMotion.h"

#include "engine/base/Time.h"

#include <gtest/gtest.h>

namespace vz {
namespace {

/// A list of 640 by 5000 points seen through a view of 640 by 960, showing its top.
struct ListMotion : testing::Test {
    ListMotion() {
        motion.setViewSize({640, 960});
        motion.setContentSize({640, 5000});
        // The top shows at 960 - 5000 = -4040 and the bottom at 0, so the offset grows as the list
        // is pushed up.
        motion.setOffset({0, -4040});
    }

    void frames(int count) {
        for (int frame = 0; frame < count; ++frame) motion.step(FRAME_SECONDS);
    }

    /// Drags one finger straight up by `each` points a frame.
    void dragUp(double from, int steps, double each) {
        motion.press({320, from});
        for (int step = 1; step <= steps; ++step) {
            // The frame passes before the move, so no time lies between the last move and a
            // release that follows directly.
            frames(1);
            motion.drag({320, from + step * each});
        }
    }

    ScrollMotion motion;
};

TEST_F(ListMotion, AFlungListGlidesOnAndSlowsDown) {
    dragUp(100, 5, 20);
    EXPECT_DOUBLE_EQ(motion.offset().y, -3940);
    motion.release();
    double last = motion.offset().y;
    // Large enough that the first glide step passes the comparison below.
    double lastStep = 1e9;
    for (int frame = 0; frame < 20; ++frame) {
        frames(1);
        const double moved = motion.offset().y - last;
        EXPECT_GT(moved, 0);
        EXPECT_LT(moved, lastStep);
        last = motion.offset().y;
        lastStep = moved;
    }
    frames(300);
    EXPECT_FALSE(motion.isMoving());
    // The glide has to carry the list more than 300 points beyond where the finger left it.
    EXPECT_GT(motion.offset().y, -3940 + 300);
    EXPECT_EQ(motion.offset().x, 0);
}

TEST_F(ListMotion, AFingerThatStopsBeforeLiftingDoesNotFling) {
    dragUp(100, 5, 20);
    // Ten frames without a move use up the speed, so the release starts nothing.
    frames(10);
    motion.release();
    frames(1);
    EXPECT_DOUBLE_EQ(motion.offset().y, -3940);
    EXPECT_FALSE(motion.isMoving());
}

TEST_F(ListMotion, PulledPastTheEndItSpringsBackOnlyWithBounce) {
    for (const bool bounce : {true, false}) {
        motion.setBounce(bounce);
        motion.setOffset({0, 0});
        dragUp(100, 10, 10);
        // The first step starts at the end; the other nine pull against it at half speed.
        EXPECT_DOUBLE_EQ(motion.offset().y, bounce ? 55 : 0);
        // The finger rests before it lifts, so what follows is the spring alone and no fling.
        frames(10);
        motion.release();
        frames(60);
        EXPECT_DOUBLE_EQ(motion.offset().y, 0);
        EXPECT_FALSE(motion.isMoving());
    }
}

TEST_F(ListMotion, AFlingIntoTheEndOvershootsAndReturns) {
    // The drag of 5 times 20 points uses up the 100 that are left, so the release happens right at
    // the end with the speed still on.
    motion.setOffset({0, -100});
    dragUp(100, 5, 20);
    motion.release();
    double furthest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        frames(1);
        furthest = std::max(furthest, motion.offset().y);
    }
    EXPECT_GT(furthest, 10);
    EXPECT_DOUBLE_EQ(motion.offset().y, 0);
}

TEST_F(ListMotion, AnAnimatedScrollArrivesOnTime) {
    motion.scrollTo({0, -2000}, 0.5);
    // Fifteen frames fall short of the half second, and the sixteen after them carry past it.
    frames(15);
    EXPECT_GT(motion.offset().y, -4040);
    EXPECT_LT(motion.offset().y, -2000);
    frames(16);
    EXPECT_DOUBLE_EQ(motion.offset().y, -2000);
    // A target beyond the content is brought back to the nearest end, here 0.
    motion.scrollTo({0, 9000}, 0.5);
    frames(31);
    EXPECT_DOUBLE_EQ(motion.offset().y, 0);
}

TEST(ScrollMotion, APinchZoomsWithinItsLimitsAboutTheFingers) {
    ScrollMotion motion;
    motion.setAxes(ScrollMotion::Axes::both);
    motion.setViewSize({640, 960});
    motion.setContentSize({3000, 3000});
    motion.setZoomLimits(0.6, 1.4);
    // Far enough from the edges that keeping the content in view doesn't shift the offset at
    // either zoom limit.
    motion.setOffset({-1000, -1000});
    const Vec2 focus{320, 480};
    // The point of the content that lies under the focus, in unzoomed points: at zoom 1 it is
    // (1320, 1480).
    const auto underFocus = [&] { return (focus - motion.offset()) / motion.zoom(); };
    const Vec2 before = underFocus();

    motion.press({300, 480});
    motion.pinch({300, 480}, {340, 480});
    // The middle of the fingers stays at the focus throughout. Spreading them from 40 to 60 points
    // asks for 1.5 and is held at 1.4, and closing them to 20 asks for less than 0.6.
    motion.pinch({290, 480}, {350, 480});
    EXPECT_DOUBLE_EQ(motion.zoom(), 1.4);
    motion.pinch({310, 480}, {330, 480});
    EXPECT_DOUBLE_EQ(motion.zoom(), 0.6);
    // Compared with a tolerance, since the multiplying and dividing by the zoom leaves rounding
    // errors.
    EXPECT_NEAR(underFocus().x, before.x, 1e-9);
    EXPECT_NEAR(underFocus().y, before.y, 1e-9);
    motion.release();
    EXPECT_FALSE(motion.isMoving());
}

} // namespace
} // namespace vz
