#include "engine/render/AtlasPacker.h"

namespace vz {

std::optional<AtlasPacker::Place> AtlasPacker::place(int width, int height) {
    if (width > side_ || height > side_) return std::nullopt;
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_) {
        if (shelf.height >= height && side_ - shelf.used >= width && (!best || shelf.height < best->height)) {
            best = &shelf;
        }
    }
    // A shelf much taller than the rectangle would waste its height; a new one is cheaper while there is room.
    if ((!best || best->height > height * 2) && side_ - bottom_ >= height) {
        shelves_.push_back({bottom_, height, 0});
        bottom_ += height;
        best = &shelves_.back();
    }
    if (!best) return std::nullopt;
    const Place place{best->used, best->y};
    best->used += width;
    return place;
}

} // namespace vz
