/*
 * Formats times and numbers for display and measures, splits and trims text, all in functions that
 * keep no state. Both formatNumber overloads put their digits through groupThousands. split and
 * trim return views into the caller's text, which must outlive them.
 */
#include "app/Strings.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace vz {

std::string formatTime(std::int64_t seconds) {
    constexpr std::int64_t TEN_DAYS = 864000;
    const std::int64_t minutes = seconds / 60 % 60;
    // 863999 seconds give "239:59:59", and one second more gives "10d 00:00:00".
    if (seconds < TEN_DAYS) return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, minutes, seconds % 60);
    return fmt::format("{}d {:02}:{:02}:{:02}", seconds / 86400, seconds / 3600 % 24, minutes, seconds % 60);
}

std::string formatDate(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    std::array<char, 32> text{};
    return {text.data(), std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &local)};
}

namespace {

std::string groupThousands(std::string text) {
    const std::size_t start = text.starts_with('-') ? 1 : 0;
    std::size_t end = text.find('.');
    if (end == std::string::npos) end = text.size();
    // Commas go in from right to left, so the positions still to come do not shift. In
    // "-1234567.5" they land at 5 and then at 2, giving "-1,234,567.5"; `start` keeps a comma from
    // following the sign.
    for (std::size_t at = end; at > start + 3;) text.insert(at -= 3, 1, ',');
    return text;
}

} // namespace

std::string formatNumber(std::int64_t number) {
    return groupThousands(std::to_string(number));
}

std::string formatNumber(double number) {
    return groupThousands(fmt::format("{}", number));
}

std::string shortNumber(double number) {
    if (number < 1000) return fmt::format("{}", number);
    if (number < 1e6) return fmt::format("{:.1f}K", number / 1e3);
    if (number < 1e9) return fmt::format("{:.1f}M", number / 1e6);
    return fmt::format("{:.1f}B", number / 1e9);
}

std::size_t utf8len(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // A stray continuation byte counts as one character. A character cut off at the end counts
        // once, as `at` then passes the size and the loop stops.
        at += lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : lead < 0xFC ? 5 : 6;
    }
    return count;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        // Without a further separator the end is clamped to the size, so the last piece is taken
        // whole and the text becomes empty.
        const std::size_t end = std::min(text.find(separator), text.size());
        if (end > 0) pieces.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = text.find_first_not_of(BLANKS);
    // Past this line some character is not blank, so the search from the back must find one.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::int64_t roundHalfUp(double number) {
    // Halves go up for negative numbers too: -2.5 becomes -2, where std::round would give -3.
    return static_cast<std::int64_t>(std::floor(number + 0.5));
}

} // namespace vz
