/*
 * Bakes fixed PNG pictures through the Studio that bakeEmblems receives. Two tables pair a folder
 * number or quest name with a glyph lambda; badge runs the lambda over a medallion, and the key
 * becomes part of the picture's path. Three larger pictures are composed by pointPicture and
 * mailMonster. The helpers return finished canvases, so nothing carries over from one picture to
 * the next.
 */
#include "families/Families.h"
#include "kit/Icons.h"
#include "kit/IsoPainter.h"
#include "kit/Panels.h"
#include "kit/Terrain.h"
#include "kit/Trinkets.h"

#include <fmt/format.h>

#include <functional>

// Icons of the mail folders and quests, the pictures of the resource-point sheets, and the picture that heads the
// report feeds.

namespace vz::art {

namespace {

using namespace palette;
using Glyph = std::function<void(Brush&)>;

// The glyph paints over the medallion on the same canvas, so the medallion goes first. Glyphs
// receive no size or origin: their numbers are pixels of this 84 by 84 canvas, and resizing it
// means moving the numbers in both tables.
Canvas badge(Colour ground, const Glyph& glyph) {
    Canvas c(84, 84);
    panels::medallion(c, 42, 42, 38, ground);
    Brush b(c);
    glyph(b);
    return c;
}

// A picture of a resource point for its sheet: the island of the map, larger and framed.
Canvas pointPicture(bool forest) {
    Canvas c(240, 180);
    Brush b(c);
    b.roundRect(2, 2, 236, 176, 14).vertical(2, seaLight, 178, seaDeep).stroke(brassDeep, 3).end();
    const Shore shore{
        .cx = 120, .cy = 112, .halfWidth = 96, .halfHeight = 46, .roundness = 1.5, .seed = forest ? 7u : 9u};
    terrain::island(c, shore, 12, forest);
    Model m;
    // A grid three wide: i % 3 picks the column and i / 3 the row. Seven pines fill two rows and
    // leave i = 6 alone at (-26, 20); five rocks end two into the second row. The varied arguments
    // come from i alone, so repeated bakes agree.
    if (forest)
        for (int i = 0; i < 7; ++i)
            terrain::pine(m, {-26 + (i % 3) * 24.0, -24 + (i / 3) * 22.0, 0}, 36 + (i * 5) % 12, 2 + i % 2);
    else
        for (int i = 0; i < 5; ++i)
            terrain::rock(m, {-22 + (i % 3) * 20.0, -16 + (i / 3) * 24.0, 0}, 11 + (i * 3) % 7, i * 25);
    IsoPainter painter(c, 120, 100);
    painter.draw(m);
    return c;
}

// The head of the report feeds: a sea monster's back breaking the waves under a stormy sky.
Canvas mailMonster() {
    Canvas c(600, 160);
    Brush b(c);
    b.roundRect(0, 0, 600, 160, 0).vertical(0, Colour::hex(0x3a5a7a), 160, Colour::hex(0x1a4a6a)).end();
    for (int i = 0; i < 5; ++i) trinkets::cloud(b, 20 + i * 120.0, -10 + (i % 2) * 12.0, 110, Colour::hex(0x8aa0b4));
    for (int k = 0; k < 3; ++k) {
        const double x = 160 + k * 110.0;
        cairo_new_path(c.cr());
        // With both ends at 130 and both control points at 60 - 10k, the curve peaks at 77.5, 70
        // and 62.5 for k = 0, 1, 2: each hump stands higher than the one to its left.
        cairo_move_to(c.cr(), x - 50, 130);
        cairo_curve_to(c.cr(), x - 40, 60 - k * 10.0, x + 40, 60 - k * 10.0, x + 50, 130);
        cairo_close_path(c.cr());
        b.vertical(60, Colour::hex(0x5fa88a), 130, Colour::hex(0x1f5a4a)).stroke(iconRim, 3).end();
        for (int s = 0; s < 3; ++s)
            b.polygon({x - 18 + s * 18.0, 78 - k * 10.0 + (s == 1 ? -8 : 0), x - 10 + s * 18.0, 56 - k * 10.0,
                       x - 2 + s * 18.0, 80 - k * 10.0})
                .fill(Colour::hex(0xc8e8d0))
                .stroke(iconRim, 2)
                .end();
    }
    cairo_new_path(c.cr());
    cairo_move_to(c.cr(), 0, 132);
    // The last pass, x = 600, ends at 620, beyond the right edge, before the outline drops to the
    // bottom corners. The water is painted after the humps so that it laps over their feet at 130.
    for (int x = 0; x <= 600; x += 20) cairo_curve_to(c.cr(), x + 5, 124, x + 15, 124, x + 20, 132);
    cairo_line_to(c.cr(), 600, 160), cairo_line_to(c.cr(), 0, 160);
    cairo_close_path(c.cr());
    b.vertical(124, seaLight, 160, seaDeep).stroke(foam, 3).end();
    return c;
}

} // namespace

void bakeEmblems(Studio& studio) {
    const std::pair<int, Glyph> folders[] = {
        {1, [](Brush& b) { trinkets::envelope(b, 12, 12, 60, parchment); }},
        {2,
         [](Brush& b) {
             trinkets::envelope(b, 12, 14, 56, parchment), icons::shield(b, 44, 40, 30, slate, palette::white);
         }},
        {3, [](Brush& b) { icons::swords(b, 14, 14, 56); }},
        {4, [](Brush& b) { trinkets::scroll(b, 12, 12, 60, titleRed); }},
        {5, [](Brush& b) { icons::logs(b, 14, 16, 54); }},
        {6, [](Brush& b) { trinkets::scale(b, 16, 12, 52); }},
        {7, [](Brush& b) { icons::fish(b, 12, 18, 60); }},
    };
    // The number also picks the ground: only folder 3 is red.
    for (const auto& [folder, glyph] : folders)
        studio.picture(fmt::format("icon/email_{}.png", folder), badge(folder == 3 ? titleRed : slate, glyph));

    const std::pair<const char*, Glyph> quests[] = {
        {"Castle", [](Brush& b) { icons::shield(b, 16, 14, 52, slate, coin); }},
        {"Barrack", [](Brush& b) { icons::swords(b, 14, 14, 56); }},
        {"Range", [](Brush& b) { icons::arrow(b, 16, 16, 52, -45, palette::wood); }},
        {"Dock", [](Brush& b) { icons::flag(b, 16, 12, 54, leadBlue); }},
        {"Workshop", [](Brush& b) { trinkets::seal(b, 18, 18, 48, Colour::hex(0x8a949e)); }},
        {"Depot", [](Brush& b) { trinkets::chest(b, 14, 14, 56, coin, false); }},
        {"Hospital", [](Brush& b) { trinkets::bottle(b, 16, 12, 52, Colour::hex(0xe04a4a)); }},
        {"College", [](Brush& b) { trinkets::book(b, 14, 14, 56, Colour::hex(0x3f6fa8)); }},
        {"Sawmill", [](Brush& b) { icons::logs(b, 14, 16, 54); }},
    };
    for (const auto& [name, glyph] : quests)
        studio.picture(fmt::format("quest_icon/quest_{}_icon1.png", name), badge(Colour::hex(0x3f8a4a), glyph));

    studio.picture("ui/img_resourceInfoWood.png", pointPicture(true));
    studio.picture("ui/img_resourceInfoStone.png", pointPicture(false));
    studio.picture("ui/img_mailMonster.png", mailMonster());
}

} // namespace vz::art
