/*
 * Joins a `TextEdit`, which holds the text, to the shared focus and to the nodes that draw it. A
 * tap takes the focus when the finger lifts, and typed input then arrives through the `TextInput`
 * methods. Edits of the text run inside `change`, which calls the handler if the text differs
 * afterwards. Nothing is pushed to the label: `visit` compares and updates it at each draw.
 */
#include "engine/ui/TextField.h"

#include "core/Utf8.h"

#include <algorithm>

namespace vz {

namespace {

constexpr double BLINK_SECONDS = 0.5;
/// A placeholder shows in the text's colour, this much fainter.
constexpr double PLACEHOLDER_OPACITY = 0.55;

} // namespace

TextField::TextField(TextFocus& focus) : focus_(focus) {
    setClipping(true);
    every(BLINK_SECONDS, [this] { blink_ = !blink_; });
    // Does not swallow a tap elsewhere, which only ends the editing on its way to what it falls on.
    addTouchListener({.began =
                          [this](const Touch& touch) {
                              if (hits(touch.location) && !Panel::isClippedAway(*this, touch.location)) return true;
                              stopEditing();
                              return false;
                          },
                      .ended =
                          [this](const Touch& touch) {
                              // The finger must also lift on the field; one that slides off starts
                              // nothing.
                              if (hits(touch.location)) startEditing();
                          },
                      .swallows = true});
}

void TextField::setFont(FontLibrary& fonts, const FontSpec& font) {
    if (label_) label_->removeFromParent();
    if (caret_) caret_->removeFromParent();
    label_ = &add<TextBox>(fonts, font);
    label_->setAnchor({0, 0.5});
    // Neither box is given a width, so both keep the designed size and a width measured here holds
    // for the label too.
    measure_ = std::make_unique<TextBox>(fonts, font);
    caret_ = &add<DrawNode>();
    // Centred on the node's position: a font of size 20 gives a bar from -12 to 12.
    caret_->rect({0, -font.size * 0.6, 2, font.size * 1.2}, font.color);
}

void TextField::visit(DrawList& list, const Affine& parentWorld, double parentOpacity) {
    const Size size = contentSize();
    if (label_ && measure_) {
        // Texts are laid out again only when they change, not in every frame.
        if (std::string shown = shownText(); shown != label_->text()) label_->setText(std::move(shown));
        label_->setOpacity(showsPlaceholder() ? PLACEHOLDER_OPACITY : 1);
        // The caret stands after the committed text before it and any composition.
        std::string before = std::string(utf8::prefix(edit_.text(), edit_.caret())) + edit_.composition();
        if (before != measure_->text()) measure_->setText(std::move(before));
        const double caret = showsPlaceholder() ? 0 : measure_->textSize().width;
        const double room = size.width - 2 * PADDING;
        // A field 200 wide has room for 176. With the caret at 200 the text slides by 24, and the
        // caret lands at 12 - 24 + 200 = 188, just inside the right padding.
        const double slide = std::max(0.0, caret - room);
        label_->setPosition({PADDING - slide, size.height / 2});
        caret_->setPosition({PADDING - slide + caret, size.height / 2});
        caret_->setVisible(isEditing() && blink_);
    }
    Panel::visit(list, parentWorld, parentOpacity);
}

template <class Edit>
void TextField::change(Edit edit) {
    // Compares the committed text alone, so a composition, a refused character or a backspace at
    // the start calls no handler.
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
    // Set even when already editing, so that a tap shows the caret at once.
    blink_ = true;
    if (isEditing()) return;
    focus_.give(*this);
    if (onBegin_) onBegin_();
}

void TextField::stopEditing() {
    edit_.compose({});
    // Every field gets here on a tap elsewhere or on leaving the stage, so it must not clear a
    // focus that another field holds.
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
        // Ended before the handler runs, so that a handler which starts editing again is not
        // undone.
        stopEditing();
        if (onReturn_) onReturn_();
        return;
    }
}

} // namespace vz
