/*
 * Taps and types into a text field through a shared TextFocus. A tap on the field makes it the
 * target, and text and keys then go to whatever the focus holds, not to the field directly. The
 * tests follow when the focus is gained and lost, and what the field keeps and shows of the text
 * sent to it.
 */
#include "engine/ui/TextField.h"

#include "engine/input/Input.h"
#include "engine/scene/Stage.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

/// A field of 300 by 60 points at the lower left, and the focus that the engine would hold.
struct Typing : Stage {
    Scene& scene = show();
    // Declared before the field, which is built with a reference to it.
    TextFocus focus;
    TextField& field = scene.add<TextField>(focus);

    Typing() { field.setContentSize({300, 60}); }

    void tap(Vec2 at) {
        director.input().touchBegan(0, at);
        director.input().touchEnded(0, at);
    }
    /// Sends text as the engine does: to whichever field has the focus.
    void type(std::string_view text) {
        // Typing without a focus fails the test here instead of going through a null pointer.
        ASSERT_NE(focus.target(), nullptr);
        focus.target()->insertText(text);
    }
};

TEST_F(Typing, ATapStartsTheEditingAndATapElsewhereEndsIt) {
    EXPECT_FALSE(focus.isEditing());
    tap({150, 30});
    EXPECT_EQ(focus.target(), &field);
    type("Ahoy");
    // Well above the field's 60 points, so it ends the editing but keeps the text.
    tap({150, 300});
    EXPECT_FALSE(focus.isEditing());
    EXPECT_EQ(field.text(), "Ahoy");

    int returns = 0;
    field.onReturn([&] { ++returns; });
    tap({10, 10});
    focus.target()->editKey(EditKey::enter);
    EXPECT_EQ(returns, 1);
    // Enter calls the handler and also gives up the focus.
    EXPECT_FALSE(focus.isEditing());

    tap({10, 10});
    // A field that leaves the scene while being edited must let go of the focus, or typed text
    // would go to a node that is gone.
    field.removeFromParent();
    EXPECT_EQ(focus.target(), nullptr);
}

TEST_F(Typing, TheLimitCountsCharactersAndNumericModeRefusesLetters) {
    field.setMaxLength(5);
    int changes = 0;
    field.onChange([&] { ++changes; });
    tap({150, 30});
    type("\xE6\xB5\xB7\xE7\x9B\x97");
    // Two characters are in, so three more fit: the one of four bytes, the space and the "s".
    type("\xF0\x9F\x90\x9F ship");
    EXPECT_EQ(field.text(), "\xE6\xB5\xB7\xE7\x9B\x97\xF0\x9F\x90\x9F s");
    type("x");
    // The refused "x" leaves the text as it was and so isn't reported as a change.
    EXPECT_EQ(changes, 2);

    field.setText("");
    field.setNumeric(true);
    type("12a3.4");
    EXPECT_EQ(field.text(), "1234");
    focus.target()->editKey(EditKey::backspace);
    EXPECT_EQ(field.text(), "123");
}

TEST_F(Typing, TheCompositionShowsAtTheCaretAndThePlaceholderOnlyWhenEmpty) {
    field.setPlaceholder("Say something");
    EXPECT_EQ(field.shownText(), "Say something");
    tap({150, 30});
    focus.target()->composeText("\xE3\x81\x8B");
    // A composition is enough to hide the placeholder, though the text itself is still empty.
    EXPECT_EQ(field.shownText(), "\xE3\x81\x8B");
    type("\xE8\x8A\xB1");
    EXPECT_EQ(field.shownText(), "\xE8\x8A\xB1");
    // Exchanges the whole text, where insertText would add at the caret.
    focus.target()->replaceText("Anchors");
    EXPECT_EQ(field.text(), "Anchors");
}

} // namespace
} // namespace vz::test
