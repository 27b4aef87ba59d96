#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vz {

// What a screen shows of the text that other players wrote: plain characters only, cut to what it can hold.

/// The longest name of a lord or an alliance that a screen shows.
inline constexpr std::size_t LONGEST_NAME = 20;

/// The text with its control and direction characters dropped (line breaks too, unless kept) and invalid bytes
/// shown as the replacement mark, cut after `characters` whole characters.
[[nodiscard]] std::string plainText(std::string_view text, std::size_t characters, bool keepLines = false);

/// A lord's or an alliance's name as the screens show it.
[[nodiscard]] std::string lordName(std::string_view nick);

} // namespace vz
