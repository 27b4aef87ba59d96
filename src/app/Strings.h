#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace vz {

/// "hh:mm:ss" below ten days, the hours running past 24; from ten days on "Nd hh:mm:ss".
[[nodiscard]] std::string formatTime(std::int64_t seconds);

/// "%Y-%m-%d %H:%M:%S" in the device's time zone.
[[nodiscard]] std::string formatDate(std::time_t time);

/// The decimal text with "," between groups of three digits of the whole part.
[[nodiscard]] std::string formatNumber(std::int64_t number);
[[nodiscard]] std::string formatNumber(double number);

/// The plain number below 1000, then one decimal of thousands, millions or billions: 1.5K, 2.5M, 1.0B.
[[nodiscard]] std::string shortNumber(double number);

/// The number of characters, each one's length taken from its first byte alone.
[[nodiscard]] std::size_t utf8len(std::string_view text);

/// The pieces between separators, empty ones dropped.
[[nodiscard]] std::vector<std::string_view> split(std::string_view text, char separator);

/// Without leading and trailing spaces, tabs, carriage returns and line feeds.
[[nodiscard]] std::string_view trim(std::string_view text);

/// The largest whole number not above the number plus one half.
[[nodiscard]] std::int64_t roundHalfUp(double number);

} // namespace vz
