/*
 * Converts between UTF-8 bytes and code points, one character at a time. `prefix` and `length`
 * both walk a shrinking view with `take`, so they agree on what counts as one character, broken
 * bytes included. `append` goes the other way and picks the byte count from the size of the code.
 */
#include "core/Utf8.h"

#include <array>
#include <bit>

namespace vz::utf8 {

char32_t take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const auto bytes = static_cast<std::size_t>(std::countl_one(lead));
    const std::string_view whole = text;
    // One byte goes before any check, so a failure below skips just the lead: loops over `take`
    // still end, and the next bytes are read afresh.
    text.remove_prefix(1);
    if (bytes == 0) return lead;
    if (bytes == 1 || bytes > 4 || bytes > whole.size()) return REPLACEMENT_MARK;

    char32_t code = lead & (0x7F >> bytes);
    for (const char byte : whole.substr(1, bytes - 1)) {
        if ((byte & 0xC0) != 0x80) return REPLACEMENT_MARK;
        code = code << 6 | (byte & 0x3F);
    }
    // Indexed by byte count: the least code that needs that many. C0 80 decodes to 0, below 0x80,
    // and is refused.
    constexpr std::array<char32_t, 5> smallest{0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < smallest[bytes] || code > 0x10FFFF || surrogate) return REPLACEMENT_MARK;
    text = whole.substr(bytes);
    return code;
}

std::string_view prefix(std::string_view text, std::size_t characters) {
    std::string_view rest = text;
    for (; characters > 0 && !rest.empty(); --characters) take(rest);
    return text.substr(0, text.size() - rest.size());
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) take(text);
    return count;
}

void append(std::string& text, char32_t code) {
    const auto put = [&](unsigned value) { text += static_cast<char>(value); };
    if (code < 0x80) {
        put(code);
    } else if (code < 0x800) {
        put(0xC0 | code >> 6);
        put(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        put(0xE0 | code >> 12);
        put(0x80 | (code >> 6 & 0x3F));
        put(0x80 | (code & 0x3F));
    } else {
        put(0xF0 | code >> 18);
        put(0x80 | (code >> 12 & 0x3F));
        put(0x80 | (code >> 6 & 0x3F));
        put(0x80 | (code & 0x3F));
    }
}

} // namespace vz::utf8
