#pragma once

#include "kit/Canvas.h"
#include "kit/Model.h"

#include <cstdint>
#include <vector>

namespace vz::art {

/// The outline of an island seen from above, in picture pixels: a rounded diamond with a gently wobbling shore.
struct Shore {
    double cx = 0;
    double cy = 0;
    double halfWidth = 100;
    double halfHeight = 50;
    double roundness = 1.5; // 1 is a diamond, 2 an ellipse
    double wobble = 0.04;
    std::uint64_t seed = 1;

    [[nodiscard]] std::vector<std::pair<double, double>> points(double grow = 0, double lift = 0) const;
};

/// Islands standing in the sea: turquoise shallows and foam round the shore, a sandy cliff, and grass on top.
namespace terrain {

/// Draws the whole island; `height` is how far its top stands above the water, in pixels.
void island(const Canvas& c, const Shore& shore, double height, bool grassy = true);
/// Tufts, flowers and lighter patches over an island's grass, so that it does not look painted on.
void meadow(const Canvas& c, const Shore& shore, double height, std::uint64_t seed);
/// Foam and shallows alone, round something that stands in the water (a hull, posts, a rock).
void surf(const Canvas& c, const Shore& shore);
/// A dirt path between two points on an island's top.
void path(const Canvas& c, double x0, double y0, double x1, double y1, double width);

/// A pine of two or three tiers, standing at (x, y) in model space.
void pine(Model& m, Vec3 foot, double height, int tiers = 2);
/// A round-crowned tree.
void broadleaf(Model& m, Vec3 foot, double height);
/// A low faceted rock.
void rock(Model& m, Vec3 foot, double size, double turn = 0);

} // namespace terrain

} // namespace vz::art
