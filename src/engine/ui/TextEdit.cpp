/*
 * Edits a line of text held as whole characters, with UTF-8 only at its borders. Typing, `setText`
 * and `refit` all pass through `insert`, the one place where the limit and the numeric mode are
 * applied. The composition stays apart from the text and joins it only in `shown`.
 */
#include "engine/ui/TextEdit.h"

#include "core/Utf8.h"

#include <algorithm>
#include <utility>

namespace vz {

void TextEdit::insert(std::string_view typed) {
    composition_.clear();
    std::u32string accepted;
    while (!typed.empty()) {
        const char32_t character = utf8::take(typed);
        // Refused characters do not count towards the limit: numeric with a limit of 3 turns
        // "1a2b3" into "123".
        if (maxLength_ != 0 && text_.size() + accepted.size() >= maxLength_) break;
        if (accepts(character)) accepted += character;
    }
    text_.insert(caret_, accepted);
    caret_ += accepted.size();
}

void TextEdit::setText(std::string_view text) {
    text_.clear();
    caret_ = 0;
    insert(text);
}

void TextEdit::compose(std::string_view pending) {
    composition_ = pending;
}

void TextEdit::eraseBackward() {
    if (caret_ == 0) return;
    text_.erase(--caret_, 1);
}

void TextEdit::eraseForward() {
    if (caret_ < text_.size()) text_.erase(caret_, 1);
}

void TextEdit::moveCaret(int characters) {
    // Signed, so that a step left from 0 gives -1 and is clamped, where an unsigned caret would
    // wrap round.
    const auto target = static_cast<std::ptrdiff_t>(caret_) + characters;
    caret_ = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(target, 0, static_cast<std::ptrdiff_t>(text_.size())));
}

void TextEdit::setMaxLength(std::size_t characters) {
    maxLength_ = characters;
    refit();
}

void TextEdit::setNumeric(bool numeric) {
    numeric_ = numeric;
    refit();
}

std::string TextEdit::shown() const {
    return encode(std::u32string_view(text_).substr(0, caret_)) + composition_ +
           encode(std::u32string_view(text_).substr(caret_));
}

std::string TextEdit::encode(std::u32string_view characters) {
    std::string text;
    text.reserve(characters.size());
    for (const char32_t character : characters) utf8::append(text, character);
    return text;
}

bool TextEdit::accepts(char32_t character) const {
    if (numeric_) return character >= U'0' && character <= U'9';
    // Line breaks and other controls would break the one-line field; a paste may carry them.
    return character >= 0x20 && character != 0x7F;
}

// Types the old text again into an emptied field under the new rules, which also ends any
// composition. The caret must be 0 meanwhile, as inserting past the end of a string throws. It
// returns to its old number or the new end: "a1b2" made numeric with the caret at 4 gives "12" and
// 2.
void TextEdit::refit() {
    const std::u32string before = std::exchange(text_, {});
    const std::size_t caret = caret_;
    caret_ = 0;
    insert(encode(before));
    caret_ = std::min(caret, text_.size());
}

} // namespace vz
