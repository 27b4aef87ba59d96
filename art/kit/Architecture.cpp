/*
 * Assembles building parts by adding boxes, prisms, pyramids and gables to a caller's Model, and
 * renders finished models to canvases. The part functions only append solids, so a building is a
 * series of calls whose heights the caller lines up; wall also relies on crenellate for its top.
 * picture and listPicture then place the model so that its front corner lands near the bottom
 * edge.
 */
#include "kit/Architecture.h"

#include "kit/IsoPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vz::art::build {

void tower(Model& m, Vec3 foot, double radius, double height, Colour wall, Colour roof, double roofRise, bool crenels) {
    m.prism(foot, radius, height, 10, wall, radius * 0.96);
    const Vec3 top = foot + Vec3{0, 0, height};
    if (crenels) {
        m.prism(top, radius * 1.14, radius * 0.28, 10, wall.lighter(0.05));
        // Every second side of the ten gets a merlon, at 18, 90, 162, 234 and 306 degrees, which
        // leaves equal gaps between the five.
        for (int i = 0; i < 10; i += 2) {
            const double a = (i * 36 + 18) * std::numbers::pi / 180;
            m.box(top + Vec3{std::cos(a) * radius * 1.02 - radius * 0.13, std::sin(a) * radius * 1.02 - radius * 0.13,
                             radius * 0.28},
                  {radius * 0.26, radius * 0.26, radius * 0.24}, wall.lighter(0.05));
        }
    }
    if (roofRise > 0) {
        // With battlements the roof starts on top of their ring, so the tip is at height + 0.28 *
        // radius + roofRise above the foot. Callers that put something on the tip need the same
        // sum.
        const double base = crenels ? radius * 0.28 : 0;
        m.prism(top + Vec3{0, 0, base}, radius * 1.2, roofRise, 10, roof, 0);
    }
    // A dark arrow slit on the side facing the eye.
    const double a = std::numbers::pi / 4;
    m.box(foot + Vec3{std::cos(a) * radius - 0.5, std::sin(a) * radius - 0.5, height * 0.55}, {1.6, 1.6, height * 0.18},
          Colour::hex(0x2a2430));
}

// The ends may come in either order, but should share an x or a y: the box spans both points, so a
// diagonal pair would fill the whole rectangle between them.
void wall(Model& m, Vec3 from, Vec3 to, double height, double thickness, Colour colour) {
    const Vec3 least{std::min(from.x, to.x) - thickness / 2, std::min(from.y, to.y) - thickness / 2, from.z};
    const Vec3 size{std::abs(to.x - from.x) + thickness, std::abs(to.y - from.y) + thickness, height};
    m.box(least, size, colour);
    crenellate(m, least, size, colour, thickness * 0.9);
}

void house(Model& m, Vec3 least, Vec3 size, Colour wall, Colour roof, double rise, bool ridgeAlongX) {
    m.box(least, size, wall);
    const double eave = 2;
    // Only x and y grow, by 2 on each side, so the eaves overhang while the height stays that of
    // the walls.
    m.gable(least - Vec3{eave, eave, 0}, size + Vec3{eave * 2, eave * 2, 0}, rise, roof, ridgeAlongX,
            wall.darker(0.05));
}

void openings(Model& m, Vec3 least, Vec3 size, int perSide, bool door, Colour frame) {
    const Vec3 high = least + size;
    const double h = std::min(size.z * 0.32, 9.0), w = h * 0.6;
    const double z = least.z + size.z * 0.5;
    const Colour glass = Colour::hex(0x28323f);
    for (int i = 0; i < perSide; ++i) {
        // Spaces the windows evenly and clear of the corners: four per side fall at 0.2, 0.4, 0.6
        // and 0.8 of the length.
        const double t = (i + 1.0) / (perSide + 1);
        m.box({high.x, least.y + size.y * t - w / 2, z}, {0.8, w, h}, glass);
        m.box({least.x + size.x * t - w / 2, high.y, z}, {w, 0.8, h}, glass);
    }
    if (door) {
        // The door reaches at most 45% of the wall's height and windows start at 50%, so a middle
        // window stays above it.
        const double dh = std::min(size.z * 0.45, 14.0), dw = dh * 0.7;
        m.box({least.x + size.x / 2 - dw / 2, high.y, least.z}, {dw, 1.2, dh}, frame);
    }
}

void flag(Model& m, Vec3 foot, double height, Colour cloth) {
    m.box(foot - Vec3{0.6, 0.6, 0}, {1.2, 1.2, height}, Colour::hex(0x6b4a2a));
    // The cloth starts at the pole's +x face and hangs between 62% and 92% of its height.
    m.box(foot + Vec3{0.6, -0.4, height * 0.62}, {height * 0.45, 0.8, height * 0.3}, cloth);
    m.prism(foot + Vec3{0, 0, height}, 1.3, 1.6, 6, Colour::hex(0xf2c14e), 0);
}

void lookout(Model& m, Vec3 foot, double height, double span, Colour roof) {
    const Colour timber = Colour::hex(0x9a6238);
    for (double dx : {0.0, span})
        for (double dy : {0.0, span}) m.box(foot + Vec3{dx, dy, 0}, {1.8, 1.8, height}, timber.darker(0.2));
    // The legs reach span + 1.8, so adding 4.8 to the span leaves a 1.5 margin all round; the roof
    // does the same with 3.
    m.box(foot + Vec3{-1.5, -1.5, height}, {span + 4.8, span + 4.8, 5}, timber.lighter(0.15));
    m.pyramid(foot + Vec3{-3, -3, height + 5}, {span + 7.8, span + 7.8, 0}, span * 1.3, roof);
}

void palisade(Model& m, double half, double height, Colour colour, bool gate) {
    // Posts stand about 3.2 apart, and at least three per half side keeps a small palisade from
    // dividing by zero. A half side of 32 gives 10, so 21 posts along each side.
    const int posts = std::max(3, static_cast<int>(half / 3.2));
    for (int i = 0; i <= posts * 2; ++i) {
        const double t = -half + half * i / posts;
        const double h = height * (0.85 + 0.15 * ((i * 7) % 3) / 2.0);
        const bool opening = gate && std::abs(t) < half * 0.18;
        for (Vec3 p : {Vec3{t, -half, 0}, Vec3{-half, t, 0}, Vec3{t, half, 0}, Vec3{half, t, 0}}) {
            // Only the +x side has the gate. The exact comparison holds because that side's x is
            // copied straight from `half`.
            if (opening && p.x == half) continue;
            m.prism(p, 1.5, h, 5, colour.mix(colour.darker(0.2), ((i * 5) % 3) / 3.0), 0.9);
        }
    }
}

void crenellate(Model& m, Vec3 least, Vec3 size, Colour colour, double merlon) {
    const Vec3 high = least + size;
    const auto row = [&](Vec3 start, Vec3 step, int count) {
        for (int i = 0; i < count; i += 2)
            m.box(start + step * i, {step.x != 0 ? merlon : size.x, step.y != 0 ? merlon : size.y, merlon * 0.9},
                  colour);
    };
    // At least one slot, so a side shorter than a merlon still divides cleanly. Rounding down
    // stretches the step to fit: a side of 200 with merlons of 7.2 has 27 slots of about 7.4, and
    // the even ones are filled.
    const int alongX = std::max(1, static_cast<int>(size.x / merlon));
    const int alongY = std::max(1, static_cast<int>(size.y / merlon));
    if (size.x >= size.y)
        row({least.x, least.y, high.z}, {size.x / alongX, 0, 0}, alongX);
    else
        row({least.x, least.y, high.z}, {0, size.y / alongY, 0}, alongY);
}

void plinth(Model& m, double half, double height, Colour colour) {
    // Mostly lawn, so that a building's yard belongs to the island it stands on.
    Solid& s = m.box({-half, -half, 0}, {half * 2, half * 2, height}, colour.mix(Colour::hex(0x8cc25e), 0.7));
    s.ground = true;
}

Canvas picture(const Model& m, int width, int height, double half) {
    Canvas c(width, height);
    // The front corner projects `half` below the origin, so this leaves 4 pixels under it: height
    // 200 and half 60 put the origin at 136 and the corner at 196.
    IsoPainter painter(c, width / 2.0, height - 4 - half);
    painter.draw(m);
    return c;
}

Canvas listPicture(const Model& m, double half) {
    constexpr int size = 140;
    Canvas c(size, size);
    // Scales any footprint to the same 56 pixels, so the origin is always at y 78 and buildings of
    // different sizes line up in the list. `half` must not be zero.
    const double scale = 56 / half;
    IsoPainter painter(c, size / 2.0, size - 6 - half * scale, scale);
    painter.draw(m);
    return c;
}

} // namespace vz::art::build
