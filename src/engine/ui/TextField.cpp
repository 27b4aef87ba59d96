#include "engine/ui/TextField.h"

#include "engine/ui/Panel.h"

namespace vz {

TextField::TextField(TextFocus& focus) : focus_(focus) {
    // Does not swallow a tap elsewhere, which only ends the editing on its way to what it falls on.
    addTouchListener({.began =
                          [this](const Touch& touch) {
                              if (hits(touch.location) && !Panel::isClippedAway(*this, touch.location)) return true;
                              stopEditing();
                              return false;
                          },
                      .ended =
                          [this](const Touch& touch) {
                              if (hits(touch.location)) startEditing();
                          },
                      .swallows = true});
}

template <class Edit>
void TextField::change(Edit edit) {
    const std::string before = edit_.text();
    edit();
    if (edit_.text() != before && onChange_) onChange_();
}

void TextField::setText(std::string_view text) {
    change([&] { edit_.setText(text); });
}

std::string TextField::shownText() const {
    return showsPlaceholder() ? placeholder_ : edit_.shown();
}

void TextField::startEditing() {
    if (!isEditing()) focus_.give(*this);
}

void TextField::stopEditing() {
    edit_.compose({});
    if (isEditing()) focus_.clear();
}

void TextField::insertText(std::string_view text) {
    change([&] { edit_.insert(text); });
}

void TextField::composeText(std::string_view text) {
    edit_.compose(text);
}

void TextField::editKey(EditKey key) {
    switch (key) {
    case EditKey::backspace: return change([this] { edit_.eraseBackward(); });
    case EditKey::deleteForward: return change([this] { edit_.eraseForward(); });
    case EditKey::left: return edit_.moveCaret(-1);
    case EditKey::right: return edit_.moveCaret(1);
    case EditKey::home: return edit_.moveCaretToStart();
    case EditKey::end: return edit_.moveCaretToEnd();
    case EditKey::enter:
        stopEditing();
        if (onReturn_) onReturn_();
        return;
    }
}

} // namespace vz
