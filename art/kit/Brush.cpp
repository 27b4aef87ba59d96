/*
 * Builds paths on a Cairo context and paints them through chained calls. Shape calls append a
 * closed outline to the current path; fills, gradients, strokes and gloss paint that path and keep
 * it, so several can follow one shape until end() drops it. A shape added without end() after the
 * last one joins the old path and is painted with it. Shadows go through a separate canvas, and
 * text replaces the path with glyph outlines.
 */
#include "kit/Brush.h"

#include <numbers>
#include <string>

namespace vz::art {

Brush& Brush::roundRect(double x, double y, double w, double h, double r) {
    // A radius above half the shorter side would make the corners overlap: a 40 by 20 box with r =
    // 15 is drawn with r = 10. Cairo links the four arcs with straight lines, which become the
    // edges.
    r = std::min({r, w / 2, h / 2});
    constexpr double q = std::numbers::pi / 2;
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -q, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, q);
    cairo_arc(cr_, x + r, y + h - r, r, q, 2 * q);
    cairo_arc(cr_, x + r, y + r, r, 2 * q, 3 * q);
    cairo_close_path(cr_);
    return *this;
}

Brush& Brush::circle(double cx, double cy, double radius) {
    return ellipse(cx, cy, radius, radius);
}

Brush& Brush::ellipse(double cx, double cy, double rx, double ry) {
    cairo_new_sub_path(cr_);
    // Path points are stored already transformed, so the ellipse survives the restore while later
    // stroke widths stay unscaled.
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cr_);
    cairo_close_path(cr_);
    return *this;
}

Brush& Brush::polygon(std::initializer_list<double> xy) {
    return polygon(std::span<const double>(xy.begin(), xy.size()));
}

Brush& Brush::polygon(std::span<const double> xy) {
    cairo_new_sub_path(cr_);
    // A trailing x without its y is ignored: five numbers give two points.
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2) cairo_line_to(cr_, xy[i], xy[i + 1]);
    cairo_close_path(cr_);
    return *this;
}

Brush& Brush::fill(Colour colour) {
    canvas_.setSource(colour);
    cairo_fill_preserve(cr_);
    return *this;
}

Brush& Brush::vertical(double y0, Colour top, double y1, Colour bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr_, p);
    cairo_fill_preserve(cr_);
    // The context holds its own reference to the pattern, so this drops only the local one.
    cairo_pattern_destroy(p);
    return *this;
}

Brush& Brush::radial(double cx, double cy, double radius, Colour inner, Colour outer) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(cr_, p);
    cairo_fill_preserve(cr_);
    cairo_pattern_destroy(p);
    return *this;
}

Brush& Brush::stroke(Colour colour, double width) {
    canvas_.setSource(colour);
    cairo_set_line_width(cr_, width);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr_);
    return *this;
}

Brush& Brush::end() {
    cairo_new_path(cr_);
    return *this;
}

void Brush::shadow(const std::function<void(Brush&)>& shape, double dx, double dy, int blur, double opacity) {
    Canvas layer(canvas_.width(), canvas_.height());
    Brush b(layer);
    // The offset must be set before the shape adds its points. The shape must leave its path in
    // place, because the fill below paints it.
    cairo_translate(layer.cr(), dx, dy);
    shape(b);
    b.fill(Colour{0, 0, 0, 1}).end();
    layer.blur(blur);
    canvas_.paint(layer, 0, 0, 1, opacity);
}

Brush& Brush::gloss(double y0, double y1, double strength) {
    cairo_save(cr_);
    // The restore lifts the clip, but the path stays. With strength 0.35 the sheen fades from 0.35
    // to 0.1225 halfway down, then to nothing at 52%.
    cairo_clip_preserve(cr_);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, strength);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, strength * 0.35);
    cairo_pattern_add_color_stop_rgba(p, 0.52, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr_, p);
    cairo_paint(cr_);
    cairo_pattern_destroy(p);
    cairo_restore(cr_);
    return *this;
}

void Brush::select(Font font, double size) const {
    const bool title = font == Font::title;
    const auto weight = font == Font::body ? CAIRO_FONT_WEIGHT_NORMAL : CAIRO_FONT_WEIGHT_BOLD;
    cairo_select_font_face(cr_,
                           title                 ? "Vollkorn"
                           : font == Font::heavy ? "Lato Black"
                                                 : "Lato",
                           CAIRO_FONT_SLANT_NORMAL, weight);
    cairo_set_font_size(cr_, size);
}

double Brush::textWidth(std::string_view text, Font font, double size) const {
    select(font, size);
    cairo_text_extents_t e;
    const std::string s(text);
    cairo_text_extents(cr_, s.c_str(), &e);
    return e.x_advance;
}

void Brush::text(std::string_view text, Font font, double size, double x, double y, Colour colour, Colour rim,
                 double rimWidth) {
    select(font, size);
    const std::string s(text);
    cairo_text_extents_t e;
    cairo_text_extents(cr_, s.c_str(), &e);
    cairo_font_extents_t f;
    cairo_font_extents(cr_, &f);
    cairo_new_path(cr_);
    // Font metrics, not the glyphs' own height, set the baseline, so labels with and without
    // descenders line up. With ascent 20, descent 5 and size 25 it lies 6.5 below y.
    cairo_move_to(cr_, x - e.x_advance / 2, y + (f.ascent - f.descent) / 2 - size * 0.04);
    cairo_text_path(cr_, s.c_str());
    // The rim goes first and the fill covers its inner half, so about half of rimWidth shows.
    if (rimWidth > 0) stroke(rim, rimWidth);
    fill(colour).end();
}

} // namespace vz::art
