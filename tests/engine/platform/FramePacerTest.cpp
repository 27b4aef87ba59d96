#include "engine/platform/FramePacer.h"

#include <gmock/gmock.h>

namespace vz {
namespace {

TEST(FramePacer, FramesComeAtMostSixtyASecondAndAStallIsNotMadeUp) {
    FramePacer pacer(0);
    double now = 0;
    int frames = 0;
    // A loop that waits as told, and whose frames take no time, begins 60 frames in a second.
    for (now += pacer.delay(now); now < 1 - 1e-9; now += pacer.delay(now)) {
        pacer.begin(now);
        ++frames;
    }
    EXPECT_EQ(frames, 60);
    EXPECT_NEAR(pacer.begin(now), FRAME_SECONDS, 1e-9);

    // A frame of half a second is followed by one whole interval, not by a burst of thirty.
    now += 0.5;
    EXPECT_EQ(pacer.delay(now), 0);
    EXPECT_NEAR(pacer.begin(now), 0.5, 1e-9);
    EXPECT_NEAR(pacer.delay(now), FRAME_SECONDS, 1e-9);
}

} // namespace
} // namespace vz
