/*
 * Draws a frame's batches with OpenGL ES 2, in list order, after uploading all their vertices and
 * indices at once. For each batch the stencil and colour mask are set, then program, texture and
 * blending where they differ from the batch before, then the vertex attributes. Shader programs
 * are built on request and kept in a list whose positions are their ids, the default one at 0. All
 * of it needs a current GL context, from creation to destruction.
 */
#include "engine/render/Renderer.h"

#include "engine/render/DriverAllocations.h"

#include <GLES2/gl2.h>

#include <array>
#include <cstddef>

namespace vz {

namespace {

constexpr std::array<std::uint8_t, 4> WHITE_PIXEL{255, 255, 255, 255};

/// GL takes an offset into the bound buffer in the guise of a pointer.
const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

} // namespace

// The default program has to be the first one built, so that it gets id 0, which a plain
// `DrawState` names and `applyState` falls back on. An empty result also compares unequal to 0, so
// a failed build ends here too.
std::unique_ptr<Renderer> Renderer::create(Log& log, FileReader read, std::string& error) {
    std::unique_ptr<Renderer> renderer(new Renderer(log, std::move(read)));
    if (renderer->shader("shader/default.vsh", "shader/default.fsh") != ShaderId{0}) {
        error = "the default shader \"shader/default.vsh\" and \"shader/default.fsh\" cannot be built";
        return nullptr;
    }
    return renderer;
}

Renderer::Renderer(Log& log, FileReader read) : log_(log), read_(std::move(read)), white_(1, 1, WHITE_PIXEL.data()) {
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    // The list's order alone decides what covers what, and mirrored geometry may wind either way,
    // so neither depth nor facing may reject triangles.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Enabled once for the run: each program binds its attributes to these same three locations.
    for (const auto attribute : {ShaderProgram::position, ShaderProgram::texCoord, ShaderProgram::color}) {
        glEnableVertexAttribArray(attribute);
    }
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

std::optional<ShaderId> Renderer::shader(const std::string& vertexFile, const std::string& fragmentFile) {
    // The line break keeps pairs apart that would otherwise run together, such as "ab" with "c"
    // and "a" with "bc".
    const std::string key = vertexFile + '\n' + fragmentFile;
    if (const auto known = shaderNames_.find(key); known != shaderNames_.end()) return known->second;
    // The entry is made empty before anything can fail, so a failure is remembered as well: later
    // calls return it without reading the files or logging again. References into a `std::map`
    // stay valid while others are added.
    std::optional<ShaderId>& id = shaderNames_[key];
    const std::optional<std::string> vertex = read_(vertexFile);
    const std::optional<std::string> fragment = read_(fragmentFile);
    if (!vertex || !fragment) {
        log_.reportMissing(vertex ? fragmentFile : vertexFile);
        return id;
    }
    std::string error;
    std::optional<ShaderProgram> program = ShaderProgram::build(*vertex, *fragment, error);
    if (!program) {
        log_.warn("{} and {}: {}", vertexFile, fragmentFile, error);
        return id;
    }
    programs_.push_back(std::move(*program));
    // Ids are positions in `programs_`, so programs must never be removed or reordered while a
    // draw state may still name them.
    id = static_cast<ShaderId>(programs_.size() - 1);
    return id;
}

void Renderer::render(const DrawList& list, Size pixelSize) {
    // Counting starts at 1 for the first frame, which differs from the 0 a new program holds, so
    // its first use sends the projection.
    ++frame_;
    drawCalls_ = 0;
    // Building a program between frames makes it current, so what the last frame left bound cannot
    // be relied on.
    state_.reset();
    pointedVertex_.reset();

    const Rect& view = list.visible();
    // Maps the visible rectangle to -1..1, column by column, with the shift in elements 12 and 13.
    // For x = 100 and width = 800 the scale is 0.0025 and the shift -1.25, so 100 goes to -1 and
    // 900 to 1. Width and height must not be zero.
    projection_[0] = static_cast<float>(2 / view.width);
    projection_[5] = static_cast<float>(2 / view.height);
    projection_[10] = 1;
    projection_[12] = static_cast<float>(-1 - 2 * view.x / view.width);
    projection_[13] = static_cast<float>(-1 - 2 * view.y / view.height);
    projection_[15] = 1;

    glViewport(0, 0, static_cast<GLsizei>(pixelSize.width), static_cast<GLsizei>(pixelSize.height));
    glClearColor(clearColor_.r / 255.0F, clearColor_.g / 255.0F, clearColor_.b / 255.0F, 1);
    glClearStencil(0);
    // `glClear` obeys the write masks, and a frame that ended on a mask batch left colour writing
    // off; without this reset the old picture would stay.
    glStencilMask(0xFF);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (list.batches().empty()) return;

    // Orphaning the buffers lets the driver hand out fresh memory instead of waiting for last frame's draws.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices().size_bytes()), list.vertices().data(),
                 GL_STREAM_DRAW);
    // The binding is needed even when the upload is skipped, because `glDrawElements` reads from
    // the index buffer bound at the time.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    // Frames of a steady scene repeat their indices; keeping the buffer lets the driver keep what it learnt of it.
    if (!std::ranges::equal(list.indices(), uploadedIndices_)) {
        uploadedIndices_.assign(list.indices().begin(), list.indices().end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices().size_bytes()),
                     list.indices().data(), GL_STATIC_DRAW);
    }
    // Unit 0 is where every program's `u_texture` is set to look.
    glActiveTexture(GL_TEXTURE0);

    for (const DrawList::Batch& batch : list.batches()) {
        applyState(batch);
        pointAttributes(batch.firstVertex);
        const DriverAllocations driver;
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_SHORT,
                       bufferOffset(batch.firstIndex * sizeof(std::uint16_t)));
        ++drawCalls_;
    }
}

void Renderer::applyState(const DrawList::Batch& batch) {
    using Kind = DrawList::Batch::Kind;
    // A mask is drawn where the masks around it let it, raising or lowering the stencil by one; content is drawn
    // where the stencil counts all the masks in force.
    if (batch.kind != Kind::draw || batch.clipDepth > 0) {
        // Two nested masks: the outer is drawn where the stencil is 0 and leaves 1, the inner
        // where it is 1 and leaves 2, and content at depth 2 shows where it is 2. Because the test
        // is for equality, overlapping triangles of one mask count a pixel once: after the first
        // raises it, the second no longer matches.
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, batch.clipDepth, 0xFF);
        const GLenum pass = batch.kind == Kind::pushMask ? GL_INCR : batch.kind == Kind::popMask ? GL_DECR : GL_KEEP;
        glStencilOp(GL_KEEP, GL_KEEP, pass);
        const GLboolean colour = batch.kind == Kind::draw ? GL_TRUE : GL_FALSE;
        glColorMask(colour, colour, colour, colour);
    } else {
        glDisable(GL_STENCIL_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }

    const DrawState& state = batch.state;
    // Only program, texture and blending are covered by this shortcut; the stencil settings above
    // depend on kind and depth, and so are made for every batch.
    if (state_ && *state_ == state) return;
    if (!state_ || state_->shader != state.shader) {
        // An id beyond the list draws with the default program instead of failing.
        programs_.at(state.shader < programs_.size() ? state.shader : 0).use(projection_, frame_);
    }
    if (!state_ || state_->texture != state.texture) {
        // White times the vertex colour is the vertex colour, so untextured geometry can share the
        // default program.
        glBindTexture(GL_TEXTURE_2D, state.texture ? state.texture : white_.id());
    }
    if (!state_ || state_->blend != state.blend) {
        // Colours are premultiplied, so covering is "one, one minus alpha" and adding light is "one, one".
        glBlendFunc(GL_ONE, state.blend == Blend::additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    }
    state_ = state;
}

void Renderer::pointAttributes(std::uint32_t firstVertex) {
    // Batches can share a first vertex, as when a mask is popped right after its push. The vertex
    // buffer must be bound by now, since GL records it with each pointer.
    if (pointedVertex_ == firstVertex) return;
    pointedVertex_ = firstVertex;
    // ES 2 has no base vertex, so the attributes are pointed afresh at each batch's first vertex.
    const auto* base = static_cast<const std::byte*>(bufferOffset(firstVertex * sizeof(Vertex)));
    constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glVertexAttribPointer(ShaderProgram::position, 2, GL_FLOAT, GL_FALSE, stride, base + offsetof(Vertex, x));
    glVertexAttribPointer(ShaderProgram::texCoord, 2, GL_FLOAT, GL_FALSE, stride, base + offsetof(Vertex, u));
    // Normalised, so a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(ShaderProgram::color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, base + offsetof(Vertex, color));
}

} // namespace vz
