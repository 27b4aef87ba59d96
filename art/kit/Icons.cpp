/*
 * Draws small pictures whose geometry is given as fractions of a size s, so they scale as a whole.
 * Apart from the star, which is placed by its centre, they sit in a square with its top left at
 * (x, y). They paint through a Brush in layers from back to front and clear the path between
 * parts, while the stone block is modelled in 3D on canvases of its own. Swords and arrow turn the
 * context and restore it afterwards.
 */
#include "kit/Icons.h"

#include "kit/IsoPainter.h"

#include <array>
#include <cmath>
#include <numbers>

namespace vz::art::icons {

namespace {

constexpr double pi = std::numbers::pi;

double rim(double s) {
    // Keeps rims visible on tiny icons: at s = 44 the width is 2, while anything below 33 gets
    // 1.5.
    return std::max(1.5, s / 22);
}

} // namespace

void fish(Brush& b, double x, double y, double s, Colour body) {
    cairo_t* cr = b.cr();
    const double cx = x + s * 0.46, cy = y + s * 0.5;
    // A closed contour with the nose at the left and a notched tail at the right. It is built
    // twice, for the fill and for the clip, because end() drops the path.
    auto outline = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, x + s * 0.06, cy);
        cairo_curve_to(cr, x + s * 0.2, y + s * 0.18, x + s * 0.62, y + s * 0.14, x + s * 0.76, cy - s * 0.02);
        cairo_line_to(cr, x + s * 0.96, y + s * 0.26);
        cairo_line_to(cr, x + s * 0.9, cy);
        cairo_line_to(cr, x + s * 0.96, y + s * 0.74);
        cairo_line_to(cr, x + s * 0.76, cy + s * 0.02);
        cairo_curve_to(cr, x + s * 0.62, y + s * 0.86, x + s * 0.2, y + s * 0.82, x + s * 0.06, cy);
        cairo_close_path(cr);
    };
    // Fins first, so the body covers their roots.
    b.polygon({cx - s * 0.08, y + s * 0.27, cx + s * 0.02, y + s * 0.08, cx + s * 0.2, y + s * 0.27})
        .fill(body.darker(0.2))
        .stroke(iconRim, rim(s))
        .end();
    b.polygon({cx - s * 0.02, y + s * 0.72, cx + s * 0.1, y + s * 0.88, cx + s * 0.18, y + s * 0.7})
        .fill(body.darker(0.2))
        .stroke(iconRim, rim(s))
        .end();
    outline();
    b.vertical(y + s * 0.2, body.lighter(0.25), y + s * 0.8, body.darker(0.25)).stroke(iconRim, rim(s)).end();
    // Belly, stripes, gill and eye.
    cairo_save(cr);
    outline();
    // Confines the belly and stripes to the body. The stripes are as tall as the whole icon and
    // rely on this clip for their length.
    cairo_clip(cr);
    b.ellipse(cx - s * 0.05, cy + s * 0.2, s * 0.34, s * 0.12).fill(Colour::hex(0xffe2b0, 0.85)).end();
    for (double k : {0.42, 0.56}) b.roundRect(x + s * k, y, s * 0.045, s, 0).fill(Colour{1, 1, 1, 0.75}).end();
    cairo_restore(cr);
    cairo_new_path(cr);
    // Angles of 0.9 either side of zero give an arc that bulges to the right, towards the tail.
    cairo_arc(cr, x + s * 0.3, cy, s * 0.13, -0.9, 0.9);
    b.stroke(iconRim.withAlpha(0.6), rim(s) * 0.7).end();
    b.circle(x + s * 0.2, cy - s * 0.05, s * 0.065).fill(palette::white).stroke(iconRim, rim(s) * 0.6).end();
    b.circle(x + s * 0.205, cy - s * 0.05, s * 0.032).fill(iconRim).end();
}

void coin(Brush& b, double x, double y, double s) {
    const double cx = x + s / 2, cy = y + s / 2, r = s * 0.44;
    // A darker disc slightly lower peeks out below the face and reads as the coin's thickness.
    b.circle(cx, cy + s * 0.03, r).fill(Colour::hex(0xa8741f)).stroke(iconRim, rim(s)).end();
    b.circle(cx, cy, r)
        .radial(cx - r * 0.3, cy - r * 0.4, r * 1.4, Colour::hex(0xfff0a8), Colour::hex(0xdb9a2c))
        .stroke(iconRim, rim(s))
        .end();
    b.circle(cx, cy, r * 0.72).stroke(Colour::hex(0xb97a22), s * 0.04).end();
    const double d = r * 0.42;
    b.polygon({cx, cy - d, cx + d * 0.7, cy, cx, cy + d, cx - d * 0.7, cy})
        .vertical(cy - d, Colour::hex(0xffe08a), cy + d, Colour::hex(0xc07f20))
        .stroke(Colour::hex(0x8a5a14), s * 0.03)
        .end();
    b.ellipse(cx - r * 0.38, cy - r * 0.5, r * 0.28, r * 0.14).fill(Colour{1, 1, 1, 0.55}).end();
}

void logs(Brush& b, double x, double y, double s) {
    const double r = s * 0.2;
    // The two lower ends are 0.4 apart, exactly twice the radius, so they touch. The upper one
    // comes last, and its rim lies over theirs.
    const std::array<std::pair<double, double>, 3> ends{{{0.3, 0.68}, {0.7, 0.68}, {0.5, 0.32}}};
    for (auto [fx, fy] : ends) {
        const double cx = x + s * fx, cy = y + s * fy;
        b.circle(cx, cy, r)
            .radial(cx - r * 0.3, cy - r * 0.3, r * 1.3, Colour::hex(0xf0c98c), Colour::hex(0xb9814a))
            .stroke(iconRim, rim(s))
            .end();
        b.circle(cx, cy, r * 0.62).stroke(Colour::hex(0x8f5a2c), s * 0.025).end();
        b.circle(cx, cy, r * 0.3).stroke(Colour::hex(0x8f5a2c), s * 0.025).end();
        b.circle(cx, cy, r * 0.08).fill(Colour::hex(0x6d4020)).end();
    }
}

void stoneBlock(const Canvas& c, double x, double y, double s) {
    // The layers match the target's size, so the same coordinates hold on all of them and they are
    // painted back at (0, 0).
    Canvas layer(c.width(), c.height());
    Model m;
    const double k = s / 46;
    // A faceted boulder: a squashed octagonal frustum with a bevelled top.
    m.prism({0, 0, 0}, 16 * k, 12 * k, 7, Colour::hex(0xb8bcc4), 13 * k, 10);
    // This part starts at 12 * k and takes up 13 * k, both used by the part below, so these
    // numbers have to change together.
    m.prism({0, 0, 12 * k}, 13 * k, 6 * k, 7, Colour::hex(0xc9ccd3), 7 * k, 10);
    IsoPainter painter(layer, x + s / 2, y + s * 0.66);
    painter.setShadow(0, 0);
    painter.draw(m);
    Canvas outlined(c.width(), c.height());
    // Everything covered in the layer becomes rim colour. Four copies shifted diagonally by 1.5
    // stick out around the stone, which is painted over them. This rim is a fixed width and does
    // not grow with s.
    Canvas rimmed = layer.silhouette(iconRim);
    rimmed.blur(1);
    for (double dx : {-1.5, 1.5})
        for (double dy : {-1.5, 1.5}) outlined.paint(rimmed, dx, dy);
    outlined.paint(layer, 0, 0);
    c.paint(outlined, 0, 0);
}

void diamond(Brush& b, double x, double y, double s) {
    const double cx = x + s / 2, top = y + s * 0.2, girdle = y + s * 0.38, tip = y + s * 0.9;
    const double w = s * 0.44, crown = s * 0.26;
    // The full shape in one colour lies under the facets, so thin gaps along their shared edges
    // show blue rather than the background.
    b.polygon({cx - crown, top, cx + crown, top, cx + w, girdle, cx, tip, cx - w, girdle})
        .fill(Colour::hex(0x2f9bd6))
        .stroke(iconRim, rim(s))
        .end();
    const Colour light = Colour::hex(0xc9f4ff), mid = Colour::hex(0x6fd6f5), deep = Colour::hex(0x2a86c6);
    b.polygon({cx - crown, top, cx, top, cx - w * 0.45, girdle, cx - w, girdle}).fill(light).end();
    b.polygon({cx, top, cx + crown, top, cx + w, girdle, cx + w * 0.45, girdle}).fill(mid).end();
    // Neighbouring facets share the points at 0.45 of the half width on the girdle; moving one
    // means moving it in all of them.
    b.polygon({cx, top, cx + w * 0.45, girdle, cx - w * 0.45, girdle}).fill(Colour::hex(0xe9fbff)).end();
    b.polygon({cx - w, girdle, cx - w * 0.45, girdle, cx, tip}).fill(mid).end();
    b.polygon({cx - w * 0.45, girdle, cx + w * 0.45, girdle, cx, tip}).fill(Colour::hex(0x4cc0ee)).end();
    b.polygon({cx + w * 0.45, girdle, cx + w, girdle, cx, tip}).fill(deep).end();
    // The facets have covered the inner half of the first rim, so it is stroked again on top.
    b.polygon({cx - crown, top, cx + crown, top, cx + w, girdle, cx, tip, cx - w, girdle})
        .stroke(iconRim, rim(s))
        .end();
    star(b, cx - w * 0.45, top + s * 0.05, s * 0.07, palette::white, 0);
}

void swords(Brush& b, double x, double y, double s) {
    cairo_t* cr = b.cr();
    for (int side : {-1, 1}) {
        // Without a save and restore per sword the turns would add up, and the second would stand
        // upright: -45 plus 45 degrees.
        cairo_save(cr);
        cairo_translate(cr, x + s / 2, y + s / 2);
        cairo_rotate(cr, side * pi / 4);
        const double L = s * 0.56, w = s * 0.085;
        // Before turning, the blade points down and the hilt lies above the centre. At s = 100 the
        // tip is 53.2 from the centre, which at 45 degrees is 37.6 along each axis, inside the
        // icon.
        b.polygon({-w, -L * 0.2, -w, L * 0.7, 0, L * 0.95, w, L * 0.7, w, -L * 0.2})
            .vertical(-L, Colour::hex(0xffffff), L, Colour::hex(0x9fb0c0))
            .stroke(iconRim, rim(s))
            .end();
        b.roundRect(-s * 0.17, -L * 0.28, s * 0.34, s * 0.07, s * 0.03)
            .fill(palette::brassDeep)
            .stroke(iconRim, rim(s))
            .end();
        b.roundRect(-w * 0.8, -L * 0.75, w * 1.6, L * 0.48, w * 0.5).fill(palette::wood).stroke(iconRim, rim(s)).end();
        b.circle(0, -L * 0.8, w * 1.1).fill(palette::brassLight).stroke(iconRim, rim(s)).end();
        cairo_restore(cr);
    }
}

void star(Brush& b, double cx, double cy, double radius, Colour fill, double rimWidth) {
    cairo_t* cr = b.cr();
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, starting straight up, alternate between the full radius and
        // 0.45 of it. With radius 10 the first lies 10 above the centre and the next 4.5 away.
        const double a = -pi / 2 + i * pi / 5;
        const double r = i % 2 ? radius * 0.45 : radius;
        cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
    cairo_close_path(cr);
    b.vertical(cy - radius, fill.lighter(0.4), cy + radius, fill.darker(0.15));
    // A width of zero or less leaves the star without a rim.
    if (rimWidth > 0) b.stroke(iconRim, rimWidth);
    b.end();
}

void check(Brush& b, double x, double y, double s) {
    const double cx = x + s / 2, cy = y + s / 2;
    // The radius of 0.46 plus half the 0.05 stroke comes to 0.485, so the ring stays inside the
    // square.
    b.circle(cx, cy, s * 0.46).vertical(y, Colour::hex(0x7fdc5a), y + s, Colour::hex(0x2f9a2a)).end();
    b.circle(cx, cy, s * 0.46).stroke(Colour::hex(0x1d5a1a), s * 0.05).end();
    cairo_t* cr = b.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x + s * 0.27, y + s * 0.52);
    cairo_line_to(cr, x + s * 0.44, y + s * 0.68);
    cairo_line_to(cr, x + s * 0.74, y + s * 0.34);
    // The tick is left open and only stroked; the brush's round caps and joins soften its ends and
    // corner.
    b.stroke(palette::white, s * 0.12).end();
}

void cross(Brush& b, double x, double y, double s) {
    const double cx = x + s / 2, cy = y + s / 2;
    b.circle(cx, cy, s * 0.46).vertical(y, Colour::hex(0xf26a55), y + s, Colour::hex(0xb8261d)).end();
    b.circle(cx, cy, s * 0.46).stroke(Colour::hex(0x6a1410), s * 0.05).end();
    cairo_t* cr = b.cr();
    const double d = s * 0.17;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - d, cy - d);
    cairo_line_to(cr, cx + d, cy + d);
    // A second move starts a separate line, so the two bars are not joined at their ends.
    cairo_move_to(cr, cx + d, cy - d);
    cairo_line_to(cr, cx - d, cy + d);
    b.stroke(palette::white, s * 0.12).end();
}

void arrow(Brush& b, double x, double y, double s, double degrees, Colour fill) {
    cairo_t* cr = b.cr();
    cairo_save(cr);
    cairo_translate(cr, x + s / 2, y + s / 2);
    // Zero degrees points right and 90 points down, as y grows downwards. The gradient is set in
    // the turned frame, so its light side turns with the arrow.
    cairo_rotate(cr, degrees * pi / 180);
    const double h = s * 0.42;
    b.polygon({h, 0, 0, -h, 0, -h * 0.45, -h, -h * 0.45, -h, h * 0.45, 0, h * 0.45, 0, h})
        .vertical(-h, fill.lighter(0.35), h, fill.darker(0.2))
        .stroke(iconRim, rim(s))
        .end();
    cairo_restore(cr);
}

void shield(Brush& b, double x, double y, double s, Colour field, Colour charge) {
    cairo_t* cr = b.cr();
    // The left half mirrors the right: fractions across the width pair up to 1, such as 0.88 with
    // 0.12. Edit them in pairs to keep the shield symmetrical.
    auto outline = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, x + s * 0.5, y + s * 0.06);
        cairo_curve_to(cr, x + s * 0.66, y + s * 0.14, x + s * 0.8, y + s * 0.15, x + s * 0.88, y + s * 0.14);
        cairo_curve_to(cr, x + s * 0.9, y + s * 0.55, x + s * 0.75, y + s * 0.8, x + s * 0.5, y + s * 0.95);
        cairo_curve_to(cr, x + s * 0.25, y + s * 0.8, x + s * 0.1, y + s * 0.55, x + s * 0.12, y + s * 0.14);
        cairo_curve_to(cr, x + s * 0.2, y + s * 0.15, x + s * 0.34, y + s * 0.14, x + s * 0.5, y + s * 0.06);
        cairo_close_path(cr);
    };
    outline();
    b.vertical(y, field.lighter(0.25), y + s, field.darker(0.2)).stroke(iconRim, rim(s)).end();
    b.roundRect(x + s * 0.46, y + s * 0.22, s * 0.08, s * 0.56, s * 0.02).fill(charge).end();
    b.roundRect(x + s * 0.3, y + s * 0.38, s * 0.4, s * 0.08, s * 0.02).fill(charge).end();
    // The cross is already painted by now, so the brass edging lies above everything else.
    outline();
    b.stroke(palette::brassLight, s * 0.05).end();
}

void flag(Brush& b, double x, double y, double s, Colour cloth) {
    b.roundRect(x + s * 0.2, y + s * 0.08, s * 0.07, s * 0.86, s * 0.03)
        .fill(palette::wood)
        .stroke(iconRim, rim(s))
        .end();
    cairo_t* cr = b.cr();
    cairo_new_path(cr);
    // The cloth begins at 0.27, the pole's right edge. Its lower points lie 0.4 below the upper
    // ones, so it keeps its height through the wave, and the point at 0.8 cuts the swallowtail.
    cairo_move_to(cr, x + s * 0.27, y + s * 0.12);
    cairo_curve_to(cr, x + s * 0.5, y + s * 0.04, x + s * 0.65, y + s * 0.22, x + s * 0.88, y + s * 0.14);
    cairo_line_to(cr, x + s * 0.8, y + s * 0.34);
    cairo_line_to(cr, x + s * 0.88, y + s * 0.54);
    cairo_curve_to(cr, x + s * 0.65, y + s * 0.62, x + s * 0.5, y + s * 0.44, x + s * 0.27, y + s * 0.52);
    cairo_close_path(cr);
    b.vertical(y, cloth.lighter(0.3), y + s * 0.6, cloth.darker(0.15)).stroke(iconRim, rim(s)).end();
    b.circle(x + s * 0.235, y + s * 0.08, s * 0.06).fill(palette::brassLight).stroke(iconRim, rim(s) * 0.7).end();
}

void bag(Brush& b, double x, double y, double s) {
    cairo_t* cr = b.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x + s * 0.36, y + s * 0.26);
    cairo_curve_to(cr, x + s * 0.05, y + s * 0.5, x + s * 0.08, y + s * 0.92, x + s * 0.5, y + s * 0.92);
    cairo_curve_to(cr, x + s * 0.92, y + s * 0.92, x + s * 0.95, y + s * 0.5, x + s * 0.64, y + s * 0.26);
    cairo_close_path(cr);
    b.vertical(y + s * 0.2, Colour::hex(0xe2b479), y + s, Colour::hex(0x9a6238)).stroke(iconRim, rim(s)).end();
    b.polygon(
         {x + s * 0.3, y + s * 0.08, x + s * 0.7, y + s * 0.08, x + s * 0.62, y + s * 0.26, x + s * 0.38, y + s * 0.26})
        .fill(Colour::hex(0xc99a5e))
        .stroke(iconRim, rim(s))
        .end();
    // The tie covers the seam where the neck overlaps the sack, so it has to follow both.
    b.roundRect(x + s * 0.33, y + s * 0.24, s * 0.34, s * 0.07, s * 0.03)
        .fill(Colour::hex(0xc0392b))
        .stroke(iconRim, rim(s) * 0.7)
        .end();
    // The coin works out its rim from its own size: in a bag of 64 it is 20.48 wide and gets the
    // minimum of 1.5.
    coin(b, x + s * 0.34, y + s * 0.5, s * 0.32);
}

void drop(Brush& b, double x, double y, double s) {
    cairo_t* cr = b.cr();
    const double cx = x + s / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, y + s * 0.04);
    // Four curves run down the right side and back up the left with mirrored offsets from cx,
    // ending at the tip where they began.
    cairo_curve_to(cr, cx + s * 0.22, y + s * 0.34, cx + s * 0.36, y + s * 0.5, cx + s * 0.36, y + s * 0.66);
    cairo_curve_to(cr, cx + s * 0.36, y + s * 0.86, cx + s * 0.18, y + s * 0.96, cx, y + s * 0.96);
    cairo_curve_to(cr, cx - s * 0.18, y + s * 0.96, cx - s * 0.36, y + s * 0.86, cx - s * 0.36, y + s * 0.66);
    cairo_curve_to(cr, cx - s * 0.36, y + s * 0.5, cx - s * 0.22, y + s * 0.34, cx, y + s * 0.04);
    cairo_close_path(cr);
    b.vertical(y, Colour::hex(0x9fe6ff), y + s, Colour::hex(0x2f8fd8)).stroke(iconRim, rim(s)).end();
    b.ellipse(cx - s * 0.14, y + s * 0.62, s * 0.08, s * 0.14).fill(Colour{1, 1, 1, 0.7}).end();
}

} // namespace vz::art::icons
