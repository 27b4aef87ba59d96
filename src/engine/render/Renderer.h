#pragma once

#include "core/Log.h"
#include "engine/base/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/FileReader.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vz {

/// Turns a frame's draw list into pixels on the current GL context: one streamed vertex buffer, a draw call per
/// batch, clip masks nested in the stencil buffer.
class Renderer {
public:
    /// Builds the default program from "shader/default.vsh" and "shader/default.fsh"; without it nothing can be drawn.
    [[nodiscard]] static std::unique_ptr<Renderer> create(Log& log, FileReader read, std::string& error);

    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// A program built from two shader files, once for the run. A file that is missing or does not compile costs
    /// one log line that names it, and gives nothing: the caller keeps the default program.
    [[nodiscard]] std::optional<ShaderId> shader(const std::string& vertexFile, const std::string& fragmentFile);

    void setClearColor(Color3 color) { clearColor_ = color; }

    /// Clears the drawable and draws the list, its visible rectangle filling the drawable.
    void render(const DrawList& list, Size pixelSize);

    /// Draw calls of the last frame rendered.
    [[nodiscard]] int drawCalls() const { return drawCalls_; }

private:
    Renderer(Log& log, FileReader read);

    void applyState(const DrawList::Batch& batch);
    void pointAttributes(std::uint32_t firstVertex);

    Log& log_;
    FileReader read_;
    std::vector<ShaderProgram> programs_;
    std::map<std::string, std::optional<ShaderId>, std::less<>> shaderNames_;
    Texture white_;
    std::uint32_t vertexBuffer_ = 0;
    std::uint32_t indexBuffer_ = 0;
    std::vector<std::uint16_t> uploadedIndices_;
    Color3 clearColor_ = BLACK;
    float projection_[16] = {};
    std::uint64_t frame_ = 0;
    int drawCalls_ = 0;

    // The GL state of the frame so far, so that a batch changes only what differs.
    std::optional<DrawState> state_;
    std::optional<std::uint32_t> pointedVertex_;
};

} // namespace vz
