#pragma once

#include "engine/render/AtlasPacker.h"
#include "engine/render/Image.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"

#include <vector>

namespace vz {

/// Shared texture pages that small pictures and glyphs are packed into at run time, so that one batch draws many of
/// them. A page is added when the others are full.
class Atlas {
public:
    static constexpr int PAGE_SIDE = 2048;

    /// Copies the image onto a page; it must be at most `PAGE_SIDE` - 2 on each side.
    [[nodiscard]] Picture add(const Image& image);

    [[nodiscard]] std::size_t pageCount() const { return pages_.size(); }

private:
    struct Page {
        Texture texture{PAGE_SIDE, PAGE_SIDE};
        AtlasPacker packer{PAGE_SIDE};
    };

    std::vector<Page> pages_;
};

} // namespace vz
