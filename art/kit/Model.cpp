/*
 * Builds solids as plain lists of coloured polygons and answers geometric questions about them.
 * The primitives work out their corners and hand the faces to solid, which stores them and returns
 * a reference for setting flags. Faces may wind either way, because outwardNormal orients each one
 * against the solid's centroid when it is needed. Bounds, centroids and normals are computed from
 * the points on each call, so turn and move have only points to change.
 */
#include "kit/Model.h"

#include <algorithm>
#include <numbers>

namespace vz::art {

namespace {

constexpr double degrees = std::numbers::pi / 180;

// Needs at least one point, since it divides by their number.
Vec3 average(const std::vector<Vec3>& points) {
    Vec3 sum;
    for (const Vec3& p : points) sum = sum + p;
    return sum * (1.0 / static_cast<double>(points.size()));
}

} // namespace

// Averages the corners face by face, so a corner shared by three faces counts three times. That is
// not the centre of volume, but it lies inside a convex piece, which is what outwardNormal needs:
// a pyramid with a rise of 8 gets a point 2 above its base.
Vec3 Solid::centroid() const {
    std::vector<Vec3> all;
    for (const Face& face : faces) all.insert(all.end(), face.points.begin(), face.points.end());
    return average(all);
}

// Starts far above any expected coordinate, so the first point replaces all three values; a solid
// without points returns the start values.
Vec3 Solid::least() const {
    Vec3 low{1e18, 1e18, 1e18};
    for (const Face& face : faces)
        for (const Vec3& p : face.points) low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
    return low;
}

Vec3 Solid::most() const {
    Vec3 high{-1e18, -1e18, -1e18};
    for (const Face& face : faces)
        for (const Vec3& p : face.points) high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    return high;
}

Vec3 outwardNormal(const Face& face, Vec3 inside) {
    // Newell's method copes with outlines that are slightly out of plane.
    Vec3 normal;
    const auto& p = face.points;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec3& a = p[i];
        const Vec3& b = p[(i + 1) % p.size()];
        normal = normal + Vec3{(a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y)};
    }
    // The sum's length is twice the face's area. A face with almost none has no direction, and
    // returning zero here avoids the division by zero in unit.
    if (normal.length() < 1e-9) return {};
    normal = normal.unit();
    // For a solid of a single flat face the difference is zero, so nothing is flipped and the
    // winding decides: counter-clockwise seen from above faces up.
    return normal.dot(average(p) - inside) < 0 ? normal * -1 : normal;
}

Solid& Model::box(Vec3 l, Vec3 s, Colour c) {
    const Vec3 h = l + s;
    return solid({{{{l.x, l.y, h.z}, {h.x, l.y, h.z}, {h.x, h.y, h.z}, {l.x, h.y, h.z}}, c},
                  {{{l.x, l.y, l.z}, {h.x, l.y, l.z}, {h.x, h.y, l.z}, {l.x, h.y, l.z}}, c},
                  {{{h.x, l.y, l.z}, {h.x, h.y, l.z}, {h.x, h.y, h.z}, {h.x, l.y, h.z}}, c},
                  {{{l.x, l.y, l.z}, {l.x, h.y, l.z}, {l.x, h.y, h.z}, {l.x, l.y, h.z}}, c},
                  {{{l.x, h.y, l.z}, {h.x, h.y, l.z}, {h.x, h.y, h.z}, {l.x, h.y, h.z}}, c},
                  {{{l.x, l.y, l.z}, {h.x, l.y, l.z}, {h.x, l.y, h.z}, {l.x, l.y, h.z}}, c}});
}

Solid& Model::prism(Vec3 base, double radius, double height, int sides, Colour c, double topRadius, double turn) {
    // A negative topRadius means straight sides, zero a cone and a positive one a frustum.
    if (topRadius < 0) topRadius = radius;
    std::vector<Vec3> bottom;
    std::vector<Vec3> top;
    for (int i = 0; i < sides; ++i) {
        // The first corner lies at turn. Four sides with turn 0 put corners on the axes; turn 45
        // puts the flat sides there instead.
        const double a = (turn + 360.0 * i / sides) * degrees;
        bottom.push_back(base + Vec3{std::cos(a) * radius, std::sin(a) * radius, 0});
        top.push_back(base + Vec3{std::cos(a) * topRadius, std::sin(a) * topRadius, height});
    }
    std::vector<Face> faces{{bottom, c}};
    // A cone's top points all coincide at the apex, so it gets no top face, and its sides are
    // triangles.
    if (topRadius > 0) faces.push_back({top, c});
    for (int i = 0; i < sides; ++i) {
        const int j = (i + 1) % sides;
        if (topRadius > 0)
            faces.push_back({{bottom[i], bottom[j], top[j], top[i]}, c});
        else
            faces.push_back({{bottom[i], bottom[j], top[i]}, c});
    }
    return solid(std::move(faces));
}

Solid& Model::gable(Vec3 l, Vec3 s, double rise, Colour c, bool ridgeAlongX, Colour ends) {
    if (ends.a == 0) ends = c;
    // The roof starts at the top of the given box, so it takes the same corner and size as the
    // walls below. With l.z 0, s.z 8 and rise 6, the eaves are at 8 and the ridge at 14.
    const Vec3 h = l + s;
    const double top = h.z + rise;
    if (ridgeAlongX) {
        const double my = l.y + s.y / 2;
        return solid({{{{l.x, l.y, h.z}, {h.x, l.y, h.z}, {h.x, my, top}, {l.x, my, top}}, c},
                      {{{l.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, my, top}, {l.x, my, top}}, c},
                      {{{l.x, l.y, h.z}, {l.x, h.y, h.z}, {l.x, my, top}}, ends},
                      {{{h.x, l.y, h.z}, {h.x, h.y, h.z}, {h.x, my, top}}, ends},
                      {{{l.x, l.y, h.z}, {h.x, l.y, h.z}, {h.x, h.y, h.z}, {l.x, h.y, h.z}}, c}});
    }
    const double mx = l.x + s.x / 2;
    return solid({{{{l.x, l.y, h.z}, {l.x, h.y, h.z}, {mx, h.y, top}, {mx, l.y, top}}, c},
                  {{{h.x, l.y, h.z}, {h.x, h.y, h.z}, {mx, h.y, top}, {mx, l.y, top}}, c},
                  {{{l.x, l.y, h.z}, {h.x, l.y, h.z}, {mx, l.y, top}}, ends},
                  {{{l.x, h.y, h.z}, {h.x, h.y, h.z}, {mx, h.y, top}}, ends},
                  {{{l.x, l.y, h.z}, {h.x, l.y, h.z}, {h.x, h.y, h.z}, {l.x, h.y, h.z}}, c}});
}

Solid& Model::pyramid(Vec3 l, Vec3 s, double rise, Colour c) {
    const Vec3 h = l + s;
    const Vec3 apex{l.x + s.x / 2, l.y + s.y / 2, h.z + rise};
    const Vec3 a{l.x, l.y, h.z}, b{h.x, l.y, h.z}, d{h.x, h.y, h.z}, e{l.x, h.y, h.z};
    return solid({{{a, b, apex}, c}, {{b, d, apex}, c}, {{d, e, apex}, c}, {{e, a, apex}, c}, {{a, b, d, e}, c}});
}

Solid& Model::loft(const std::vector<Section>& sections, Colour c, Colour deck) {
    // The last edge runs from the last outline point back to the first. There must be a section,
    // and its outline must not be empty.
    std::vector<Colour> strakes(sections.front().outline.size(), c);
    strakes.back() = deck.a == 0 ? c : deck;
    return loft(sections, strakes);
}

// Point i of one outline is joined to point i of the next, so the outlines need equal counts and
// matching order, with a strake for each edge. Three sections of five points give 2 ends and 10
// side faces.
Solid& Model::loft(const std::vector<Section>& sections, const std::vector<Colour>& strakes) {
    std::vector<Face> faces;
    const auto ring = [](const Section& s) {
        std::vector<Vec3> points;
        for (auto [y, z] : s.outline) points.push_back({s.x, y, z});
        return points;
    };
    faces.push_back({ring(sections.front()), strakes.front()});
    faces.push_back({ring(sections.back()), strakes.front()});
    for (std::size_t k = 0; k + 1 < sections.size(); ++k) {
        const auto a = ring(sections[k]);
        const auto b = ring(sections[k + 1]);
        for (std::size_t i = 0; i < a.size(); ++i) {
            const std::size_t j = (i + 1) % a.size();
            faces.push_back({{a[i], a[j], b[j], b[i]}, strakes[i]});
        }
    }
    return solid(std::move(faces));
}

// The returned reference holds only until another solid is added, as the vector may then move its
// elements. Set ground, castsShadow or glow before that.
Solid& Model::solid(std::vector<Face> faces) {
    solids_.push_back({std::move(faces)});
    return solids_.back();
}

void Model::forEachPoint(const std::function<void(Vec3&)>& change) {
    for (Solid& s : solids_)
        for (Face& f : s.faces)
            for (Vec3& p : f.points) change(p);
}

// A quarter turn takes +x to +y. The order with move matters: a point moved to (10, 0, 0) and then
// turned 90 about the origin ends at (0, 10, 0).
void Model::turn(double angle, Vec3 centre) {
    const double c = std::cos(angle * degrees);
    const double s = std::sin(angle * degrees);
    forEachPoint([&](Vec3& p) {
        const Vec3 d = p - centre;
        p = {centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c, p.z};
    });
}

void Model::move(Vec3 offset) {
    forEachPoint([&](Vec3& p) { p = p + offset; });
}

void Model::append(const Model& other) {
    // Copies the solids, so later changes to either model leave the other alone. other must not be
    // this same model, since insert may not read from the vector it grows.
    solids_.insert(solids_.end(), other.solids_.begin(), other.solids_.end());
}

} // namespace vz::art
