#include "kit/Vessel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vz::art {

using namespace palette;

namespace {

constexpr double pi = std::numbers::pi;

// The height of the deck's edge at a place along the hull, 0 at the stern and 1 at the bow: the sheer rises to both
// ends, the bow more.
double deckHeight(const Rig& r, double t) {
    return r.freeboard * (1.55 + 0.55 * std::pow(std::max(0.0, t - 0.55) / 0.45, 2) +
                          0.3 * std::pow(std::max(0.0, 0.3 - t) / 0.3, 2));
}

// The keel, at z = 0 along most of the length, sweeps up into the stem at the bow and a little at the stern.
double keelHeight(const Rig& r, double t) {
    return r.freeboard * (0.95 * std::pow(std::max(0.0, t - 0.78) / 0.22, 2) + 0.35 * std::max(0.0, 0.08 - t) / 0.08);
}

double halfBeam(const Rig& r, double t) {
    const double shape =
        t < 0.5 ? 0.7 + 0.3 * std::sin(t / 0.5 * pi / 2) : std::pow(std::cos((t - 0.5) / 0.5 * pi / 2), 0.75);
    return r.beam / 2 * std::max(shape, 0.03);
}

// A hull along x, bow towards +x: round in section, full amidships and drawn to a raked, pointed bow, in strakes
// of planking with a dark wale along the side, a tarred bottom and the keel beneath.
Model hull(const Rig& r) {
    const Colour planks = r.hull, wale = r.hull.darker(0.5), bottom = r.hull.darker(0.3), keel = r.hull.darker(0.6);
    const std::vector<Colour> strakes{planks.lighter(0.12), wale,  planks, bottom, keel, keel, bottom, planks, wale,
                                      planks.lighter(0.12), r.deck};
    std::vector<Section> sections;
    constexpr int steps = 16;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double w = halfBeam(r, t), d = deckHeight(r, t), k = keelHeight(r, t);
        const auto at = [&](double f) { return k + (d - k) * f; };
        sections.push_back({(t - 0.5) * r.length,
                            {{-w, d},
                             {-w * 0.99, at(0.8)},
                             {-w * 0.96, at(0.66)},
                             {-w * 0.82, at(0.3)},
                             {-w * 0.45, at(0.06)},
                             {0, k},
                             {w * 0.45, at(0.06)},
                             {w * 0.82, at(0.3)},
                             {w * 0.96, at(0.66)},
                             {w * 0.99, at(0.8)},
                             {w, d}}});
    }
    Model m;
    m.loft(sections, strakes);
    // Bulwarks along both sides, their tops a lighter rail, so that the deck lies sunk between them.
    for (int side : {-1, 1}) {
        std::vector<Section> wall;
        for (int i = 1; i < steps; ++i) {
            const double t = static_cast<double>(i) / steps;
            const double w = halfBeam(r, t), d = deckHeight(r, t), in = std::min(1.0, w * 0.5);
            const double a = side * w, b = side * (w - in);
            wall.push_back({(t - 0.5) * r.length, {{a, d - 0.5}, {a, d + 2.6}, {b, d + 2.6}, {b, d - 0.5}}});
        }
        m.loft(wall, {planks.lighter(0.12), planks.lighter(0.45), planks.darker(0.2), planks});
    }
    // The stem rakes forward: the higher a point of the bow, the farther ahead.
    m.forEachPoint([&](Vec3& p) {
        const double t = p.x / r.length + 0.5;
        if (t > 0.7) p.x += (t - 0.7) / 0.3 * p.z * 0.9;
    });
    return m;
}

// A sail bellied by the wind towards +x, in upright cloths of its two colours: small slabs, each flat and convex, so
// that the light falls on the curve and leaves its leeward side in shade.
Model sail(Vec3 foot, double width, double height, double belly, Colour cloth, Colour stripe, int rows) {
    constexpr int columns = 6;
    const auto at = [&](double u, double v, double back) {
        const double bulge = belly * std::sin(pi * u) * (0.5 + 0.5 * std::sin(pi * (0.3 + 0.7 * v)));
        return Vec3{foot.x + bulge - back, foot.y + (u - 0.5) * width * (1 - 0.08 * v), foot.z + v * height};
    };
    Model m;
    for (int b = 0; b < rows; ++b)
        for (int c = 0; c < columns; ++c) {
            const double u0 = static_cast<double>(c) / columns, u1 = static_cast<double>(c + 1) / columns;
            const double v0 = static_cast<double>(b) / rows, v1 = static_cast<double>(b + 1) / rows;
            const Colour colour = c % 2 ? stripe : cloth;
            const Vec3 f[] = {at(u0, v0, 0), at(u1, v0, 0), at(u1, v1, 0), at(u0, v1, 0)};
            const Vec3 k[] = {at(u0, v0, 0.5), at(u1, v0, 0.5), at(u1, v1, 0.5), at(u0, v1, 0.5)};
            std::vector<Face> faces{{{f[0], f[1], f[2], f[3]}, colour}, {{k[0], k[1], k[2], k[3]}, colour}};
            for (int e = 0; e < 4; ++e) {
                const int n = (e + 1) % 4;
                faces.push_back({{f[e], f[n], k[n], k[e]}, colour});
            }
            m.solid(std::move(faces)).glow = 0.2;
        }
    return m;
}

// A round spar between two points: the bowsprit.
void spar(Model& m, Vec3 from, Vec3 to, double radius, Colour colour) {
    const auto ring = [&](Vec3 p, double r) {
        return Section{p.x, {{-r, p.z - r}, {r, p.z - r}, {r, p.z + r}, {-r, p.z + r}}};
    };
    m.loft({ring(from, radius), ring(to, radius * 0.7)}, colour);
}

} // namespace

Model vessel(const Rig& r, double brace) {
    Model m = hull(r);
    if (r.castle) {
        const double z = deckHeight(r, 0.05);
        m.box({-r.length * 0.47, -r.beam * 0.33, z - 1}, {r.length * 0.18, r.beam * 0.66, 6}, r.hull.lighter(0.18));
        m.box({-r.length * 0.48, -r.beam * 0.35, z + 5}, {r.length * 0.2, r.beam * 0.7, 1.2}, r.hull.darker(0.35));
    }
    if (r.cargo)
        for (int i = 0; i < 3; ++i)
            m.box({-r.length * 0.12 + i * 8.0, -5 + (i % 2) * 3.0, deckHeight(r, 0.4)}, {6, 6, 5}, wood.lighter(0.25));
    const double bowX = r.length * 0.5, bowZ = deckHeight(r, 1);
    spar(m, {bowX - 4, 0, bowZ}, {bowX + r.length * 0.2, 0, bowZ + r.length * 0.08}, 0.9, wood.darker(0.2));
    for (int k = 0; k < r.masts; ++k) {
        const double t = r.masts == 1 ? 0.55 : 0.7 - 0.3 * k;
        const double x = (t - 0.5) * r.length, deck = deckHeight(r, t);
        const double mast = r.sailHeight * 1.6;
        m.prism({x, 0, deck}, 1.3, mast, 6, wood.darker(0.25), 0.9);
        // A course below and a topsail above, set just ahead of the mast so the two never cross, and braced round
        // the mast as a quarter wind would set them, so that the eye sees the cloth.
        const double width = r.sailWidth * (k == 0 ? 1 : 0.88);
        const double course = r.sailHeight * 0.62, top = r.sailHeight * 0.38;
        const double foot = deck + mast * 0.22;
        Model rig = sail({x + 1.4, 0, foot}, width, course, width * 0.16, r.sail, r.stripe, 3);
        rig.append(sail({x + 1.4, 0, foot + course + 1.2}, width * 0.74, top, width * 0.12, r.sail, r.stripe, 2));
        for (double z : {foot + course + 0.2, foot + course + top + 1.2})
            rig.box({x, -width * 0.56, z}, {1.4, width * 1.12, 1.2}, wood.darker(0.2));
        rig.turn(brace, {x, 0, 0});
        m.append(rig);
        m.box({x + 1.2, -0.4, deck + mast - 1}, {r.sailWidth * 0.32, 0.6, 4.5}, titleRed).glow = 0.5;
    }
    return m;
}

} // namespace vz::art
