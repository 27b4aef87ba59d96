/*
 * Gives the renderer draw lists built by hand, without scene nodes, and checks pixels, draw calls
 * and the handling of bad shaders. The drawing tests go one way: begin the list with the visible
 * rectangle, add quads between pushed and popped clips, render with draw() and sample the picture.
 * The list's begin() comes first, as it says which design points fill the window.
 */
#include "Offscreen.h"

#include "engine/base/Affine.h"

#include <gmock/gmock.h>

namespace vz {
namespace {

using Colour = std::array<int, 3>;
constexpr Colour RED{255, 0, 0};
constexpr Colour BLUE{0, 0, 255};
constexpr Colour NONE{0, 0, 0};

// Goes round from the lower left corner through the lower right, the order that QUAD_INDICES and
// fill() count on. The transform is applied here, so the list receives finished design points.
std::array<Vertex, 4> corners(const Rect& rect, std::uint32_t color, const Affine& transform = {}) {
    std::array<Vertex, 4> result;
    const Vec2 points[] = {{rect.x, rect.y}, {rect.right(), rect.y}, {rect.right(), rect.top()}, {rect.x, rect.top()}};
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2 point = transform.apply(points[i]);
        result[i] = {static_cast<float>(point.x), static_cast<float>(point.y), 0, 0, color};
    }
    return result;
}

void fill(DrawList& list, const Rect& rect, Color3 color, const DrawState& state = {}) {
    const auto quad = corners(rect, packPremultiplied(color, 1));
    list.quad(state, {quad[0], quad[1], quad[2], quad[3]});
}

// Two triangles that share the diagonal from corner 0 to corner 2; another order of corners would
// leave a gap or an overlap.
constexpr std::uint16_t QUAD_INDICES[] = {0, 1, 2, 2, 3, 0};

void clip(DrawList& list, const Rect& rect, const Affine& transform = {}) {
    // Only the shape of a clip counts. White that reached the picture would spoil the nested test,
    // where blue is added to what is already there.
    list.pushClip(corners(rect, 0xFFFFFFFF, transform), QUAD_INDICES);
}

using Draw = test::Offscreen;

TEST_F(Draw, ARectangleLandsOnItsDesignPointsWithYUp) {
    list.begin({0, 0, 64, 64});
    fill(list, {10, 40, 8, 8}, {255, 0, 0});
    const Image image = draw();
    EXPECT_EQ(test::colourAt(image, 13, 43), RED);
    // Row 20 mirrors row 43 in a picture 64 high, so red here would mean that y runs down.
    EXPECT_EQ(test::colourAt(image, 13, 20), NONE);
    // The rectangle covers columns 10 to 17, so 9 and 18 are the first ones outside it.
    EXPECT_EQ(test::colourAt(image, 9, 43), NONE);
    EXPECT_EQ(test::colourAt(image, 18, 43), NONE);
    EXPECT_EQ(renderer->drawCalls(), 1);
}

TEST_F(Draw, TheVisibleRectangleFillsTheDrawable) {
    // 32 points across 64 pixels make each point two pixels wide. The 16 points filled below end
    // at pixel 32, between the samples at 30 and 34.
    list.begin({100, 100, 32, 32});
    fill(list, {100, 100, 16, 16}, {255, 0, 0});
    const Image image = draw();
    EXPECT_EQ(test::colourAt(image, 2, 2), RED);
    EXPECT_EQ(test::colourAt(image, 30, 30), RED);
    EXPECT_EQ(test::colourAt(image, 34, 34), NONE);
}

TEST_F(Draw, AClipLeavesThePixelsOutsideItUntouched) {
    // A clear colour other than black tells pixels left alone from pixels painted black.
    renderer->setClearColor({0, 0, 255});
    list.begin({0, 0, 64, 64});
    clip(list, {16, 16, 32, 32});
    fill(list, {0, 0, 64, 64}, {255, 0, 0});
    list.popClip();
    // This corner lies outside the clip, so it is red only if the pop really lifted it.
    fill(list, {0, 0, 4, 4}, {255, 0, 0});
    const Image image = draw();
    EXPECT_EQ(test::colourAt(image, 32, 32), RED);
    EXPECT_EQ(test::colourAt(image, 12, 32), BLUE);
    EXPECT_EQ(test::colourAt(image, 50, 32), BLUE);
    EXPECT_EQ(test::colourAt(image, 1, 1), RED) << "after the pop, drawing is free again";
}

TEST_F(Draw, NestedRotatedClipsDrawOnlyWhereAllOfThemOverlap) {
    list.begin({0, 0, 64, 64});
    // A square turned by 45 degrees about the middle, and inside it an upright band across the upper half.
    const Affine turned = Affine::translation({32, 32}) * Affine{0.7071, 0.7071, -0.7071, 0.7071, 0, 0};
    // The square is centred on the origin so that it turns about its own middle before it is
    // moved. Its corners then reach 16 * 1.414 = 22.6 from (32, 32), which puts the top tip near y
    // = 54.6.
    clip(list, {-16, -16, 32, 32}, turned);
    clip(list, {0, 32, 64, 32});
    fill(list, {0, 0, 64, 64}, {255, 0, 0});
    list.popClip();
    // Only the inner clip is gone, so blue must fill the whole diamond and nothing beyond it.
    // Added and not painted over, it leaves the earlier red visible.
    fill(list, {0, 0, 64, 64}, {0, 0, 255}, {.blend = Blend::additive});
    list.popClip();
    const Image image = draw();
    EXPECT_EQ(test::colourAt(image, 32, 40), (Colour{255, 0, 255})) << "inside both: red, then blue added";
    EXPECT_EQ(test::colourAt(image, 32, 24), BLUE) << "inside the diamond, below the band";
    EXPECT_EQ(test::colourAt(image, 12, 52), NONE) << "in the band, outside the diamond's corner";
    EXPECT_EQ(test::colourAt(image, 32, 51), (Colour{255, 0, 255})) << "near the diamond's top tip";
}

TEST_F(Draw, TheGreyShaderKeepsBrightnessAndDropsHue) {
    const std::optional<ShaderId> grey = renderer->shader("shader/gray.vsh", "shader/gray.fsh");
    ASSERT_TRUE(grey);
    EXPECT_EQ(renderer->shader("shader/gray.vsh", "shader/gray.fsh"), grey) << "built once";
    list.begin({0, 0, 64, 64});
    fill(list, {0, 0, 64, 64}, {0, 255, 0}, {.shader = *grey});
    const Colour pixel = test::colourAt(draw(), 32, 32);
    // Pure green gives about 150 and not a third of 255, so the channels are weighted by
    // brightness and not averaged.
    EXPECT_NEAR(pixel[0], 150, 2);
    EXPECT_EQ(pixel[0], pixel[1]);
    EXPECT_EQ(pixel[1], pixel[2]);
}

TEST_F(Draw, AShaderThatIsMissingOrBrokenIsOneLineAndNoProgram) {
    EXPECT_FALSE(renderer->shader("shader/none.vsh", "shader/default.fsh"));
    // Asking again for a shader that failed must not log a second line.
    EXPECT_FALSE(renderer->shader("shader/none.vsh", "shader/default.fsh"));
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_THAT(lines[0], testing::HasSubstr("shader/none.vsh"));

    // Lets the fixture's renderer go before another is attempted.
    renderer = nullptr;
    std::string error;
    // Gives some text for every path, so creation fails on the content of the vertex shader and
    // not on a missing file.
    auto broken = [](const std::string& path) -> std::optional<std::string> {
        return path.ends_with(".vsh") ? "void main() { nonsense; }" : "";
    };
    EXPECT_FALSE(Renderer::create(log, broken, error));
    EXPECT_THAT(error, testing::HasSubstr("shader/default.vsh"));
}

} // namespace
} // namespace vz
