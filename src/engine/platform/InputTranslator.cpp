/*
 * Maps one SDL event to at most one engine input. Positions are scaled to design points and
 * flipped so that y grows upwards. Mouse and fingers share one touch type: the mouse is finger 0,
 * and real fingers get small numbers from 1 that they keep until they lift. The button state, the
 * last mouse point and the finger map carry over between calls, so events have to come in the
 * order SDL gave them.
 */
#include "engine/platform/InputTranslator.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

namespace vz {

namespace {

using namespace input;

// Back and enter answer on release, and their press gives nothing, so holding them down does not
// repeat the action. Editing keys answer on press instead.
std::optional<PlatformInput> keyOf(SDL_Keycode code, bool released) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return released ? std::optional<PlatformInput>(KeyPress{Key::back}) : std::nullopt;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return released ? std::optional<PlatformInput>(KeyPress{Key::enter}) : std::nullopt;
    default: break;
    }
    // Editing acts as the key goes down, and again as it repeats.
    if (released) return std::nullopt;
    switch (code) {
    case SDLK_BACKSPACE: return Edit{EditKey::backspace};
    case SDLK_DELETE: return Edit{EditKey::deleteForward};
    case SDLK_LEFT: return Edit{EditKey::left};
    case SDLK_RIGHT: return Edit{EditKey::right};
    case SDLK_HOME: return Edit{EditKey::home};
    case SDLK_END: return Edit{EditKey::end};
    default: return std::nullopt;
    }
}

/// The clipboard as typed text: paste is Ctrl+V, or Command+V on a Mac.
std::optional<PlatformInput> paste() {
    // With text input off, the shortcut gives nothing, so a paste cannot turn up while no field is
    // being edited.
    if (!SDL_IsTextInputActive() || !SDL_HasClipboardText()) return std::nullopt;
    // SDL hands over a copy that the caller must release with `SDL_free`; the pointer does so on
    // both returns below.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    if (!text || !*text) return std::nullopt;
    return Text{text.get()};
}

} // namespace

std::optional<PlatformInput> InputTranslator::translate(const SDL_Event& event, Size windowSize, Size designSize) {
    // SDL counts y down from the top. With a 320 by 480 window and a 640 by 960 design, (80, 120)
    // becomes (160, 720).
    const auto design = [&](double x, double y) {
        return Vec2{x / windowSize.width * designSize.width, (1 - y / windowSize.height) * designSize.height};
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // A real finger arrives as a finger event as well; the mouse that SDL makes of it is ignored.
        if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        // Drops a press while already down and a release while already up, such as the release
        // that follows a press called off when the focus was lost.
        if (down == mouseDown_) return std::nullopt;
        mouseDown_ = down;
        mouse_ = design(event.button.x, event.button.y);
        return Touch{down ? Touch::Phase::began : Touch::Phase::ended, 0, mouse_};
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
        // Kept even while the button is up, because wheel events and the cancelled touch take
        // their point from here.
        mouse_ = design(event.motion.x, event.motion.y);
        if (!mouseDown_) return std::nullopt;
        return Touch{Touch::Phase::moved, 0, mouse_};
    case SDL_MOUSEWHEEL:
        if (event.wheel.which == SDL_TOUCH_MOUSEID || event.wheel.preciseY == 0) return std::nullopt;
        // A flipped wheel reports its steps with the sign reversed, so it is turned back here.
        return Wheel{mouse_,
                     event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY : event.wheel.preciseY};
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // A finger that SDL made out of the mouse; the mouse cases above have already reported it.
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
        const auto phase = event.type == SDL_FINGERDOWN ? Touch::Phase::began
                           : event.type == SDL_FINGERUP ? Touch::Phase::ended
                                                        : Touch::Phase::moved;
        // Finger positions come as fractions of the window, so its size is not needed: (0.25,
        // 0.75) in a 640 by 960 design gives (160, 240).
        const Vec2 point{event.tfinger.x * designSize.width, (1 - event.tfinger.y) * designSize.height};
        const auto known = fingers_.find(event.tfinger.fingerId);
        // A finger whose press was not seen has no number, so its moves and its lift are dropped.
        if (phase != Touch::Phase::began && known == fingers_.end()) return std::nullopt;
        // The number is copied out before the erase below, which makes `known` invalid.
        const int finger = known != fingers_.end() ? known->second : fingerFor(event.tfinger.fingerId);
        if (phase == Touch::Phase::ended) fingers_.erase(event.tfinger.fingerId);
        return Touch{phase, finger, point};
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const SDL_Keysym key = event.key.keysym;
        if (event.type == SDL_KEYDOWN && key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI))) return paste();
        return keyOf(key.sym, event.type == SDL_KEYUP);
    }
    case SDL_TEXTINPUT: return Text{event.text.text};
    case SDL_TEXTEDITING: return Composition{event.edit.text, event.edit.start};
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowChange{WindowChange::Kind::resized};
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return WindowChange{WindowChange::Kind::minimised};
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: return WindowChange{WindowChange::Kind::restored};
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A press that the window will never see end is called off, so that no button stays held.
            if (!mouseDown_) return std::nullopt;
            // Cleared so that a late release is ignored and the next press counts as a new one.
            mouseDown_ = false;
            return Touch{Touch::Phase::cancelled, 0, mouse_};
        default: return std::nullopt;
        }
    case SDL_APP_WILLENTERBACKGROUND: return WindowChange{WindowChange::Kind::minimised};
    case SDL_APP_DIDENTERFOREGROUND: return WindowChange{WindowChange::Kind::restored};
    case SDL_QUIT: return WindowChange{WindowChange::Kind::quit};
    default: return std::nullopt;
    }
}

// Numbers are reused: with 1 and 2 down, lifting 1 makes the next finger 1 again, not 3.
int InputTranslator::fingerFor(std::int64_t platformFinger) {
    // The smallest number that no finger down has; 0 is the mouse's.
    int finger = 1;
    while (std::ranges::any_of(fingers_, [finger](const auto& entry) { return entry.second == finger; })) ++finger;
    fingers_.emplace(platformFinger, finger);
    return finger;
}

} // namespace vz
