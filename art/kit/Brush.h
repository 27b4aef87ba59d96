#pragma once

#include "kit/Canvas.h"

#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>

namespace vz::art {

/// The typefaces of the interface: titles in Vollkorn, everything else in Lato.
enum class Font { title, body, bodyBold, heavy };

/// The strokes that panels, buttons and icons are made of, all on one canvas.
class Brush {
public:
    explicit Brush(const Canvas& canvas) : canvas_(canvas), cr_(canvas.cr()) {}

    Brush& roundRect(double x, double y, double w, double h, double radius);
    Brush& circle(double cx, double cy, double radius);
    Brush& ellipse(double cx, double cy, double rx, double ry);
    /// A closed outline through the given points, flat pairs x, y.
    Brush& polygon(std::initializer_list<double> xy);
    /// The same from points worked out at run time.
    Brush& polygon(std::span<const double> xy);

    /// Fills the current path, keeping it.
    Brush& fill(Colour colour);
    Brush& vertical(double y0, Colour top, double y1, Colour bottom);
    Brush& radial(double cx, double cy, double radius, Colour inner, Colour outer);
    Brush& stroke(Colour colour, double width);
    /// Forgets the current path.
    Brush& end();

    /// A soft dark shadow of whatever `shape` draws, laid under it first.
    void shadow(const std::function<void(Brush&)>& shape, double dx, double dy, int blur, double opacity);
    /// Highlights the upper part of the current path with a soft white sheen.
    Brush& gloss(double y0, double y1, double strength = 0.35);

    /// Text centred on (x, y) at its middle, with an optional dark rim for legibility over busy ground.
    void text(std::string_view text, Font font, double size, double x, double y, Colour colour,
              Colour rim = {0, 0, 0, 0}, double rimWidth = 0);
    [[nodiscard]] double textWidth(std::string_view text, Font font, double size) const;

    [[nodiscard]] cairo_t* cr() const { return cr_; }

private:
    void select(Font font, double size) const;

    const Canvas& canvas_;
    cairo_t* cr_;
};

} // namespace vz::art
