#pragma once

#include "core/Geometry.h"

#include <functional>
#include <string_view>
#include <vector>

namespace vz {

enum class Align : std::uint8_t { left, center, right };

/// Text broken into lines and placed, in points, whatever font draws it.
struct TextLayout {
    struct Placed {
        char32_t character = 0;
        /// The pen's position on its line, from the left edge of the block.
        double x = 0;
        std::size_t line = 0;
    };

    /// The font's part: the kerning of a character after another (`previous` is 0 at a line's start), which moves
    /// it, and its advance, which moves the pen past it.
    struct Step {
        double kerning = 0;
        double advance = 0;
    };
    using Measure = std::function<Step(char32_t previous, char32_t character)>;

    /// Lays the UTF-8 text out in lines that break at '\n' and, with a width above 0, wherever a line would grow
    /// wider: after a space, between two ideographs, or inside a word too long for a line of its own. Invalid bytes
    /// become replacement marks. Spaces are not placed.
    [[nodiscard]] static TextLayout of(std::string_view text, const Measure& measure, double width, Align align);

    std::vector<Placed> glyphs;
    /// The width of each line, trailing spaces left out.
    std::vector<double> lineWidths;
    /// The widest line, or the width asked for.
    double width = 0;
};

} // namespace vz
