/*
 * Lays the text out when it or its alignment changes and keeps the result in run_, so that drawing
 * only has to place and colour it. Layout also sets the node's content size from the text.
 */
#include "engine/scene/BitmapLabel.h"

namespace vz {

BitmapLabel::BitmapLabel(const BitmapFont* font, std::string text) : font_(font), text_(std::move(text)) {
    layOut();
}

void BitmapLabel::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

void BitmapLabel::setAlign(Align align) {
    align_ = align;
    layOut();
}

void BitmapLabel::layOut() {
    if (!font_) return;
    const auto glyph = [this](char32_t character) { return font_->glyph(character); };
    const TextLayout layout = TextLayout::of(
        text_,
        [&glyph](char32_t, char32_t character) {
            // A character that the font lacks takes no width.
            const Glyph* found = glyph(character);
            return TextLayout::Step{0, found ? found->advance : 0};
        },
        0, align_);
    // Three lines at a line height of 20 make 60; empty text is given 0 below.
    const double height = static_cast<double>(layout.lineWidths.size()) * font_->lineHeight();
    setContentSize({layout.width, text_.empty() ? 0 : height});
    run_.build(layout, font_->lineHeight(), height, 1, glyph);
}

void BitmapLabel::draw(DrawList& list, const Affine& world, double opacity) {
    if (!font_ || opacity <= 0 || text_.empty() || !isInView(list, world)) return;
    // Colour and opacity are applied at each draw, so changing them needs no new layout.
    const std::uint32_t color = packPremultiplied(this->color(), opacity);
    run_.draw(list, world, color, color);
}

} // namespace vz
