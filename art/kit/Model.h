#pragma once

#include "kit/Colour.h"

#include <cmath>
#include <functional>
#include <vector>

namespace vz::art {

/// A point in model space, in points: x and y run along the tile axes, z up.
struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(double f) const { return {x * f, y * f, z * f}; }
    [[nodiscard]] constexpr double dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
    [[nodiscard]] constexpr Vec3 cross(Vec3 o) const {
        return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
    }
    [[nodiscard]] double length() const { return std::sqrt(dot(*this)); }
    [[nodiscard]] Vec3 unit() const { return *this * (1 / length()); }
};

/// A flat polygon of one colour.
struct Face {
    std::vector<Vec3> points;
    Colour colour;
};

/// A convex piece: its faces face outward, so only those turned to the eye are drawn.
struct Solid {
    std::vector<Face> faces;
    /// Lies flat on the ground: drawn before every shadow and casts none.
    bool ground = false;
    bool castsShadow = true;
    /// How far the faces keep their own colour against the light: cloth and glass glow, stone does not.
    double glow = 0;

    [[nodiscard]] Vec3 centroid() const;
    [[nodiscard]] Vec3 least() const;
    [[nodiscard]] Vec3 most() const;
};

/// A cross-section of a lofted solid: a closed outline in (y, z) at a place along x.
struct Section {
    double x = 0;
    std::vector<std::pair<double, double>> outline;
};

/// A scene of solids built from a few primitives, then turned and moved as a whole.
class Model {
public:
    Solid& box(Vec3 least, Vec3 size, Colour colour);
    /// A cylinder, cone or frustum standing on `base`, with a corner pointing along `turn` degrees.
    Solid& prism(Vec3 base, double radius, double height, int sides, Colour colour, double topRadius = -1,
                 double turn = 0);
    /// A roof over a rectangle with its ridge along x (or y), the gable ends closed.
    Solid& gable(Vec3 least, Vec3 size, double rise, Colour colour, bool ridgeAlongX = true, Colour ends = {});
    /// A roof rising from a rectangle to one apex.
    Solid& pyramid(Vec3 least, Vec3 size, double rise, Colour colour);
    /// Joins cross-sections into a hull; the strip along each outline's closing edge, its deck, takes `deck`.
    Solid& loft(const std::vector<Section>& sections, Colour colour, Colour deck = {});
    /// The same with a colour for each edge of the outlines, the strake that edge sweeps; the ends take the first.
    Solid& loft(const std::vector<Section>& sections, const std::vector<Colour>& strakes);
    Solid& solid(std::vector<Face> faces);

    /// Turns every point about the vertical through `centre`, by degrees counter-clockwise seen from above.
    void turn(double degrees, Vec3 centre = {});
    void move(Vec3 offset);
    void append(const Model& other);
    void forEachPoint(const std::function<void(Vec3&)>& change);

    [[nodiscard]] const std::vector<Solid>& solids() const { return solids_; }

private:
    std::vector<Solid> solids_;
};

/// The outward normal of a face whose points wind either way, given a point inside the solid.
[[nodiscard]] Vec3 outwardNormal(const Face& face, Vec3 inside);

} // namespace vz::art
