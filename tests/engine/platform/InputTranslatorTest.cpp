/*
 * Hands made-up SDL events to an InputTranslator and checks the platform input that comes out,
 * without opening a window. All events go through feed(), so one scaling explains every expected
 * point: coordinates double, and y is turned to count up from the bottom. The translator remembers
 * the pressed button, the last mouse position and the fingers that are down, so the order of
 * events within a test matters. An event that means nothing to the game gives an empty optional.
 */
#include "engine/platform/InputTranslator.h"

#include <gmock/gmock.h>

#include <SDL.h>

namespace vz {
namespace {

using namespace input;
using Phase = Touch::Phase;

/// A window of 320 by 480 of SDL's coordinates that shows 640 by 960 design points.
struct InputTranslatorTest : testing::Test {
    InputTranslator translator;

    std::optional<PlatformInput> feed(const SDL_Event& event) {
        // The window's (160, 120) becomes x = 160 * 2 = 320 and y = 960 - 120 * 2 = 720.
        return translator.translate(event, {320, 480}, {640, 960});
    }

    std::optional<PlatformInput> mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        // Zeroing leaves `which` at 0, an ordinary mouse and not SDL_TOUCH_MOUSEID, whose events
        // are ignored.
        SDL_Event event{};
        event.type = type;
        // SDL_Event is a union, so only the member that belongs to the type is filled. `button`
        // plays no part in a motion.
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = button;
            event.button.x = x;
            event.button.y = y;
        }
        return feed(event);
    }

    std::optional<PlatformInput> window(SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = id;
        return feed(event);
    }
};

// Finger 0, the default, is the mouse; real fingers count from 1. The assertion comes before
// std::get, which would throw on another kind of input.
void expectTouch(const std::optional<PlatformInput>& input, Phase phase, Vec2 point, int finger = 0) {
    ASSERT_TRUE(input && std::holds_alternative<Touch>(*input));
    const auto& touch = std::get<Touch>(*input);
    EXPECT_EQ(touch.phase, phase);
    EXPECT_EQ(touch.finger, finger);
    EXPECT_EQ(touch.point, point);
}

TEST_F(InputTranslatorTest, TheMouseIsOneFingerWhileItsLeftButtonIsDown) {
    // Moving without a press is no touch, and neither is a press of the right button.
    EXPECT_FALSE(mouse(SDL_MOUSEMOTION, 10, 10));
    EXPECT_FALSE(mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
    expectTouch(mouse(SDL_MOUSEBUTTONDOWN, 160, 120), Phase::began, {320, 720});
    // The lower left corner of the window is the origin of the design; the release that follows is
    // at the opposite corner.
    expectTouch(mouse(SDL_MOUSEMOTION, 0, 480), Phase::moved, {0, 0});
    expectTouch(mouse(SDL_MOUSEBUTTONUP, 320, 0), Phase::ended, {640, 960});
    EXPECT_FALSE(mouse(SDL_MOUSEMOTION, 20, 20));

    // A press that the window loses is called off where the mouse was last.
    expectTouch(mouse(SDL_MOUSEBUTTONDOWN, 0, 0), Phase::began, {0, 960});
    expectTouch(window(SDL_WINDOWEVENT_FOCUS_LOST), Phase::cancelled, {0, 960});
    // The real release still arrives after the focus is lost, and must not end a touch that was
    // already cancelled.
    EXPECT_FALSE(mouse(SDL_MOUSEBUTTONUP, 0, 0));
}

TEST_F(InputTranslatorTest, FingersAreNumberedFromOneWhileDownAndTheMouseMadeOfThemIsIgnored) {
    const auto finger = [this](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return feed(event);
    };
    // SDL gives fingers as fractions of the window with y down: 0.25 * 640 = 160 and (1 - 0.75) *
    // 960 = 240. The id may be any number, so it is mapped to a small one.
    expectTouch(finger(SDL_FINGERDOWN, 0x7f001234, 0.25F, 0.75F), Phase::began, {160, 240}, 1);
    expectTouch(finger(SDL_FINGERDOWN, 5, 0.5F, 0.5F), Phase::began, {320, 480}, 2);
    expectTouch(finger(SDL_FINGERMOTION, 0x7f001234, 0.5F, 1), Phase::moved, {320, 0}, 1);
    expectTouch(finger(SDL_FINGERUP, 0x7f001234, 0.5F, 1), Phase::ended, {320, 0}, 1);
    // Number 1 is free again once its finger is lifted, although finger 2 is still down, so the
    // lowest free number is taken.
    expectTouch(finger(SDL_FINGERDOWN, 9, 0, 0), Phase::began, {0, 960}, 1);
    // An id that has been lifted is unknown again, and its motion is dropped.
    EXPECT_FALSE(finger(SDL_FINGERMOTION, 0x7f001234, 0, 0));

    SDL_Event event{};
    event.type = SDL_FINGERDOWN;

    // SDL can make touches out of the mouse and mouse events out of touches. Each made-up kind is
    // marked by its device id, and letting either through would count one press twice.
    event.tfinger.touchId = SDL_MOUSE_TOUCHID;
    EXPECT_FALSE(feed(event));
    SDL_Event fromTouch{};
    fromTouch.type = SDL_MOUSEBUTTONDOWN;
    fromTouch.button.button = SDL_BUTTON_LEFT;
    fromTouch.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_FALSE(feed(fromTouch));
}

TEST_F(InputTranslatorTest, TheWheelTurnsAtTheMouse) {
    (void)mouse(SDL_MOUSEMOTION, 160, 240);
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    // Only the precise value is set, so half steps must come from it. A flipped direction means
    // SDL has reversed the sign, and -1.5 is turned back into 1.5.
    event.wheel.preciseY = -1.5F;
    event.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    const auto input = feed(event);
    ASSERT_TRUE(input && std::holds_alternative<Wheel>(*input));
    EXPECT_EQ(std::get<Wheel>(*input).steps, 1.5);
    // The point comes from the motion above: (160, 240) doubled, with y turned over, is (320,
    // 480).
    EXPECT_EQ(std::get<Wheel>(*input).point, (Vec2{320, 480}));
}

TEST_F(InputTranslatorTest, EscapeIsTheBackKeyOnReleaseAndEditingKeysActAsTheyGoDown) {
    const auto key = [this](Uint32 type, SDL_Keycode code) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = code;
        return feed(event);
    };
    // The press of Escape gives nothing, so one stroke goes back once.
    EXPECT_FALSE(key(SDL_KEYDOWN, SDLK_ESCAPE));
    EXPECT_EQ(std::get<KeyPress>(*key(SDL_KEYUP, SDLK_ESCAPE)).key, Key::back);
    EXPECT_EQ(std::get<KeyPress>(*key(SDL_KEYUP, SDLK_AC_BACK)).key, Key::back);
    EXPECT_EQ(std::get<KeyPress>(*key(SDL_KEYUP, SDLK_RETURN)).key, Key::enter);
    EXPECT_EQ(std::get<Edit>(*key(SDL_KEYDOWN, SDLK_BACKSPACE)).key, EditKey::backspace);
    EXPECT_EQ(std::get<Edit>(*key(SDL_KEYDOWN, SDLK_HOME)).key, EditKey::home);
    // Backspace already acted when it went down; acting on the release too would delete twice.
    EXPECT_FALSE(key(SDL_KEYUP, SDLK_BACKSPACE));
    // Letters arrive as text events, so the key itself gives nothing.
    EXPECT_FALSE(key(SDL_KEYUP, SDLK_a));
}

TEST_F(InputTranslatorTest, TextAndCompositionComeAsTheInputMethodGivesThem) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // One character of three bytes in UTF-8, which has to come through unbroken.
    SDL_strlcpy(event.text.text, "\xE8\x88\xB9", sizeof event.text.text);
    EXPECT_EQ(std::get<Text>(*feed(event)).text, "\xE8\x88\xB9");
    // Clears the union, so that nothing of the text event is left in the next one.
    event = {};
    event.type = SDL_TEXTEDITING;
    SDL_strlcpy(event.edit.text, "fu", sizeof event.edit.text);
    // The caret is taken from `start`; 2 puts it behind both letters.
    event.edit.start = 2;
    const auto composition = std::get<Composition>(*feed(event));
    EXPECT_EQ(composition.text, "fu");
    EXPECT_EQ(composition.caret, 2);
}

TEST_F(InputTranslatorTest, TheWindowTellsOfMinimisingRestoringAndQuitting) {
    using Kind = WindowChange::Kind;
    EXPECT_EQ(std::get<WindowChange>(*window(SDL_WINDOWEVENT_MINIMIZED)).kind, Kind::minimised);
    EXPECT_EQ(std::get<WindowChange>(*window(SDL_WINDOWEVENT_RESTORED)).kind, Kind::restored);
    EXPECT_EQ(std::get<WindowChange>(*window(SDL_WINDOWEVENT_SIZE_CHANGED)).kind, Kind::resized);
    // Quitting is an SDL event of its own and not a window event, so it bypasses window(), yet it
    // comes out as a WindowChange too.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(std::get<WindowChange>(*feed(quit)).kind, Kind::quit);
}

} // namespace
} // namespace vz
