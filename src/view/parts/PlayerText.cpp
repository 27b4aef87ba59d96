/*
 * Decodes text one code point at a time, keeps or replaces each by its range, and re-encodes the
 * result; lordName is the same pass with the name limit.
 */
#include "view/parts/PlayerText.h"

#include "core/Utf8.h"

namespace vz {

std::string plainText(std::string_view text, std::size_t characters, bool keepLines) {
    std::string plain;
    for (std::size_t counted = 0; !text.empty() && counted < characters;) {
        const char32_t code = utf8::take(text);
        const bool control = code < 0x20 || (code >= 0x7F && code < 0xA0) || (code >= 0x200B && code <= 0x200F) ||
                             (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
        // Tab and newline are also below 0x20, so both are tested before the control branch, which
        // would drop them.
        if (code == U'\n' && keepLines) {
            plain += '\n';
        } else if (code == U'\t' || code == U'\n') {
            plain += ' ';
        } else if (control) {
            // Skips the count below, so dropped characters use up none of the limit.
            continue;
        } else {
            utf8::append(plain, code);
        }
        ++counted;
    }
    return plain;
}

std::string lordName(std::string_view nick) {
    return plainText(nick, LONGEST_NAME);
}

} // namespace vz
