/*
 * Cleans and checks lord names; `isValid` refuses what `clean` would change instead of mending it.
 */
#include "config/LordName.h"

#include "core/Utf8.h"

namespace vz::lordName {

std::string clean(std::string_view text) {
    std::string cleaned;
    // Going byte by byte is sound for UTF-8, as the bytes looked for never occur inside a longer
    // character.
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == ':') {
            std::size_t run = at;
            while (run < text.size() && text[run] == ':') ++run;
            if (run - at == 1) cleaned += ':';
            at = run;
            continue;
        }
        if (text[at] != '\n' && text[at] != '\r' && text[at] != '|') cleaned += text[at];
        ++at;
    }
    return cleaned;
}

bool isValid(std::string_view name) {
    if (clean(name) != name) return false;
    std::size_t characters = 0;
    // Counts characters, not bytes: fifteen characters of three bytes each still fit.
    for (std::string_view rest = name; !rest.empty(); ++characters) {
        const char32_t code = utf8::take(rest);
        if (code == utf8::REPLACEMENT_MARK || code < 0x20 || code == 0x7f) return false;
    }
    return characters >= SHORTEST && characters <= LONGEST;
}

} // namespace vz::lordName
