/*
 * Renders labels offscreen and judges them by counting coloured pixels. The window is 640 pixels
 * wide, the same as the director's design width, so a point is a pixel and text rectangles can be
 * compared with the image directly. Text is recognised as ink by its light colour and an outline
 * by its red, and the two tests do not overlap. Bitmap labels use a tiny font that the test writes
 * itself.
 */
#include "engine/scene/Label.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Offscreen.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/Director.h"

#include <gmock/gmock.h>

namespace vz {
namespace {

/// Counts the pixels of a rectangle (y up) for which the test holds.
template <class Test>
int count(const Image& image, const Rect& rect, Test test) {
    int found = 0;
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.top()); ++y) {
        for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.right()); ++x) {
            // Rectangles may reach past the image after being grown, so the bounds are tested
            // before the pixel is read.
            if (x >= 0 && y >= 0 && x < image.width && y < image.height && test(test::colourAt(image, x, y))) ++found;
        }
    }
    return found;
}

bool isInk(const std::array<int, 3>& colour) {
    // Green is tested as well as red so that the pure red outline does not count as ink.
    return colour[0] > 128 && colour[1] > 128;
}

class Labels : public test::Offscreen {
protected:
    void SetUp() override {
        // Set before the base SetUp so that the window is made with this size.
        windowSize = {640, 640};
        Offscreen::SetUp();
        director.replace(std::make_unique<Scene>());
        // The new scene becomes the running one only with a tick, and the tests go on to call
        // runningScene.
        director.tick(0);
    }

    Image drawScene() {
        director.draw(list);
        return draw();
    }

    std::filesystem::path root = std::filesystem::temp_directory_path() / ("labels-" + std::to_string(::getpid()));
    TextureCache textures{log, test::readFrom({root})};
    FontLibrary fonts{log, test::readFrom({root}), textures};
    // Declared last and therefore destroyed first, so its labels go while the fonts and textures
    // they use still exist.
    Director director{log, {640, 640}};
};

TEST_F(Labels, TextWrapsToItsWidthAndInksOnlyItsOwnRectangle) {
    auto& label = director.runningScene()->add<Label>(fonts, "lato/Lato-Regular.ttf", 30, "Ahoy there, sailor");
    label.setPosition({100, 300});
    const Size oneLine = label.textSize();
    label.setWidth(150);
    const Size wrapped = label.textSize();
    // The width is the one that was set, not that of the longest line.
    EXPECT_EQ(wrapped.width, 150);
    EXPECT_EQ(wrapped.height, 3 * oneLine.height) << "Ahoy / there, / sailor";
    const Image shot = drawScene();
    const Rect box{100, 300, wrapped.width, wrapped.height};
    EXPECT_GT(count(shot, box, isInk), 200);
    // The whole window holds no more ink than the label's box, with one pixel allowed for soft
    // edges.
    EXPECT_EQ(count(shot, {0, 0, 640, 640}, isInk), count(shot, box.grown(1), isInk));
}

TEST_F(Labels, AnOutlineDrawsADarkEdgeRoundTheGlyphs) {
    auto& label = director.runningScene()->add<Label>(fonts, "lato/Lato-Bold.ttf", 40, "Sea");
    label.setPosition({100, 300});
    const auto isEdge = [](const std::array<int, 3>& colour) { return colour[0] > 200 && colour[1] < 60; };
    // Grown by more than the outline's 2 points, which lies partly outside the text's own
    // rectangle.
    const Rect box = Rect{100, 300, label.textSize().width, label.textSize().height}.grown(4);
    // Shows that plain text has no pixel that passes as an edge, so those counted later come from
    // the outline.
    EXPECT_EQ(count(drawScene(), box, isEdge), 0);
    label.setOutline({255, 0, 0}, 2);
    const Image shot = drawScene();
    EXPECT_GT(count(shot, box, isEdge), 100);
    EXPECT_GT(count(shot, box, isInk), 100) << "the glyphs stay on top of their edge";
}

TEST_F(Labels, UprightTextStandsOnWholePixelsWhereverItIsPlacedAndAligned) {
    // With two pixels to a point, whole pixels fall on half points, hence the doubling below. The
    // label's position is off that grid: 100.3 * 2 = 200.6.
    fonts.setScale(2);
    auto& label = director.runningScene()->add<Label>(fonts, "lato/Lato-Regular.ttf", 15, "Ahoy\nthere, sailor");
    label.setAlign(Align::center);
    label.setPosition({100.3, 200.7});
    director.draw(list);
    // Without vertices the loop would check nothing and pass.
    ASSERT_FALSE(list.vertices().empty());
    for (const Vertex& vertex : list.vertices()) {
        EXPECT_FLOAT_EQ(vertex.x * 2, std::round(vertex.x * 2));
        EXPECT_FLOAT_EQ(vertex.y * 2, std::round(vertex.y * 2));
    }
}

TEST_F(Labels, ABitmapLabelDrawsTheFontsPictureForEachCharacter) {
    std::filesystem::create_directories(root / "fonts");
    Image strip(20, 10);
    std::fill(strip.pixels.begin(), strip.pixels.end(), std::uint8_t{255});
    ASSERT_TRUE(savePng(strip, (root / "fonts/digits.png").string()));
    // Describes two glyphs, "1" and "2", each 10 by 10 with an advance of 12, and ends in a line
    // that cannot be read. That line is counted in the log and the rest of the font still loads.
    std::ofstream(root / "fonts/digits.fnt") << "digits.png\n12\n49 0 0 10 10 0 1 12\n50 10 0 10 10 0 1 12\nbroken\n";
    const BitmapFont* font = fonts.bitmapFont("fonts/digits.fnt");
    ASSERT_TRUE(font);
    // The same pointer again: the font is kept and not read twice.
    EXPECT_EQ(fonts.bitmapFont("fonts/digits.fnt"), font);
    EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr("1 damaged glyph lines")));

    auto& label = director.runningScene()->add<BitmapLabel>(font, "12\n2");
    label.setPosition({100, 100});
    // Two lines of at most two characters: 2 * 12 each way.
    EXPECT_EQ(label.contentSize(), (Size{24, 24}));
    const Image shot = drawScene();
    // Three solid glyphs of 10 * 10 pixels.
    EXPECT_EQ(count(shot, {100, 100, 24, 24}, isInk), 300);
    // With y up, the first line is the upper one. At x = 115 it has its second character, while
    // the lower line has only one and is empty there.
    EXPECT_TRUE(isInk(test::colourAt(shot, 115, 118)));
    EXPECT_FALSE(isInk(test::colourAt(shot, 115, 106)));

    EXPECT_FALSE(fonts.bitmapFont("fonts/none.fnt"));
    // A label given no font must still get through a draw.
    director.runningScene()->add<BitmapLabel>(nullptr, "12");
    drawScene();
}

} // namespace
} // namespace vz
