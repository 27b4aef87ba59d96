/*
 * Checks the editing of text apart from any widget: what is let in, where the caret stands and how
 * a composition is shown. The strings mix characters of one to four bytes, because limits and
 * caret count characters while the text is stored as bytes.
 */
#include "engine/ui/TextEdit.h"

#include <gtest/gtest.h>

namespace vz {
namespace {

TEST(TextEdit, TheLimitCountsCharactersNotBytes) {
    TextEdit edit;
    edit.setMaxLength(4);
    edit.insert("h\xC3\xA9");
    // Two characters are in already, so the one of three bytes and the one of four fit and the "!"
    // is dropped.
    edit.insert("\xE6\xB5\xB7\xF0\x9F\x90\x9F!");
    EXPECT_EQ(edit.text(), "h\xC3\xA9\xE6\xB5\xB7\xF0\x9F\x90\x9F");
    EXPECT_EQ(edit.length(), 4U);
    edit.setMaxLength(2);
    EXPECT_EQ(edit.text(), "h\xC3\xA9");
    // The caret stood at 4 and is drawn back to the end of the shortened text.
    EXPECT_EQ(edit.caret(), 2U);
}

TEST(TextEdit, NumericModeTakesOnlyDigits) {
    TextEdit edit;
    edit.setText("a1b");
    // The mode also cleans the text that is already there.
    edit.setNumeric(true);
    EXPECT_EQ(edit.text(), "1");
    edit.insert("2x-3.\xD9\xA4");
    EXPECT_EQ(edit.text(), "123");
}

TEST(TextEdit, EditsAtTheCaretWithTheCompositionShownThere) {
    TextEdit edit;
    edit.insert("ac");
    edit.moveCaret(-1);
    edit.compose("\xE3\x81\x8B");
    // The literal is split because "c" would otherwise be read as one more hex digit of the
    // escape.
    EXPECT_EQ(edit.shown(), "a\xE3\x81\x8B"
                            "c");
    EXPECT_EQ(edit.text(), "ac");
    // Text that is put in takes the place of the composition.
    edit.insert("b");
    EXPECT_EQ(edit.shown(), "abc");
    edit.eraseBackward();
    edit.eraseForward();
    edit.moveCaret(-5);
    // The caret has stopped at 0, where there is nothing before it to erase.
    edit.eraseBackward();
    EXPECT_EQ(edit.text(), "a");
    EXPECT_EQ(edit.caret(), 0U);
}

TEST(TextEdit, APasteLosesLineBreaksAndInvalidBytesBecomeMarks) {
    TextEdit edit;
    edit.insert("one\ntwo\x80");
    // A lone continuation byte turns into the replacement character U+FFFD.
    EXPECT_EQ(edit.text(), "onetwo\xEF\xBF\xBD");
}

} // namespace
} // namespace vz
