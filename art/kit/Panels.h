#pragma once

#include "kit/Brush.h"

namespace vz::art {

/// The interface's surfaces. Each fills the rectangle it is given and leaves room for its own shadow, so that
/// stretching by nine slices keeps corners, edges and shadow whole.
namespace panels {

/// Navy with a brass edge: the ground of every window.
void navy(const Canvas& c, double x, double y, double w, double h, double radius);
/// Parchment for content, with a thin brass-brown edge.
void parchment(const Canvas& c, double x, double y, double w, double h, double radius);
/// A raised button of one hue, lit from above, with a darker lip below.
void button(const Canvas& c, double x, double y, double w, double h, Colour hue, double radius);
/// A flat plate sunk into the panel: counters, rows, fields.
void inset(const Canvas& c, double x, double y, double w, double h, double radius, Colour fill, Colour edge);
/// A round medallion with a brass ring, the ground of round buttons and portraits.
void medallion(const Canvas& c, double cx, double cy, double r, Colour inner);

} // namespace panels

} // namespace vz::art
