#pragma once

#include "kit/Brush.h"

namespace vz::art {

/// The game's small pictures, each drawn to fill a square of side `s` at (x, y), with a dark rim that reads on any
/// ground. Resources, goods, badges and buttons all draw from these, so a fish is the same fish everywhere.
namespace icons {

void fish(Brush& b, double x, double y, double s, Colour body = Colour::hex(0xf07a2a));
void coin(Brush& b, double x, double y, double s);
void logs(Brush& b, double x, double y, double s);
void stoneBlock(const Canvas& c, double x, double y, double s);
void diamond(Brush& b, double x, double y, double s);
void swords(Brush& b, double x, double y, double s);
void star(Brush& b, double cx, double cy, double radius, Colour fill, double rim = 2);
void check(Brush& b, double x, double y, double s);
void cross(Brush& b, double x, double y, double s);
/// An arrow pointing by `degrees` (0 right, 90 down).
void arrow(Brush& b, double x, double y, double s, double degrees, Colour fill);
void shield(Brush& b, double x, double y, double s, Colour field, Colour charge);
void flag(Brush& b, double x, double y, double s, Colour cloth);
void bag(Brush& b, double x, double y, double s);
void drop(Brush& b, double x, double y, double s);

} // namespace icons

/// The rim colour of every icon.
inline constexpr Colour iconRim = Colour::hex(0x2a1c12);

} // namespace vz::art
