#pragma once

#include "core/Geometry.h"

#include <cstdint>
#include <string_view>

namespace vz {

/// The keys that edit a text rather than play the game.
enum class EditKey : std::uint8_t { backspace, deleteForward, left, right, home, end, enter };

/// What the engine sends to the field being edited, from the system's text input and its input methods.
class TextInput {
public:
    /// Committed text: typed, chosen from an input method, or pasted.
    virtual void insertText(std::string_view text) = 0;
    /// What an input method is composing, shown at the caret until it is committed; empty when it gives up.
    virtual void composeText(std::string_view text) = 0;
    virtual void editKey(EditKey key) = 0;
    /// Puts a whole text in place of the present one, as if it had been typed into an empty field.
    virtual void replaceText(std::string_view text) = 0;
    /// Where the field lies on the screen in design points, so that an input method can keep clear of it.
    [[nodiscard]] virtual Rect inputArea() const = 0;

protected:
    ~TextInput() = default;
};

} // namespace vz
