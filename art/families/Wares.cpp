/*
 * Paints the merchant's ware pictures, one 96 by 96 canvas for each entry in a list of drawing
 * functions. The helpers draw basic shapes such as a cloth bolt or an ingot and take the colours
 * that tell one ware from another, while other entries paint their shape in place. bakeWares walks
 * the list and names each picture by its position, so list order ties a drawing to its file.
 * Coordinates are canvas units with y growing downward, and later shapes cover earlier ones.
 */
#include "families/Families.h"
#include "kit/Icons.h"
#include "kit/Trinkets.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <numbers>

// The forty wares of the sea trade, each drawn as what it is: a sack of pepper, a bolt of silk, a cask of tar.

namespace vz::art {

namespace {

constexpr double pi = std::numbers::pi;
using namespace palette;
using trinkets::sack;

void grains(Brush& b, double cx, double cy, Colour c, double r) {
    // Integer division splits the seven dots into two rows: i 0 to 3 lie at cy, and i 4 to 6 lie 7
    // units higher, shifted right by 4 so that they sit between the dots below.
    for (int i = 0; i < 7; ++i)
        b.circle(cx - 14 + (i % 4) * 9.0 + (i / 4) * 4, cy - (i / 4) * 7.0, r).fill(c).stroke(iconRim, 1.2).end();
}

void sackOf(Brush& b, Colour cloth, Colour content, double r) {
    sack(b, 10, 10, 76, cloth);
    grains(b, 48, 30, content, r);
}

// The end ellipse is centred on the roll's right edge (14 + 60 = 74) with the roll's half height,
// 22, so it caps the roll exactly. The last stripe ends at x 59 and the cap starts at 64, so the
// stripes can be painted last without crossing it.
void bolt(Brush& b, Colour cloth, Colour pattern) {
    b.roundRect(14, 30, 60, 44, 6).vertical(30, cloth.lighter(0.3), 74, cloth.darker(0.2)).stroke(iconRim, 2.5).end();
    b.ellipse(74, 52, 10, 22).fill(cloth.darker(0.15)).stroke(iconRim, 2.5).end();
    b.ellipse(74, 52, 4, 9).fill(cloth.darker(0.4)).end();
    for (int i = 0; i < 3; ++i) b.roundRect(22 + i * 16.0, 30, 5, 44, 1).fill(pattern.withAlpha(0.7)).end();
}

void bottleOf(Brush& b, Colour glass, Colour label) {
    b.roundRect(42, 10, 12, 20, 3).fill(glass.darker(0.2)).stroke(iconRim, 2).end();
    b.roundRect(40, 8, 16, 6, 2).fill(Colour::hex(0xb98a52)).stroke(iconRim, 1.5).end();
    b.roundRect(30, 30, 36, 56, 10).vertical(30, glass.lighter(0.3), 86, glass.darker(0.3)).stroke(iconRim, 2.5).end();
    b.roundRect(34, 50, 28, 18, 2).fill(label).stroke(iconRim, 1.5).end();
    // This translucent streak comes last and runs from y 34 to 74, past the label at 50 to 68, so
    // the gleam lies over glass and label alike.
    b.roundRect(34, 34, 5, 40, 2).fill(Colour{1, 1, 1, 0.35}).end();
}

// `y` is the upper edge of the top face; the bar reaches 30 units below it. Two bars stack when
// the lower is drawn first: with y 44 and then 18, the upper one ends at 48 and covers the first 4
// units of the lower one's top face.
void ingot(Brush& b, Colour metal, double y) {
    b.polygon({16, y + 14, 26, y, 70, y, 80, y + 14}).fill(metal.lighter(0.35)).stroke(iconRim, 2.5).end();
    b.polygon({16, y + 14, 80, y + 14, 74, y + 30, 22, y + 30})
        .vertical(y + 14, metal, y + 30, metal.darker(0.3))
        .stroke(iconRim, 2.5)
        .end();
}

void barrel(Brush& b, Colour wood, Colour band) {
    b.ellipse(48, 50, 28, 36).vertical(14, wood.lighter(0.25), 86, wood.darker(0.25)).stroke(iconRim, 2.5).end();
    for (double y : {26.0, 74.0}) b.roundRect(22, y - 3, 52, 6, 2).fill(band).stroke(iconRim, 1.5).end();
    b.ellipse(48, 16, 18, 5).fill(wood.darker(0.35)).stroke(iconRim, 2).end();
}

// The inner facet shares the stone's apex and bottom edge and is partly transparent, so the
// gradient beneath still shows through it.
void gem(Brush& b, Colour c) {
    b.polygon({48, 12, 78, 38, 64, 82, 32, 82, 18, 38})
        .vertical(12, c.lighter(0.4), 82, c.darker(0.25))
        .stroke(iconRim, 2.5)
        .end();
    b.polygon({48, 12, 62, 40, 48, 82, 34, 40}).fill(c.lighter(0.2).withAlpha(0.6)).end();
    b.ellipse(38, 32, 5, 9).fill(Colour{1, 1, 1, 0.6}).end();
}

// The outline is built directly on the cairo context, and the brush then fills and strokes that
// current path. With `amphora` set, the lower control points move in from 64 and 32 to 52 and 44,
// which tapers the body towards its foot; both forms still meet at (48, 86).
void vessel(Brush& b, Colour c, bool amphora) {
    cairo_t* cr = b.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 38, 14), cairo_line_to(cr, 58, 14);
    cairo_curve_to(cr, 58, 26, 78, 34, 74, 58);
    cairo_curve_to(cr, 72, 78, amphora ? 52 : 64, 86, 48, 86);
    cairo_curve_to(cr, amphora ? 44 : 32, 86, 24, 78, 22, 58);
    cairo_curve_to(cr, 18, 34, 38, 26, 38, 14);
    cairo_close_path(cr);
    b.vertical(14, c.lighter(0.35), 86, c.darker(0.25)).stroke(iconRim, 2.5).end();
    if (amphora)
        for (int side : {-1, 1}) {
            // Each handle is a ring stroked twice: 5 wide in the rim colour, then 2.5 in the body
            // colour, which leaves a rim of 1.25 on either side. The new path keeps the second
            // ring from being joined to anything drawn before it.
            cairo_new_path(cr), cairo_arc(cr, 48 + side * 18, 28, 7, 0, 2 * pi);
            b.stroke(iconRim, 5).stroke(c, 2.5).end();
        }
    else
        b.roundRect(26, 48, 44, 6, 2).fill(leadBlue.withAlpha(0.8)).end();
}

// Loops are laid from the bottom up, each 9 units higher and a little smaller, so an upper loop
// covers the back of the one below. Odd loops take a darker mix, which keeps neighbours distinct.
void coil(Brush& b, Colour c) {
    for (int i = 0; i < 4; ++i)
        b.ellipse(48, 62 - i * 9.0, 32 - i * 3.0, 14 - i)
            .stroke(iconRim, 7)
            .stroke(c.mix(c.darker(0.2), i % 2 * 0.5), 4.5)
            .end();
}

void gear(Brush& b, Colour c) {
    cairo_t* cr = b.cr();
    cairo_new_path(cr);
    for (int i = 0; i < 24; ++i) {
        // Points fall every 15 degrees, alternating between radius 28 and 36, so the 24 points
        // make 12 pointed teeth.
        const double a = i * pi / 12, r = i % 2 ? 36 : 28;
        // With an empty path, cairo treats the first line_to as a move_to, so the outline needs no
        // separate starting point.
        cairo_line_to(cr, 48 + std::cos(a) * r, 48 + std::sin(a) * r);
    }
    cairo_close_path(cr);
    b.vertical(12, c.lighter(0.3), 84, c.darker(0.25)).stroke(iconRim, 2.5).end();
    b.circle(48, 48, 10).fill(Colour::hex(0x3a2a1a)).stroke(iconRim, 2).end();
}

// Fans the leaves about a common base at (48, 60), half a radian apart.
void leaves(Brush& b, Colour c, int count) {
    for (int i = 0; i < count; ++i) {
        cairo_save(b.cr());
        cairo_translate(b.cr(), 48, 60);
        // Dividing by 2.0 keeps the fan symmetrical for even counts: two leaves turn by -0.25 and
        // 0.25, three by -0.5, 0 and 0.5.
        cairo_rotate(b.cr(), (i - (count - 1) / 2.0) * 0.5);
        b.ellipse(0, -22, 12, 26).vertical(-48, c.lighter(0.2), 4, c.darker(0.2)).stroke(iconRim, 2).end();
        cairo_new_path(b.cr()), cairo_move_to(b.cr(), 0, 2), cairo_line_to(b.cr(), 0, -44);
        b.stroke(c.darker(0.35), 1.5).end();
        // Restoring here makes the next leaf start from the untouched frame; otherwise the shifts
        // and turns would add up.
        cairo_restore(b.cr());
    }
}

void sticks(Brush& b, Colour c) {
    // Each stick is 10 high but only 9 below the last, so they overlap by one unit. The gradient
    // spans the whole bundle, from 30 to 70, so lower sticks come out darker.
    for (int i = 0; i < 4; ++i)
        b.roundRect(16 + i * 4.0, 30 + i * 9.0, 62, 10, 5)
            .vertical(30, c.lighter(0.2), 70, c.darker(0.2))
            .stroke(iconRim, 2)
            .end();
    b.roundRect(40, 24, 8, 56, 2).fill(titleRed).stroke(iconRim, 1.5).end();
}

using Ware = std::function<void(Brush&)>;

// The position of an entry decides its file number, so inserting or removing one in the middle
// renumbers the pictures after it. A new ware belongs at the end unless that shift is wanted.
std::vector<Ware> wares() {
    return {
        [](Brush& b) { sackOf(b, Colour::hex(0xd8c49a), Colour::hex(0x2a2a2a), 4); }, // pepper
        [](Brush& b) {
            // The board is painted first so that the fish lies over it.
            b.roundRect(10, 60, 76, 12, 3).fill(wood).stroke(iconRim, 2).end(),
                icons::fish(b, 14, 22, 68, Colour::hex(0xd8d0c0));
        },
        [](Brush& b) {
            for (int i = 0; i < 6; ++i) {
                cairo_save(b.cr()), cairo_translate(b.cr(), 48, 50), cairo_rotate(b.cr(), i * pi / 3);
                // The petal's centre is 18 from the pivot and its long radius is 18 too, so all
                // six inner tips meet at (48, 50), where the disc drawn afterwards hides the join.
                b.ellipse(0, -18, 9, 18).fill(Colour::hex(0x9a6ad8)).stroke(iconRim, 2).end();
                cairo_restore(b.cr());
            }
            b.circle(48, 50, 8).fill(Colour::hex(0xe04a1a)).stroke(iconRim, 1.5).end();
        },
        [](Brush& b) { trinkets::crate(b, 10, 14, 76), leaves(b, Colour::hex(0x4f8a3a), 2); }, // tea
        [](Brush& b) { bolt(b, Colour::hex(0xe05a8a), Colour::hex(0xfff0f6)); },               // silk
        [](Brush& b) { vessel(b, Colour::hex(0xf4f6fa), false); },                             // porcelain
        [](Brush& b) {
            b.polygon({48, 10, 74, 84, 22, 84})
                .vertical(10, palette::white, 84, Colour::hex(0xd8d8e0))
                .stroke(iconRim, 2.5)
                .end();
        },
        [](Brush& b) {
            for (int i = 0; i < 3; ++i) trinkets::cloud(b, 8 + i * 18.0, 20 + (i % 2) * 12.0, 52, palette::white);
        },
        [](Brush& b) {
            b.roundRect(18, 26, 60, 48, 6)
                .vertical(26, Colour::hex(0x3a4ac8), 74, Colour::hex(0x1a1a6a))
                .stroke(iconRim, 2.5)
                .end();
        },
        [](Brush& b) {
            b.circle(48, 50, 32)
                .vertical(18, Colour::hex(0xf4efe2), 82, Colour::hex(0xc8bca8))
                .stroke(iconRim, 2.5)
                .end();
            for (int i = 0; i < 4; ++i) {
                // Cairo angles grow towards +y, so 0.4 to 2.6 radians curves round the lower side.
                // Radii 10, 16, 22 and 28 stay inside the disc of 32. Without a new path, cairo
                // would draw a line from a leftover point to the start of the arc.
                cairo_new_path(b.cr()), cairo_arc(b.cr(), 48, 50, 10 + i * 6.0, 0.4, 2.6);
                b.stroke(Colour::hex(0x9a8a70), 1.5).end();
            }
        },
        [](Brush& b) { bottleOf(b, Colour::hex(0xf08ac8), palette::white); }, // perfume
        [](Brush& b) { coil(b, Colour::hex(0xc8a870)); },                     // hemp rope
        [](Brush& b) { gem(b, Colour::hex(0xf0a020)); },                      // amber
        [](Brush& b) {
            b.ellipse(48, 58, 36, 24).fill(Colour::hex(0xc8a8a0)).stroke(iconRim, 2.5).end();
            // The balls are 11 apart with radius 7, and odd ones sit 6 higher, so neighbours still
            // overlap slightly and read as a heap.
            for (int i = 0; i < 5; ++i)
                b.circle(26 + i * 11.0, 50 - (i % 2) * 6.0, 7)
                    .radial(24 + i * 11.0, 46, 10, palette::white, Colour::hex(0xd8d0e8))
                    .stroke(iconRim, 1.5)
                    .end();
        },
        [](Brush& b) { sticks(b, Colour::hex(0xb86a3a)); },                           // cinnamon
        [](Brush& b) { sackOf(b, Colour::hex(0x9a7a5a), Colour::hex(0x5a3218), 5); }, // coffee
        [](Brush& b) { barrel(b, Colour::hex(0x3a3a3a), Colour::hex(0x8a8f99)); },    // tar
        [](Brush& b) {
            b.ellipse(48, 50, 22, 36)
                .vertical(14, Colour::hex(0xe0a040), 86, Colour::hex(0x9a4a1a))
                .stroke(iconRim, 2.5)
                .end();
            // The lines stand at x 38, 48 and 58. At 38 the ellipse spans about y 17.9 to 82.1, so
            // ends at 18 and 82 just reach the outline without leaving it.
            for (int i = -1; i <= 1; ++i) {
                cairo_new_path(b.cr()), cairo_move_to(b.cr(), 48 + i * 10.0, 18),
                    cairo_line_to(b.cr(), 48 + i * 10.0, 82);
                b.stroke(Colour::hex(0x7a3a1a), 2).end();
            }
        },
        [](Brush& b) {
            b.polygon({26, 14, 70, 14, 62, 46, 52, 52, 52, 74, 66, 82, 30, 82, 44, 74, 44, 52, 34, 46})
                .fill(Colour::hex(0xc8f0ff, 0.85))
                .stroke(iconRim, 2.5)
                .end();
        },
        [](Brush& b) { bottleOf(b, Colour::hex(0x6a3a1a), coin); }, // spiced rum
        [](Brush& b) {
            // Slabs start at y 56, 40 and 24 and are 16 high, so their edges meet. The gradient
            // covers the full canvas height, so the shading runs on through the stack instead of
            // restarting in each slab.
            for (int i = 0; i < 3; ++i)
                b.roundRect(14, 56 - i * 16.0, 68, 16, 4)
                    .vertical(0, Colour::hex(0xf4efe2), 96, Colour::hex(0xd8ccb0))
                    .stroke(iconRim, 2)
                    .end();
        },
        [](Brush& b) { vessel(b, Colour::hex(0xc87a3a), true); }, // olive oil
        [](Brush& b) {
            b.roundRect(36, 30, 24, 56, 4)
                .vertical(30, Colour::hex(0xffe8a0), 86, Colour::hex(0xe8b040))
                .stroke(iconRim, 2.5)
                .end();
            // The flame's lowest point, 20 + 10, touches the candle's top at y 30.
            b.ellipse(48, 20, 6, 10).fill(Colour::hex(0xffa030)).end();
        },
        [](Brush& b) { leaves(b, Colour::hex(0x9a7a3a), 3); },                   // tobacco
        [](Brush& b) { bolt(b, Colour::hex(0xf4efe2), Colour::hex(0xd8ccb0)); }, // sailcloth
        [](Brush& b) {
            cairo_new_path(b.cr());
            // The trunk and both side branches form one path, with the branches starting on the
            // trunk. Stroking them together, 12 wide and then 8, leaves a 2 unit rim round the
            // whole shape and no dark line across the joints.
            cairo_move_to(b.cr(), 48, 86), cairo_line_to(b.cr(), 48, 50), cairo_line_to(b.cr(), 28, 22),
                cairo_move_to(b.cr(), 48, 56), cairo_line_to(b.cr(), 70, 26), cairo_move_to(b.cr(), 48, 70),
                cairo_line_to(b.cr(), 24, 50);
            b.stroke(iconRim, 12).stroke(Colour::hex(0xe8505a), 8).end();
        },
        [](Brush& b) { ingot(b, Colour::hex(0xd8783a), 30); },           // copper
        [](Brush& b) { bottleOf(b, Colour::hex(0x7a1a3a), parchment); }, // fine wine
        [](Brush& b) { ingot(b, Colour::hex(0x9aa7b0), 30); },           // tin
        [](Brush& b) {
            b.polygon({20, 30, 36, 16, 60, 16, 76, 30, 70, 56, 80, 80, 56, 72, 40, 72, 16, 80, 26, 56})
                .vertical(16, Colour::hex(0xb88a5a), 80, Colour::hex(0x6a4a2a))
                .stroke(iconRim, 2.5)
                .end();
        },
        [](Brush& b) { trinkets::chart(b, 6, 6, 84); }, // sea charts
        [](Brush& b) {
            vessel(b, Colour::hex(0xf0b030), false);
            // The lid spans x 34 to 62 and y 10 to 18, wider than the mouth at 38 to 58 and across
            // its edge at y 14, so it must be drawn after the vessel.
            b.roundRect(34, 10, 28, 8, 3).fill(Colour::hex(0xc99a5e)).stroke(iconRim, 1.5).end();
        },
        [](Brush& b) {
            b.circle(48, 50, 34).vertical(16, brassLight, 84, brassDeep).stroke(iconRim, 2.5).end();
            b.circle(48, 50, 26).fill(parchment).stroke(iconRim, 1.5).end();
            // The needle reaches 22 from the centre, inside the face of radius 26.
            b.polygon({48, 28, 54, 50, 48, 72, 42, 50}).fill(titleRed).stroke(iconRim, 1).end();
        },
        [](Brush& b) {
            b.polygon({18, 22, 78, 18, 72, 50, 80, 80, 16, 78, 24, 50})
                .vertical(18, Colour::hex(0xb87a4a), 80, Colour::hex(0x7a4a2a))
                .stroke(iconRim, 2.5)
                .end();
        },
        [](Brush& b) {
            // The origin moves to the middle before the turn, so the tube rotates about its own
            // centre. A negative angle raises the right end on screen, which leaves the wider
            // wooden collar at the lower left.
            cairo_save(b.cr()), cairo_translate(b.cr(), 48, 48), cairo_rotate(b.cr(), -pi / 5);
            b.roundRect(-36, -7, 72, 14, 4).vertical(-7, brassLight, 7, brassDeep).stroke(iconRim, 2.5).end();
            b.roundRect(-40, -9, 14, 18, 3).fill(palette::wood).stroke(iconRim, 2).end();
            cairo_restore(b.cr());
        },
        [](Brush& b) {
            for (int i = 0; i < 5; ++i) {
                // Tilts run from -0.3 to 0.3 radians, each about the middle of its own shank, so
                // the row spreads like a fan with the third one upright.
                cairo_save(b.cr()), cairo_translate(b.cr(), 26 + i * 11.0, 48), cairo_rotate(b.cr(), (i - 2) * 0.15);
                b.roundRect(-2.5, -22, 5, 44, 1).fill(Colour::hex(0x6a747e)).stroke(iconRim, 1.5).end();
                // The head spans -26 to -20 and covers the shank's top at -22.
                b.roundRect(-7, -26, 14, 6, 2).fill(Colour::hex(0x8a949e)).stroke(iconRim, 1.5).end();
                cairo_restore(b.cr());
            }
        },
        [](Brush& b) { gear(b, brassLight.darker(0.1)); },      // clockwork
        [](Brush& b) { bolt(b, Colour::hex(0x2f8a8a), coin); }, // dyed cloth
        [](Brush& b) {
            for (int i = 0; i < 3; ++i)
                b.ellipse(30 + i * 18.0, 56 - (i % 2) * 14.0, 14, 11)
                    .vertical(30, Colour::hex(0xc88a4a), 80, Colour::hex(0x7a4a2a))
                    .stroke(iconRim, 2)
                    .end();
        },
        [](Brush& b) { ingot(b, Colour::hex(0xe0e6ec), 44), ingot(b, Colour::hex(0xd0d6dc), 18); },
    };
}

} // namespace

void bakeWares(Studio& studio) {
    const auto list = wares();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A fresh canvas for each ware keeps paint and cairo state from carrying over to the next.
        Canvas c(96, 96);
        Brush b(c);
        list[i](b);
        // Files count from 1: the pepper entry at index 0 becomes ware_1.png.
        studio.picture(fmt::format("merchant/ware_{}.png", i + 1), c);
    }
}

} // namespace vz::art
