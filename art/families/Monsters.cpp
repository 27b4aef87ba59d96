/*
 * Builds three sea monsters as data, a bone list plus pictures hung from the bones, and writes
 * each out in two forms. octopus, fishBeast and serpent return a Creature; bakeCreature packs its
 * pieces into one texture and writes the matching atlas and the skeleton with two idle clips;
 * portrait stacks the same pieces on a medallion without animation. The order of the lists carries
 * meaning throughout: pieces go from back to front, and a bone's parent stands before the bone. In
 * bone space y points up, in the pictures it points down.
 */
#include "families/Families.h"
#include "kit/Icons.h"
#include "kit/Panels.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>

// The three sea monsters as skeletons that idle in two clips each (a slow sway and a livelier stir), and their
// portraits for the sheets and reports: the great octopus, the fish beast and the two-headed serpent.

namespace vz::art {

namespace {

constexpr double pi = std::numbers::pi;
using namespace palette;

// Filled by position in the lists below, with omitted trailing values left at zero. Parents must
// come before their children, because portrait adds up positions in one pass. An empty parent
// marks the root.
struct Bone {
    std::string name, parent;
    double x = 0, y = 0, rotation = 0;
    double sway = 0, phase = 0; // degrees of rotation in the idle clips, and where in the cycle
    double bob = 0;             // points of rise and fall
};

// The region doubles as the slot name and the atlas entry, so it has to be unique within a
// creature. Position in the piece list is the drawing order.
struct Piece {
    std::string region;
    std::string bone;
    Canvas pixels;
    double x = 0, y = 0; // where the region's middle hangs from the bone
};

// The name becomes the base of the three file names, the atlas's first line and the prefix of both
// clip names, so those stay in step.
struct Creature {
    std::string name;
    std::vector<Bone> bones;
    std::vector<Piece> pieces;
};

// The callback runs before blob returns, which is why the callers' lambdas may capture their
// locals by reference.
Canvas blob(int w, int h, const std::function<void(Brush&)>& draw) {
    Canvas c(w, h);
    Brush b(c);
    draw(b);
    return c;
}

Canvas tentacle(Colour skin, double len) {
    return blob(30, static_cast<int>(len), [&](Brush& b) {
        // Four pixels are kept free at the lower end for the outline: a length of 70 puts the tip
        // at y 66. The suckers shrink towards it, at y 8, 19.9, 31.8 and 43.6.
        const double l = len - 4;
        b.polygon({4, 2, 26, 2, 20, l * 0.6, 15, l, 10, l * 0.6})
            .vertical(0, skin.lighter(0.2), l, skin.darker(0.2))
            .stroke(iconRim, 2)
            .end();
        for (int i = 0; i < 4; ++i)
            b.circle(15, 8 + i * l * 0.18, 2.6 - i * 0.4).fill(Colour::hex(0xf8d0d8)).stroke(iconRim, 0.8).end();
    });
}

Canvas eyes(double spread, Colour iris) {
    // The spread is the distance between the two eye centres. At 34 the picture is 98 wide and the
    // eyes sit at x 32 and 66.
    return blob(static_cast<int>(spread * 2 + 30), 30, [&](Brush& b) {
        for (int side : {-1, 1}) {
            const double x = spread + 15 + side * spread / 2;
            b.ellipse(x, 15, 10, 12).fill(palette::white).stroke(iconRim, 2).end();
            b.ellipse(x + 1, 16, 5, 7).fill(iris).end();
            b.ellipse(x + 1, 16, 2, 6).fill(iconRim).end();
        }
    });
}

Creature octopus() {
    const Colour skin = Colour::hex(0xb84a7a);
    Creature c{"zhangyuguai", {{"root", ""}, {"body", "root", 0, 30, 0, 0, 0, 4}}, {}};
    c.pieces.push_back({"body", "body",
                        blob(120, 110,
                             [&](Brush& b) {
                                 b.ellipse(60, 52, 52, 48)
                                     .radial(44, 34, 70, skin.lighter(0.35), skin.darker(0.25))
                                     .stroke(iconRim, 3)
                                     .end();
                                 for (int i = 0; i < 5; ++i)
                                     b.circle(30 + i * 15.0, 30 + (i % 2) * 10.0, 5).fill(skin.lighter(0.45)).end();
                             }),
                        0, 45});
    // Six arms start from x -45 to 45 and fan from 150 to 210 degrees. The phase grows by 0.9 per
    // arm, so the sway travels along the row instead of moving all arms together.
    for (int i = 0; i < 6; ++i) {
        const double x = -45 + i * 18.0;
        const std::string n = fmt::format("arm{}", i);
        c.bones.push_back({n, "body", x, 10, (i - 2.5) * 12 + 180, 14, i * 0.9});
        // Inserting at the front puts the arms behind the body that is already in the list. It
        // also reverses them, so arm5 ends up first in the texture.
        c.pieces.insert(c.pieces.begin(), {n, n, tentacle(skin.darker(0.05 * (i % 2)), 70), 0, 30});
    }
    // Added last so that the eyes lie over the body.
    c.pieces.push_back({"eyes", "body", eyes(34, Colour::hex(0xf2c14e)), 0, 56});
    return c;
}

Creature fishBeast() {
    const Colour scales = Colour::hex(0x3f8a7a);
    // The fins have mirrored rest angles but different phases, 0.5 and 1.8, so they don't beat in
    // unison.
    Creature c{"yuguai",
               {{"root", ""},
                {"body", "root", 0, 20, 0, 0, 0, 3},
                {"jaw", "body", 10, 20, 0, 8, 0},
                {"finL", "body", -40, 50, 20, 12, 0.5},
                {"finR", "body", 40, 50, -20, 12, 1.8},
                {"crest", "body", 0, 92, 0, 6, 1}},
               {}};
    const auto fin = [&](bool left) {
        return blob(70, 60, [&, left](Brush& b) {
            if (left)
                b.polygon({66, 30, 6, 4, 18, 30, 4, 56})
                    .vertical(0, scales.lighter(0.3), 60, scales.darker(0.2))
                    .stroke(iconRim, 2.5)
                    .end();
            else
                b.polygon({4, 30, 64, 4, 52, 30, 66, 56})
                    .vertical(0, scales.lighter(0.3), 60, scales.darker(0.2))
                    .stroke(iconRim, 2.5)
                    .end();
        });
    };
    // The offset of 28 brings the fin's inner end close to its bone, so that the fin swings about
    // its root. On the left that end is at 66 of 70 pixels, which is 66 - 35 - 28 = 3 from the
    // joint.
    c.pieces.push_back({"finL", "finL", fin(true), -28, 0});
    c.pieces.push_back({"finR", "finR", fin(false), 28, 0});
    c.pieces.push_back({"crest", "crest",
                        blob(90, 40,
                             [&](Brush& b) {
                                 // Neighbouring spikes share a base corner, as each base is 16
                                 // wide and the step is 16. Their tips alternate between y 2 and y
                                 // 10.
                                 for (int i = 0; i < 5; ++i)
                                     b.polygon({10 + i * 16.0, 38, 18 + i * 16.0, 2.0 + (i % 2) * 8, 26 + i * 16.0, 38})
                                         .fill(Colour::hex(0xe06a3a))
                                         .stroke(iconRim, 2)
                                         .end();
                             }),
                        0, 12});
    c.pieces.push_back({"body", "body",
                        blob(130, 110,
                             [&](Brush& b) {
                                 b.ellipse(65, 55, 58, 48)
                                     .radial(48, 36, 80, scales.lighter(0.35), scales.darker(0.3))
                                     .stroke(iconRim, 3)
                                     .end();
                                 // Each row is shifted by 6 to stagger the scales, and the arcs
                                 // cover the lower half of their circles because y points down.
                                 for (int r = 0; r < 3; ++r)
                                     for (int i = 0; i < 5; ++i) {
                                         cairo_new_path(b.cr()),
                                             cairo_arc(b.cr(), 28 + i * 18.0 + r * 6, 40 + r * 16.0, 7, 0.2, pi - 0.2);
                                         b.stroke(scales.lighter(0.5), 2).end();
                                     }
                             }),
                        0, 50});
    // The jaw's bone is 10 to the right of the body's middle and the piece hangs 10 to the left of
    // it, so at rest the jaw is centred while it turns about an off-centre point.
    c.pieces.push_back({"jaw", "jaw",
                        blob(80, 36,
                             [&](Brush& b) {
                                 b.roundRect(4, 4, 72, 28, 12).fill(Colour::hex(0xe8d8b0)).stroke(iconRim, 2.5).end();
                                 for (int i = 0; i < 6; ++i)
                                     b.polygon({10 + i * 11.0, 6, 15 + i * 11.0, 16, 20 + i * 11.0, 6})
                                         .fill(palette::white)
                                         .stroke(iconRim, 1)
                                         .end();
                             }),
                        -10, 0});
    c.pieces.push_back({"eyes", "body", eyes(40, Colour::hex(0xe04a1a)), 0, 72});
    return c;
}

Creature serpent() {
    const Colour skin = Colour::hex(0x4a6ab8);
    Creature c{"shuangtouguai", {{"root", ""}, {"coil", "root", 0, 10, 0, 0, 0, 3}}, {}};
    c.pieces.push_back({"coil", "coil",
                        blob(160, 60,
                             [&](Brush& b) {
                                 for (int i = 0; i < 3; ++i) {
                                     // The three arcs run over the top from pi to 2 pi, making
                                     // humps. Stroking the same path at 22 and then at 17 leaves
                                     // 2.5 of outline along both edges.
                                     cairo_new_path(b.cr()), cairo_arc(b.cr(), 30 + i * 50.0, 52, 24, pi, 2 * pi);
                                     b.stroke(iconRim, 22).stroke(skin, 17).end();
                                 }
                             }),
                        0, 20});
    for (int side : {-1, 1}) {
        const std::string neck = side < 0 ? "neckL" : "neckR", head = side < 0 ? "headL" : "headR";
        // The neck goes in before the head that names it as parent. The two sides have different
        // phases, so the heads move out of step.
        c.bones.push_back({neck, "coil", side * 34.0, 30, side * -12.0, 9, side < 0 ? 0.0 : 2.0});
        c.bones.push_back({head, neck, 0, 70, side * 10.0, 12, side < 0 ? 0.8 : 2.6});
        // The neck picture reaches from 4 below its joint to 76 above it, while the head's bone
        // sits at 70, so head and neck overlap and no gap opens when the head turns.
        c.pieces.push_back({neck, neck,
                            blob(36, 80,
                                 [&](Brush& b) {
                                     b.roundRect(6, 0, 24, 80, 12)
                                         .vertical(0, skin.lighter(0.2), 80, skin.darker(0.2))
                                         .stroke(iconRim, 2.5)
                                         .end();
                                     for (int i = 0; i < 4; ++i)
                                         b.roundRect(10, 8 + i * 18.0, 16, 8, 4).fill(Colour::hex(0xe8d8b0)).end();
                                 }),
                            0, 36});
        c.pieces.push_back(
            {head, head,
             blob(
                 70, 54,
                 [&, side](Brush& b) {
                     b.ellipse(35, 28, 30, 22)
                         .radial(28, 20, 40, skin.lighter(0.35), skin.darker(0.25))
                         .stroke(iconRim, 2.5)
                         .end();
                     // The choices by side mirror the x values within the 70 pixel width, 6
                     // becoming 64 and 20 becoming 50, so the two heads face outwards.
                     b.polygon({side < 0 ? 6.0 : 64.0, 30, side < 0 ? 20.0 : 50.0, 42, side < 0 ? 22.0 : 48.0, 30})
                         .fill(Colour::hex(0xe8d8b0))
                         .stroke(iconRim, 1.5)
                         .end();
                     b.ellipse(side < 0 ? 42.0 : 28.0, 20, 6, 7).fill(Colour::hex(0xf2c14e)).stroke(iconRim, 1.5).end();
                     b.ellipse(side < 0 ? 42.0 : 28.0, 21, 2, 5).fill(iconRim).end();
                     for (int h = 0; h < 2; ++h)
                         b.polygon({24 + h * 20.0, 8, 28 + h * 20.0, -4, 32 + h * 20.0, 8})
                             .fill(coin)
                             .stroke(iconRim, 1.5)
                             .end();
                 }),
             0, 10});
    }
    return c;
}

// The skeleton, its atlas and its texture: regions in a row, and two idle clips built from each bone's sway.
void bakeCreature(Studio& studio, const Creature& c) {
    int width = 0, height = 0;
    // Regions stand in one row with two empty columns after each, which keeps neighbours from
    // bleeding into one another when the texture is filtered. The octopus needs 6 * 32 + 122 + 100
    // = 414 columns and 110 rows.
    for (const Piece& p : c.pieces) width += p.pixels.width() + 2, height = std::max(height, p.pixels.height());
    Canvas texture(width, height);
    std::string atlas = c.name + ".png\n";
    int x = 0;
    for (const Piece& p : c.pieces) {
        texture.paint(p.pixels, x, 0);
        // The entry must be written before x moves on. The octopus's first one reads "arm5 0 0 30
        // 70": region, x, y, width and height. The spacing here has to agree with the width added
        // up above.
        atlas += fmt::format("{} {} 0 {} {}\n", p.region, x, p.pixels.width(), p.pixels.height());
        x += p.pixels.width() + 2;
    }
    // Each list puts its comma before an entry and only once the text is non-empty, since JSON
    // allows no trailing comma. Doubled braces in the formats come out as single ones.
    std::string bones, slots, clips;
    for (const Bone& b : c.bones)
        bones += fmt::format(
            "{}    {{\"name\": \"{}\"{}, \"x\": {}, \"y\": {}, \"rotation\": {}}}", bones.empty() ? "" : ",\n", b.name,
            b.parent.empty() ? "" : fmt::format(", \"parent\": \"{}\"", b.parent), b.x, b.y, b.rotation);
    // Slots keep the order of the pieces, so back to front carries over into the skeleton.
    for (const Piece& p : c.pieces)
        slots += fmt::format("{}    {{\"name\": \"{}\", \"bone\": \"{}\", \"region\": \"{}\", \"y\": {}, \"x\": {}}}",
                             slots.empty() ? "" : ",\n", p.region, p.bone, p.region, p.y, p.x);
    for (int clip = 1; clip <= 2; ++clip) {
        // The second clip is the livelier one: a shorter cycle, with every movement 1.6 times as
        // large.
        const double duration = clip == 1 ? 2.4 : 1.6, strength = clip == 1 ? 1 : 1.6;
        std::string timelines;
        for (const Bone& b : c.bones) {
            // Bones that neither sway nor bob get no timeline; the root is one of them.
            if (b.sway == 0 && b.bob == 0) continue;
            std::string rotate, translate;
            // Nine keys cover one full sine cycle, so the last equals the first and the clip loops
            // without a jump. For the octopus's body, with bob 4 and phase 0, key 2 of the second
            // clip is at 0.40 seconds with a rise of 4 * 1.6 * 1 = 6.40.
            for (int k = 0; k <= 8; ++k) {
                const double t = duration * k / 8, wave = std::sin(2 * pi * k / 8 + b.phase);
                rotate += fmt::format("{}[{:.2f}, {:.2f}]", k ? ", " : "", t, b.sway * strength * wave);
                translate += fmt::format("{}[{:.2f}, 0, {:.2f}]", k ? ", " : "", t, b.bob * strength * wave);
            }
            timelines += fmt::format("{}        \"{}\": {{\"rotate\": [{}], \"translate\": [{}]}}",
                                     timelines.empty() ? "" : ",\n", b.name, rotate, translate);
        }
        clips +=
            fmt::format("{}    \"{}daiji{}\": {{\n      \"duration\": {},\n      \"bones\": {{\n{}\n      }}\n    }}",
                        clip == 1 ? "" : ",\n", c.name, clip, duration, timelines);
    }
    studio.picture("monster/" + c.name + ".png", texture);
    studio.text("monster/" + c.name + ".atlas", atlas);
    studio.text(
        "monster/" + c.name + ".json",
        fmt::format("{{\n  \"bones\": [\n{}\n  ],\n  \"slots\": [\n{}\n  ],\n  \"animations\": {{\n{}\n  }}\n}}\n",
                    bones, slots, clips));
}

// A portrait: the creature's pieces laid out at rest over a stormy medallion.
Canvas portrait(const Creature& c) {
    Canvas canvas(200, 200);
    panels::medallion(canvas, 100, 100, 92, Colour::hex(0x2a5a7a));
    // Rest positions are the sums of offsets up the chain; bone rotations are left out. A parent
    // listed too late would count as (0, 0), because the map creates a missing entry with zeros.
    std::map<std::string, std::pair<double, double>> at;
    for (const Bone& b : c.bones) {
        const auto parent = b.parent.empty() ? std::pair{0.0, 0.0} : at[b.parent];
        at[b.name] = {parent.first + b.x, parent.second + b.y};
    }
    for (const Piece& p : c.pieces) {
        const auto [bx, by] = at[p.bone];
        // The arms rest at about 180 degrees in the skeleton, and as rotation is ignored here
        // their y offset is negated to make them hang down. The test matches a prefix only, so any
        // region whose name begins with "arm" is treated this way.
        const bool hanging = p.region.rfind("arm", 0) == 0;
        const double px = 100 + bx + p.x - p.pixels.width() / 2.0;
        // Skeleton height 0 lies at y 170, and subtracting turns upward into downward. Half the
        // picture's size then leads from its middle to its corner: the octopus's body lands at 170
        // - (30 + 45) - 55 = 40.
        const double py = 170 - (by + (hanging ? -p.y : p.y)) - p.pixels.height() / 2.0;
        canvas.paint(p.pixels, px, py, 1);
    }
    return canvas;
}

} // namespace

void bakeMonsters(Studio& studio) {
    // The numbers name the portrait files, while the skeleton files go by the creature's own name.
    const std::pair<int, Creature> creatures[] = {{1101, octopus()}, {1102, fishBeast()}, {1103, serpent()}};
    for (const auto& [id, creature] : creatures) {
        bakeCreature(studio, creature);
        studio.picture(fmt::format("monster/{}.png", id), portrait(creature));
    }
}

} // namespace vz::art
