/*
 * Turns a string into glyph quads and redoes that work only when needed. Setters store a value and
 * raise a dirty flag; the next draw or size query then lays the text out again. The same happens
 * when the font library's generation no longer matches the one noted at the last layout. Until
 * then the plain content size is still that of the previous text.
 */
#include "engine/scene/Label.h"

namespace vz {

Label::Label(FontLibrary& fonts, const std::string& font, double size, std::string text)
    : fonts_(fonts), font_(fonts.font(font)), size_(size), text_(std::move(text)) {
    layOut();
}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    dirty_ = true;
}

void Label::setFontSize(double size) {
    size_ = size;
    dirty_ = true;
}

void Label::setWidth(double width) {
    width_ = width;
    dirty_ = true;
}

void Label::setAlign(Align align) {
    align_ = align;
    dirty_ = true;
}

void Label::setLineSpacing(double spacing) {
    lineSpacing_ = spacing;
    dirty_ = true;
}

void Label::setOutline(Color3 color, double width) {
    outlineColor_ = color;
    outline_ = width;
    dirty_ = true;
}

Size Label::textSize() {
    if (dirty_ || generation_ != fonts_.generation()) layOut();
    return contentSize();
}

void Label::layOut() {
    dirty_ = false;
    // Noted before any glyph is fetched, so a change of generation during the layout makes the
    // next draw lay out again.
    generation_ = fonts_.generation();
    if (!font_) {
        setContentSize({});
        return;
    }
    const FontId font = *font_;
    const TextLayout layout = TextLayout::of(
        text_, [&](char32_t previous, char32_t character) { return fonts_.step(font, size_, previous, character); },
        width_, align_);
    const double lineHeight = fonts_.lineHeight(font, size_) + lineSpacing_;
    // Spacing falls between lines, not after the last: three lines of height 20 with spacing 4
    // give 3 * 24 - 4 = 68.
    const double height = static_cast<double>(layout.lineWidths.size()) * lineHeight - lineSpacing_;
    setContentSize({layout.width, text_.empty() ? 0 : height});
    const auto plain = [&](char32_t character) { return &fonts_.glyph(font, size_, character); };
    const auto edge = [&](char32_t character) { return &fonts_.glyph(font, size_, character, outline_); };
    run_.build(layout, lineHeight, height, fonts_.scale(), plain,
               outline_ > 0 ? std::function<const Glyph*(char32_t)>(edge) : nullptr);
}

void Label::draw(DrawList& list, const Affine& world, double opacity) {
    // Must come before the view test, which reads the content size set by the layout.
    if (dirty_ || generation_ != fonts_.generation()) layOut();
    if (opacity <= 0 || text_.empty() || !isInView(list, world)) return;
    run_.draw(list, world, packPremultiplied(color(), opacity), packPremultiplied(outlineColor_, opacity));
}

} // namespace vz
