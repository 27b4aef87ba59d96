#pragma once

#include <string>
#include <string_view>

namespace vz {

// What a lord may be called, the same for the rename box and for the server that keeps the name.

namespace lordName {

inline constexpr std::size_t SHORTEST = 3;
inline constexpr std::size_t LONGEST = 15;
/// The box holds one more, so that a name too long shows as such instead of being cut.
inline constexpr std::size_t BOX_LENGTH = 16;

/// The text without its runs of two or more colons, then without line breaks and bars, which the chat and the
/// reports use to split their lines.
[[nodiscard]] std::string clean(std::string_view text);
/// Between the shortest and the longest in characters, of well-formed text without control characters, and as
/// `clean` leaves it.
[[nodiscard]] bool isValid(std::string_view name);

} // namespace lordName

} // namespace vz
