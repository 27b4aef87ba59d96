/*
 * Looks a target's name up in a small fixed table by exact, case-sensitive comparison; an unknown
 * name gives nullopt.
 */
#include "app/Platform.h"

#include <array>
#include <utility>

namespace vz {

std::optional<Platform> platformNamed(std::string_view name) {
    // "ios" stands for iphone, so no name leads to ipad, though isIos() accepts both.
    constexpr std::array<std::pair<std::string_view, Platform>, 5> names{{{"windows", Platform::windows},
                                                                          {"linux", Platform::linux},
                                                                          {"mac", Platform::mac},
                                                                          {"android", Platform::android},
                                                                          {"ios", Platform::iphone}}};
    for (const auto& [known, platform] : names) {
        if (known == name) return platform;
    }
    return std::nullopt;
}

} // namespace vz
