/*
 * Matches by substring after lowering both texts and trimming the search, so " AN " finds "Ivan".
 */
#include "view/alliance/SearchFilter.h"

#include "app/Strings.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace vz {

namespace {

std::string folded(std::string_view text) {
    std::string lower(text);
    // Taking each byte as unsigned matters: std::tolower is undefined for negative values other
    // than EOF.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace

bool matchesSearch(std::string_view name, std::string_view search) {
    const std::string wanted = folded(trim(search));
    return wanted.empty() || folded(name).find(wanted) != std::string::npos;
}

} // namespace vz
