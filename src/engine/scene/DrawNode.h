#pragma once

#include "engine/base/Color.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

#include <span>
#include <vector>

namespace vz {

/// Solid shapes in the node's own points: rectangles, convex polygons, lines with a width, and dots.
class DrawNode : public Node {
public:
    void rect(const Rect& rect, Color3 color, double opacity = 1);
    /// A convex polygon, its corners in order either way round.
    void polygon(std::span<const Vec2> corners, Color3 color, double opacity = 1);
    void line(Vec2 from, Vec2 to, double width, Color3 color, double opacity = 1);
    void dot(Vec2 center, double radius, Color3 color, double opacity = 1);
    void clear();

protected:
    void draw(DrawList& list, const Affine& world, double opacity) override;

private:
    struct Point {
        Vec2 position;
        Color3 color;
        float opacity;
    };

    void fan(std::span<const Vec2> corners, Color3 color, double opacity);

    std::vector<Point> points_;
    std::vector<std::uint16_t> indices_;
    Rect bounds_;
    std::vector<Vertex> vertices_;
};

} // namespace vz
