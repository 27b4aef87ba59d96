/*
 * Checks how a letter's title and body become the text shown: plain text is used as it is,
 * separate values are joined, and a long heading is cut.
 */
#include "view/mail/MailText.h"

#include "protocol/MailRecords.h"

#include <gtest/gtest.h>

namespace vz::test {
namespace {

TEST(MailText, ALetterThatIsJsonShowsItsTextValues) {
    MailRecord letter{.title = {.texts = {"Harbour", "notice"}}};
    EXPECT_EQ(mailHeading(letter), "Harbour notice");
    // Once plain text is set it wins over the values, which are still in the record.
    letter.title.text = "Fair winds";
    EXPECT_EQ(mailHeading(letter), "Fair winds");
    EXPECT_EQ(mailBody({.texts = {"Sail early.", "Mind the reefs."}}), "Sail early.\nMind the reefs.");
    EXPECT_EQ(mailBody({.text = "Plain words"}), "Plain words");
    EXPECT_EQ(mailBody({}), "");
}

TEST(MailText, AHeadingTooLongIsCutWithAnEllipsis) {
    const MailRecord storm{.title = {.text = "Storm warning for the western isles"}};
    EXPECT_EQ(mailHeading(storm), "Storm warning for the western\u2026");
    // The limit counts the ellipsis too: 16 leaves 15 characters of the title plus the mark. The
    // title has 35 characters, so a limit of 35 cuts nothing.
    EXPECT_EQ(mailHeading(storm, 16), "Storm warning f\u2026");
    EXPECT_EQ(mailHeading(storm, 35), "Storm warning for the western isles") << "one that fits is whole";
    const MailRecord waves{.title = {.text = "\u00e9\u00e9\u00e9\u00e9"}};
    EXPECT_EQ(mailHeading(waves, 3), "\u00e9\u00e9\u2026") << "characters, not bytes, are counted";
}

} // namespace
} // namespace vz::test
