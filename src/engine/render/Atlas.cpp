/*
 * Pads a picture, finds it a spot on the shared pages, uploads it there and returns texture
 * coordinates for the part inside the padding. Pages are tried in the order they were added, so a
 * later, smaller picture can still land on an early page.
 */
#include "engine/render/Atlas.h"

#include <algorithm>

namespace vz {

namespace {

/// The image with a one-pixel border that repeats its edge, so that filtering at the edge does not pull in a
/// neighbour's pixels.
Image extruded(const Image& image) {
    // An image 3 wide gives 5 columns, read from 0, 0, 1, 2 and 2. Both sides must be at least 1,
    // or the clamp's upper bound falls below its lower one.
    Image result(image.width + 2, image.height + 2);
    for (int y = 0; y < result.height; ++y) {
        const int row = std::clamp(y - 1, 0, image.height - 1);
        for (int x = 0; x < result.width; ++x) {
            std::copy_n(image.at(std::clamp(x - 1, 0, image.width - 1), row), 4, result.at(x, y));
        }
    }
    return result;
}

} // namespace

Picture Atlas::add(const Image& image) {
    const Image padded = extruded(image);
    std::optional<AtlasPacker::Place> place;
    Page* page = nullptr;
    for (Page& candidate : pages_) {
        if ((place = candidate.packer.place(padded.width, padded.height))) {
            page = &candidate;
            break;
        }
    }
    if (!page) {
        page = &pages_.emplace_back();
        place = page->packer.place(padded.width, padded.height);
    }
    page->texture.update(place->x, place->y, padded.width, padded.height, padded.pixels.data());
    constexpr auto side = static_cast<float>(PAGE_SIDE);
    const Size size{static_cast<double>(image.width), static_cast<double>(image.height)};
    // The 1 steps over the border: a 30 by 20 image placed at 0, 0 spans u from 1/2048 to 31/2048.
    return {page->texture.id(),
            static_cast<float>(place->x + 1) / side,
            static_cast<float>(place->y + 1) / side,
            static_cast<float>(place->x + 1 + image.width) / side,
            static_cast<float>(place->y + 1 + image.height) / side,
            size,
            Rect::of(size)};
}

} // namespace vz
