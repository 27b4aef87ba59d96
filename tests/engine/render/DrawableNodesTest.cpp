/*
 * Draws scene nodes the whole way, from the Director into a draw list and through the renderer to
 * an offscreen window, and judges them by the pixels read back. One design point is one pixel and
 * y counts up, so a node's position is also the place to sample. The tests paint their own
 * pictures, save them as PNG files in a temporary folder and load them through the TextureCache.
 * Samples lie just inside and just outside an edge, so a small shift shows.
 */
#include "Offscreen.h"

#include "engine/render/ImageFile.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"

#include <gmock/gmock.h>

namespace vz {
namespace {

using Colour = std::array<int, 3>;
constexpr Colour RED{255, 0, 0};
constexpr Colour BLUE{0, 0, 255};
constexpr Colour NONE{0, 0, 0};

/// A scene of 640 by 640 design points on as many pixels.
class Nodes : public test::Offscreen {
protected:
    void SetUp() override {
        // Set before the base's SetUp, which opens the window at this size.
        windowSize = {640, 640};
        Offscreen::SetUp();
        std::filesystem::create_directories(root);
        director.replace(std::make_unique<Scene>());
        // A tick of no time, so that the scene is running before a test calls scene().
        director.tick(0);
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    Scene& scene() { return *director.runningScene(); }

    Image drawScene() {
        director.draw(list);
        return draw();
    }

    /// A picture whose outer ring of `border` pixels is red and whose middle is blue.
    Picture framed(const std::string& name, int side, int border) {
        Image image(side, side);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // With a side of 40 and a border of 4, columns and rows 0 to 3 and 36 to 39 are
                // red.
                const bool edge = x < border || y < border || x >= side - border || y >= side - border;
                const std::array<std::uint8_t, 4> rgba{static_cast<std::uint8_t>(edge ? 255 : 0), 0,
                                                       static_cast<std::uint8_t>(edge ? 0 : 255), 255};
                std::copy(rgba.begin(), rgba.end(), image.at(x, y));
            }
        }
        EXPECT_TRUE(savePng(image, (root / name).string()));
        return textures.picture(name).value();
    }

    // The process id keeps runs side by side out of each other's files. Declared before
    // `textures`, whose reader is given this path.
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("nodes-" + std::to_string(::getpid()));
    TextureCache textures{log, test::readFrom({root})};
    Director director{log, {640, 640}};
};

TEST_F(Nodes, ASpriteStandsByItsAnchorMirrorsWhenFlippedAndSubmitsNothingOffScreen) {
    // Red on the left half, blue on the right.
    Image image(20, 10);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) {
            const std::array<std::uint8_t, 4> rgba{static_cast<std::uint8_t>(x < 10 ? 255 : 0), 0,
                                                   static_cast<std::uint8_t>(x < 10 ? 0 : 255), 255};
            std::copy(rgba.begin(), rgba.end(), image.at(x, y));
        }
    }
    ASSERT_TRUE(savePng(image, (root / "half.png").string()));
    auto& plain = scene().add<Sprite>(textures.picture("half.png"));
    plain.setAnchor({0.5, 0.5});
    plain.setPosition({100, 100});
    // The anchor is left as it is, so the position is the lower left corner and the sprite covers
    // x from 200 to 220. Mirrored, its blue half comes first.
    auto& flipped = scene().add<Sprite>(textures.picture("half.png"));
    flipped.setPosition({200, 100});
    flipped.setFlipped(true, false);
    const Image shot = drawScene();
    // Centred on 100 and 20 wide, the sprite covers 90 to 110: 92 is in the red half, 108 in the
    // blue one, and 88 is outside.
    EXPECT_EQ(test::colourAt(shot, 92, 100), RED);
    EXPECT_EQ(test::colourAt(shot, 108, 100), BLUE);
    EXPECT_EQ(test::colourAt(shot, 88, 100), NONE);
    EXPECT_EQ(test::colourAt(shot, 203, 105), BLUE);
    EXPECT_EQ(test::colourAt(shot, 217, 105), RED);

    // One now ends left of the window, at -90, and the other starts above its height of 640.
    plain.setPosition({-100, 100});
    flipped.setPosition({100, 900});
    scene().add<Sprite>(textures.picture("none.png"));
    // Fills the list without rendering it, so the check shows that culled nodes never reach the
    // renderer.
    director.draw(list);
    EXPECT_TRUE(list.vertices().empty());
    EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr("none.png")));
}

TEST_F(Nodes, ANineSliceKeepsItsCornersAndStretchesItsMiddle) {
    // The insets match the picture's red border, so the corners and edges are exactly its red
    // part.
    auto& panel = scene().add<NineSlice>(framed("frame.png", 40, 4), NineSlice::Insets{4, 4, 4, 4});
    panel.setContentSize({200, 100});
    panel.setPosition({100, 100});
    const Image shot = drawScene();
    EXPECT_EQ(test::colourAt(shot, 102, 102), RED);
    EXPECT_EQ(test::colourAt(shot, 200, 102), RED) << "the bottom edge stays 4 points high";
    EXPECT_EQ(test::colourAt(shot, 200, 110), BLUE);
    EXPECT_EQ(test::colourAt(shot, 102, 150), RED) << "the left edge stays 4 points wide";
    // Stretched as a whole, the picture's left edge would be 4 * 200 / 40 = 20 points wide, and
    // this point would be red.
    EXPECT_EQ(test::colourAt(shot, 110, 150), BLUE);
    EXPECT_EQ(test::colourAt(shot, 297, 197), RED);
    EXPECT_EQ(test::colourAt(shot, 301, 150), NONE);
}

TEST_F(Nodes, ClippingNodesNestAndTurnWithTheirNode) {
    auto& outer = scene().add<ClippingNode>();
    outer.setContentSize({200, 200});
    outer.setAnchor({0.5, 0.5});
    outer.setPosition({320, 320});
    outer.setRotation(45);
    auto& inner = outer.add<ClippingNode>();
    // The stencil is in the node's own coordinates: the right half of the outer square, before the
    // turn.
    inner.setStencil({100, 0, 100, 200});
    auto& shapes = inner.add<DrawNode>();
    // Far larger than both clips, so each edge in the picture is an edge of a clip.
    shapes.rect({-500, -500, 1000, 1000}, {255, 0, 0});

    const Image shot = drawScene();
    // The outer diamond has its corners 141 points from the middle; the inner half is the one to the lower right.
    EXPECT_EQ(test::colourAt(shot, 360, 280), RED);
    EXPECT_EQ(test::colourAt(shot, 280, 360), NONE) << "inside the diamond, outside the inner half";
    // From the middle this is (100, -120), which lies 220 * 0.707 = 156 along the turned x axis,
    // past the square's half side of 100.
    EXPECT_EQ(test::colourAt(shot, 420, 200), NONE) << "in the inner half's line, outside the diamond";
    // 135 to the right of the middle is 95 along both turned axes, just within 100.
    EXPECT_EQ(test::colourAt(shot, 455, 320), RED) << "near the diamond's right corner";
    EXPECT_EQ(renderer->drawCalls(), 5) << "two masks in, the shape, two masks out";
}

TEST_F(Nodes, AClipMayBeAConvexPolygon) {
    auto& clip = scene().add<ClippingNode>();
    clip.setPosition({100, 100});
    const Vec2 triangle[] = {{0, 0}, {200, 0}, {0, 200}};
    clip.setStencil(triangle);
    clip.add<DrawNode>().rect({0, 0, 200, 200}, {255, 0, 0});
    const Image shot = drawScene();
    // Seen from the clip's position this is (80, 80). The slanted side runs where x + y = 200, so
    // a sum of 160 is inside, while (120, 120) below is outside though the rectangle covers it.
    EXPECT_EQ(test::colourAt(shot, 180, 180), RED);
    EXPECT_EQ(test::colourAt(shot, 220, 220), NONE);
}

TEST_F(Nodes, DrawingShapesCullsAndColoursThemWithTheNodesOpacity) {
    auto& shapes = scene().add<DrawNode>();
    shapes.line({10, 300}, {630, 300}, 4, {0, 0, 255});
    shapes.dot({320, 400}, 20, {255, 0, 0});
    // Set after the shapes were added and still applies to them: half of 255 over black gives 128.
    shapes.setOpacity(0.5);
    const Image shot = drawScene();
    EXPECT_EQ(test::colourAt(shot, 320, 301), (Colour{0, 0, 128}));
    EXPECT_EQ(test::colourAt(shot, 320, 303), NONE);
    EXPECT_EQ(test::colourAt(shot, 335, 400), (Colour{128, 0, 0}));
    // The dot reaches 20 from x = 320, so 335 is inside and 345 outside.
    EXPECT_EQ(test::colourAt(shot, 345, 400), NONE);
}

} // namespace
} // namespace vz
