/*
 * Owns one GL texture name: the constructor creates and fills it, a move hands it on, and update
 * rewrites part of it. Id 0 marks an object that owns nothing, which is what the destructor and
 * the move assignment test before deleting. The constructor and update both leave the texture
 * bound.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <utility>
#include <vector>

namespace vz {

Texture::Texture(int width, int height, const std::uint8_t* pixels) : width_(width), height_(height) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    // Pictures of any size and no mipmaps: the two settings that ES 2 requires of a texture that is not a power of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    std::vector<std::uint8_t> clear;
    if (!pixels) {
        // Given null, glTexImage2D would leave the contents undefined, so zeros are uploaded
        // instead: 64 by 64 pixels take 16384 bytes.
        clear.resize(static_cast<std::size_t>(width) * height * 4);
        pixels = clear.data();
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

int Texture::largestSide() {
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return side;
}

Texture::Texture(Texture&& other) noexcept
    : id_(std::exchange(other.id_, 0)), width_(other.width_), height_(other.height_) {}

Texture& Texture::operator=(Texture&& other) noexcept {
    if (this != &other) {
        // The old texture is deleted first, since overwriting its id would leak it.
        if (id_) glDeleteTextures(1, &id_);
        id_ = std::exchange(other.id_, 0);
        width_ = other.width_;
        height_ = other.height_;
    }
    return *this;
}

Texture::~Texture() {
    if (id_) glDeleteTextures(1, &id_);
}

// The rectangle must lie inside the texture, or GL raises an error and changes nothing.
void Texture::update(int x, int y, int width, int height, const std::uint8_t* pixels) {
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

} // namespace vz
