/*
 * A real engine is run without a screen or sound device, by pushing SDL events into the queue and
 * then asking the engine to take them or to run frames. The tests observe what comes out at the
 * other end: listener calls, edited text, drawn frame counts, timers and the saved store. Opening
 * can fail, so a test that needs the engine asserts it first and prints the error text.
 */
#include "engine/Engine.h"

#include "engine/base/Time.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/ScratchFolder.h"
#include "engine/platform/TextInputMethod.h"
#include "engine/scene/Director.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/TextField.h"

#include <gmock/gmock.h>

#include <SDL.h>

#include <cstdlib>

namespace vz {
namespace {

/// A whole engine in an offscreen window of 320 by 480, which shows 640 by 960 design points.
struct EngineTest : testing::Test {
    // Members are destroyed in reverse order, so the engine goes before the log and the folder it
    // was given.
    ScratchFolder folder;
    Log log;
    std::unique_ptr<Engine> engine;
    std::string error;

    void open() {
        Engine::Options options{VAZEROZ_PACKAGED, folder / "data", {.size = {320, 480}, .vsync = false}};
        engine = Engine::create(log, options, error);
    }

    // SDL reads these variables when it starts its video and audio, so they have to be set before
    // open().
    EngineTest() {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    // The assertion returns from this helper alone: after a failed push the test carries on,
    // marked as failed. SDL copies the event, so callers can go on changing theirs and push it
    // again.
    static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
};

TEST_F(EngineTest, ThePlatformsEventsReachTheListenersOfTheRunningScene) {
    open();
    ASSERT_TRUE(engine) << error;
    auto& scene = engine->director().replace(std::make_unique<Scene>());
    std::vector<std::string> heard;
    auto& button = scene.add<Node>();
    button.setContentSize({640, 960});
    button.addTouchListener({
        .began =
            [&](const Touch& touch) {
                // The comma operator records the touch first and then returns true from the
                // listener.
                return heard.push_back(fmt::format("began {} {}", touch.location.x, touch.location.y)), true;
            },
        .ended =
            [&](const Touch& touch) {
                heard.push_back(fmt::format("ended {} {}", touch.location.x, touch.location.y));
            },
        .swallows = true,
    });
    button.addKeyListener([&](Key key) { return heard.push_back(key == Key::back ? "back" : "enter"), true; });
    button.addWheelListener([&](Vec2, double steps) { return heard.push_back(fmt::format("wheel {}", steps)), true; });
    engine->frame(FRAME_SECONDS);

    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    // Window pixels count from the top, design points from the bottom, two to a pixel. So 80,120
    // becomes 160 and 960 - 240 = 720, and the release at 240 becomes 480.
    event.button.x = 80;
    event.button.y = 120;
    push(event);
    event.type = SDL_MOUSEBUTTONUP;
    event.button.y = 240;
    push(event);
    event = {};
    event.type = SDL_KEYUP;
    // The escape key arrives as Key::back, and on its release.
    event.key.keysym.sym = SDLK_ESCAPE;
    push(event);
    event = {};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.preciseY = 2;
    push(event);
    // Pushed events only wait in SDL's queue until this call hands them out, in the order they
    // were pushed.
    engine->takePlatformEvents();
    EXPECT_THAT(heard, testing::ElementsAre("began 160 720", "ended 160 480", "back", "wheel 2"));
}

// The input method opens once a frame has run after editing starts, and the return key closes it
// again.
TEST_F(EngineTest, WhatIsTypedGoesToTheFieldBeingEditedWhileTheInputMethodIsOpen) {
    open();
    ASSERT_TRUE(engine) << error;
    auto& scene = engine->director().replace(std::make_unique<Scene>());
    auto& field = scene.add<TextField>(engine->textFocus());
    field.setContentSize({300, 40});
    int returns = 0;
    field.onReturn([&returns] { ++returns; });
    std::vector<Key> keys;
    scene.addKeyListener([&keys](Key key) { return keys.push_back(key), true; });
    engine->frame(FRAME_SECONDS);
    EXPECT_FALSE(engine->textInputMethod().isOpen());

    field.startEditing();
    engine->frame(FRAME_SECONDS);
    ASSERT_TRUE(engine->textInputMethod().isOpen());
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, "Ahoy!", sizeof event.text.text);
    push(event);
    event = {};
    // Backspace acts when pressed and takes the exclamation mark off, whereas return acts when
    // released.
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_BACKSPACE;
    push(event);
    event.type = SDL_KEYUP;
    event.key.keysym.sym = SDLK_RETURN;
    push(event);
    engine->takePlatformEvents();
    EXPECT_EQ(field.text(), "Ahoy");
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(engine->textInputMethod().isOpen());

    // With no field being edited, the return key plays the game.
    push(event);
    engine->takePlatformEvents();
    EXPECT_THAT(keys, testing::ElementsAre(Key::enter));
}

// Height is the limit: 768 points at the design's ratio of 2 to 3 give a width of 512. An empty
// size in the options must still open, and the design size stays 640 by 960.
TEST_F(EngineTest, AWindowOfNoSizeIsTheLargestPortraitOneThatFits) {
    // The offscreen display is 1024 by 768: too low for 640 by 960, so the window keeps the design's shape.
    EXPECT_EQ(Engine::fittingWindow(), (Size{512, 768}));
    engine = Engine::create(log, {VAZEROZ_PACKAGED, folder / "data", {.size = {}, .vsync = false}}, error);
    ASSERT_TRUE(engine) << error;
    EXPECT_EQ(engine->director().designSize(), (Size{640, 960}));
}

TEST_F(EngineTest, TextIsMadeAtTheWindowsPixelsPerDesignPoint) {
    open();
    ASSERT_TRUE(engine) << error;
    // 320 pixels across show 640 design points.
    EXPECT_EQ(engine->fonts().scale(), 0.5);
}

TEST_F(EngineTest, AMinimisedWindowDrawsNothingWhileTimersGoOn) {
    open();
    ASSERT_TRUE(engine) << error;
    auto& scene = engine->director().replace(std::make_unique<Scene>());
    int beats = 0;
    scene.every(0.5, [&beats] { ++beats; });
    engine->frame(FRAME_SECONDS);
    // The count is noted after one ordinary frame, so that the later checks measure the difference
    // alone.
    const auto drawn = engine->framesDrawn();

    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_MINIMIZED;
    push(event);
    engine->takePlatformEvents();
    // Together with the frame above this is 61 frames, a little over one second, so the
    // half-second timer beats twice.
    for (int frame = 0; frame < 60; ++frame) engine->frame(FRAME_SECONDS);
    EXPECT_EQ(engine->framesDrawn(), drawn);
    EXPECT_EQ(beats, 2);

    // The event's type is still SDL_WINDOWEVENT, so changing the inner code is enough.
    event.window.event = SDL_WINDOWEVENT_RESTORED;
    push(event);
    engine->takePlatformEvents();
    engine->frame(FRAME_SECONDS);
    EXPECT_EQ(engine->framesDrawn(), drawn + 1);
}

TEST_F(EngineTest, TheFrameWritesWhatTheStoreWasGiven) {
    open();
    ASSERT_TRUE(engine) << error;
    engine->store().setText("host", "127.0.0.1:7001");
    engine->frame(FRAME_SECONDS);
    // A second store on the same file proves that the value reached the disk, not just the
    // engine's memory.
    EXPECT_EQ(KeyValueStore(log, folder / "data/values.json").text("host"), "127.0.0.1:7001");
}

TEST_F(EngineTest, TheLoopFramesUntilTheGameOrThePlayerQuits) {
    open();
    ASSERT_TRUE(engine) << error;
    engine->director().replace(std::make_unique<Scene>());
    int frames = 0;
    // An interval of zero calls the handler once a frame.
    auto counting = engine->director().scheduler().every(0, [&](double) {
        if (++frames == 5) engine->quit();
    });
    engine->run();
    EXPECT_EQ(frames, 5);
    // Calling quit does not cut the current frame short: the fifth one is still drawn before run()
    // returns.
    EXPECT_EQ(engine->framesDrawn(), 5U);

    SDL_Event event{};
    event.type = SDL_QUIT;
    push(event);
    // A quit event already waiting ends the loop before another frame is counted. It also shows
    // that run() can be entered again after it has returned.
    engine->run();
    EXPECT_EQ(frames, 5);
}

TEST_F(EngineTest, WithoutADisplayThereIsOneClearLineAndNoEngine) {
    // The video stays up for the run once opened, and a test before this one in the process may have opened it.
    SDL_Quit();
    ::setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    open();
    EXPECT_FALSE(engine);
    EXPECT_THAT(error, testing::HasSubstr("display"));
    // The message has to stay on one line.
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

} // namespace
} // namespace vz
