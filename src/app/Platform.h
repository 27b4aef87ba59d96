#pragma once

#include <optional>
#include <string_view>

namespace vz {

/// The target platform, handed in at start. The numbers are those the game has always used.
enum class Platform { windows = 0, linux = 1, mac = 2, android = 3, iphone = 4, ipad = 5 };

/// Windows and Mac skip the resource update and log in with a typed user id; every other target takes the phone path.
[[nodiscard]] constexpr bool isDesktop(Platform platform) {
    return platform == Platform::windows || platform == Platform::mac;
}
[[nodiscard]] constexpr bool isAndroid(Platform platform) {
    return platform == Platform::android;
}
[[nodiscard]] constexpr bool isIos(Platform platform) {
    return platform == Platform::iphone || platform == Platform::ipad;
}

[[nodiscard]] std::optional<Platform> platformNamed(std::string_view name);

} // namespace vz
