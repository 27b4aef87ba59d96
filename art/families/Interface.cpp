/*
 * Paints the stretchable grounds and controls of the interface and gives each to the studio under
 * the path it is stored by. bakeInterface is the single entry: it calls one small painter per
 * picture, often the same painter with another colour, size or flag, and ends by running
 * bakeInterfaceMarks. The painters share no state; each makes its own canvas, draws from the back
 * forwards and returns it. Variants that replace or overlay one another, such as the two tabs or a
 * bar and its trough, keep the same canvas size and matching coordinates, so a change to one has
 * to be made to its partner.
 */
#include "families/Families.h"
#include "kit/Icons.h"
#include "kit/Panels.h"
#include "kit/Trinkets.h"

// The interface kit: window grounds, plates, buttons, tabs, bars, slider, fields and bubbles. Each is drawn with a
// margin for its shadow and sized so that nine-slice stretching keeps its corners.

namespace vz::art {

namespace {

using namespace palette;

Canvas navyPanel() {
    Canvas c(128, 128);
    // The body leaves 4 points at the sides, 3 above and 5 below; the larger gap at the bottom
    // gives room to a shadow that falls downwards.
    panels::navy(c, 4, 3, 120, 120, 18);
    return c;
}

Canvas parchmentCard(int w, int h, double r) {
    Canvas c(w, h);
    panels::parchment(c, 3, 2, w - 6, h - 6, r);
    return c;
}

Canvas titlePlate() {
    Canvas c(380, 84);
    Brush b(c);
    // Brass scrolls behind the ends, then the red plate with its brass frame.
    for (double side : {0.0, 1.0}) {
        // One outline serves both ends: dir turns the offsets round, so the scroll starting at 6
        // reaches in to 42 and the one at 374 to 338. The plate spans 30 to 350 and is drawn
        // later, so it hides the inner 12 points of each.
        const double x = side == 0 ? 6 : 374;
        const double dir = side == 0 ? 1 : -1;
        b.polygon({x, 28, x + dir * 36, 20, x + dir * 36, 64, x, 56, x + dir * 12, 42})
            .vertical(20, brassLight, 64, brassDeep)
            .stroke(Colour::hex(0x6b4a1c), 2)
            .end();
    }
    b.shadow([](Brush& s) { s.roundRect(30, 8, 320, 66, 12); }, 0, 3, 3, 0.45);
    b.roundRect(30, 8, 320, 66, 12).vertical(8, brassLight, 74, brassDeep).end();
    // The frame is made by covering, not by stroking: the dark plate leaves 5 points of brass
    // showing, and the red one leaves 2 points of dark line inside that. The corner radii shrink
    // along with the plates.
    b.roundRect(35, 13, 310, 56, 8).fill(Colour::hex(0x5e1810)).end();
    b.roundRect(37, 15, 306, 52, 7)
        .vertical(15, Colour::hex(0xe0513b), 67, Colour::hex(0x9e2418))
        .gloss(15, 64, 0.3)
        .end();
    b.roundRect(40, 18, 300, 46, 5).stroke(Colour{1, 0.85, 0.6, 0.35}, 1).end();
    return c;
}

Canvas button(Colour hue, int w = 200, int h = 76) {
    Canvas c(w, h);
    // bindAccount in the marks repeats these margins and this radius by hand for its wider button,
    // so the two need to change together.
    panels::button(c, 3, 2, w - 6, h - 7, hue, 14);
    return c;
}

Canvas roundButton(bool close) {
    Canvas c(80, 80);
    Brush b(c);
    if (close) {
        b.shadow([](Brush& s) { s.circle(40, 40, 34); }, 0, 3, 3, 0.45);
        // The white disc of radius 34 shows as a ring 4 points wide round the red one of radius
        // 30.
        b.circle(40, 40, 34).fill(palette::white).end();
        b.circle(40, 40, 30).vertical(10, Colour::hex(0xf0614a), 70, Colour::hex(0xb02318)).gloss(10, 66, 0.3).end();
        cairo_t* cr = b.cr();
        cairo_new_path(cr);
        cairo_move_to(cr, 28, 28), cairo_line_to(cr, 52, 52), cairo_move_to(cr, 52, 28), cairo_line_to(cr, 28, 52);
        b.stroke(Colour::hex(0x5e1208, 0.5), 10).end();
        // The white cross lies one point higher and is 2 points thinner, so the dark one shows
        // round it, mostly below. No new path is begun here, so this counts on end() having
        // emptied the last one; otherwise white would also retrace the dark cross.
        cairo_move_to(cr, 28, 27), cairo_line_to(cr, 52, 51), cairo_move_to(cr, 52, 27), cairo_line_to(cr, 28, 51);
        b.stroke(palette::white, 8).end();
    } else {
        panels::medallion(c, 40, 40, 34, Colour::hex(0x1f3a58));
        icons::arrow(b, 14, 14, 52, 180, spendAmber);
    }
    return c;
}

Canvas tab(bool chosen) {
    Canvas c(144, 64);
    Brush b(c);
    const Colour top = chosen ? Colour::hex(0xe0513b) : Colour::hex(0x4a3630);
    const Colour bottom = chosen ? Colour::hex(0xa0281b) : Colour::hex(0x2e211e);
    b.roundRect(2, 2, 140, 60, 10).fill(chosen ? brassLight : Colour::hex(0x7a5a34)).end();
    // Inset by 2 points with a radius 2 smaller, which leaves a border of even width round the
    // corners too.
    b.roundRect(4, 4, 136, 56, 8).vertical(4, top, 60, bottom).gloss(4, 58, chosen ? 0.28 : 0.1).end();
    return c;
}

// With trough set, the fill colour is ignored, which is why callers pass an empty one. The fill
// lies 2 points inside the trough on an equal canvas, so the two line up when laid over each
// other. Both radii are half the height, giving fully round ends.
Canvas bar(Colour fill, bool trough) {
    Canvas c(220, 28);
    Brush b(c);
    if (trough) {
        panels::inset(c, 1, 1, 218, 26, 13, Colour::hex(0x0f2233), Colour::hex(0x071521));
    } else {
        b.roundRect(3, 3, 214, 22, 11).vertical(3, fill.lighter(0.35), 25, fill.darker(0.25)).gloss(3, 22, 0.35).end();
        b.roundRect(3, 3, 214, 22, 11).stroke(fill.darker(0.5), 1).end();
    }
    return c;
}

Canvas knob() {
    Canvas c(56, 56);
    panels::medallion(c, 28, 28, 22, Colour::hex(0x2f5b86));
    Brush b(c);
    b.circle(28, 28, 7).fill(brassLight).stroke(Colour::hex(0x6b4a1c), 1.5).end();
    return c;
}

Canvas field() {
    Canvas c(320, 60);
    panels::inset(c, 2, 2, 316, 56, 12, Colour::hex(0x16304a), Colour::hex(0x8a6a3a));
    return c;
}

Canvas bubble(bool own) {
    Canvas c(160, 80);
    Brush b(c);
    const Colour fill = own ? Colour::hex(0xe4f5cf) : parchment;
    const Colour edge = own ? Colour::hex(0x6f9f4a) : Colour::hex(0xc89b5a);
    // Shadow, edge and inner fill all use this one outline, so a change to the body or the tail
    // reaches all three. The tail points right on one's own bubble and left on the other.
    const auto shape = [own](Brush& s) {
        s.roundRect(14, 4, 132, 68, 16);
        if (own)
            s.polygon({140, 20, 156, 14, 146, 34});
        else
            s.polygon({20, 20, 4, 14, 14, 34});
    };
    b.shadow(shape, 0, 2, 2, 0.3);
    shape(b);
    b.fill(edge).end();
    cairo_save(b.cr());
    // Shrinks the outline about (80, 40), so that the edge colour is left showing as a border: the
    // left side moves from 14 to 15.65 and the top from 4 to 5.62. Cairo transforms points as they
    // are added, so the shape has to be traced again after the scaling.
    cairo_translate(b.cr(), 80, 40);
    cairo_scale(b.cr(), 0.975, 0.955);
    cairo_translate(b.cr(), -80, -40);
    shape(b);
    b.fill(fill).end();
    cairo_restore(b.cr());
    return c;
}

// Draws a pill with a gold outline, or, with fadeEnds, a band that melts away to the left and
// right between two thin gold lines.
Canvas darkBand(int w, int h, double alpha, bool fadeEnds) {
    Canvas c(w, h);
    Brush b(c);
    if (!fadeEnds) {
        b.roundRect(1, 1, w - 2, h - 2, h / 2.0)
            .fill(Colour::hex(0x0b1a28, alpha))
            .stroke(Colour::hex(0xb9852f, 0.8), 1.5)
            .end();
        return c;
    }
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    // The colour is the same at all four stops and only the opacity changes, so the fade does not
    // shift in hue. At a width of 480 the band is at full strength from about 86 to 394.
    cairo_pattern_add_color_stop_rgba(p, 0, 0.04, 0.1, 0.16, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.18, 0.04, 0.1, 0.16, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.82, 0.04, 0.1, 0.16, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.04, 0.1, 0.16, 0);
    cairo_rectangle(b.cr(), 0, 0, w, h);
    cairo_set_source(b.cr(), p);
    cairo_fill(b.cr());
    // Cairo's context holds its own reference to the source, so releasing ours here is right and
    // leaves nothing behind.
    cairo_pattern_destroy(p);
    // Both lines are 1.5 high and keep one point from the canvas edge: at a height of 64 they
    // cover 1 to 2.5 and 61.5 to 63.
    for (double y : {1.0, h - 2.5}) {
        cairo_pattern_t* line = cairo_pattern_create_linear(0, 0, w, 0);
        cairo_pattern_add_color_stop_rgba(line, 0, 1, 0.88, 0.6, 0);
        cairo_pattern_add_color_stop_rgba(line, 0.5, 1, 0.88, 0.6, 0.9);
        cairo_pattern_add_color_stop_rgba(line, 1, 1, 0.88, 0.6, 0);
        cairo_rectangle(b.cr(), 0, y, w, 1.5);
        cairo_set_source(b.cr(), line);
        cairo_fill(b.cr());
        cairo_pattern_destroy(line);
    }
    return c;
}

Canvas dot(Colour colour) {
    Canvas c(22, 22);
    Brush b(c);
    b.circle(11, 11, 8)
        .radial(8, 8, 11, colour.lighter(0.5), colour.darker(0.2))
        .stroke(Colour::hex(0x0b1a28), 1.5)
        .end();
    return c;
}

/// The round red ground of an unread count; the middle stretches for wider numbers.
Canvas badge() {
    Canvas c(40, 40);
    Brush b(c);
    b.circle(20, 20, 17)
        .radial(15, 14, 20, Colour::hex(0xf0604a), Colour::hex(0xa8261a))
        .stroke(Colour::hex(0xffe29a), 2.5)
        .end();
    return c;
}

/// The small chest that marks a mail with a gift to claim.
Canvas giftMark() {
    Canvas c(44, 44);
    Brush b(c);
    trinkets::chest(b, 22, 24, 36, Colour::hex(0xffc933), false);
    return c;
}

} // namespace

void bakeInterface(Studio& studio) {
    studio.picture("ui/panel_navy.png", navyPanel());
    studio.picture("ui/panel_parchment.png", parchmentCard(96, 96, 12));
    studio.picture("ui/card.png", parchmentCard(132, 112, 10));
    studio.picture("ui/plate_title.png", titlePlate());
    studio.picture("ui/plate_dark.png", darkBand(120, 40, 0.85, false));
    studio.picture("ui/plate_row.png", darkBand(560, 52, 0.75, false));
    studio.picture("button/btn_green.png", button(actGreen));
    studio.picture("button/btn_amber.png", button(spendAmber));
    studio.picture("button/btn_blue.png", button(leadBlue));
    studio.picture("button/btn_red.png", button(titleRed));
    studio.picture("button/btn_close.png", roundButton(true));
    studio.picture("button/btn_back.png", roundButton(false));
    studio.picture("ui/tab_on.png", tab(true));
    studio.picture("ui/tab_off.png", tab(false));
    // The trough is baked twice, here and as the slider's ground, so the two files hold the same
    // picture.
    studio.picture("ui/bar_bg.png", bar({}, true));
    studio.picture("ui/bar_green.png", bar(Colour::hex(0x5ccf3c), false));
    studio.picture("ui/bar_blue.png", bar(Colour::hex(0x3fa6ec), false));
    studio.picture("ui/bar_red.png", bar(Colour::hex(0xe0452f), false));
    studio.picture("ui/slider_bg.png", bar({}, true));
    studio.picture("ui/slider_bar.png", bar(Colour::hex(0xf0b02a), false));
    studio.picture("ui/slider_ball.png", knob());
    studio.picture("common/input_bg.png", field());
    studio.picture("ui/bubble_other.png", bubble(false));
    studio.picture("ui/bubble_own.png", bubble(true));
    studio.picture("common/toast_bg.png", darkBand(480, 64, 0.88, true));
    studio.picture("common/tip_bg.png", darkBand(400, 96, 0.9, true));
    studio.picture("common/jingyanzhidi.png", darkBand(440, 150, 0.85, true));
    studio.picture("common/icon_name_bg.png", darkBand(160, 36, 0.8, false));
    studio.picture("ui/dot_dark.png", dot(Colour::hex(0x3a4a5a)));
    studio.picture("ui/dot_yellow.png", dot(Colour::hex(0xffc933)));
    studio.picture("ui/badge_red.png", badge());
    studio.picture("ui/mark_gift.png", giftMark());
    // The marks are baked from here, so a caller of bakeInterface has no need to call
    // bakeInterfaceMarks as well.
    bakeInterfaceMarks(studio);
}

} // namespace vz::art
