/*
 * Compiles a vertex and a fragment shader, links them into a program with fixed attribute
 * locations and owns the result until destruction. A failure at any stage deletes what was made so
 * far and passes GL's message back. Afterwards `use` makes the program current and sends the
 * projection at most once for each run of calls with the same frame number. Everything here needs
 * a current GL context, the destructor included.
 */
#include "engine/render/ShaderProgram.h"

#include <GLES2/gl2.h>

#include <utility>

namespace vz {

namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL counts the closing null in the length and reports 0 when there is no log; at least one
    // byte keeps the buffer usable, and the trimming below then leaves an empty string.
    std::string text(static_cast<std::size_t>(std::max(length, 1)), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
              : glGetShaderInfoLog(object, length, nullptr, text.data());
    while (!text.empty() && (text.back() == '\0' || text.back() == '\n')) text.pop_back();
    return text;
}

// Returns 0 on failure, which is never the name of a shader. The length is passed along because a
// `string_view` need not end in a null.
GLuint compile(GLenum kind, std::string_view source, std::string& error) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return shader;
    error = infoLog(shader, false);
    glDeleteShader(shader);
    return 0;
}

} // namespace

std::optional<ShaderProgram> ShaderProgram::build(std::string_view vertexSource, std::string_view fragmentSource,
                                                  std::string& error) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vertex) return std::nullopt;
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fragment) {
        glDeleteShader(vertex);
        return std::nullopt;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Locations take effect at linking, so they must be bound before it. They match the enum,
    // which lets the renderer point its attributes once for several programs.
    glBindAttribLocation(program, position, "a_position");
    glBindAttribLocation(program, texCoord, "a_texCoord");
    glBindAttribLocation(program, color, "a_color");
    glLinkProgram(program);
    // An attached shader is only marked for deletion and goes away with the program, so this holds
    // for a failed link as well.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        error = infoLog(program, true);
        glDeleteProgram(program);
        return std::nullopt;
    }
    return ShaderProgram(program);
}

ShaderProgram::ShaderProgram(std::uint32_t program) : program_(program) {
    // `glUniform1i` writes to the current program, so this one has to be made current first, and
    // it stays so afterwards. A uniform the shader lacks has location -1, which GL ignores.
    glUseProgram(program_);
    projection_ = glGetUniformLocation(program_, "u_projection");
    glUniform1i(glGetUniformLocation(program_, "u_texture"), 0);
}

// The source is left with 0, so its destructor deletes nothing; this is what lets programs sit in
// a vector that grows.
ShaderProgram::ShaderProgram(ShaderProgram&& other) noexcept
    : program_(std::exchange(other.program_, 0)), projection_(other.projection_),
      projectedFrame_(other.projectedFrame_) {}

ShaderProgram& ShaderProgram::operator=(ShaderProgram&& other) noexcept {
    // Without this check, assigning a program to itself would delete it.
    if (this != &other) {
        if (program_) glDeleteProgram(program_);
        program_ = std::exchange(other.program_, 0);
        projection_ = other.projection_;
        projectedFrame_ = other.projectedFrame_;
    }
    return *this;
}

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

void ShaderProgram::use(const float (&projection)[16], std::uint64_t frame) {
    glUseProgram(program_);
    // A uniform's value stays with its program across switches, so returning to a program within a
    // frame needs no second upload. The projection must therefore not change under one frame
    // number.
    if (projectedFrame_ == frame) return;
    glUniformMatrix4fv(projection_, 1, GL_FALSE, projection);
    projectedFrame_ = frame;
}

} // namespace vz
