#pragma once

#include "kit/Brush.h"

namespace vz::art {

/// Items that goods, quests and mail are drawn with, each filling a square of side `s` at (x, y), rimmed like icons.
namespace trinkets {

void clock(Brush& b, double x, double y, double s, Colour face);
void crate(Brush& b, double x, double y, double s);
/// A chest banded with `metal`; `open` shows its glowing hoard.
void chest(Brush& b, double x, double y, double s, Colour metal, bool open);
void book(Brush& b, double x, double y, double s, Colour cover);
void scroll(Brush& b, double x, double y, double s, Colour seal);
void bottle(Brush& b, double x, double y, double s, Colour potion);
void drum(Brush& b, double x, double y, double s);
void horn(Brush& b, double x, double y, double s);
void cloud(Brush& b, double x, double y, double s, Colour colour);
void wave(Brush& b, double x, double y, double s);
void scale(Brush& b, double x, double y, double s);
void sack(Brush& b, double x, double y, double s, Colour cloth);
void wall(Brush& b, double x, double y, double s);
void bread(Brush& b, double x, double y, double s);
void chart(Brush& b, double x, double y, double s);
void seal(Brush& b, double x, double y, double s, Colour wax);
void envelope(Brush& b, double x, double y, double s, Colour paper);

} // namespace trinkets

} // namespace vz::art
