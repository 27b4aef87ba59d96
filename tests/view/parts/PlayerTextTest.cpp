/*
 * Checks how text written by other players is made fit to show: markup stays literal, control and
 * direction marks go, and length is counted in whole characters.
 */
#include "view/parts/PlayerText.h"

#include <gtest/gtest.h>

namespace vz::test {
namespace {

TEST(PlayerText, OthersWordsAreShownAsPlainCharactersCutToTheirRoom) {
    struct Case {
        const char* what;
        std::string text;
        bool keepLines;
        std::string shown;
    };
    // Literals are split after a hex escape because a following b would be read as another hex
    // digit. The limit of 100 exceeds every case, so only the character rules act here.
    const Case cases[] = {
        {"markup and format signs stand as they are", "<b>%s</b> {0}", false, "<b>%s</b> {0}"},
        {"a heading keeps to one line", "Fair\nwinds\tahead", false, "Fair winds ahead"},
        {"a body keeps its lines", "Fair\nwinds\r\n", true, "Fair\nwinds\n"},
        {"control and direction marks go",
         "a\x01\x7f"
         "b\u202e\u200bc",
         false, "abc"},
        {"an invalid byte shows the replacement mark",
         "a\xff"
         "b",
         false,
         "a\uFFFD"
         "b"},
        {"other scripts stand", "潮汐 Морской", false, "潮汐 Морской"},
    };
    for (const Case& each : cases) EXPECT_EQ(plainText(each.text, 100, each.keepLines), each.shown) << each.what;

    EXPECT_EQ(plainText(std::string(60'000, 'w'), 3000).size(), 3000U) << "a word without end is cut";
    EXPECT_EQ(plainText("潮汐潮汐", 2), "潮汐") << "whole characters are counted";
    EXPECT_EQ(plainText("åbc", 2), "åb");
    // Each invalid byte becomes one replacement mark and counts as one character, so three bytes
    // are cut to two marks.
    EXPECT_EQ(plainText("\xff\xff\xff", 2), "\uFFFD\uFFFD");
    EXPECT_EQ(lordName(std::string(30, 'n')), std::string(LONGEST_NAME, 'n'));
    // The direction mark vanishes but the line break turns into a space, which stays at the end.
    EXPECT_EQ(lordName("Ola\u202e\n"), "Ola ") << "a name keeps to one line, without direction marks";
}

} // namespace
} // namespace vz::test
