/*
 * Flattens a model's solids onto the canvas and paints them far to near, with no depth buffer.
 * draw splits the solids into ground and standing ones, sorts each group with order and lays the
 * shadows between the two. Each solid then goes through drawSolid, which drops the faces turned
 * from the eye, shades the rest and traces them through project.
 */
#include "kit/IsoPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vz::art {

namespace {

// Towards the light: from the upper left of the screen and high above.
const Vec3 toLight = Vec3{-0.3, 0.45, 0.84}.unit();
// Towards the eye: the direction that the projection flattens to a point.
const Vec3 toEye{1, 1, 1};

constexpr Colour warm = Colour::hex(0xfff1d6);
constexpr Colour cool = Colour::hex(0x2f4f86);

// Whether a must be drawn before b: it lies wholly on the far side of b along some axis.
bool behind(const Solid& a, const Solid& b) {
    // The slack lets touching pieces count as apart despite rounding, such as a box standing at z
    // = 2 on a slab that ends at 2.
    constexpr double slack = 0.01;
    const Vec3 am = a.most(), bl = b.least();
    return am.x <= bl.x + slack || am.y <= bl.y + slack || am.z <= bl.z + slack;
}

double depth(const Solid& s) {
    // toEye is not of unit length, which does not matter because these values are only compared
    // with each other; a larger one is nearer.
    return s.centroid().dot(toEye);
}

// Orders the pieces far to near: a topological sort of "behind", nearest-centroid last where it cannot decide.
std::vector<const Solid*> order(const std::vector<const Solid*>& solids) {
    const std::size_t n = solids.size();
    std::vector<std::vector<std::size_t>> after(n);
    std::vector<int> waiting(n, 0);
    // Two pieces can each be behind the other, one lower in x and the other lower in y. Neither
    // then waits for the other, and the centroids decide.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            if (i != j && behind(*solids[i], *solids[j]) && !behind(*solids[j], *solids[i])) {
                after[i].push_back(j);
                ++waiting[j];
            }
    std::vector<double> keys(n);
    for (std::size_t i = 0; i < n; ++i) keys[i] = depth(*solids[i]);
    std::vector<const Solid*> result;
    std::vector<bool> done(n, false);
    while (result.size() < n) {
        // The farthest piece that waits for nothing; in a cycle, the farthest that is left.
        std::size_t pick = n;
        for (std::size_t i = 0; i < n; ++i)
            if (!done[i] && waiting[i] == 0 && (pick == n || keys[i] < keys[pick])) pick = i;
        if (pick == n)
            for (std::size_t i = 0; i < n; ++i)
                if (!done[i] && (pick == n || keys[i] < keys[pick])) pick = i;
        done[pick] = true;
        result.push_back(solids[pick]);
        // After a cycle is broken, this may also count down a piece that is already drawn; done
        // keeps it from being picked again.
        for (std::size_t j : after[pick]) --waiting[j];
    }
    return result;
}

} // namespace

IsoPainter::IsoPainter(const Canvas& canvas, double originX, double originY, double scale)
    : canvas_(canvas), originX_(originX), originY_(originY), scale_(scale) {}

std::pair<double, double> IsoPainter::project(Vec3 p) const {
    // At scale 1, (10, 0, 0) lands 10 right of the origin and 5 below it, while (0, 0, 10) lands
    // 10 above it.
    return {originX_ + (p.x - p.y) * scale_, originY_ + ((p.x + p.y) / 2 - p.z) * scale_};
}

Vec3 IsoPainter::unproject(double x, double y, double z) const {
    // Solves project for x and y: across is x - y and down is x + y, so half their sum and half
    // their difference give the point back.
    const double across = (x - originX_) / scale_;
    const double down = 2 * ((y - originY_) / scale_ + z);
    return {(across + down) / 2, (down - across) / 2, z};
}

double IsoPainter::turnFor(double screenDegrees) {
    const double a = screenDegrees * std::numbers::pi / 180;
    // This is unproject applied to a direction on the ground. Heading 0 gives (0.5, -0.5), a turn
    // of -45; heading 90 gives (1, 1), a turn of 45.
    const double x = (std::cos(a) + 2 * std::sin(a)) / 2, y = (2 * std::sin(a) - std::cos(a)) / 2;
    return std::atan2(y, x) * 180 / std::numbers::pi;
}

Colour IsoPainter::light(Colour base, Vec3 normal) {
    const double lit = std::clamp(normal.dot(toLight), -1.0, 1.0);
    Colour c = base.scaled(0.74 + 0.32 * lit);
    // The two tints meet at 0.45 with no weight, so there is no jump. A top face has lit near 0.84
    // and warms slightly; a face towards +x has about -0.3 and takes some 0.32 of the cool blue.
    c = lit < 0.45 ? c.mix(cool, 0.42 * (0.45 - lit)) : c.mix(warm, 0.22 * (lit - 0.45));
    c.a = base.a;
    return c;
}

void IsoPainter::path(const std::vector<Vec3>& points) {
    cairo_t* cr = canvas_.cr();
    cairo_new_path(cr);
    for (const Vec3& p : points) {
        auto [x, y] = project(p);
        cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void IsoPainter::drawSolid(const Solid& solid) {
    const Vec3 inside = solid.centroid();
    cairo_t* cr = canvas_.cr();
    for (const Face& face : solid.faces) {
        const Vec3 normal = outwardNormal(face, inside);
        // This also skips degenerate faces, for which outwardNormal returns a zero vector.
        if (normal.dot(toEye) <= 1e-6) continue;
        path(face.points);
        canvas_.setSource(light(face.colour, normal).mix(face.colour, solid.glow));
        // A hairline of the face's own colour closes the seams that antialiasing leaves between faces.
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 0.7);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
}

void IsoPainter::drawShadows(const std::vector<const Solid*>& casters) {
    if (casters.empty()) return;
    // Every caster goes in solid black onto one separate canvas, and the opacity is applied once
    // at the end, so overlapping shadows do not add up.
    Canvas shade(canvas_.width(), canvas_.height());
    IsoPainter onShade(shade, originX_, originY_, scale_);
    cairo_t* cr = shade.cr();
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (const Solid* s : casters)
        for (const Face& face : s->faces) {
            std::vector<Vec3> dropped;
            for (const Vec3& p : face.points) {
                // A corner at height 10 slides about 3.6 along +x and 5.4 along -y. Corners below
                // the ground stay where they are.
                const double h = std::max(0.0, p.z);
                dropped.push_back({p.x - toLight.x / toLight.z * h, p.y - toLight.y / toLight.z * h, 0});
            }
            onShade.path(dropped);
            cairo_fill(cr);
        }
    shade.blur(static_cast<int>(shadowBlur_ * scale_ + 0.5));
    const Canvas tinted = shade.silhouette(cool.darker(0.55));
    canvas_.paint(tinted, 0, 0, 1, shadowOpacity_);
}

void IsoPainter::draw(const Model& model) {
    std::vector<const Solid*> ground;
    std::vector<const Solid*> standing;
    std::vector<const Solid*> casters;
    for (const Solid& s : model.solids()) {
        (s.ground ? ground : standing).push_back(&s);
        if (!s.ground && s.castsShadow) casters.push_back(&s);
    }
    // The shadows must come after the ground, which they darken, and before the standing pieces,
    // which cover them.
    for (const Solid* s : order(ground)) drawSolid(*s);
    drawShadows(casters);
    for (const Solid* s : order(standing)) drawSolid(*s);
}

} // namespace vz::art
