#pragma once

#include <optional>
#include <vector>

namespace vz {

/// Places rectangles on one square page in shelves: rows as tall as their tallest, each rectangle on the lowest
/// shelf that fits it with the least height to spare.
class AtlasPacker {
public:
    struct Place {
        int x = 0;
        int y = 0;
    };

    explicit AtlasPacker(int side) : side_(side) {}

    /// Where a rectangle of this size goes, or nothing when the page is full for it.
    [[nodiscard]] std::optional<Place> place(int width, int height);

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    int side_;
    int bottom_ = 0;
    std::vector<Shelf> shelves_;
};

} // namespace vz
