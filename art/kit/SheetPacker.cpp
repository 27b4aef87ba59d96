/*
 * Trims pictures to their visible pixels and lays them out as one sheet with a plist that tells
 * how to restore each. `add` copies the trimmed pixels and remembers the trim offset and full
 * size. `pack` sorts the frames by height, picks a power-of-two width, fills shelves from the top
 * and then paints and lists them. It changes nothing in the packer, so more frames can be added
 * and packed again.
 */
#include "kit/SheetPacker.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace vz::art {

void SheetPacker::add(std::string frame, const Canvas& picture) {
    cairo_surface_flush(picture.surface());
    const auto* data = cairo_image_surface_get_data(picture.surface());
    const int stride = cairo_image_surface_get_stride(picture.surface());
    // The bounds start inside out, so the first visible pixel sets all four. `x1` still at -1
    // afterwards means that none was found.
    int x0 = picture.width(), y0 = picture.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (data[y * stride + x * 4 + 3] != 0) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 < 0) x0 = y0 = x1 = y1 = 0; // an empty frame keeps one clear pixel
    Canvas trimmed(x1 - x0 + 1, y1 - y0 + 1);
    trimmed.paint(picture, -x0, -y0);
    frames_.push_back({std::move(frame), std::move(trimmed), x0, y0, picture.width(), picture.height()});
}

SheetPacker::Packed SheetPacker::pack(const std::string& texture) const {
    constexpr int gap = 2;
    std::vector<std::size_t> byHeight(frames_.size());
    std::iota(byHeight.begin(), byHeight.end(), 0);
    // A stable sort keeps frames of equal height in the order they were added, so the same input
    // gives the same sheet.
    std::stable_sort(byHeight.begin(), byHeight.end(), [&](std::size_t a, std::size_t b) {
        return frames_[a].pixels.height() > frames_[b].pixels.height();
    });
    double area = 0;
    int widest = 0;
    for (const Frame& f : frames_) {
        area += double(f.pixels.width() + gap) * (f.pixels.height() + gap);
        widest = std::max(widest, f.pixels.width() + 2 * gap);
    }
    // Forty 30x30 frames count as 32x32 each, 40960 in all and 47104 with the margin, so the width
    // doubles from 64 to 256.
    int width = 64;
    while (width < widest || double(width) * width < area * 1.15) width *= 2;

    // Shelves: rows as tall as their first (tallest) frame, filled left to right.
    std::vector<std::pair<int, int>> place(frames_.size());
    int x = gap, y = gap, shelf = 0;
    for (std::size_t i : byHeight) {
        const Canvas& p = frames_[i].pixels;
        // With those frames the eighth would end at 258 > 256, so it opens the next shelf 32
        // lower.
        if (x + p.width() + gap > width) x = gap, y += shelf + gap, shelf = 0;
        place[i] = {x, y};
        x += p.width() + gap;
        shelf = std::max(shelf, p.height());
    }
    Packed result{Canvas(width, y + shelf + gap), {}, {}};
    std::string entries;
    // Painting and listing go in the order of adding, not of height; `place` is indexed the same
    // way.
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        const Frame& f = frames_[i];
        result.texture.paint(f.pixels, place[i].first, place[i].second);
        result.frames.push_back(f.name);
        entries += fmt::format("    <key>{}</key><dict>\n      <key>rect</key><string>{} {} {} {}</string>\n"
                               "      <key>offset</key><string>{} {}</string>\n"
                               "      <key>size</key><string>{} {}</string>\n    </dict>\n",
                               f.name, place[i].first, place[i].second, f.pixels.width(), f.pixels.height(), f.trimX,
                               f.trimY, f.width, f.height);
    }
    result.plist = fmt::format("<plist version=\"1.0\"><dict>\n  <key>texture</key><string>{}</string>\n"
                               "  <key>frames</key><dict>\n{}  </dict>\n</dict></plist>\n",
                               texture, entries);
    return result;
}

} // namespace vz::art
