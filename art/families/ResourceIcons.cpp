/*
 * Draws each icon on a square canvas of its own and stores it under the names the program asks
 * for. The resource icons share one path: a table pairs names with a drawing function, and icon
 * scales that function to the size wanted. The other figures are composed singly, mostly with
 * fixed coordinates, so their canvas sizes cannot change alone.
 */
#include "families/Families.h"
#include "kit/Icons.h"

#include <fmt/format.h>

#include <array>
#include <tuple>

// The resource and figure icons. The code's resource names are not what the player sees: food is fish, stone is
// shown as coins, metal as wood, oil as stone and gold as a diamond.

namespace vz::art {

namespace {

using Draw = void (*)(const Canvas&, double, double, double);

// The drawing functions take a canvas because stoneBlock needs one; the others open a brush on it,
// so all fit the same pointer type.
void food(const Canvas& c, double x, double y, double s) {
    Brush b(c);
    icons::fish(b, x, y, s);
}
void coins(const Canvas& c, double x, double y, double s) {
    Brush b(c);
    icons::coin(b, x, y, s);
}
void wood(const Canvas& c, double x, double y, double s) {
    Brush b(c);
    icons::logs(b, x, y, s);
}
void rock(const Canvas& c, double x, double y, double s) {
    icons::stoneBlock(c, x, y, s);
}
void gem(const Canvas& c, double x, double y, double s) {
    Brush b(c);
    icons::diamond(b, x, y, s);
}

// Keeps 4 percent free on each side, so one drawing serves all sizes: at 48 it starts at 1.92 and
// is 44.16 wide.
Canvas icon(Draw draw, int size) {
    Canvas c(size, size);
    draw(c, size * 0.04, size * 0.04, size * 0.92);
    return c;
}

// Every measure is a share of the size, outlines included. The text must follow the star, or the
// star would cover it.
Canvas experience(int size) {
    Canvas c(size, size);
    Brush b(c);
    icons::star(b, size / 2.0, size * 0.52, size * 0.46, Colour::hex(0x7fd0ff), size / 22.0);
    b.text("EXP", Font::heavy, size * 0.24, size / 2.0, size * 0.56, palette::white, iconRim, size / 16.0);
    return c;
}

Canvas power(int size) {
    Canvas c(size, size);
    Brush b(c);
    icons::swords(b, 0, 0, size);
    return c;
}

// The arrow has a box of 32 at the right: up, it starts at y 4 and turns by -90, down, at 28 and
// by 90, since y grows downwards. Even the lower one ends at 60, inside the 64.
Canvas foodChange(bool up) {
    Canvas c(64, 64);
    Brush b(c);
    icons::fish(b, 2, 14, 40);
    icons::arrow(b, 30, up ? 4 : 28, 32, up ? -90 : 90, up ? Colour::hex(0x5ccf3c) : Colour::hex(0xe0452f));
    return c;
}

Canvas hungry() {
    Canvas c(64, 64);
    Brush b(c);
    // Passes a grey in place of the fish's usual colour; the cross comes second so that it lies on
    // top.
    icons::fish(b, 4, 8, 52, Colour::hex(0x9aa7b0));
    icons::cross(b, 30, 32, 30);
    return c;
}

// The mark of a quest whose reward waits.
Canvas ready() {
    Canvas c(40, 40);
    Brush b(c);
    b.circle(20, 20, 18).fill(Colour::hex(0x4caf3e)).stroke(palette::brassLight, 2).end();
    icons::check(b, 7, 7, 26);
    return c;
}

Canvas generic() {
    Canvas c(64, 64);
    Brush b(c);
    icons::shield(b, 4, 4, 56, palette::slate, palette::brassLight);
    return c;
}

// 0 gives swords and 1 a flag; any other number falls through to the bag, with no range check.
Canvas march(int kind) {
    Canvas c(56, 56);
    Brush b(c);
    if (kind == 0)
        icons::swords(b, 2, 2, 52);
    else if (kind == 1)
        icons::flag(b, 2, 2, 52, palette::roof);
    else
        icons::bag(b, 2, 2, 52);
    return c;
}

} // namespace

void bakeResourceIcons(Studio& studio) {
    // Each row holds the code for the icon_ names, the plain resource name and the drawing. The
    // row for food writes icon_liang.png at 48, icon_liangBig.png at 96 and food.png at 48, all
    // the same fish.
    const std::array<std::tuple<const char*, const char*, Draw>, 5> kinds{{{"liang", "food", food},
                                                                           {"shi", "stone", coins},
                                                                           {"kuang", "metal", wood},
                                                                           {"you", "oil", rock},
                                                                           {"", "gold", gem}}};
    for (const auto& [code, resource, draw] : kinds) {
        // Looks at the first character, so the code must not be null. A row with no code gets just
        // its resource name; otherwise a file called icon_.png would be written.
        if (*code) {
            studio.picture(fmt::format("icon/icon_{}.png", code), icon(draw, 48));
            studio.picture(fmt::format("icon/icon_{}Big.png", code), icon(draw, 96));
        }
        studio.picture(fmt::format("icon/{}.png", resource), icon(draw, 48));
    }
    // The same picture as gold.png from the loop, under a second name.
    studio.picture("icon/icon_gold.png", icon(gem, 48));
    // The lambda converts to a Draw pointer only because it captures nothing.
    studio.picture("icon/water.png", icon(
                                         [](const Canvas& c, double x, double y, double s) {
                                             Brush b(c);
                                             icons::drop(b, x, y, s);
                                         },
                                         48));
    studio.picture("icon/exp.png", experience(56));
    studio.picture("icon/icon_zhanli.png", power(48));
    studio.picture("icon/img_foodUp.png", foodChange(true));
    studio.picture("icon/img_foodDown.png", foodChange(false));
    studio.picture("icon/hungry.png", hungry());
    studio.picture("icon/icon_default.png", generic());
    studio.picture("icon/icon_ready.png", ready());
    // The number passed to march and the file name must agree; nothing else links them.
    studio.picture("icon/icon_marchAttack.png", march(0));
    studio.picture("icon/icon_marchOccupy.png", march(1));
    studio.picture("icon/icon_marchTrade.png", march(2));
}

} // namespace vz::art
