#pragma once

#include "core/Geometry.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vz {

/// What the GPU side knows a texture by. 0 is none: the geometry is drawn in its vertex colours alone.
using TextureId = std::uint32_t;
/// A shader program; 0 is the default one, which multiplies the texture by the vertex colour.
using ShaderId = std::uint32_t;

enum class Blend : std::uint8_t { normal, additive };

/// One vertex as the GPU reads it: design points, texture coordinates, premultiplied colour.
struct Vertex {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
    std::uint32_t color = 0xFFFFFFFF;
};

struct DrawState {
    TextureId texture = 0;
    ShaderId shader = 0;
    Blend blend = Blend::normal;

    constexpr bool operator==(const DrawState&) const = default;
};

/// The geometry of one frame, in drawing order. Consecutive draws that share a state, and no clip change between
/// them, become one batch, whatever nodes they came from.
class DrawList {
public:
    struct Batch {
        DrawState state;
        std::uint32_t firstVertex = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        /// The number of clip masks in force, nested.
        std::uint16_t clipDepth = 0;
        /// Set on a batch that draws a clip mask into the stencil instead of colour; `popMask` unwinds it.
        enum class Kind : std::uint8_t { draw, pushMask, popMask } kind = Kind::draw;
    };

    /// Starts a frame that shows the given rectangle of design points.
    void begin(const Rect& visible);

    /// What the frame shows; a node wholly outside it need not be submitted.
    [[nodiscard]] const Rect& visible() const { return visible_; }

    /// Adds a quad: corners in the order lower left, lower right, upper right, upper left.
    void quad(const DrawState& state, const Vertex (&corners)[4]);

    /// Adds triangles; indices count from the first of these vertices.
    void triangles(const DrawState& state, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices);

    /// Limits what follows to the given triangles, within any mask already in force, until `popClip`.
    void pushClip(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices);
    void popClip();

    [[nodiscard]] std::span<const Vertex> vertices() const { return vertices_; }
    [[nodiscard]] std::span<const std::uint16_t> indices() const { return indices_; }
    [[nodiscard]] std::span<const Batch> batches() const { return batches_; }

private:
    /// Makes room for `vertexCount` more vertices in a batch of the given state and kind, and returns their base.
    std::uint16_t reserve(const DrawState& state, Batch::Kind kind, std::size_t vertexCount, std::size_t indexCount);

    Rect visible_;
    std::uint16_t clipDepth_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
    std::vector<Batch> batches_;
};

} // namespace vz
