/*
 * Defines a colour value with small constexpr operations that return new colours, and a set of
 * named constants built from them. The lightening and darkening calls both go through mix, which
 * moves the channels linearly. Nothing here premultiplies, so alpha can be changed without
 * touching the other channels.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace vz::art {

/// A colour with channels from 0 to 1, not premultiplied.
struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    // Bits above the lowest 24 are ignored, so alpha comes only from the second argument. For
    // 0x2a9fc0 the bytes 42, 159 and 192 give about 0.165, 0.624 and 0.753.
    [[nodiscard]] static constexpr Colour hex(std::uint32_t rgb, double alpha = 1) {
        return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
    }

    /// The colour a fraction of the way towards another.
    [[nodiscard]] constexpr Colour mix(Colour other, double t) const {
        // The fraction is not clamped: 0 gives this colour, 1 the other, and values outside that
        // range go past them.
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
    }
    [[nodiscard]] constexpr Colour scaled(double factor) const {
        // Channels stop at 1, so a strong factor can shift the hue: (0.8, 0.4, 0.2) scaled by 1.5
        // is (1, 0.6, 0.3).
        return {std::min(1.0, r * factor), std::min(1.0, g * factor), std::min(1.0, b * factor), a};
    }
    // The target carries this colour's own alpha, so opacity stays put; a channel of 0.4 with t =
    // 0.25 rises to 0.55.
    [[nodiscard]] constexpr Colour lighter(double t) const { return mix({1, 1, 1, a}, t); }
    [[nodiscard]] constexpr Colour darker(double t) const { return mix({0, 0, 0, a}, t); }
    // Replaces the alpha rather than multiplying it.
    [[nodiscard]] constexpr Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
};

/// The house palette: every picture draws from these, so that families sit together.
namespace palette {
inline constexpr Colour seaLight = Colour::hex(0x2a9fc0);
inline constexpr Colour seaDeep = Colour::hex(0x1a7aa6);
inline constexpr Colour shallows = Colour::hex(0x6fe0d6);
inline constexpr Colour foam = Colour::hex(0xf4fbf8);
inline constexpr Colour sand = Colour::hex(0xf0dba4);
inline constexpr Colour grass = Colour::hex(0x82bf58);
inline constexpr Colour stone = Colour::hex(0xddd5c4);
inline constexpr Colour roof = Colour::hex(0xd2553c);
inline constexpr Colour slate = Colour::hex(0x3f6fa8);
inline constexpr Colour wood = Colour::hex(0x9a6238);
inline constexpr Colour navyLight = Colour::hex(0x27466a);
inline constexpr Colour navyDeep = Colour::hex(0x14293d);
inline constexpr Colour brassLight = Colour::hex(0xffe29a);
inline constexpr Colour brassDeep = Colour::hex(0xb9852f);
inline constexpr Colour parchment = Colour::hex(0xf8eed6);
inline constexpr Colour ink = Colour::hex(0x3a2a1a);
inline constexpr Colour pine = Colour::hex(0x3f8f4a);
inline constexpr Colour titleRed = Colour::hex(0xc0392b);
inline constexpr Colour actGreen = Colour::hex(0x4caf3e);
inline constexpr Colour spendAmber = Colour::hex(0xf0a22a);
inline constexpr Colour leadBlue = Colour::hex(0x3d8fd8);
inline constexpr Colour diamond = Colour::hex(0x5fd4f4);
inline constexpr Colour coin = Colour::hex(0xf2c14e);
inline constexpr Colour white = Colour::hex(0xffffff);
inline constexpr Colour black = Colour::hex(0x000000);
} // namespace palette

} // namespace vz::art
