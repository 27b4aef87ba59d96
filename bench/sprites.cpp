// Ten thousand small turning sprites under one moving parent, drawn through the scene graph, against the floor:
// the same quads written straight into one vertex array and drawn with one call. Prints the median frame of each,
// swap included, and last "vazeroz MILLISECONDS".
#include "core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Window.h"
#include "engine/render/Atlas.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProgram.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using namespace vz;

constexpr int COUNT = 10'000;
// These frames are drawn but not timed, so the cost of first uses stays out of the median.
constexpr int WARM_UP = 60;
constexpr double SIDE = 4;
// 10,000 quads make 40,000 vertices, so the highest index is 39,999. 16 bits reach 65,535, which
// allows a COUNT of 16,384 at most.
static_assert(COUNT * 4 <= 65536, "the floor draws every quad with 16-bit indices in one call");

struct Placement {
    Vec2 parent;
    Vec2 position;
    double turn = 0;
};

/// Where sprite `i` stands in frame `frame`, and how far it is turned, in radians.
Placement placement(int frame, int i) {
    // Time comes from the frame number and not from a clock, so both measurements draw the same
    // pictures however long a frame takes; frame 90 is t = 1.5.
    const double t = frame / 60.0;
    const double a = t + 0.01 * i;
    // Sprites stand in 100 columns and 100 rows, each circling its place with a radius of 8:
    // sprite 250 circles (320, 57.6), in column 50 of row 2, counted from 0. With the parent's own
    // circle of 20 the centres stay between 12 and 622.4 across and between 12 and 939.2 up,
    // within 640 by 960.
    return {{20 * std::sin(t), 20 * std::cos(t)},
            {40 + 5.6 * (i % 100) + 8 * std::cos(a), 40 + 8.8 * std::floor(i / 100.0) + 8 * std::sin(a)},
            2 * a};
}

/// GL takes an offset into the bound buffer in the guise of a pointer.
const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

/// The median of `frames` frames after the warm-up, in milliseconds.
double median(int frames, const std::function<void(int)>& drawFrame) {
    std::vector<double> times;
    for (int frame = 0; frame < WARM_UP + frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        drawFrame(frame);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        if (frame >= WARM_UP) times.push_back(took.count());
    }
    // Only the middle element has to be in its place, so a full sort is not needed. For 300 frames
    // that is index 150, the upper of the two middle ones. `frames` must be at least 1, as main
    // makes sure, or there would be nothing to read.
    std::nth_element(times.begin(), times.begin() + frames / 2, times.end());
    return times[static_cast<std::size_t>(frames / 2)];
}

/// The floor: every quad computed here and drawn in one call, with the renderer's own shader.
class Floor {
public:
    // Needs a current GL context. Each quad keeps its corners in the same order, so the indices
    // are uploaded once: quad 1 gets 4, 5, 6, 6, 7, 4, two triangles that share the edge from 4 to
    // 6.
    Floor(ShaderProgram program, const Picture& picture) : program_(std::move(program)), picture_(picture) {
        glGenBuffers(1, &vertexBuffer_);
        glGenBuffers(1, &indexBuffer_);
        std::vector<std::uint16_t> indices;
        indices.reserve(COUNT * 6);
        for (int i = 0; i < COUNT; ++i) {
            for (const int corner : {0, 1, 2, 2, 3, 0}) indices.push_back(static_cast<std::uint16_t>(i * 4 + corner));
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(),
                     GL_STATIC_DRAW);
        vertices_.resize(COUNT * 4);
    }

    void draw(int frame, Size design, Size pixels) {
        const std::uint32_t color = packPremultiplied(WHITE, 1);
        for (int i = 0; i < COUNT; ++i) {
            const Placement at = placement(frame, i);
            // Half the side is folded into the sine and cosine, so corners of plus and minus 1 are
            // enough: unturned, cosine is 2 and sine 0, and the first corner lands 2 left of and 2
            // below the centre. The minus sign makes a positive turn clockwise, since y points up.
            const double cosine = std::cos(-at.turn) * SIDE / 2, sine = std::sin(-at.turn) * SIDE / 2;
            // The parent is only moved, neither turned nor scaled, so adding its position is all
            // it takes to place a sprite.
            const Vec2 center = at.parent + at.position;
            const Vec2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            const float us[] = {picture_.left, picture_.right, picture_.right, picture_.left};
            const float vs[] = {picture_.bottom, picture_.bottom, picture_.top, picture_.top};
            for (int k = 0; k < 4; ++k) {
                const Vec2 c = corners[k];
                vertices_[static_cast<std::size_t>(i) * 4 + static_cast<std::size_t>(k)] = {
                    static_cast<float>(center.x + cosine * c.x - sine * c.y),
                    static_cast<float>(center.y + sine * c.x + cosine * c.y), us[k], vs[k], color};
            }
        }
        // A column-major orthographic projection from design units to clip space: with a width of
        // 640, x = 320 becomes 320 * 2 / 640 - 1 = 0, the middle.
        float projection[16] = {};
        projection[0] = static_cast<float>(2 / design.width);
        projection[5] = static_cast<float>(2 / design.height);
        projection[10] = projection[15] = 1;
        projection[12] = projection[13] = -1;
        glViewport(0, 0, static_cast<GLsizei>(pixels.width), static_cast<GLsizei>(pixels.height));
        // The renderer has drawn in the same context before, so the state that this drawing
        // depends on is set afresh. The colour mask has to come before the clear, which obeys it.
        glDisable(GL_STENCIL_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        program_.use(projection, static_cast<std::uint64_t>(frame) + 1);
        glBindTexture(GL_TEXTURE_2D, picture_.texture);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                     GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
        // Each of these calls records the buffer bound to GL_ARRAY_BUFFER at that moment, so the
        // vertex buffer must be bound before them.
        glVertexAttribPointer(ShaderProgram::position, 2, GL_FLOAT, GL_FALSE, stride, bufferOffset(0));
        glVertexAttribPointer(ShaderProgram::texCoord, 2, GL_FLOAT, GL_FALSE, stride,
                              bufferOffset(offsetof(Vertex, u)));
        glVertexAttribPointer(ShaderProgram::color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              bufferOffset(offsetof(Vertex, color)));
        glDrawElements(GL_TRIANGLES, COUNT * 6, GL_UNSIGNED_SHORT, nullptr);
    }

private:
    ShaderProgram program_;
    Picture picture_;
    std::uint32_t vertexBuffer_ = 0;
    std::uint32_t indexBuffer_ = 0;
    std::vector<Vertex> vertices_;
};

} // namespace

int main() {
    Log log(Log::standardError());
    const char* framesSetting = std::getenv("FRAMES");
    // A setting that is not a number reads as 0 and so measures one frame, not the default 300.
    const int frames = std::max(1, framesSetting ? std::atoi(framesSetting) : 300);

    std::string error;
    // With vsync on, a swap could wait for the display, and the medians would show its refresh
    // rate instead of the work.
    const std::unique_ptr<Window> window =
        Window::open({.title = "bench-sprites", .size = {640, 960}, .vsync = false}, error);
    if (!window) {
        fmt::print(stderr, "bench-sprites: {}\n", error);
        return 1;
    }
    const Files files(log, Files::besideProgram(), std::filesystem::temp_directory_path() / "bench-sprites");
    const FileReader read = [&files](const std::string& path) { return files.contents(path); };
    const std::unique_ptr<Renderer> renderer = Renderer::create(log, read, error);
    if (!renderer) {
        fmt::print(stderr, "bench-sprites: {}\n", error);
        return 1;
    }

    // One small texture of soft-edged squares, alpha-blended.
    Atlas atlas;
    Image square(4, 4);
    for (std::size_t i = 0; i < square.pixels.size(); ++i) square.pixels[i] = 200;
    const Picture picture = atlas.add(square);

    Director director(log, window->pixelSize());
    Scene& scene = director.replace(std::make_unique<Scene>());
    Node& parent = scene.add<Node>();
    std::vector<Sprite*> sprites;
    for (int i = 0; i < COUNT; ++i) {
        Sprite& sprite = parent.add<Sprite>(picture);
        // Floor turns its quads about their centres, so the sprites must do the same for the
        // pictures to match.
        sprite.setAnchor({0.5, 0.5});
        sprites.push_back(&sprite);
    }
    director.tick(0);

    DrawList list;
    const double sceneMs = median(frames, [&](int frame) {
        for (int i = 0; i < COUNT; ++i) {
            const Placement at = placement(frame, i);
            // The parent's position depends on the frame alone, so one call per frame is enough.
            if (i == 0) parent.setPosition(at.parent);
            sprites[static_cast<std::size_t>(i)]->setPosition(at.position);
            sprites[static_cast<std::size_t>(i)]->setRotation(toDegrees(at.turn));
        }
        director.draw(list);
        renderer->render(list, window->pixelSize());
        window->present();
    });
    const int drawCalls = renderer->drawCalls();

    std::string shaderError;
    std::optional<ShaderProgram> program = ShaderProgram::build(read("shader/default.vsh").value_or(""),
                                                                read("shader/default.fsh").value_or(""), shaderError);
    if (!program) {
        fmt::print(stderr, "bench-sprites: {}\n", shaderError);
        return 1;
    }
    Floor floor(std::move(*program), picture);
    const double floorMs = median(frames, [&](int frame) {
        floor.draw(frame, director.designSize(), window->pixelSize());
        window->present();
    });

    // The ratio is how many times as long the scene graph takes as the floor: 3 ms against 2 ms
    // prints 1.500.
    fmt::print("sprites {}\nframes {}\ndraw_calls {}\nfloor {:.3f}\nratio {:.3f}\nvazeroz {:.3f}\n", COUNT, frames,
               drawCalls, floorMs, sceneMs / floorMs, sceneMs);
    return 0;
}
