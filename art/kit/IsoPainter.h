#pragma once

#include "kit/Canvas.h"
#include "kit/Model.h"

namespace vz::art {

/// Draws models in the map's 2:1 projection, lit from the upper left: warm lit faces, cool blue shade,
/// a soft shadow thrown away from the light, and the pieces sorted so that nearer ones cover farther ones.
class IsoPainter {
public:
    /// `origin` is where the model's (0, 0, 0) lands on the canvas.
    IsoPainter(const Canvas& canvas, double originX, double originY, double scale = 1);

    void draw(const Model& model);
    /// The turn, in degrees about z, that points a model's +x along a heading on the screen (degrees clockwise
    /// from east).
    [[nodiscard]] static double turnFor(double screenDegrees);
    /// The shaded colour of a face with this outward normal.
    [[nodiscard]] static Colour light(Colour base, Vec3 normal);

    [[nodiscard]] std::pair<double, double> project(Vec3 p) const;
    /// The model point at height z that lands on the canvas point (x, y).
    [[nodiscard]] Vec3 unproject(double x, double y, double z = 0) const;
    /// How dark and soft the thrown shadow is; water takes a lighter one than grass.
    void setShadow(double opacity, int blur) {
        shadowOpacity_ = opacity;
        shadowBlur_ = blur;
    }

private:
    void drawShadows(const std::vector<const Solid*>& casters);
    void drawSolid(const Solid& solid);
    void path(const std::vector<Vec3>& points);

    const Canvas& canvas_;
    double originX_;
    double originY_;
    double scale_;
    double shadowOpacity_ = 0.3;
    int shadowBlur_ = 4;
};

} // namespace vz::art
