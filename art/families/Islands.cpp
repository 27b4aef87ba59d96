#include "families/Families.h"
#include "kit/Architecture.h"
#include "kit/Icons.h"
#include "kit/IsoPainter.h"
#include "kit/Terrain.h"

#include <array>

// The castle islands. Their sizes follow from the points that the map puts on them: the nine building places
// (measured from the picture's bottom left), the level plate at (435, 210), and for another's castle its main
// building at (306, 110) under a ring of cloud centred at (330, 180).

namespace vz::art {

namespace {

struct Place {
    double x, y;
};
// The building places, as the map lays them out.
constexpr std::array<Place, 9> places{
    {{356, 260}, {475, 195}, {590, 137}, {232, 190}, {335, 155}, {470, 75}, {124, 130}, {227, 70}, {346, 10}}};

// Trees and rocks round the rim, clear of the building places: on the sides and the front, never behind the
// buildings at the top, where they would stand over them.
void rim(const Canvas& c, const Shore& shore, double height, int count, std::uint64_t seed) {
    Model m;
    IsoPainter painter(c, 0, 0);
    const auto points = shore.points(-24, height);
    for (int i = 0; i < count; ++i) {
        const auto [x, y] = points[(static_cast<std::size_t>(i) * 53 + seed * 11) % points.size()];
        if (y < shore.cy - shore.halfHeight * 0.35) continue;
        const Vec3 foot = painter.unproject(x, y);
        if (i % 4 == 3)
            terrain::rock(m, foot, 8 + i % 3 * 3, i * 23.0);
        else if (i % 3 == 0)
            terrain::broadleaf(m, foot, 34 + i % 4 * 5);
        else
            terrain::pine(m, foot, 38 + i % 5 * 6, 2 + i % 2);
    }
    painter.draw(m);
}

Canvas ownCastle() {
    constexpr int w = 700, h = 350;
    Canvas c(w, h);
    const Shore shore{.cx = 350, .cy = h - 172, .halfWidth = 318, .halfHeight = 156, .roundness = 1.35, .seed = 5};
    terrain::island(c, shore, 14);
    terrain::meadow(c, shore, 14, 5);
    // Lanes along the tile axes join each building to its neighbours, beneath everything that stands.
    const auto at = [&](int slot) { return std::pair{places[slot].x, h - places[slot].y - 38}; };
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const int slot = row * 3 + col;
            if (col < 2) terrain::path(c, at(slot).first, at(slot).second, at(slot + 1).first, at(slot + 1).second, 13);
            if (row < 2) terrain::path(c, at(slot).first, at(slot).second, at(slot + 3).first, at(slot + 3).second, 13);
        }
    rim(c, shore, 14, 40, 3);
    return c;
}

Canvas otherCastle() {
    constexpr int w = 660, h = 360;
    Canvas c(w, h);
    const Shore shore{.cx = 330, .cy = h - 166, .halfWidth = 316, .halfHeight = 152, .roundness = 1.4, .seed = 11};
    terrain::island(c, shore, 14);
    terrain::meadow(c, shore, 14, 11);
    rim(c, shore, 14, 40, 8);
    return c;
}

// A ring of cloud round another lord's island: the middle stays clear for the main building. The puffs are filled as
// one shape, so they read as one bank of cloud, lit from above and shaded blue beneath.
Canvas cloud() {
    constexpr int w = 680, h = 380;
    Canvas c(w, h);
    Canvas bank(w, h);
    Brush b(bank);
    const Shore ring{.cx = w / 2.0,
                     .cy = h * 0.54,
                     .halfWidth = 290,
                     .halfHeight = 150,
                     .roundness = 1.8,
                     .wobble = 0.05,
                     .seed = 4};
    const auto points = ring.points();
    for (std::size_t i = 0; i < points.size(); i += 3) {
        const auto [x, y] = points[i];
        const double r = 24 + static_cast<double>((i * 7) % 19);
        b.circle(x, y + static_cast<double>((i * 5) % 11) - 5, r);
    }
    b.fill(palette::white).end();
    Canvas shade = bank.silhouette(Colour::hex(0x8fa8c0));
    shade.blur(6);
    c.paint(shade, 0, 8);
    c.paint(bank, 0, 0);
    Canvas light(w, h);
    Brush(light).roundRect(0, 0, w, h, 0).vertical(0, Colour{1, 1, 1, 0}, h, Colour::hex(0xc8d8e8, 0.6)).end();
    cairo_save(c.cr());
    cairo_set_source_surface(c.cr(), light.surface(), 0, 0);
    cairo_mask_surface(c.cr(), bank.surface(), 0, 0);
    cairo_restore(c.cr());
    return c;
}

Canvas levelPlate() {
    Canvas c(60, 44);
    Brush b(c);
    b.shadow([](Brush& s) { s.roundRect(4, 4, 52, 34, 8); }, 0, 2, 2, 0.4);
    b.roundRect(4, 4, 52, 34, 8).vertical(4, palette::brassLight, 38, palette::brassDeep).end();
    b.roundRect(7, 7, 46, 28, 6).vertical(7, palette::navyLight, 35, palette::navyDeep).end();
    return c;
}

// The peace shield: a glowing heraldic shield that says the castle cannot be attacked.
Canvas shield() {
    Canvas c(96, 104);
    Canvas glow(96, 104);
    Brush g(glow);
    g.ellipse(48, 52, 40, 44).fill(Colour::hex(0x8fe6ff, 0.8)).end();
    glow.blur(8);
    c.paint(glow, 0, 0);
    Brush b(c);
    icons::shield(b, 14, 12, 68, Colour::hex(0x3f8fd8), palette::white);
    return c;
}

// The own castle as the map shows it: every building on its place, anchored at its bottom middle 15 points below.
Canvas furnished() {
    Canvas c = ownCastle();
    const int kinds[] = {2, 3, 6, 7, 1, 8, 4, 5, 9};
    for (int slot = 0; slot < 9; ++slot) {
        const int kind = kinds[slot];
        const BuildingDesign d = kind == 1   ? mainBuildingDesign(6)
                                 : kind <= 5 ? trainingGroundDesign(kind, 3)
                                             : civicDesign(kind, 3);
        const int width = kind == 1 ? 240 : 200;
        const Canvas picture = build::picture(d.model, width, d.height, d.half);
        c.paint(picture, places[slot].x - width / 2.0, c.height() - (places[slot].y - 15) - d.height);
    }
    return c;
}

// Another lord's castle as the map shows it: the main building at (306, 110) under the ring of cloud at (330, 180).
Canvas clouded() {
    Canvas c = otherCastle();
    const BuildingDesign d = mainBuildingDesign(8);
    c.paint(build::picture(d.model, 240, d.height, d.half), 306 - 120, c.height() - 110 - d.height);
    const Canvas ring = cloud();
    c.paint(ring, 330 - ring.width() * 0.5, c.height() - 180 - ring.height() * 0.54);
    return c;
}

} // namespace

void bakeIslands(Studio& studio) {
    if (studio.makingContact()) {
        studio.preview("castle with its buildings", furnished());
        studio.preview("another lord's castle", clouded());
    }
    studio.picture("world/castle.png", ownCastle());
    studio.picture("world/castle_other.png", otherCastle());
    studio.picture("world/castle_cloud.png", cloud());
    studio.picture("world/label_level_city.png", levelPlate());
    studio.picture("world/label_level_bg.png", levelPlate());
    studio.picture("world/shield.png", shield());
}

} // namespace vz::art
