/*
 * Opens windows through SDL drivers chosen by an environment variable, to check the failure
 * message, the kept shape and the pixels read back without needing a screen.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <cstdlib>

namespace vz {
namespace {

TEST(Window, WithoutADisplayOpeningFailsWithOneLineThatSaysSo) {
    // Set before opening, because SDL reads it when its video part starts.
    setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    std::string error;
    EXPECT_FALSE(Window::open({}, error));
    EXPECT_THAT(error, testing::StartsWith("no display: "));
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

TEST(Window, ResizedItKeepsItsPortraitShapeAndReadsBackWhatWasDrawn) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    const auto window = Window::open({.size = {320, 480}, .vsync = false}, error);
    ASSERT_TRUE(window) << error;
    EXPECT_EQ(window->pixelSize(), (Size{320, 480}));
    // Resizes behind the Window's back, so keepShape() has to find the new size itself: 400 * 480
    // / 320 = 600.
    SDL_SetWindowSize(SDL_GetWindowFromID(window->id()), 400, 400);
    window->keepShape();
    EXPECT_EQ(window->pixelSize(), (Size{400, 600})) << "the new width kept, the height brought back to the shape";
    const Image frame = window->capture();
    EXPECT_EQ(frame.width, 400);
    EXPECT_EQ(frame.at(5, 5)[3], 255) << "a captured frame is opaque";
}

} // namespace
} // namespace vz
