/*
 * Turns encoded picture bytes into premultiplied RGBA through SDL_image, and writes such pixels
 * back out as PNG. Both ways describe the pixels to SDL in the same byte order, and every surface
 * made here is freed before the function returns.
 */
#include "engine/render/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

namespace vz {

std::optional<Image> decodeImage(std::string_view bytes, std::string& error) {
    // The final 1 has SDL_image close the stream, also when decoding fails.
    SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!decoded) {
        error = IMG_GetError();
        return std::nullopt;
    }
    // ABGR8888 lays the bytes out as R, G, B, A on a little-endian machine, which is what GL is given.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(decoded);
    if (!surface || surface->w == 0 || surface->h == 0) {
        error = surface ? "no pixels" : SDL_GetError();
        if (surface) SDL_FreeSurface(surface);
        return std::nullopt;
    }
    Image image(surface->w, surface->h);
    for (int y = 0; y < image.height; ++y) {
        // Rows are stepped by `pitch`, since SDL may pad them beyond width * 4 bytes; the image
        // has no such padding.
        const auto* row =
            static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        std::uint8_t* target = image.at(0, y);
        for (int x = 0; x < image.width * 4; x += 4) {
            const unsigned alpha = row[x + 3];
            for (int channel = 0; channel < 3; ++channel) {
                // Adding 127 rounds to nearest: a channel of 3 at alpha 128 gives 511 / 255 = 2,
                // where plain division of 384 would give 1.
                target[x + channel] = static_cast<std::uint8_t>((row[x + channel] * alpha + 127) / 255);
            }
            target[x + 3] = static_cast<std::uint8_t>(alpha);
        }
    }
    SDL_FreeSurface(surface);
    return image;
}

bool savePng(const Image& image, const std::string& path) {
    // The surface borrows the image's pixels instead of copying them, so the image must outlive
    // it; freeing the surface leaves them alone.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width, image.height,
                                           32, image.width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) return false;
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

} // namespace vz
