#pragma once

#include <cstdint>

namespace vz {

/// A colour on the 0-255 scale, not premultiplied.
struct Color3 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color3&) const = default;
};

inline constexpr Color3 WHITE{255, 255, 255};
inline constexpr Color3 BLACK{0, 0, 0};

/// A colour with opacity, as written into a vertex: premultiplied, packed r, g, b, a from the lowest byte up.
[[nodiscard]] constexpr std::uint32_t packPremultiplied(Color3 color, double opacity) {
    const auto alpha = static_cast<std::uint32_t>(opacity * 255 + 0.5);
    const auto scale = [alpha](std::uint8_t channel) { return (channel * alpha + 127) / 255; };
    return scale(color.r) | scale(color.g) << 8 | scale(color.b) << 16 | alpha << 24;
}

} // namespace vz
