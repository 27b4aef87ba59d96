/*
 * Parses number lists and splits paths for the readers of effect files.
 */
#include "engine/effect/TextFields.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace vz {

std::vector<double> readNumbers(std::string_view text, std::string_view what) {
    std::vector<double> numbers;
    const char* cursor = text.data();
    const char* const end = text.data() + text.size();
    while (true) {
        while (cursor != end && (*cursor == ' ' || *cursor == '\t')) ++cursor;
        if (cursor == end) break;
        double number = 0;
        const auto [next, error] = std::from_chars(cursor, end, number);
        // `from_chars` accepts "inf" and "nan" as numbers, so finiteness is tested apart. Text
        // that is empty or all blanks gives an empty list, not an error.
        if (error != std::errc{} || !std::isfinite(number)) {
            throw DamagedFile(fmt::format("{}: \"{}\" is not a list of numbers", what, text));
        }
        numbers.push_back(number);
        cursor = next;
    }
    return numbers;
}

std::string folderOf(std::string_view path) {
    const auto slash = path.rfind('/');
    // "fx/a.png" gives "fx/", so a sibling's name can simply be appended.
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

} // namespace vz
