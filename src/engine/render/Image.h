#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vz {

/// Pixels in memory: RGBA bytes, rows from the top, tightly packed.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Image() = default;
    Image(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height * 4) {}

    [[nodiscard]] std::uint8_t* at(int x, int y) {
        return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
    [[nodiscard]] const std::uint8_t* at(int x, int y) const {
        return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
};

} // namespace vz
