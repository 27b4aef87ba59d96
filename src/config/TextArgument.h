#pragma once

#include <fmt/format.h>

#include <concepts>
#include <string>
#include <string_view>

namespace vz {

/// One value put into a format text. It is written once, as it is: a value from a player is never read as a format.
class TextArgument {
public:
    template <class Number>
    requires std::integral<Number> || std::floating_point<Number> TextArgument(Number number)
        : text_(fmt::to_string(number)) {}                 // NOLINT(google-explicit-constructor)
    TextArgument(std::string_view text) : text_(text) {}   // NOLINT(google-explicit-constructor)
    TextArgument(const std::string& text) : text_(text) {} // NOLINT(google-explicit-constructor)
    TextArgument(const char* text) : text_(text) {}        // NOLINT(google-explicit-constructor)

    [[nodiscard]] const std::string& text() const { return text_; }

private:
    std::string text_;
};

} // namespace vz
