/*
 * Paints small sprites and writes the plist texts that name them as textures. Drawn shapes go
 * through sprite, soft glows through glint, and emitter fills one shared XML template with the few
 * values that differ. Nothing but the file name ties a plist to its picture, so a renamed sprite
 * must be renamed in its emitter too.
 */
#include "families/Families.h"
#include "kit/Icons.h"

#include <fmt/format.h>

// The particle trails that carry a gain to its counter: each a small sprite and the emitter that sheds it.

namespace vz::art {

namespace {

// The disc fades from opaque at the centre to clear at the rim, so the square canvas shows no
// edge; the star goes on last to stay bright.
Canvas glint(Colour colour, int size) {
    Canvas c(size, size);
    Brush b(c);
    b.circle(size / 2.0, size / 2.0, size / 2.0)
        .radial(size / 2.0, size / 2.0, size / 2.0, colour.withAlpha(1), colour.withAlpha(0))
        .end();
    icons::star(b, size / 2.0, size / 2.0, size * 0.3, palette::white, 0);
    return c;
}

// Leaves 2 pixels free on every side: at 32 the shape gets a box of 28.
Canvas sprite(void (*draw)(Brush&, double, double, double), int size) {
    Canvas c(size, size);
    Brush b(c);
    draw(b, 2, 2, size - 4);
    return c;
}

// The texture is a bare file name, and its picture is written to the same folder as the plist.
// Colours are four numbers with alpha last, size is a pair.
struct Emitter {
    std::string texture;
    bool additive;
    std::string colourFrom, colourTo, size;
};

// The arguments follow the template's order, not the struct's: size comes before the colours. The
// flag becomes 1 or 0 because fmt would print a bool as true or false. Strings go in unescaped, so
// they must hold no XML markup.
std::string emitter(const Emitter& e) {
    return fmt::format(R"(<plist version="1.0"><dict>
  <key>texture</key><string>{}</string>
  <key>additive</key><string>{}</string>
  <key>duration</key><string>-1</string>
  <key>rate</key><string>60</string>
  <key>burst</key><string>12</string>
  <key>life</key><string>0.35 0.7</string>
  <key>spread</key><string>6 6</string>
  <key>angle</key><string>0 360</string>
  <key>speed</key><string>15 55</string>
  <key>gravity</key><string>0 -30</string>
  <key>spin</key><string>-180 180</string>
  <key>startSize</key><string>{}</string>
  <key>endSize</key><string>4 8</string>
  <key>startColor</key><string>{}</string>
  <key>endColor</key><string>{}</string>
</dict></plist>
)",
                       e.texture, e.additive ? 1 : 0, e.size, e.colourFrom, e.colourTo);
}

// These wrappers give sprite the exact signature its function pointer needs; default arguments do
// not survive a pointer.
void fish(Brush& b, double x, double y, double s) {
    icons::fish(b, x, y, s);
}
void coin(Brush& b, double x, double y, double s) {
    icons::coin(b, x, y, s);
}
void logs(Brush& b, double x, double y, double s) {
    icons::logs(b, x, y, s);
}
void gem(Brush& b, double x, double y, double s) {
    icons::diamond(b, x, y, s);
}

} // namespace

void bakeParticles(Studio& studio) {
    studio.picture("effect/resource/particle_food.png", sprite(fish, 32));
    studio.picture("effect/resource/particle_coin.png", sprite(coin, 32));
    studio.picture("effect/resource/particle_wood.png", sprite(logs, 32));
    // stoneBlock paints on a canvas, not a brush, so it cannot pass through sprite; the 2 and 28
    // repeat sprite's margin by hand.
    Canvas pebble(32, 32);
    icons::stoneBlock(pebble, 2, 2, 28);
    studio.picture("effect/resource/particle_stone.png", pebble);
    studio.picture("effect/build/particle_crystal.png", sprite(gem, 32));
    studio.picture("effect/build/particle_power.png", glint(Colour::hex(0xff9a3a), 48));
    studio.picture("effect/build/particle_water.png", glint(Colour::hex(0x5fd4f4), 48));
    // Stone is shown as coins, metal as wood and oil as stone: the trails follow what the player sees.
    studio.text("effect/resource/food.plist", emitter({"particle_food.png", false, "1 1 1 1", "1 1 1 0", "18 26"}));
    studio.text("effect/resource/stone.plist", emitter({"particle_coin.png", false, "1 1 1 1", "1 1 1 0", "18 26"}));
    studio.text("effect/resource/wood.plist", emitter({"particle_wood.png", false, "1 1 1 1", "1 1 1 0", "18 26"}));
    studio.text("effect/build/crystal.plist",
                emitter({"particle_crystal.png", false, "1 1 1 1", "0.6 0.9 1 0", "18 28"}));
    studio.text("effect/build/power.plist",
                emitter({"particle_power.png", true, "1 0.8 0.4 1", "1 0.3 0.1 0", "28 40"}));
    studio.text("effect/build/water.plist",
                emitter({"particle_water.png", true, "0.6 0.9 1 1", "0.3 0.6 1 0", "24 36"}));
}

} // namespace vz::art
