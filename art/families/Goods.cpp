/*
 * Builds a list of picture ids with a drawing function for each, then runs every function on a
 * blank canvas and stores the result under its id. Small factories such as speedUp, heap and
 * shieldOf return closures, so related goods share one layout and differ only in colour, count or
 * badge. A drawing function receives both a Brush and the Canvas beneath it, because most shapes
 * take the brush while stone blocks and fish take the canvas. The rarity frames are separate
 * pictures on a larger canvas and are not combined with the goods here.
 */
#include "families/Families.h"
#include "kit/FishKinds.h"
#include "kit/Icons.h"
#include "kit/Panels.h"
#include "kit/Trinkets.h"

#include <fmt/format.h>

#include <functional>

// The goods of the bag and the stores, by their picture id, and the frames of the five rarities behind them. Packs
// grow with their amount: one crate, two, a heap.

namespace vz::art {

namespace {

using namespace palette;
using namespace trinkets;
using Draw = std::function<void(Brush&, const Canvas&)>;
// Side of a goods picture, used to centre the fish; it must agree with the canvas size written out
// in bakeGoods.
constexpr double S = 96;

// The face and badge are captured by value because the returned function runs long after this
// call, when the arguments are gone. The badge is painted second, over the clock, and places
// itself in canvas pixels.
Draw speedUp(Colour face, const std::function<void(Brush&)>& badge) {
    return [face, badge](Brush& b, const Canvas&) {
        clock(b, 4, 8, 80, face);
        badge(b);
    };
}

// One, two or three of a thing, the larger amounts heaped higher.
Draw heap(int count, const std::function<void(Brush&, double, double, double)>& one) {
    // The callback gets a left edge, a top and a size, so one drawing serves all three layouts.
    // Single items are largest at 68; pairs shrink to 56 and threes to about 50 to fit. In a heap
    // of three the upper one comes last and overlaps the two below. Any other count draws nothing,
    // leaving a blank picture.
    return [count, one](Brush& b, const Canvas&) {
        if (count == 1) one(b, 14, 14, 68);
        if (count == 2) one(b, 4, 26, 56), one(b, 36, 22, 56);
        if (count == 3) one(b, 2, 36, 50), one(b, 44, 36, 50), one(b, 22, 8, 52);
    };
}

// Gems sit in a row from x = 22 in steps of 18, so three land at 22, 40 and 58. Zero leaves the
// shield bare, and a fourth would start at 76, towards the canvas edge.
Draw shieldOf(Colour field, int gems) {
    return [field, gems](Brush& b, const Canvas&) {
        icons::shield(b, 10, 6, 76, field, palette::white);
        for (int i = 0; i < gems; ++i) icons::diamond(b, 22 + i * 18, 66, 18);
    };
}

// The ids are strings because they go straight into the file name. Keep them unique: two rows with
// one id would be baked to the same path. The order of rows affects only the order of baking,
// since each picture has its own canvas.
std::vector<std::pair<std::string, Draw>> catalogue() {
    // These four badges are set towards the lower right, over the clock that speedUp draws; their
    // names don't describe the shapes, so go by the icon called.
    const auto plusSwords = [](Brush& b) { icons::swords(b, 54, 52, 38); };
    const auto plusHammer = [](Brush& b) { icons::arrow(b, 56, 52, 34, -90, Colour::hex(0x7fdc5a)); };
    const auto plusCross = [](Brush& b) { icons::check(b, 58, 56, 32); };
    const auto plusBolt = [](Brush& b) { icons::star(b, 72, 70, 16, coin, 2); };
    // Offsets are shares of s so that the fish keeps its place on the crate at every heap size.
    // For a single crate, x = 14 and s = 68 put it at x = 27.6 with size 37.4.
    const auto fishCrate = [](Brush& b, double x, double y, double s) {
        crate(b, x, y, s);
        icons::fish(b, x + s * 0.2, y - s * 0.05, s * 0.55);
    };
    // The coin is painted after the sack and scales with it, as the fish does with the crate.
    const auto coins = [](Brush& b, double x, double y, double s) {
        sack(b, x, y, s, Colour::hex(0xc99a5e)), icons::coin(b, x + s * 0.3, y + s * 0.48, s * 0.4);
    };
    const auto logs = [](Brush& b, double x, double y, double s) { icons::logs(b, x, y, s); };
    // Where a row chains two calls with a comma, they run left to right, so the second shape lies
    // on top of the first.
    std::vector<std::pair<std::string, Draw>> list = {
        {"2001", speedUp(Colour::hex(0x3f8fd8), plusBolt)},
        {"2006", speedUp(Colour::hex(0xc98a3a), plusHammer)},
        {"2011", speedUp(titleRed, plusSwords)},
        {"2016", speedUp(actGreen, plusCross)},
        {"2021", speedUp(coin, [](Brush& b) { icons::star(b, 70, 70, 20, Colour::hex(0xff9a3a), 2); })},
        {"2026", heap(1, fishCrate)},
        {"2029", heap(2, fishCrate)},
        {"2032", heap(3, fishCrate)},
        {"2035", heap(1, coins)},
        {"2038", heap(2, coins)},
        {"2041", [](Brush& b, const Canvas&) { chest(b, 6, 6, 84, coin, true); }},
        {"2044", heap(1, logs)},
        {"2047", heap(2, logs)},
        {"2050", heap(3, logs)},
        {"2062", shieldOf(Colour::hex(0x9aa7b0), 0)},
        {"2063", shieldOf(Colour::hex(0x3f8fd8), 1)},
        {"2064", shieldOf(coin.darker(0.1), 3)},
        {"2066", [](Brush& b, const Canvas&) { icons::flag(b, 8, 6, 80, leadBlue); }},
        {"2067", [](Brush& b, const Canvas&) { icons::flag(b, 2, 10, 70, coin), icons::flag(b, 26, 4, 70, leadBlue); }},
        {"2074", [](Brush& b,
                    const Canvas&) { book(b, 6, 6, 84, Colour::hex(0x6a3a8a)), icons::star(b, 48, 60, 12, coin, 2); }},
        {"2077", [](Brush& b, const Canvas&) { scroll(b, 6, 6, 84, actGreen); }},
        {"2078", [](Brush& b, const Canvas&) { scroll(b, 6, 6, 84, leadBlue); }},
        {"2079", [](Brush& b, const Canvas&) { scroll(b, 6, 6, 84, titleRed); }},
        {"2080", [](Brush& b, const Canvas&) { bottle(b, 8, 6, 80, Colour::hex(0x5fd46a)); }},
        {"2081",
         [](Brush& b, const Canvas&) {
             bottle(b, 0, 10, 72, Colour::hex(0x5fd46a)), bottle(b, 30, 4, 80, Colour::hex(0xf0c020));
         }},
        {"2083", [](Brush& b, const Canvas&) { chest(b, 6, 8, 84, Colour::hex(0xd8dee4), false); }},
        {"2084", [](Brush& b, const Canvas&) { chest(b, 6, 8, 84, coin, false); }},
        {"2089", [](Brush& b, const Canvas&) { chest(b, 6, 8, 84, Colour::hex(0x3f8fd8), true); }},
        {"2090", [](Brush& b, const Canvas&) { chest(b, 6, 8, 84, Colour::hex(0x8a4ad8), true); }},
        {"2091", [](Brush& b, const Canvas&) { scale(b, 10, 6, 76); }},
        {"2095",
         [](Brush& b, const Canvas&) {
             sack(b, 8, 6, 80, Colour::hex(0xd8c49a)), icons::fish(b, 30, 50, 36, Colour::hex(0x9aa7b0));
         }},
        {"2106", [](Brush& b, const Canvas&) { horn(b, 6, 8, 84); }},
        {"2107",
         [](Brush& b, const Canvas&) {
             icons::flag(b, 6, 6, 80, Colour::hex(0x3a3a4a)), cloud(b, 40, 42, 52, Colour::hex(0xc8d0d8));
         }},
        {"2108", [](Brush& b, const Canvas&) { cloud(b, 4, 10, 88, Colour::hex(0xd8e0e8)); }},
        {"2117", [](Brush& b, const Canvas&) { cloud(b, 10, 16, 72, Colour::hex(0xe8eef4)); }},
        {"2109", [](Brush& b, const Canvas&) { drum(b, 6, 8, 84); }},
        {"2129", [](Brush& b, const Canvas&) { drum(b, 6, 8, 84), icons::star(b, 74, 18, 14, coin, 2); }},
        {"2110", [](Brush& b, const Canvas&) { wall(b, 6, 8, 84); }},
        {"2118", [](Brush& b, const Canvas&) { wall(b, 12, 16, 70); }},
        {"2111",
         [](Brush& b, const Canvas&) { bread(b, 6, 6, 84), icons::arrow(b, 56, 50, 36, 90, Colour::hex(0x5ccf3c)); }},
        {"2131", [](Brush& b, const Canvas&) { bread(b, 6, 6, 84), icons::arrow(b, 56, 50, 36, 90, coin); }},
        {"2112", [](Brush& b, const Canvas&) { chest(b, 10, 14, 74, Colour::hex(0xc87a3a), false); }},
        {"2113", [](Brush& b, const Canvas&) { chest(b, 8, 10, 80, Colour::hex(0xa8783a), false); }},
        {"2115", [](Brush& b, const Canvas&) { wave(b, 6, 10, 84), icons::coin(b, 50, 12, 34); }},
        {"2116", [](Brush& b, const Canvas&) { wave(b, 6, 10, 84), icons::diamond(b, 50, 8, 38); }},
        {"2119",
         [](Brush& b, const Canvas&) {
             cloud(b, 2, 4, 60, palette::white), icons::arrow(b, 36, 40, 52, 0, Colour::hex(0x7fd0ff));
         }},
        {"2120",
         [](Brush& b, const Canvas&) {
             cloud(b, 2, 4, 60, Colour::hex(0x9aa7b0)), icons::arrow(b, 36, 40, 52, 0, coin);
         }},
        {"2121", [](Brush& b, const Canvas&) { sack(b, 8, 6, 80, Colour::hex(0xc99a5e)), icons::coin(b, 32, 46, 34); }},
        {"2122", [](Brush& b, const Canvas&) { chart(b, 6, 6, 84); }},
        {"2130", [](Brush& b, const Canvas&) { icons::flag(b, 4, 4, 80, titleRed), icons::swords(b, 48, 48, 42); }},
        {"2132",
         [](Brush& b, const Canvas&) { seal(b, 10, 10, 76, titleRed), icons::arrow(b, 30, 28, 38, -90, coin); }},
        {"2133", [](Brush& b, const Canvas&) { chest(b, 10, 14, 74, actGreen, true); }},
        {"2134", [](Brush& b, const Canvas&) { chest(b, 6, 10, 82, actGreen.lighter(0.2), true); }},
        {"2135", [](Brush& b, const Canvas&) { chest(b, 2, 6, 90, coin, true), icons::diamond(b, 62, 58, 30); }},
    };
    // Stone blocks, drawn by the solid modeller, grow the same way.
    const int blocks[] = {1, 2, 3};
    const char* ids[] = {"2053", "2056", "2059"};
    // The heap factory can't be reused because its callback is given only a brush, while
    // stoneBlock wants the canvas. The count is copied into each closure: blocks and i no longer
    // exist when the pictures are drawn.
    for (int i = 0; i < 3; ++i)
        list.emplace_back(ids[i], [count = blocks[i]](Brush&, const Canvas& c) {
            if (count == 1) icons::stoneBlock(c, 12, 12, 72);
            if (count == 2) icons::stoneBlock(c, 2, 26, 54), icons::stoneBlock(c, 40, 22, 54);
            if (count == 3)
                icons::stoneBlock(c, 0, 38, 50), icons::stoneBlock(c, 44, 38, 50), icons::stoneBlock(c, 22, 6, 52);
        });
    // Fish ids follow from the kind, so kind 7 becomes 3007, and the loop grows with fishKinds.
    // The number is captured by value since each closure outlives its turn of the loop. The last
    // three arguments give a slight swimming bend, no curl and a tilt of -20 degrees.
    for (int n = 1; n <= fishKinds; ++n)
        list.emplace_back(fmt::format("{}", 3000 + n),
                          [n](Brush&, const Canvas& c) { drawFish(c, n, S / 2, S / 2, 1.25, 0.25, 0, -20); });
    return list;
}

// The grade must be 1 to 5, as it indexes the five colours from one; other values would read
// outside the array. The plate leaves a margin of 3 on each side of the 112 canvas.
Canvas rarity(int grade) {
    const Colour grounds[] = {Colour::hex(0x8a949e), Colour::hex(0x4caf3e), Colour::hex(0x3d8fd8),
                              Colour::hex(0x8a5ad8), Colour::hex(0xf08a2a)};
    Canvas c(112, 112);
    panels::button(c, 3, 3, 106, 106, grounds[grade - 1], 14);
    return c;
}

} // namespace

void bakeGoods(Studio& studio) {
    // The list is a temporary that the loop keeps alive until it ends, so the references to id and
    // draw stay valid throughout.
    for (const auto& [id, draw] : catalogue()) {
        Canvas c(96, 96);
        Brush b(c);
        // Brush and canvas refer to the same picture, so whichever one the function uses, its
        // drawing ends up in c, which is stored next.
        draw(b, c);
        studio.picture("goods/" + id + ".png", c);
    }
    for (int grade = 1; grade <= 5; ++grade) studio.picture(fmt::format("goods/item_bg{}.png", grade), rarity(grade));
}

} // namespace vz::art
