#include "view/mail/MailText.h"

#include "protocol/MailRecords.h"

#include <gtest/gtest.h>

namespace vz::test {
namespace {

TEST(MailText, ALetterThatIsJsonShowsItsTextValues) {
    MailRecord letter{.title = {.texts = {"Harbour", "notice"}}};
    EXPECT_EQ(mailHeading(letter), "Harbour notice");
    letter.title.text = "Fair winds";
    EXPECT_EQ(mailHeading(letter), "Fair winds");
    EXPECT_EQ(mailBody({.texts = {"Sail early.", "Mind the reefs."}}), "Sail early.\nMind the reefs.");
    EXPECT_EQ(mailBody({.text = "Plain words"}), "Plain words");
    EXPECT_EQ(mailBody({}), "");
}

} // namespace
} // namespace vz::test
