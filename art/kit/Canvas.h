#pragma once

#include "kit/Colour.h"

#include <cairo.h>

#include <string>

namespace vz::art {

/// A picture being drawn: an ARGB surface and the Cairo context that draws on it.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] cairo_t* cr() const { return cr_; }
    [[nodiscard]] cairo_surface_t* surface() const { return surface_; }

    void setSource(Colour colour) const { cairo_set_source_rgba(cr_, colour.r, colour.g, colour.b, colour.a); }
    /// Draws another canvas with its top left at (x, y), scaled.
    void paint(const Canvas& other, double x, double y, double scale = 1, double alpha = 1) const;

    /// Softens the whole picture with three box passes, close to a Gaussian of the given radius.
    void blur(int radius);
    /// A copy in which every pixel keeps only its coverage, tinted: the start of shadows and glows.
    [[nodiscard]] Canvas silhouette(Colour colour) const;

    /// The picture as PNG bytes; Cairo writes no time or other varying field, so equal pictures give equal files.
    [[nodiscard]] std::string png() const;

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

} // namespace vz::art
