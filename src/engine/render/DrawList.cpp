/*
 * Gathers a frame's geometry into one vertex list and one index list, cut into batches to be drawn
 * in sequence. Quads, triangles and clip masks all go through `reserve`, which extends the last
 * batch or opens another, and then append exactly the counts they announced. Masks are batches of
 * their own in the same sequence, and a shared depth counter stamps each batch with the masks in
 * force.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <limits>

namespace vz {

namespace {

// Indices are 16 bits wide, counted from each batch's first vertex.
constexpr std::size_t MAX_BATCH_VERTICES = std::numeric_limits<std::uint16_t>::max() + std::size_t{1};

} // namespace

void DrawList::begin(const Rect& visible) {
    visible_ = visible;
    clipDepth_ = 0;
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

// Must run before the caller appends its geometry: the batch's start and the returned base come
// from the present sizes of the lists, while `indexCount` already includes the indices to come.
std::uint16_t DrawList::reserve(const DrawState& state, Batch::Kind kind, std::size_t vertexCount,
                                std::size_t indexCount) {
    // Only the last batch is looked at, which keeps the drawing order: textures 1, 2, 1 give three
    // batches. Masks never join, as `popClip` has to find each one whole.
    const bool joins = kind == Batch::Kind::draw && !batches_.empty() && batches_.back().kind == kind &&
                       batches_.back().state == state && batches_.back().clipDepth == clipDepth_ &&
                       vertices_.size() - batches_.back().firstVertex + vertexCount <= MAX_BATCH_VERTICES;
    if (!joins) {
        batches_.push_back({state, static_cast<std::uint32_t>(vertices_.size()),
                            static_cast<std::uint32_t>(indices_.size()), 0, clipDepth_, kind});
    }
    Batch& batch = batches_.back();
    batch.indexCount += static_cast<std::uint32_t>(indexCount);
    // With a batch starting at vertex 100 and 108 vertices in the list the base is 8, so a quad
    // gets the indices 8, 9, 10, 10, 11, 8.
    return static_cast<std::uint16_t>(vertices_.size() - batch.firstVertex);
}

void DrawList::quad(const DrawState& state, const Vertex (&corners)[4]) {
    const std::uint16_t base = reserve(state, Batch::Kind::draw, 4, 6);
    // Every sprite and glyph comes this way: a copy of a known size, and the six indices written at once.
    const std::size_t vertex = vertices_.size();
    vertices_.resize(vertex + 4);
    std::copy_n(std::begin(corners), 4, vertices_.data() + vertex);
    const std::size_t first = indices_.size();
    indices_.resize(first + 6);
    std::uint16_t* index = indices_.data() + first;
    index[0] = base;
    index[1] = static_cast<std::uint16_t>(base + 1);
    index[2] = index[3] = static_cast<std::uint16_t>(base + 2);
    index[4] = static_cast<std::uint16_t>(base + 3);
    index[5] = base;
}

void DrawList::triangles(const DrawState& state, std::span<const Vertex> vertices,
                         std::span<const std::uint16_t> indices) {
    if (vertices.empty() || indices.empty()) return;
    const std::uint16_t base = reserve(state, Batch::Kind::draw, vertices.size(), indices.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (const std::uint16_t index : indices) indices_.push_back(static_cast<std::uint16_t>(base + index));
}

void DrawList::pushClip(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices) {
    // Empty input is not turned away as in `triangles`: the depth still rises, so a mask without
    // triangles hides what follows, and its `popClip` still finds a batch.
    const std::uint16_t base = reserve({}, Batch::Kind::pushMask, vertices.size(), indices.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (const std::uint16_t index : indices) indices_.push_back(static_cast<std::uint16_t>(base + index));
    ++clipDepth_;
}

void DrawList::popClip() {
    if (clipDepth_ == 0) return;
    // The mask is taken out again by drawing it once more, decrementing.
    Batch mask = *std::find_if(batches_.rbegin(), batches_.rend(), [this](const Batch& batch) {
        return batch.kind == Batch::Kind::pushMask && batch.clipDepth == clipDepth_ - 1;
    });
    mask.kind = Batch::Kind::popMask;
    // The push drew where the stencil held one less and raised it, so the pop has to look for the
    // raised value: for an outermost mask, 0 on the push and 1 here. The copied index range draws
    // the same triangles without adding geometry.
    mask.clipDepth = clipDepth_;
    batches_.push_back(mask);
    --clipDepth_;
}

} // namespace vz
