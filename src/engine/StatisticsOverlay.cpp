/*
 * Measures the frame rate and draws it, with the draw calls, as small squares on a dim panel.
 * `count` gathers frames and time and renews the rate about twice a second; `draw` only reads that
 * rate, so the figure holds still between renewals. The panel is sized from the same text that is
 * then drawn, so the two cannot disagree on width. Vertical positions grow upwards from the lower
 * left of the visible area.
 */
#include "engine/StatisticsOverlay.h"

#include "engine/base/Color.h"
#include "engine/base/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace vz {

namespace {

// The side of one glyph square, in the list's units. All the other measures derive from it, so
// changing it scales the whole panel.
constexpr double PIXEL = 3;
constexpr double MARGIN = 2 * PIXEL;
constexpr int COLUMNS = 3;
constexpr int ROWS = 5;

/// Glyphs of three by five squares, the top row in the highest bits.
std::uint16_t glyph(char character) {
    constexpr std::string_view digits = "0123456789";
    constexpr std::array<std::uint16_t, 10> numbers = {
        0b111'101'101'101'111, 0b010'110'010'010'111, 0b111'001'111'100'111, 0b111'001'111'001'111,
        0b101'101'111'001'001, 0b111'100'111'001'111, 0b111'100'111'101'111, 0b111'001'001'001'001,
        0b111'101'111'101'111, 0b111'101'111'001'111};
    if (const auto digit = digits.find(character); digit != std::string_view::npos) return numbers[digit];
    switch (character) {
    case '.': return 0b000'000'000'000'010;
    case 'A': return 0b010'101'111'101'101;
    case 'C': return 0b011'100'100'100'011;
    case 'F': return 0b111'100'110'100'100;
    case 'L': return 0b100'100'100'100'111;
    case 'P': return 0b110'101'110'100'100;
    case 'S': return 0b011'100'010'001'110;
    // The cases cover just the characters that `text` writes. Others, the space among them, come
    // out blank, so a new label needs its letters added here.
    default: return 0;
    }
}

void square(DrawList& list, double x, double y, double size, std::uint32_t color) {
    const auto left = static_cast<float>(x);
    const auto bottom = static_cast<float>(y);
    const auto right = static_cast<float>(x + size);
    const auto top = static_cast<float>(y + size);
    list.quad({}, {{left, bottom, 0, 0, color},
                   {right, bottom, 0, 0, color},
                   {right, top, 0, 0, color},
                   {left, top, 0, 0, color}});
}

} // namespace

void StatisticsOverlay::count(double seconds) {
    seconds_ += seconds;
    ++frames_;
    // The slack lets through a sum that rounding leaves a hair short of half a second.
    if (seconds_ < 0.5 - TIME_SLACK) return;
    // An average over the whole span, not the last frame: 30 frames in 0.5 seconds give 60.
    rate_ = frames_ / seconds_;
    seconds_ = 0;
    frames_ = 0;
}

std::string StatisticsOverlay::text(int drawCalls) const {
    return fmt::format("FPS {:.1f}\nCALLS {}", rate_, drawCalls);
}

void StatisticsOverlay::draw(DrawList& list, int drawCalls) const {
    const std::string lines = text(drawCalls);
    const Rect& shown = list.visible();
    const double advance = (COLUMNS + 1) * PIXEL;
    const double lineHeight = (ROWS + 2) * PIXEL;
    std::size_t longest = 0;
    // The last line has no newline, so its end is clamped to the text's size, and the next start
    // then passes it and ends the loop. "FPS 60.0" and "CALLS 12" both have 8 characters, for a
    // width of 8 * 12 + 12 - 3 = 105.
    for (std::size_t start = 0, end = 0; start <= lines.size(); start = end + 1) {
        end = std::min(lines.find('\n', start), lines.size());
        longest = std::max(longest, end - start);
    }
    // A dim backing keeps the figures readable over any scene.
    const double width = static_cast<double>(longest) * advance + MARGIN * 2 - PIXEL;
    // Room for exactly two lines, less the gap under the last: 2 * 21 + 12 - 6 = 48. A third line
    // in `text` would need this changed.
    const double height = 2 * lineHeight + MARGIN * 2 - 2 * PIXEL;
    const std::uint32_t backing = packPremultiplied(BLACK, 0.6);
    const auto left = static_cast<float>(shown.x);
    const auto bottom = static_cast<float>(shown.y);
    list.quad({}, {{left, bottom, 0, 0, backing},
                   {left + static_cast<float>(width), bottom, 0, 0, backing},
                   {left + static_cast<float>(width), bottom + static_cast<float>(height), 0, 0, backing},
                   {left, bottom + static_cast<float>(height), 0, 0, backing}});

    const std::uint32_t ink = packPremultiplied(WHITE, 1);
    double x = shown.x + MARGIN;
    double top = shown.y + height - MARGIN;
    for (const char character : lines) {
        if (character == '\n') {
            x = shown.x + MARGIN;
            top -= lineHeight;
            continue;
        }
        const std::uint16_t bits = glyph(character);
        for (int row = 0; row < ROWS; ++row) {
            for (int column = 0; column < COLUMNS; ++column) {
                // The top left square is bit 4 * 3 + 2 = 14 and the bottom right one is bit 0.
                const int bit = (ROWS - 1 - row) * COLUMNS + (COLUMNS - 1 - column);
                if (bits >> bit & 1) square(list, x + column * PIXEL, top - (row + 1) * PIXEL, PIXEL, ink);
            }
        }
        x += advance;
    }
}

} // namespace vz
