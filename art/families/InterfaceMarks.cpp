/*
 * Paints the smaller marks, frames and plates of the interface, and stores them through
 * bakeInterfaceMarks, which bakeInterface calls last. Each painter returns a finished canvas of
 * its own, so their order is free; only nationSelected builds on another, laying a check over
 * choiceFrame. Paired pictures come from one painter with a flag or colours as arguments, which
 * keeps their outlines equal when the interface swaps them. Within a painter the order of drawing
 * counts, since glow, shadow and dark strokes have to lie beneath the lighter ones.
 */
#include "families/Families.h"
#include "kit/Icons.h"
#include "kit/Panels.h"

// The interface's marks and frames: requirement marks, choice frames, list bands, balance buttons and plates.

namespace vz::art {

namespace {

using namespace palette;

Canvas mark(bool met) {
    Canvas c(40, 40);
    Brush b(c);
    if (met)
        icons::check(b, 2, 2, 36);
    else
        icons::cross(b, 2, 2, 36);
    return c;
}

Canvas choiceFrame(int size) {
    Canvas c(size, size);
    Brush b(c);
    // The glow has a canvas of its own so that the blur softens it alone; it is painted first and
    // the brass frame stays sharp on top. The middle is left empty, so what is framed shows
    // through.
    Canvas glow(size, size);
    Brush g(glow);
    g.roundRect(6, 6, size - 12, size - 12, 14).stroke(Colour::hex(0xffe070), 8).end();
    glow.blur(4);
    c.paint(glow, 0, 0);
    // The light stroke follows the same path as the wider dark one and leaves 1.25 points of dark
    // brass on either side.
    b.roundRect(6, 6, size - 12, size - 12, 14).stroke(brassDeep, 5).stroke(brassLight, 2.5).end();
    return c;
}

// A list band across a table: the heading frame and the plain and highlighted rows.
Canvas band(int h, Colour fill, Colour edge) {
    Canvas c(560, h);
    Brush b(c);
    // Half of the 1.5 stroke falls outside the shape, 0.75 points, which just fits the one-point
    // margin.
    b.roundRect(1, 1, 558, h - 2, 6).fill(fill).stroke(edge, 1.5).end();
    return c;
}

Canvas balanceButton(bool diamond) {
    Canvas c(210, 56);
    Brush b(c);
    // The pill's middle is at y = 28, and both icons are centred on it: 2 + 52 / 2 for the diamond
    // and 5 + 46 / 2 for the coin.
    b.roundRect(2, 4, 206, 48, 24).fill(Colour::hex(0x0b1a28, 0.9)).stroke(brassDeep, 2).end();
    if (diamond)
        icons::diamond(b, 4, 2, 52);
    else
        icons::coin(b, 6, 5, 46);
    return c;
}

Canvas hornBanner() {
    Canvas c(440, 68);
    Brush b(c);
    b.shadow([](Brush& s) { s.roundRect(4, 6, 432, 54, 27); }, 0, 2, 3, 0.4);
    b.roundRect(4, 6, 432, 54, 27).fill(Colour::hex(0x0f2233, 0.92)).stroke(brassDeep, 2.5).end();
    // The horn: a brass cone with a flared bell.
    b.polygon({20, 30, 44, 18, 48, 48, 20, 38}).vertical(18, brassLight, 48, brassDeep).stroke(iconRim, 1.5).end();
    // The ellipse covers the wide end of the cone, which runs from 18 to 48: its centre is 33 and
    // its half-height 15.
    b.ellipse(47, 33, 5, 15).fill(Colour::hex(0xffd36a)).stroke(iconRim, 1.5).end();
    for (double r : {8.0, 13.0}) {
        // Without a fresh path cairo would join the arc to whatever point was current. The arcs of
        // radius 12 and 17 open to the right, as sound leaving the bell.
        cairo_new_path(b.cr());
        cairo_arc(b.cr(), 50, 33, r + 4, -0.6, 0.6);
        b.stroke(Colour{1, 0.9, 0.6, 0.7}, 2).end();
    }
    return c;
}

Canvas namePlate(bool light) {
    Canvas c(200, 44);
    Brush b(c);
    b.shadow([](Brush& s) { s.roundRect(4, 4, 192, 34, 17); }, 0, 2, 2, 0.35);
    if (light)
        b.roundRect(4, 4, 192, 34, 17)
            .vertical(4, parchment, 38, Colour::hex(0xead7ae))
            .stroke(Colour::hex(0x9a6a2e), 2)
            .end();
    else
        b.roundRect(4, 4, 192, 34, 17).fill(Colour::hex(0x0f2233, 0.85)).stroke(brassDeep, 2).end();
    return c;
}

// The tip of a detail band, pointing up at what it describes.
Canvas pointer() {
    Canvas c(40, 22);
    Brush b(c);
    b.polygon({2, 22, 20, 2, 38, 22}).fill(Colour::hex(0x0b1a28, 0.75)).end();
    // Only the two slopes are stroked. The path is left open at the bottom, so no gold line parts
    // the tip from the band it sits on.
    cairo_new_path(b.cr());
    cairo_move_to(b.cr(), 2, 21);
    cairo_line_to(b.cr(), 20, 2);
    cairo_line_to(b.cr(), 38, 21);
    b.stroke(Colour::hex(0xb9852f, 0.8), 1.5).end();
    return c;
}

Canvas shade() {
    Canvas c(150, 150);
    Brush b(c);
    // The gradient's radius of 95 just reaches the corners of the 134-point square, whose
    // half-diagonal is about 94.8. At the middle of a side, 67 from the centre, the opacity has
    // dropped from 0.95 to about 0.39.
    b.roundRect(8, 8, 134, 134, 20).radial(75, 75, 95, Colour::hex(0xffe9a0, 0.95), Colour::hex(0xf0a22a, 0.15)).end();
    b.roundRect(8, 8, 134, 134, 20).stroke(brassLight, 3).end();
    return c;
}

Canvas nationSelected() {
    Canvas c(130, 130);
    c.paint(choiceFrame(130), 0, 0);
    Brush b(c);
    // The check spans 86 to 124, so it ends on the line of the frame's lower right corner.
    icons::check(b, 86, 86, 38);
    return c;
}

Canvas bindAccount() {
    Canvas c(260, 76);
    panels::button(c, 3, 2, 254, 69, leadBlue, 14);
    Brush b(c);
    // Two links of a chain.
    for (double x : {22.0, 38.0}) b.roundRect(x, 26, 26, 16, 8).stroke(iconRim, 6).stroke(palette::white, 3.5).end();
    return c;
}

/// The fold arrow of a list's group: pointing down while the group is open; the list turns it while shut.
Canvas foldArrow() {
    Canvas c(40, 40);
    Brush b(c);
    b.polygon({6, 12, 34, 12, 20, 30}).vertical(12, brassLight, 30, brassDeep).stroke(iconRim, 2).end();
    return c;
}

} // namespace

void bakeInterfaceMarks(Studio& studio) {
    studio.picture("ui/building_upNeedYes.png", mark(true));
    studio.picture("ui/building_upNeedNo.png", mark(false));
    studio.picture("ui/img_choiceBox.png", choiceFrame(124));
    studio.picture("common/common_frame.png", band(56, Colour::hex(0x27466a), brassDeep));
    studio.picture("common/common_framefenge1.png", band(44, Colour::hex(0x14293d, 0.7), Colour::hex(0x27466a)));
    studio.picture("common/common_framefenge2.png", band(44, Colour::hex(0x7a5a1c, 0.85), brassLight));
    studio.picture("button/btn_titleDiamond.png", balanceButton(true));
    studio.picture("button/btn_titleGold.png", balanceButton(false));
    studio.picture("button/btn_bindAccount.png", bindAccount());
    studio.picture("common/horn_bg.png", hornBanner());
    studio.picture("ui/bg_resource.png", namePlate(true));
    studio.picture("ui/bg_name.png", namePlate(false));
    studio.picture("ui/bg_allyShade.png", shade());
    studio.picture("ui/img_nationSelected.png", nationSelected());
    studio.picture("ui/img_spread.png", foldArrow());
    studio.picture("ui/img_arrow.png", pointer());
}

} // namespace vz::art
