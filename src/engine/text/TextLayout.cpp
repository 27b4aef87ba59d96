#include "engine/text/TextLayout.h"

#include "core/Utf8.h"

namespace vz {

namespace {

bool isSpace(char32_t character) {
    return character == ' ' || character == '\t' || character == 0x3000;
}

/// Scripts written without spaces may break between any two of their characters.
bool breaksAnywhere(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xAC00 && character <= 0xD7AF) ||
           (character >= 0xF900 && character <= 0xFAFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

/// The line being filled.
class Line {
public:
    explicit Line(const TextLayout::Measure& measure) : measure_(measure) {}

    /// Where the character would stand, and where the pen would be after it.
    [[nodiscard]] std::pair<double, double> place(char32_t character) const {
        const TextLayout::Step step = measure_(runs_.empty() ? 0 : runs_.back().character, character);
        const double x = pen_ + step.kerning;
        return {x, x + step.advance};
    }

    void push(char32_t character) {
        const auto [x, pen] = place(character);
        runs_.push_back({character, x, pen});
        pen_ = pen;
        if (!isSpace(character)) ++ink_;
        if (isSpace(character) || breaksAnywhere(character)) breakAfter_ = runs_.size();
    }

    [[nodiscard]] bool hasInk() const { return ink_ > 0; }

    /// The characters up to the last chance to break, or all of them when there is none, go into the layout; the
    /// rest begin the next line.
    void flush(TextLayout& layout, bool atBreak) {
        const std::size_t count = atBreak && breakAfter_ > 0 ? breakAfter_ : runs_.size();
        const std::size_t line = layout.lineWidths.size();
        double ink = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (isSpace(runs_[i].character)) continue;
            layout.glyphs.push_back({runs_[i].character, runs_[i].x, line});
            ink = runs_[i].end;
        }
        layout.lineWidths.push_back(ink);
        std::vector<Run> rest(runs_.begin() + static_cast<std::ptrdiff_t>(count), runs_.end());
        runs_.clear();
        pen_ = 0;
        breakAfter_ = 0;
        ink_ = 0;
        for (const Run& run : rest) {
            if (!runs_.empty() || !isSpace(run.character)) push(run.character);
        }
    }

private:
    struct Run {
        char32_t character;
        double x;
        double end;
    };

    const TextLayout::Measure& measure_;
    std::vector<Run> runs_;
    double pen_ = 0;
    std::size_t breakAfter_ = 0;
    /// The characters on the line that are not spaces.
    std::size_t ink_ = 0;
};

} // namespace

TextLayout TextLayout::of(std::string_view text, const Measure& measure, double width, Align align) {
    TextLayout layout;
    Line line(measure);
    while (!text.empty()) {
        const char32_t character = utf8::take(text);
        if (character == '\n') {
            line.flush(layout, false);
            continue;
        }
        if (character == '\r') continue;
        if (width > 0 && !isSpace(character) && line.hasInk() && line.place(character).second > width) {
            // An ideograph may always start a new line.
            line.flush(layout, !breaksAnywhere(character));
            if (line.hasInk() && line.place(character).second > width) line.flush(layout, false);
        }
        line.push(character);
    }
    line.flush(layout, false);

    double widest = 0;
    for (const double lineWidth : layout.lineWidths) widest = std::max(widest, lineWidth);
    layout.width = width > 0 ? width : widest;
    for (Placed& glyph : layout.glyphs) {
        const double spare = layout.width - layout.lineWidths[glyph.line];
        glyph.x += align == Align::center ? spare / 2 : align == Align::right ? spare : 0;
    }
    return layout;
}

} // namespace vz
