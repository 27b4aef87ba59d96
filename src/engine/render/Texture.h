#pragma once

#include "engine/render/DrawList.h"

#include <cstdint>

namespace vz {

/// One GL texture of premultiplied RGBA pixels, rows from the top. Needs the window's context to be current.
class Texture {
public:
    /// Without pixels, the texture starts transparent.
    Texture(int width, int height, const std::uint8_t* pixels = nullptr);
    Texture(Texture&& other) noexcept;
    Texture& operator=(Texture&& other) noexcept;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// The longest side that the GPU takes; phones may stop at 4096.
    [[nodiscard]] static int largestSide();

    [[nodiscard]] TextureId id() const { return id_; }
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }

    /// Replaces a rectangle of pixels; `pixels` holds `width` × `height` of them, tightly packed.
    void update(int x, int y, int width, int height, const std::uint8_t* pixels);

private:
    TextureId id_ = 0;
    int width_ = 0;
    int height_ = 0;
};

} // namespace vz
