/*
 * Tests line breaking, alignment and kerning with a made-up measure in place of a font, so that
 * each position can be worked out by hand. TextLayout::of asks the measure for the step from one
 * character to the next and returns placed glyphs with a width for each line. Spaces take up room
 * but are not placed as glyphs, which is why the expected texts lack them.
 */
#include "engine/text/TextLayout.h"

#include <gmock/gmock.h>

namespace vz {
namespace {

/// Every character 10 points wide; "AV" kerned 2 points closer.
TextLayout::Step monospace(char32_t previous, char32_t character) {
    // Kerning first, then the advance.
    return {previous == 'A' && character == 'V' ? -2.0 : 0.0, 10};
}

/// The layout as lines of text, a character that is not placed shown as nothing.
std::vector<std::u32string> lines(const TextLayout& layout) {
    // Sized by the line widths and not by the glyphs, so a blank line shows up as an empty string.
    std::vector<std::u32string> result(layout.lineWidths.size());
    for (const auto& glyph : layout.glyphs) result[glyph.line] += glyph.character;
    return result;
}

struct Case {
    const char* text;
    double width;
    std::vector<std::u32string> lines;
};

class Wrapping : public testing::TestWithParam<Case> {};

TEST_P(Wrapping, BreaksWhereALineWouldGrowTooWide) {
    const Case& example = GetParam();
    EXPECT_EQ(lines(TextLayout::of(example.text, monospace, example.width, Align::left)), example.lines);
}

// A width of 0 sets no limit. A line may fill its width exactly: "ahoy there" is 10 characters,
// 100 points. A word too long for a line is cut, and Chinese text may break between any two of the
// characters here. Empty text still has one line. In the last case \xC3 opens a two-byte UTF-8
// sequence that the space does not complete, so it becomes U+FFFD.
INSTANTIATE_TEST_SUITE_P(Text, Wrapping,
                         testing::Values(Case{"ahoy there sailor", 0, {U"ahoytheresailor"}},
                                         Case{"ahoy there sailor", 100, {U"ahoythere", U"sailor"}},
                                         Case{"ahoy there", 50, {U"ahoy", U"there"}},
                                         Case{"abcdefghij", 40, {U"abcd", U"efgh", U"ij"}},
                                         Case{"one\n\ntwo", 0, {U"one", U"", U"two"}},
                                         Case{"港口的船只", 30, {U"港口的", U"船只"}},
                                         Case{"go 港口", 40, {U"go港", U"口"}}, Case{"", 0, {U""}},
                                         Case{"bad \xC3 byte", 0, {U"bad\uFFFDbyte"}}));

TEST(TextLayout, PlacesEachLineByItsAlignmentIgnoringTrailingSpaces) {
    const TextLayout centred = TextLayout::of("ab   \ncdef", monospace, 0, Align::center);
    // With its three trailing spaces the first line would measure 50.
    EXPECT_EQ(centred.lineWidths, (std::vector<double>{20, 40}));
    EXPECT_EQ(centred.width, 40);
    // (40 - 20) / 2, centred in the widest line as no width was given.
    EXPECT_EQ(centred.glyphs[0].x, 10);
    // Index 2 is "c", because the spaces have no glyphs.
    EXPECT_EQ(centred.glyphs[2].x, 0);

    const TextLayout right = TextLayout::of("ab", monospace, 100, Align::right);
    // 100 - 20, set against the given width.
    EXPECT_EQ(right.glyphs[0].x, 80);
    EXPECT_EQ(right.width, 100);
}

TEST(TextLayout, KerningMovesTheCharacterAndThoseAfterIt) {
    const TextLayout kerned = TextLayout::of("AVA", monospace, 0, Align::left);
    // V moves from 10 to 8, the next A follows at 8 + 10 = 18, and the line ends at 28. The pair
    // "VA" is not kerned by this measure.
    EXPECT_EQ(kerned.glyphs[1].x, 8);
    EXPECT_EQ(kerned.glyphs[2].x, 18);
    EXPECT_EQ(kerned.lineWidths[0], 28);
}

} // namespace
} // namespace vz
