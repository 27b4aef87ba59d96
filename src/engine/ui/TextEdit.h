#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vz {

/// The text of a field being edited: its caret, its limits, and what an input method is composing at the caret.
/// Lengths and caret positions count characters, not bytes, so a limit holds for any script.
class TextEdit {
public:
    /// Typing and pasting insert at the caret. What a limit or the numeric mode refuses is dropped, and the rest of
    /// the insertion goes in. Ends any composition.
    void insert(std::string_view typed);

    /// Replaces the whole text, as if it had been typed into an empty field.
    void setText(std::string_view text);

    /// Text that an input method shows at the caret before the player commits it; empty ends the composition.
    void compose(std::string_view pending);

    void eraseBackward();
    void eraseForward();
    void moveCaret(int characters);
    void moveCaretToStart() { caret_ = 0; }
    void moveCaretToEnd() { caret_ = text_.size(); }

    /// At most this many characters; 0 for no limit. A shorter limit cuts the text.
    void setMaxLength(std::size_t characters);
    /// Numeric fields take the digits 0 to 9 alone; switching it on drops the rest.
    void setNumeric(bool numeric);

    [[nodiscard]] std::string text() const { return encode(text_); }
    /// The text with the composition shown at the caret, as a field draws it.
    [[nodiscard]] std::string shown() const;
    [[nodiscard]] const std::string& composition() const { return composition_; }
    [[nodiscard]] std::size_t length() const { return text_.size(); }
    [[nodiscard]] std::size_t caret() const { return caret_; }
    [[nodiscard]] bool isEmpty() const { return text_.empty() && composition_.empty(); }
    [[nodiscard]] std::size_t maxLength() const { return maxLength_; }
    [[nodiscard]] bool isNumeric() const { return numeric_; }

private:
    [[nodiscard]] static std::string encode(std::u32string_view characters);
    [[nodiscard]] bool accepts(char32_t character) const;
    void refit();

    std::u32string text_;
    std::size_t caret_ = 0;
    std::string composition_;
    std::size_t maxLength_ = 0;
    bool numeric_ = false;
};

} // namespace vz
