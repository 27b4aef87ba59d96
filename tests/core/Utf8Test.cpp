/*
 * UTF-8 is decoded one code point at a time from a shrinking view, and encoded again by appending.
 */
#include "core/Utf8.h"

#include <gtest/gtest.h>

namespace vz {
namespace {

TEST(Utf8, EachInvalidByteBecomesOneReplacementMark) {
    // Beyond the valid first case come a stray continuation byte, a cut sequence, an overlong form
    // and a surrogate, with one mark for each of their bytes.
    const std::pair<std::string_view, std::u32string> cases[] = {
        {"a\xC3\xA9\xE6\xB5\xB7\xF0\x9F\x90\x9F", U"a\u00E9\u6D77\U0001F41F"},
        {"\x80z", U"\uFFFDz"},
        {"\xE6\xB5", U"\uFFFD\uFFFD"},
        {"\xC0\xAF", U"\uFFFD\uFFFD"},
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
    };
    for (auto [text, expected] : cases) {
        std::u32string decoded;
        while (!text.empty()) decoded += utf8::take(text);
        EXPECT_EQ(decoded, expected);
    }
}

TEST(Utf8, AppendWritesWhatTakeReads) {
    const std::u32string codes = U"a\u00E9\u6D77\U0001F41F\u07FF\uFFFF";
    std::string text;
    for (const char32_t code : codes) utf8::append(text, code);
    std::u32string decoded;
    for (std::string_view rest = text; !rest.empty();) decoded += utf8::take(rest);
    EXPECT_EQ(decoded, codes);
    // Ten bytes hold the first four codes, of one, two, three and four bytes.
    EXPECT_EQ(text.substr(0, 10), "a\xC3\xA9\xE6\xB5\xB7\xF0\x9F\x90\x9F");
}

} // namespace
} // namespace vz
