#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vz {

/// A linked GL program with the engine's vertex attributes: `a_position`, `a_texCoord` and `a_color`, and the
/// uniforms `u_projection` and `u_texture`.
class ShaderProgram {
public:
    enum Attribute : std::uint32_t { position, texCoord, color };

    /// Compiles and links, or puts the compiler's complaint into `error`.
    [[nodiscard]] static std::optional<ShaderProgram> build(std::string_view vertexSource,
                                                            std::string_view fragmentSource, std::string& error);

    ShaderProgram(ShaderProgram&& other) noexcept;
    ShaderProgram& operator=(ShaderProgram&& other) noexcept;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    /// Makes the program current, giving it the frame's projection when it has not had it yet.
    void use(const float (&projection)[16], std::uint64_t frame);

private:
    explicit ShaderProgram(std::uint32_t program);

    std::uint32_t program_ = 0;
    int projection_ = -1;
    std::uint64_t projectedFrame_ = 0;
};

} // namespace vz
