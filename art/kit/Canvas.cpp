/*
 * Owns a Cairo image surface with its context, and offers compositing, blurring, tinting and PNG
 * export on top of them. Drawing goes through the context, whereas blur edits the pixel bytes
 * directly and so has to tell Cairo before and after. Ownership passes by move, and a moved-from
 * canvas may hold null handles.
 */
#include "kit/Canvas.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace vz::art {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

Canvas::~Canvas() {
    // The context goes before the surface it draws on; both are null after the canvas has been
    // moved from.
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
}

Canvas::Canvas(Canvas&& other) noexcept
    : width_(other.width_), height_(other.height_), surface_(std::exchange(other.surface_, nullptr)),
      cr_(std::exchange(other.cr_, nullptr)) {}

Canvas& Canvas::operator=(Canvas&& other) noexcept {
    std::swap(width_, other.width_);
    std::swap(height_, other.height_);
    // Swapping hands the old surface and context to the other canvas, whose destructor releases
    // them.
    std::swap(surface_, other.surface_);
    std::swap(cr_, other.cr_);
    return *this;
}

void Canvas::paint(const Canvas& other, double x, double y, double scale, double alpha) const {
    cairo_save(cr_);
    cairo_translate(cr_, x, y);
    cairo_scale(cr_, scale, scale);
    cairo_set_source_surface(cr_, other.surface_, 0, 0);
    // The filter belongs to the current source pattern, so it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr_, alpha);
    cairo_restore(cr_);
}

namespace {

// One running-sum pass along rows (or columns) of premultiplied channels; edges clamp.
void boxPass(std::uint8_t* data, int length, int lines, int step, int lineStep, int radius) {
    // Sums read from this copy, since the line is overwritten as the window slides. With radius 1,
    // the values 0, 0, 9, 0 become 0, 3, 3, 3; the last one counts the edge value twice.
    std::vector<std::uint32_t> copy(static_cast<std::size_t>(length) * 4);
    const int window = radius * 2 + 1;
    for (int line = 0; line < lines; ++line) {
        std::uint8_t* start = data + static_cast<std::ptrdiff_t>(line) * lineStep;
        for (int i = 0; i < length; ++i)
            for (int c = 0; c < 4; ++c) copy[i * 4 + c] = start[static_cast<std::ptrdiff_t>(i) * step + c];
        std::uint32_t sum[4] = {0, 0, 0, 0};
        for (int i = -radius; i <= radius; ++i)
            for (int c = 0; c < 4; ++c) sum[c] += copy[std::clamp(i, 0, length - 1) * 4 + c];
        for (int i = 0; i < length; ++i) {
            for (int c = 0; c < 4; ++c) start[static_cast<std::ptrdiff_t>(i) * step + c] = sum[c] / window;
            const int out = std::clamp(i - radius, 0, length - 1);
            const int in = std::clamp(i + radius + 1, 0, length - 1);
            // The subtraction may wrap in unsigned arithmetic, but the updated sum still comes out
            // right.
            for (int c = 0; c < 4; ++c) sum[c] += copy[in * 4 + c] - copy[out * 4 + c];
        }
    }
}

} // namespace

void Canvas::blur(int radius) {
    if (radius <= 0) return;
    cairo_surface_flush(surface_);
    std::uint8_t* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int pass = 0; pass < 3; ++pass) {
        // Rows step 4 bytes per pixel and a stride per line; columns swap the two.
        boxPass(data, width_, height_, 4, stride, radius);
        boxPass(data, height_, width_, stride, 4, radius);
    }
    cairo_surface_mark_dirty(surface_);
}

Canvas Canvas::silhouette(Colour colour) const {
    Canvas result(width_, height_);
    result.setSource(colour);
    // Only the alpha of this surface acts as the mask: a half-covered pixel takes the colour at
    // half its alpha.
    cairo_mask_surface(result.cr_, surface_, 0, 0);
    return result;
}

std::string Canvas::png() const {
    std::string bytes;
    cairo_surface_flush(surface_);
    cairo_surface_write_to_png_stream(
        surface_,
        [](void* closure, const unsigned char* data, unsigned int length) {
            static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
            return CAIRO_STATUS_SUCCESS;
        },
        &bytes);
    return bytes;
}

} // namespace vz::art
