#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vz::utf8 {

inline constexpr char32_t REPLACEMENT_MARK = 0xFFFD;

/// Takes one character off the front of a text that is not empty. An invalid byte gives the replacement mark.
char32_t take(std::string_view& text);

/// The first `characters` characters of the text.
[[nodiscard]] std::string_view prefix(std::string_view text, std::size_t characters);

[[nodiscard]] std::size_t length(std::string_view text);

/// Writes one character at the end of the text.
void append(std::string& text, char32_t code);

} // namespace vz::utf8
