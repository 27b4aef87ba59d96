#pragma once

#include "core/Geometry.h"
#include "engine/input/Key.h"
#include "engine/ui/TextInput.h"

#include <cstdint>
#include <string>
#include <variant>

namespace vz {

/// What the player did, as the engine hears it from the platform. Points are design points, origin at the lower left.
namespace input {

/// One finger. On a desktop the mouse is finger 0, down while its left button is held.
struct Touch {
    enum class Phase { began, moved, ended, cancelled };

    Phase phase = Phase::began;
    int finger = 0;
    Vec2 point;
};

/// The mouse wheel, which stands in for the pinch and scrolls lists. Steps are positive away from the player.
struct Wheel {
    Vec2 point;
    double steps = 0;
};

/// A key that came up: the game acts on release.
struct KeyPress {
    Key key = Key::back;
};

/// A key that edits the text of the field being edited. The return key comes as a `KeyPress`, since it also
/// plays the game while no field is being edited.
struct Edit {
    EditKey key = EditKey::backspace;
};

/// Text to insert where the caret is: typed, committed by an input method, or pasted.
struct Text {
    std::string text;
};

/// What an input method is composing and has not yet committed; empty when the composition ends.
struct Composition {
    std::string text;
    int caret = 0;
};

/// The window changed its size in pixels, was minimised or shown again, or the player asked to quit.
struct WindowChange {
    enum class Kind { resized, minimised, restored, quit };
    Kind kind = Kind::resized;
};

} // namespace input

using PlatformInput = std::variant<input::Touch, input::Wheel, input::KeyPress, input::Edit, input::Text,
                                   input::Composition, input::WindowChange>;

} // namespace vz
