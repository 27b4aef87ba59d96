/*
 * Paints each surface as a stack of shapes from back to front: where there is a shadow it comes
 * first, then the rim, then smaller shapes whose insets leave the rim showing. The radii shrink
 * along with the insets so that the corners stay nested.
 */
#include "kit/Panels.h"

namespace vz::art::panels {

void navy(const Canvas& c, double x, double y, double w, double h, double r) {
    Brush b(c);
    b.shadow([&](Brush& s) { s.roundRect(x, y, w, h, r); }, 0, 3, 3, 0.45);
    b.roundRect(x, y, w, h, r).vertical(y, palette::brassLight, y + h, palette::brassDeep).end();
    b.roundRect(x + 1, y + 1, w - 2, h - 2, r - 1).stroke(Colour{1, 1, 1, 0.35}, 1).end();
    const double e = 5;
    b.roundRect(x + e, y + e, w - 2 * e, h - 2 * e, r - e + 1).fill(Colour::hex(0x6b4a1c)).end();
    b.roundRect(x + e + 1.5, y + e + 1.5, w - 2 * e - 3, h - 2 * e - 3, r - e)
        .vertical(y + e, palette::navyLight, y + h - e, palette::navyDeep)
        .end();
    // A faint inner glow along the top edge gives the panel depth.
    b.roundRect(x + e + 1.5, y + e + 1.5, w - 2 * e - 3, h - 2 * e - 3, r - e).end();
    b.roundRect(x + e + 2.5, y + e + 2.5, w - 2 * e - 5, h - 2 * e - 5, r - e - 1)
        .stroke(Colour{1, 1, 1, 0.07}, 1)
        .end();
}

void parchment(const Canvas& c, double x, double y, double w, double h, double r) {
    Brush b(c);
    b.shadow([&](Brush& s) { s.roundRect(x, y, w, h, r); }, 0, 2, 2, 0.3);
    b.roundRect(x, y, w, h, r).fill(Colour::hex(0xc89b5a)).end();
    // The radius of the gradient follows the longer side: at 400 by 200 it is 300, while a corner
    // lies about 224 from the centre.
    b.roundRect(x + 2, y + 2, w - 4, h - 4, r - 1)
        .radial(x + w / 2, y + h / 2, std::max(w, h) * 0.75, palette::parchment, Colour::hex(0xefdcb4))
        .end();
    b.roundRect(x + 2.5, y + 2.5, w - 5, h - 5, r - 1.5).stroke(Colour{1, 1, 1, 0.5}, 1).end();
}

void button(const Canvas& c, double x, double y, double w, double h, Colour hue, double r) {
    Brush b(c);
    // A height of 40 gives the minimum of 3, a height of 100 gives 7.
    const double lip = std::max(3.0, h * 0.07);
    b.shadow([&](Brush& s) { s.roundRect(x, y, w, h, r); }, 0, 2, 2, 0.4);
    b.roundRect(x, y, w, h, r).fill(hue.darker(0.62)).end();
    b.roundRect(x + 1.5, y + 1.5, w - 3, h - 3, r - 1).fill(hue.darker(0.3)).end();
    // The face is shorter than the layer beneath by the lip, which leaves that darker layer
    // showing along the bottom. At height 100 the face ends at 91.5 and the lip at 98.5.
    b.roundRect(x + 1.5, y + 1.5, w - 3, h - 3 - lip, r - 1)
        .vertical(y, hue.lighter(0.28), y + h - lip, hue.darker(0.06))
        .gloss(y + 1.5, y + h * 0.9, 0.32)
        .end();
    b.roundRect(x + 2.5, y + 2.5, w - 5, h - 5 - lip, r - 2).stroke(Colour{1, 1, 1, 0.28}, 1).end();
}

void inset(const Canvas& c, double x, double y, double w, double h, double r, Colour fill, Colour edge) {
    Brush b(c);
    b.roundRect(x, y, w, h, r).fill(edge).end();
    // Darker at the top, the reverse of button, so that the plate looks sunk rather than raised.
    b.roundRect(x + 1, y + 1, w - 2, h - 2, r - 1).vertical(y, fill.darker(0.25), y + h, fill).end();
    // The top lies in the shadow of the panel's rim.
    b.roundRect(x + 1, y + 1, w - 2, h - 2, r - 1).end();
    b.roundRect(x + 1, y + h - 2, w - 2, 1, 0).fill(Colour{1, 1, 1, 0.1}).end();
}

void medallion(const Canvas& c, double cx, double cy, double r, Colour inner) {
    Brush b(c);
    b.shadow([&](Brush& s) { s.circle(cx, cy, r); }, 0, 2, 2, 0.45);
    b.circle(cx, cy, r).vertical(cy - r, palette::brassLight, cy + r, palette::brassDeep).end();
    b.circle(cx, cy, r * 0.86).fill(Colour::hex(0x5e3f14)).end();
    b.circle(cx, cy, r * 0.82).vertical(cy - r, inner.lighter(0.25), cy + r, inner.darker(0.25)).end();
    b.circle(cx, cy, r * 0.82).gloss(cy - r, cy + r * 0.7, 0.22).end();
}

} // namespace vz::art::panels
