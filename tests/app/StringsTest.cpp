/*
 * Checks the text helpers for times, numbers, splitting, trimming and rounding. They are plain
 * functions, so each check compares one result with the expected value, mostly at the edges where
 * the form of the output changes.
 */
#include "app/Strings.h"

#include <gmock/gmock.h>

namespace vz {
namespace {

using testing::ElementsAre;

TEST(Strings, NumbersAndTimesReadAsThePlayerExpects) {
    // 864000 seconds are ten days: one second less still reads as 239 hours, and from there on
    // days are split off. The unit of a short number is chosen before rounding, so 999999 gives
    // 1000.0K and not 1.0M.
    const std::pair<std::string, std::string> cases[] = {
        {formatTime(3661), "01:01:01"},
        {formatTime(864000 - 1), "239:59:59"},
        {formatTime(864000), "10d 00:00:00"},
        {formatTime(0), "00:00:00"},
        {formatNumber(std::int64_t{2980000}), "2,980,000"},
        {formatNumber(std::int64_t{-3000}), "-3,000"},
        {formatNumber(std::int64_t{999}), "999"},
        {formatNumber(3000.5), "3,000.5"},
        {formatNumber(std::int64_t{-100}), "-100"},
        {shortNumber(999), "999"},
        {shortNumber(1500), "1.5K"},
        {shortNumber(999999), "1000.0K"},
        {shortNumber(2500000), "2.5M"},
        {shortNumber(1000000000), "1.0B"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Strings, TextHelpersCountSplitAndTrim) {
    EXPECT_EQ(utf8len("abc\xC3\xA9"), 4U);
    // A last character that claims more bytes than remain still counts once.
    EXPECT_EQ(utf8len("a\xF0\x9F"), 2U);
    EXPECT_THAT(split("a::b", ':'), ElementsAre("a", "b"));
    EXPECT_TRUE(split("", ':').empty());
    EXPECT_EQ(trim(" \t ahoy \r\n"), "ahoy");
    EXPECT_EQ(trim(" \n"), "");
    // Halves go up, towards the larger number, for negative values too.
    EXPECT_EQ(roundHalfUp(2.5), 3);
    EXPECT_EQ(roundHalfUp(-2.5), -2);
}

} // namespace
} // namespace vz
