/*
 * Looks up glyphs in real fonts and compares their size in pixels with their size in points, at
 * two scales and across the fallback font. The fixture opens one font while it is being
 * constructed, and SetUp stops a test at once if that failed, so the tests can dereference it
 * freely.
 */
#include "engine/text/FontLibrary.h"
#include "engine/render/TextureCache.h"

#include "engine/render/Offscreen.h"

#include <gmock/gmock.h>

namespace vz {
namespace {

using testing::HasSubstr;

class Fonts : public test::Offscreen {
protected:
    void SetUp() override {
        Offscreen::SetUp();
        ASSERT_TRUE(lato);
    }

    // Has to precede fonts, which is built with it, just as fonts has to precede lato.
    TextureCache textures{log, read};
    // Nothing on the search path: the fonts come from the system's folder, the fallback by default.
    FontLibrary fonts{log, test::readFrom({}), textures};
    std::optional<FontId> lato = fonts.font("lato/Lato-Regular.ttf");
};

TEST_F(Fonts, GlyphsRasterisedAtScaleTwoHaveTwiceThePixelsAndTheSamePoints) {
    const Glyph plain = fonts.glyph(*lato, 20, 'W');
    // Changes how finely glyphs are rasterised; sizes given in points, such as width, advance and
    // line height, must stay as they were.
    fonts.setScale(2);
    const Glyph sharp = fonts.glyph(*lato, 20, 'W');
    // Hinting may round each size its own way by a pixel.
    EXPECT_NEAR(sharp.picture.pixels.width, 2 * plain.picture.pixels.width, 1);
    EXPECT_NEAR(sharp.picture.pixels.height, 2 * plain.picture.pixels.height, 1);
    EXPECT_NEAR(sharp.width, plain.width, 0.5);
    EXPECT_NEAR(sharp.advance, plain.advance, 0.5);
    // Still about 24 points with the scale at 2; in pixels it would be near 48.
    EXPECT_NEAR(fonts.lineHeight(*lato, 20), 24, 2);
}

TEST_F(Fonts, ACharacterTheFontLacksComesFromTheFallbackAndOneNoFontHasIsAReplacementMark) {
    const Glyph latin = fonts.glyph(*lato, 20, 'a');
    const Glyph harbour = fonts.glyph(*lato, 20, U'港');
    EXPECT_NE(harbour.picture.texture, 0U);
    EXPECT_GT(harbour.advance, latin.advance) << "an ideograph is drawn full width";

    // A private use code point, which has no standard character, so it must give the very same
    // glyph as U+FFFD itself.
    const Glyph unknown = fonts.glyph(*lato, 20, 0x10FFFD);
    const Glyph mark = fonts.glyph(*lato, 20, 0xFFFD);
    EXPECT_NE(mark.picture.texture, 0U);
    EXPECT_EQ(unknown.advance, mark.advance);
    EXPECT_EQ(unknown.picture.pixels, mark.picture.pixels);
}

TEST_F(Fonts, AMissingOrDamagedFontIsOneLineThatNamesIt) {
    EXPECT_FALSE(fonts.font("lato/none.ttf"));
    // The repeated request fails again but adds no second line to the log.
    EXPECT_FALSE(fonts.font("lato/none.ttf"));
    EXPECT_THAT(lines, testing::ElementsAre(HasSubstr("lato/none.ttf")));
}

} // namespace
} // namespace vz
