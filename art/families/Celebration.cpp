/*
 * Draws the celebration's pictures and hands them to the Studio to save. Small functions each
 * return a finished Canvas: the banners, star and rays go to one SheetPacker, while the crest's
 * pieces are laid in a row on a texture of their own. The crest and the numerals are each saved as
 * a picture plus text that places its cells; one loop writes both, so that they agree.
 */
#include "families/Families.h"
#include "kit/Icons.h"
#include "kit/Panels.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

// The level-up celebration: its banners, stars and rays on one sheet, the winged crest as a skeleton that beats its
// wings, and the gold numerals of its bitmap font.

namespace vz::art {

namespace {

constexpr double pi = std::numbers::pi;
using namespace palette;

// The tails are drawn first, so that the front band lies over their inner ends. At h = 100 the
// fold is 30: the left tail runs from x = 4 to 52, and the band starts at 30 and overlaps its last
// 22. The right tail is the mirror image, through dir.
Canvas ribbon(int w, int h, Colour cloth) {
    Canvas c(w, h);
    Brush b(c);
    const double fold = h * 0.3;
    for (int side : {0, 1}) {
        const double x = side ? w - 4 : 4, dir = side ? -1 : 1;
        b.polygon({x, h * 0.3, x + dir * fold * 1.6, h * 0.3, x + dir * fold * 1.6, h - 6.0, x, h - 6.0,
                   x + dir * fold * 0.6, h * 0.64})
            .fill(cloth.darker(0.35))
            .stroke(iconRim, 2)
            .end();
    }
    b.shadow([&](Brush& s) { s.roundRect(fold, 4, w - 2 * fold, h * 0.66, 6); }, 0, 3, 3, 0.4);
    b.roundRect(fold, 4, w - 2 * fold, h * 0.66, 6)
        .vertical(4, cloth.lighter(0.25), h * 0.7, cloth.darker(0.15))
        .gloss(4, h * 0.6, 0.3)
        .end();
    b.roundRect(fold, 4, w - 2 * fold, h * 0.66, 6).stroke(brassLight, 3).stroke(brassDeep, 1).end();
    return c;
}

Canvas levelBanner() {
    Canvas c = ribbon(480, 100, leadBlue);
    Brush b(c);
    panels::medallion(c, 150, 36, 30, Colour::hex(0x2f5b86));
    icons::star(b, 150, 36, 20, coin, 2);
    return c;
}

// The star heights count up from the bottom edge, and 64 - y turns them into canvas rows: 22
// becomes 42 and 30 becomes 34, so the middle socket sits 8 higher. The 64 must match the ribbon's
// height.
Canvas titleBanner() {
    Canvas c = ribbon(190, 64, titleRed);
    Brush b(c);
    // Sockets for the three stars, which the popup fills one by one.
    for (auto [x, y] : {std::pair{55.0, 22.0}, {95.0, 30.0}, {133.0, 22.0}})
        icons::star(b, x, 64 - y, 13, Colour::hex(0x5e1810), 0);
    return c;
}

// Each ray is a triangle from the centre, a being its middle angle and w half its width in
// radians. The bright set has 8 rays 45 degrees apart, the first at 22.5; the other has 12, 30
// degrees apart, from 0.
Canvas rays(bool bright) {
    Canvas c(256, 256);
    Brush b(c);
    const int count = bright ? 8 : 12;
    for (int i = 0; i < count; ++i) {
        const double a = i * 2 * pi / count + (bright ? pi / count : 0), w = bright ? 0.09 : 0.12;
        b.polygon({128, 128, 128 + std::cos(a - w) * 128, 128 + std::sin(a - w) * 128, 128 + std::cos(a + w) * 128,
                   128 + std::sin(a + w) * 128})
            .end();
    }
    // The gradient falls to zero alpha at radius 128, so that the rays fade out by the canvas edge
    // instead of being cut off.
    cairo_pattern_t* p = cairo_pattern_create_radial(128, 128, 0, 128, 128, 128);
    const Colour core = bright ? Colour::hex(0xfffbe0) : Colour::hex(0xffe29a);
    cairo_pattern_add_color_stop_rgba(p, 0, core.r, core.g, core.b, bright ? 0.9 : 0.7);
    cairo_pattern_add_color_stop_rgba(p, 1, core.r, core.g, core.b, 0);
    for (int i = 0; i < count; ++i) {
        const double a = i * 2 * pi / count + (bright ? pi / count : 0), w = bright ? 0.09 : 0.12;
        cairo_new_path(c.cr());
        cairo_move_to(c.cr(), 128, 128);
        cairo_line_to(c.cr(), 128 + std::cos(a - w) * 128, 128 + std::sin(a - w) * 128);
        cairo_line_to(c.cr(), 128 + std::cos(a + w) * 128, 128 + std::sin(a + w) * 128);
        cairo_close_path(c.cr());
        cairo_set_source(c.cr(), p);
        cairo_fill(c.cr());
    }
    cairo_pattern_destroy(p);
    c.blur(2);
    return c;
}

Canvas star() {
    Canvas c(40, 40);
    Brush b(c);
    icons::star(b, 20, 21, 18, coin, 2);
    return c;
}

// The crest's pieces, each drawn on its own, for the skeleton to move.
Canvas wing(bool left) {
    // Five feathers, each 14 shorter than the one above, from 100 down to 44. They start 24 apart
    // but are 26 deep at the root, so that neighbours overlap by 2 and leave no gap.
    Canvas c(120, 150);
    Brush b(c);
    for (int i = 0; i < 5; ++i) {
        const double y = 20 + i * 24, len = 100 - i * 14;
        const double x0 = left ? 116 : 4, x1 = left ? 116 - len : 4 + len;
        b.polygon({x0, y, x1, y + 8, x1 + (left ? 6 : -6), y + 22, x0, y + 26})
            .vertical(y, palette::white, y + 26, Colour::hex(0xc8d8e8))
            .stroke(iconRim, 2)
            .end();
    }
    return c;
}

Canvas crestBody() {
    Canvas c(140, 160);
    Brush b(c);
    icons::shield(b, 4, 10, 132, slate, brassLight);
    return c;
}

Canvas crown() {
    Canvas c(90, 60);
    Brush b(c);
    b.polygon({8, 54, 4, 14, 26, 32, 45, 6, 64, 32, 86, 14, 82, 54})
        .vertical(6, brassLight, 54, brassDeep)
        .stroke(iconRim, 2.5)
        .end();
    for (double x : {25.0, 45.0, 65.0}) b.circle(x, 44, 5).fill(titleRed).stroke(iconRim, 1.5).end();
    return c;
}

Canvas glow() {
    Canvas c(200, 200);
    Brush(c).circle(100, 100, 80).fill(Colour::hex(0xfff0a8, 0.7)).end();
    c.blur(20);
    return c;
}

void crestSkeleton(Studio& studio) {
    struct Piece {
        std::string name;
        Canvas pixels;
    };
    std::vector<Piece> pieces;
    pieces.push_back({"glow", glow()});
    pieces.push_back({"wing_left", wing(true)});
    pieces.push_back({"wing_right", wing(false)});
    pieces.push_back({"body", crestBody()});
    pieces.push_back({"crown", crown()});
    // A plain row atlas: the regions side by side, named as the skeleton's slots use them.
    int width = 0, height = 0;
    // The step of width plus 2 must match the one that moves x below, or pieces would run off the
    // texture. The widths 200, 120, 120, 140 and 90 give 680 by 200.
    for (const Piece& p : pieces) width += p.pixels.width() + 2, height = std::max(height, p.pixels.height());
    Canvas texture(width, height);
    std::string atlas = "wangchengshengji.png\n";
    int x = 0;
    for (const Piece& p : pieces) {
        texture.paint(p.pixels, x, 0);
        atlas += fmt::format("{} {} 0 {} {}\n", p.name, x, p.pixels.width(), p.pixels.height());
        x += p.pixels.width() + 2;
    }
    studio.picture("effect/levelup/wangchengshengji.png", texture);
    studio.text("effect/levelup/wangchengshengji.atlas", atlas);
    // Each slot's region must match a name pushed into pieces above. The wings' slots shift their
    // pictures 50 outwards from the bones, so that a wing turns near its root. The two rotate by
    // opposite angles to beat as mirror images, and each track ends on its starting value, so that
    // a repeat runs on without a jump.
    studio.text("effect/levelup/wangchengshengji.json", R"({
  "bones": [
    {"name": "root"},
    {"name": "glow", "parent": "root"},
    {"name": "wing_left", "parent": "root", "x": -62, "y": 10},
    {"name": "wing_right", "parent": "root", "x": 62, "y": 10},
    {"name": "body", "parent": "root"},
    {"name": "crown", "parent": "body", "y": 92}
  ],
  "slots": [
    {"name": "glow", "bone": "glow", "region": "glow", "additive": true},
    {"name": "wing_left", "bone": "wing_left", "region": "wing_left", "x": -50},
    {"name": "wing_right", "bone": "wing_right", "region": "wing_right", "x": 50},
    {"name": "body", "bone": "body", "region": "body"},
    {"name": "crown", "bone": "crown", "region": "crown"}
  ],
  "animations": {
    "wangchengshengji": {
      "duration": 1.6,
      "bones": {
        "wing_left": {"rotate": [[0, 0], [0.4, -14], [0.8, 0], [1.2, -8], [1.6, 0]]},
        "wing_right": {"rotate": [[0, 0], [0.4, 14], [0.8, 0], [1.2, 8], [1.6, 0]]},
        "crown": {"translate": [[0, 0, 0], [0.8, 0, 6], [1.6, 0, 0]]},
        "glow": {"scale": [[0, 1, 1], [0.8, 1.15, 1.15], [1.6, 1, 1]]}
      },
      "slots": {"glow": {"alpha": [[0, 0.6], [0.8, 1], [1.6, 0.6]]}}
    }
  }
}
)");
}

// Gold numerals with a dark rim, for the level on the banner.
void numerals(Studio& studio) {
    constexpr int cell = 56, size = 48;
    Canvas texture(cell * 10, cell);
    Brush b(texture);
    std::string fnt = fmt::format("pve_fnt_boss.png\n{}\n", cell);
    for (int d = 0; d <= 9; ++d) {
        const std::string digit = std::to_string(d);
        const double advance = b.textWidth(digit, Font::heavy, size) + 4;
        const double x = d * cell + cell / 2.0;
        b.text(digit, Font::heavy, size, x + 1.5, cell / 2.0 + 2.5, Colour::hex(0x2a1c12, 0.6),
               Colour::hex(0x2a1c12, 0.6), 6);
        b.text(digit, Font::heavy, size, x, cell / 2.0, coin.lighter(0.2), Colour::hex(0x5e3a10), 5);
        // The character code counts up from 48, which is '0'. The digit is drawn at the middle of
        // its cell, so the offset pulls the cell back by half the spare width: an advance of 34
        // gives (34 - 56) / 2 = -11. The casts drop fractions towards zero.
        fnt += fmt::format("{} {} 0 {} {} {} 0 {}\n", 48 + d, d * cell, cell, cell,
                           static_cast<int>((advance - cell) / 2), static_cast<int>(advance));
    }
    studio.picture("fonts/pve_fnt_boss.png", texture);
    studio.text("fonts/pve_fnt_boss.fnt", fnt);
}

} // namespace

void bakeCelebration(Studio& studio) {
    SheetPacker sheet;
    sheet.add("levelup1.png", levelBanner());
    sheet.add("chengjiu.png", titleBanner());
    sheet.add("star.png", star());
    sheet.add("guang.png", rays(false));
    sheet.add("guangliang.png", rays(true));
    studio.sheet("effect/levelup/ScreenEffect", sheet);
    crestSkeleton(studio);
    numerals(studio);
}

} // namespace vz::art
